/*
 * Keeps lists of layout adjustments by element name and converts them to and from a text file with
 * one line per element. WriteToText builds its lines with LineOf; ReadFromText takes them apart
 * with ParseLine and stores them through Set, so both sides must agree on the same keys and
 * blanks.
 */
#include "devtools/scenes/AdjustData.h"

#include <algorithm>
#include <fstream>

#include "core/FileUtility.h"
#include "core/log/GameLog.h"
#include "devtools/scenes/NumberText.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace {

// Blanks in a row yield empty tokens: "a  b" gives "a", "" and "b". Even an empty line yields one
// token, which is why ParseLine may use tokens[0].
std::vector<std::string> SplitAtBlanks(const std::string& line) {
    std::vector<std::string> tokens;
    std::size_t from = 0;
    while (true) {
        const std::size_t blank = line.find(' ', from);
        tokens.push_back(line.substr(from, blank == std::string::npos ? std::string::npos : blank - from));
        if (blank == std::string::npos) return tokens;
        from = blank + 1;
    }
}

std::string VectorText(engine::Vector2 v) {
    return "(" + numbertext::Shortest(v.x) + ", " + numbertext::Shortest(v.y) + ")";
}

}  // namespace

std::string AdjustData::FilePath() const {
    return mFilePath.empty() ? engine::Application::dataPath() + "/Resources/Tables/adjustUI.txt" : mFilePath;
}

// The pointer leads into mData and is null for an unknown name; it must not be kept across
// ReadFromText, which clears mData.
const std::vector<itemData>* AdjustData::Find(const std::string& name) const {
    auto it = std::find_if(mData.begin(), mData.end(), [&](const Entry& e) { return e.first == name; });
    return it == mData.end() ? nullptr : &it->second;
}

void AdjustData::Set(const std::string& name, std::vector<itemData> items) {
    auto it = std::find_if(mData.begin(), mData.end(), [&](const Entry& e) { return e.first == name; });
    // A known name is replaced in place and so keeps its position in the file; a new one goes to
    // the end.
    if (it != mData.end())
        it->second = std::move(items);
    else
        mData.emplace_back(name, std::move(items));
}

std::string AdjustData::LineOf(const std::string& name, const std::vector<itemData>& items) {
    std::string line = name;
    for (const itemData& item : items) {
        line += " | ";
        line += " p " + numbertext::Shortest(item.v2.x) + " " + numbertext::Shortest(item.v2.y) + " ";
        // A font size of 0 is left out, and ParseLine then leaves the field at its initial value.
        if (item.fontSize != 0) line += "s " + numbertext::Shortest(item.fontSize) + " ";
        line += "d " + numbertext::Shortest(item.deltaSize.x) + " " + numbertext::Shortest(item.deltaSize.y) + " ";
    }
    return line;
}

std::string AdjustData::ParseLine(const std::string& line, std::vector<itemData>& items) {
    const std::vector<std::string> tokens = SplitAtBlanks(line);
    // A line that is cut short yields empty text for the missing numbers instead of an access past
    // the end.
    auto token = [&](std::size_t i) -> const std::string& {
        static const std::string kNone;
        return i < tokens.size() ? tokens[i] : kNone;
    };
    items.clear();
    std::size_t i = 1;
    while (i < tokens.size()) {
        const std::string& t = tokens[i];
        // The width covers a key and its numbers, so the numbers are passed over even when the key
        // is skipped. In "Title |  p 1 2 s 30 d 4 5 " the steps are 1 for the bar, 1 for the empty
        // token, then 3, 2, 3 and 1.
        const std::size_t width = t == "|" ? 1 : t == "p" || t == "d" ? 3 : t == "s" ? 2 : 1;
        if (t == "|") {
            items.emplace_back();
        } else if ((t == "p" || t == "d" || t == "s") && items.empty()) {
            GameLog::Warn("AdjustData: '{0}' before the first '|' on the line of '{1}' is skipped", t, tokens[0]);
        } else if (t == "p") {
            items.back().v2 = {numbertext::ParseFloat(token(i + 1)), numbertext::ParseFloat(token(i + 2))};
        } else if (t == "d") {
            items.back().deltaSize = {numbertext::ParseFloat(token(i + 1)), numbertext::ParseFloat(token(i + 2))};
        } else if (t == "s") {
            items.back().fontSize = numbertext::ParseInt(token(i + 1));
        }
        i += width;
    }
    return tokens[0];
}

bool AdjustData::WriteToText() {
    std::string text;
    for (const auto& [name, items] : mData) {
        // Names end at the first blank when read, so "My Button" would come back as "My". Such an
        // entry is left out of the file, while the others are still written.
        if (name.empty() || name.find_first_of(" \t\r\n") != std::string::npos) {
            GameLog::Error("AdjustData: the element name '{0}' is empty or holds a blank; it is not written", name);
            continue;
        }
        text += LineOf(name, items) + "\n";
    }
    const std::string path = FilePath();
    FileUtility::CheckFileAndCreateDirWhenNeeded(path);
    return FileUtility::SafeWriteAllText(path, text);
}

void AdjustData::ReadFromText() {
    // Clearing comes before opening, so a missing file leaves no adjustments rather than the
    // previous ones.
    mData.clear();
    const std::string path = FilePath();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        GameLog::Warn("AdjustData: no adjustment file at '{0}'; no adjustments", path);
        return;
    }
    std::string line;
    while (std::getline(in, line)) {
        // The file is opened in binary mode, so a Windows line end leaves a '\r' that would stick
        // to the last token.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<itemData> items;
        const std::string name = ParseLine(line, items);
        if (Find(name)) GameLog::Warn("AdjustData: '{0}' is on two lines; the later one is kept", name);
        // Set replaces the earlier items, so the later line's data takes the position of the
        // first.
        Set(name, std::move(items));
    }
}

// Logs one line per item in stored order; unlike LineOf, it prints a font size of 0 too.
void AdjustData::PrintMData() const {
    for (const auto& entry : mData)
        for (const itemData& item : entry.second)
            engine::Log::Info("p " + VectorText(item.v2) + " s " + numbertext::Shortest(item.fontSize) + " d " +
                              VectorText(item.deltaSize));
}
