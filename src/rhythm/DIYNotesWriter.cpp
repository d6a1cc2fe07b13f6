#include "rhythm/DIYNotesWriter.h"

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "rhythm/NumberText.h"

namespace {
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}
}  // namespace

std::string DIYNotesWriter::ChartText(const std::vector<RingData>& notes) {
    std::string text;
    text += kTitleLine;
    text += "\n";
    text += kFieldLine;
    text += "\n";
    for (const RingData& n : notes) {
        text += std::to_string(n.Type);
        for (float v : {n.Time, n.MidAngle, n.AngleArea, n.RotateSpeed, n.MinAngleArea, n.FlexSpeed, n.SupplyNum,
                        n.SupplySpace, n.RangeStart}) {
            text += "\t";
            text += NumberText::Format(v);
        }
        text += "\t";
        text += n.Action;
        text += "\n";
    }
    return text;
}

std::string DIYNotesWriter::OnsetText(const std::vector<NoteSet>& sets) {
    std::string text = kOnsetHeader;
    text += "\n";
    for (const NoteSet& s : sets) {
        text += NumberText::Format(s.time);
        text += "\t";
        text += NumberText::Format(s.strength);
        text += "\t";
        text += std::to_string(s.rank);
        text += "\n";
    }
    return text;
}

bool DIYNotesWriter::write(const std::string& fileName, const std::vector<RingData>& notes, const std::string& folder) {
    return WriteFile(fileName, folder, ChartText(notes), static_cast<int>(notes.size()));
}

bool DIYNotesWriter::writeOneSet(const std::string& fileName, const std::vector<NoteSet>& sets,
                                 const std::string& folder) {
    return WriteFile(fileName, folder, OnsetText(sets), static_cast<int>(sets.size()));
}

bool DIYNotesWriter::WriteFile(const std::string& fileName, const std::string& folder, const std::string& text,
                               int rows) {
    isWriting = true;
    noteNum = rows;
    const std::string path = folder + "/" + fileName;
    engine::Log::Info("write to path :         " + path);
    auto fail = [&](const std::string& why) {
        engine::Log::Error("DIYNotesWriter: cannot write " + path + ": " + why);
        isWriting = false;
        return false;
    };
    if (!IsPlainFileName(fileName)) return fail("not a plain file name");
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return fail(ec.message());
    // Replace the file through a temporary one, so a failed write never leaves half a chart behind.
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return fail("cannot create the file");
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(temp, ec);
            return fail("write failed");
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return fail(ec.message());
    }
    isWriting = false;
    return true;
}
