#pragma once
// SheetWriter: the place-holders of a song-table spreadsheet writer. Both operations do nothing; the
// spreadsheet path is a setting ("SheetWriter.path" in the player preferences), empty by default.
// SheetWriterTest is the scene component that carries such a path; its scene callbacks are empty.
#include <string>
#include <vector>

#include "engine/core/Object.h"

class SheetWriter {
public:
    static std::string pathhh();
    static void AddExcelData(const std::string& path, const std::vector<std::string>& sheetNames,
                             const std::string& rowText) {}
    static void DeleteLastExcelData(const std::string& path, const std::vector<std::string>& sheetNames) {}
};

class SheetWriterTest : public engine::Behaviour {
public:
    std::string path = SheetWriter::pathhh();

protected:
    void Start() override {}
    void Update() override {}
};
