#pragma once
// Splitters for list-valued table cells ("1|2|3").
#include <string>
#include <string_view>
#include <vector>

class TableUtil {
public:
    // Pieces at "|", empty ones kept; a piece that is not an integer gives 0. "" gives [0]; "5|" gives [5, 0].
    static std::vector<int> IntArray(std::string_view val);
    // IntArray(val)[index] without building the list; 2147483647 when the index is negative or past the end.
    static int IntAt(std::string_view val, int index);
    // Pieces at "|", empty ones kept. "" gives [""].
    static std::vector<std::string> StringArray(std::string_view val);
};
