#pragma once
// Writes generated charts and onset lists as UTF-8 tab-separated text.
#include <string>
#include <vector>

#include "rhythm/NoteSet.h"
#include "rhythm/RingData.h"

class DIYNotesWriter {
public:
    // True from start-up; true while a file is being written, false once a chart or onset list is complete.
    // A write that fails also clears it (after logging the error), so nothing waits for it forever.
    static inline bool isWriting = true;
    // Rows of the last file written.
    static inline int noteNum = 0;

    static constexpr const char* kTitleLine =
        "类型\t时间\t环中心所在的角度\t环的大小\t旋转环的旋转速度\t伸缩环的最小区域\t伸缩速度\t补齐个数\t补齐间距\tRang"
        "eStart\t特殊";
    static constexpr const char* kFieldLine =
        "Type\tTime\tMidAngle\tAngleArea\tRotateSpeed\tMinAngleArea\tFlexSpeed\tSupplyNum\tSupplySpace\tRangeStart\tAct"
        "ion";
    static constexpr const char* kOnsetHeader = "time\tStrength\tRank";

    // Writes the chart at folder + "/" + fileName (the folder is created when missing). Returns false, with
    // an error logged, when the file name is not a plain file name or the file cannot be written.
    static bool write(const std::string& fileName, const std::vector<RingData>& notes, const std::string& folder);
    static bool writeOneSet(const std::string& fileName, const std::vector<NoteSet>& sets, const std::string& folder);

    // The text that write() puts in the file.
    static std::string ChartText(const std::vector<RingData>& notes);
    static std::string OnsetText(const std::vector<NoteSet>& sets);

private:
    static bool WriteFile(const std::string& fileName, const std::string& folder, const std::string& text, int rows);
};
