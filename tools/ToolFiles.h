#pragma once
// Small file helpers shared by the art tools (artgen, atlaspack).
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <string>

namespace toolfiles {

// A name the art recipes may use for an output file: letters, digits, '_', '-' and '.', not "." or "..".
inline bool IsPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

// The whole file as bytes; false when it cannot be opened.
inline bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace toolfiles
