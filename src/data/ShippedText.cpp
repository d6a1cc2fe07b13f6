#include "data/ShippedText.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/Application.h"

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The entry of `folder` whose name equals `name` ignoring case (exact match first).
std::optional<fs::path> Entry(const fs::path& folder, std::string_view name, bool wantFile) {
    std::error_code ec;
    fs::path exact = folder / std::string(name);
    if (wantFile ? fs::is_regular_file(exact, ec) : fs::is_directory(exact, ec)) return exact;
    const std::string lowered = Lower(name);
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const bool kindOk = wantFile ? it->is_regular_file(ec) : it->is_directory(ec);
        if (!kindOk) continue;
        const fs::path& p = it->path();
        if (wantFile) {
            if (Lower(p.stem().string()) == lowered || Lower(p.filename().string()) == lowered) return p;
        } else if (Lower(p.filename().string()) == lowered) {
            return p;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ShippedText::Load(std::string_view resourcePath) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= resourcePath.size()) {
        size_t slash = resourcePath.find('/', start);
        if (slash == std::string_view::npos) slash = resourcePath.size();
        std::string_view part = resourcePath.substr(start, slash - start);
        if (part == "..") return std::nullopt;  // resource paths never leave the resource folder
        if (!part.empty() && part != ".") parts.push_back(part);
        start = slash + 1;
    }
    if (parts.empty()) return std::nullopt;
    fs::path at = engine::Application::resourcesPath();
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        auto next = Entry(at, parts[i], false);
        if (!next) return std::nullopt;
        at = *next;
    }
    auto file = Entry(at, parts.back(), true);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    if (s.size() >= 3 && static_cast<unsigned char>(s[0]) == 0xEF && static_cast<unsigned char>(s[1]) == 0xBB &&
        static_cast<unsigned char>(s[2]) == 0xBF)
        s.erase(0, 3);  // UTF-8 byte-order mark
    return s;
}
