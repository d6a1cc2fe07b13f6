/*
 * Turns rings and onset sets into tab-separated text and saves it. Both public write calls build
 * the complete text in memory, then hand it with its row count to one shared routine that updates
 * the static state, checks the name, saves and reports the result. That state is shared by charts
 * and onset lists, so it describes whichever call ran last.
 */
#include "rhythm/DIYNotesWriter.h"

#include "core/FileUtility.h"
#include "engine/core/Log.h"
#include "engine/core/PlainName.h"
#include "rhythm/NumberText.h"

std::string DIYNotesWriter::ChartText(const std::vector<RingData>& notes) {
    std::string text;
    text += kTitleLine;
    text += "\n";
    text += kFieldLine;
    text += "\n";
    for (const RingData& n : notes) {
        text += std::to_string(n.Type);
        // The order must match kFieldLine: Type, these nine numbers, then Action, which makes
        // eleven columns. A new column has to be added to both header lines as well.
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
    // Counts data rows without the header: three rings give 3, although the chart text has five
    // lines.
    noteNum = rows;
    const std::string path = folder + "/" + fileName;
    engine::Log::Info("write to path :         " + path);
    // Shared exit for failures: logs the full target path, clears the busy flag and yields the
    // false that WriteFile returns.
    auto fail = [&](const std::string& why) {
        engine::Log::Error("DIYNotesWriter: cannot write " + path + ": " + why);
        isWriting = false;
        return false;
    };
    if (!engine::IsPlainFileName(fileName)) return fail("not a plain file name");
    // SaveFile creates the folder and replaces the file through a temporary one, so a failed write never
    // leaves half a chart behind.
    if (!FileUtility::SaveFile(text, path, /*isAbsolutePath*/ true)) return fail("the file could not be saved");
    isWriting = false;
    return true;
}
