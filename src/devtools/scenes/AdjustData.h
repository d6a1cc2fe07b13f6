#pragma once
// AdjustData: per-element interface adjustments (a position, a font size, a size change) kept under element
// names in insertion order, saved to and read from the project's adjustment file
// "assets/Resources/Tables/adjustUI.txt" (SetFilePath points it elsewhere).
//
// The file holds one line per element: the name, then for each adjustment " | " " p " x " " y " ", then
// "s " n " " only when the font size is not 0, then "d " a " " b " ":
//
//   btnPlay |  p 10 -20.5 s 32 d 5 0 
//
// Reading splits each line at every blank (empty tokens stay) and walks the tokens: "|" opens a new zeroed
// entry, "p" and "d" read the next two numbers, "s" the next one, anything else is passed over; a number that
// does not parse reads as 0. Numbers are written in their shortest exact form with a decimal point.
//
// What the format cannot hold is reported, never guessed: a missing file reads as no entries (a warning); an
// entry token before the first "|" of its line is skipped with its values (a warning); a name on two lines
// keeps the later line (a warning); writing a name that is empty or holds a blank skips it (an error), as the
// file could not read it back.
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Math.h"

struct itemData {
    engine::Vector2 v2;
    int fontSize = 0;  // 0: none
    engine::Vector2 deltaSize;
    bool operator==(const itemData& o) const {
        return v2.x == o.v2.x && v2.y == o.v2.y && fontSize == o.fontSize && deltaSize.x == o.deltaSize.x &&
               deltaSize.y == o.deltaSize.y;
    }
};

class AdjustData : public Singleton<AdjustData> {
public:
    using Entry = std::pair<std::string, std::vector<itemData>>;
    std::vector<Entry> mData;  // one entry per name, in insertion order

    // The adjustments of a name (null when absent); Set replaces them in place or appends the name.
    const std::vector<itemData>* Find(const std::string& name) const;
    void Set(const std::string& name, std::vector<itemData> items);

    // false (logged) when the file could not be written; the old file then stays as it was.
    bool WriteToText();
    void ReadFromText();
    // One log line per adjustment: "p (x, y) s n d (a, b)".
    void PrintMData() const;

    // The text of one element's line, and an element's adjustments read from one line (name aside).
    static std::string LineOf(const std::string& name, const std::vector<itemData>& items);
    static std::string ParseLine(const std::string& line, std::vector<itemData>& items);

    std::string FilePath() const;
    void SetFilePath(std::string path) { mFilePath = std::move(path); }

private:
    std::string mFilePath;  // empty: the project's adjustment file
};
