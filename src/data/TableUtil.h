#pragma once
// Splitters for list-valued table cells ("1|2|3").
#include <string>
#include <string_view>
#include <vector>

class TableUtil {
public:
    // Pieces at "|", empty ones kept; a piece that is not an integer gives 0. "" gives [0]; "5|" gives [5, 0].
    static std::vector<int> IntArray(std::string_view val);
    // Pieces at "|", empty ones kept. "" gives [""].
    static std::vector<std::string> StringArray(std::string_view val);
};
