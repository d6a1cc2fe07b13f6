/*
 * Parses the line-based version texts: the catalogue of groups and the group files. Lines and
 * Split cut the text into views, and the header and entry parsers build on them. The views point
 * into the caller's text, which must outlive them; ReadCatalogue copies the fields into strings
 * before passing an entry on. It skips a bad line and goes on, so one damaged entry does not cost
 * the others.
 */
#include "resources/VersionText.h"

#include "core/FileUtility.h"
#include "core/log/GameLog.h"
#include "core/log/TextFormat.h"
#include "engine/core/Log.h"
#include "resources/ResPath.h"

namespace Pelkan {

std::string_view VersionText::DropBom(std::string_view text) { return FileUtility::SkipBom(text); }

std::vector<std::string_view> VersionText::Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        // Empty lines are dropped, which also copes with either line ending: "a\r\n\r\nb" gives
        // "a" and "b".
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

bool VersionText::IsHeader(std::string_view line) { return line.starts_with("Ver:"); }

// Each character of separators splits by itself. Empty pieces are kept so that field positions
// hold: "a||b" gives "a", "" and "b", and an empty line gives one empty piece.
std::vector<std::string_view> VersionText::Split(std::string_view line, std::string_view separators) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (;;) {
        size_t end = line.find_first_of(separators, start);
        if (end == std::string_view::npos) {
            pieces.push_back(line.substr(start));
            return pieces;
        }
        pieces.push_back(line.substr(start, end - start));
        start = end + 1;
    }
}

bool VersionText::ParseInt(std::string_view text, int& out) { return TextFormat::TryParseInt(text, out); }

bool VersionText::IsFileHash(std::string_view hash) {
    // A SHA-1 has 20 bytes. In Base64 the first 18 take 24 characters and the last 2 take 3 more
    // plus one "=", hence 27 and a pad.
    if (hash.size() != 28 || hash.back() != '=') return false;
    for (char c : hash.substr(0, 27)) {
        const bool base64 = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                            c == '/';
        if (!base64) return false;
    }
    return true;
}

bool VersionText::CheckGroupLine(std::string_view hash, int size, std::string_view what, std::string_view group,
                                 std::string_view line) {
    // A size of zero is refused along with negative ones.
    if (IsFileHash(hash) && size >= 1) return true;
    GameLog::Error("(ver)refused " + std::string(what) + " line without a SHA-1 and a size in " + std::string(group) +
                   ": " + engine::Log::Outside(line));
    return false;
}

bool VersionText::ParseCatalogueHeader(std::string_view line, int& ver) {
    if (!IsHeader(line)) return false;
    // Skips the 4 characters of "Ver:"; the rest of the line has to be the number.
    return ParseInt(line.substr(4), ver);
}

bool VersionText::ParseGroupHeader(std::string_view line, int& ver, int& count) {
    // Split at "Ver:" and "|FileCount:", dropping empty pieces.
    std::vector<std::string_view> pieces;
    size_t pos = 0;
    // The bound includes size() so that a line ending right after a marker still gets a last pass,
    // which finds nothing and breaks.
    while (pos <= line.size()) {
        size_t a = line.find("Ver:", pos);
        size_t b = line.find("|FileCount:", pos);
        // npos is the largest value, so min picks the nearer marker and gives npos only when
        // neither is left.
        size_t next = std::min(a, b);
        std::string_view piece = line.substr(pos, next == std::string_view::npos ? std::string_view::npos : next - pos);
        if (!piece.empty()) pieces.push_back(piece);
        if (next == std::string_view::npos) break;
        // The steps are the marker lengths. "Ver:12|FileCount:340" starts with an empty piece,
        // moves to 4 and takes "12", then moves to 17 and takes "340".
        pos = next + (next == a ? 4 : 11);
    }
    if (pieces.size() < 2) return false;
    // ver may already be written when the count fails, so use both outputs only after a true
    // result.
    return ParseInt(pieces[0], ver) && ParseInt(pieces[1], count);
}

void VersionText::ReadCatalogue(std::string_view text, std::string_view what, int& ver,
                                const std::function<void(CatalogueEntry)>& onEntry) {
    const std::string kind(what);
    for (auto line : Lines(DropBom(text))) {
        if (IsHeader(line)) {
            // Parsed into a local, so a bad header leaves the caller's ver as it was.
            int v = 0;
            if (ParseCatalogueHeader(line, v))
                ver = v;
            else
                GameLog::Error("(ver)bad " + kind + " header: " + engine::Log::Outside(line));
            continue;
        }
        auto f = Split(line, "|");
        int count = 0;
        if (f.size() != 4 || !ParseInt(f[3], count)) {
            GameLog::Error("(ver)bad " + kind + " line: " + engine::Log::Outside(line));
            continue;
        }
        // Name and prefix together form the group's location, so both are checked before the entry
        // reaches onEntry.
        if (!ResPath::IsSafeName(f[0]) || !ResPath::IsSafePrefix(f[1])) {
            GameLog::Error("(ver)refused unsafe group in " + kind + ": " + engine::Log::Outside(line));
            continue;
        }
        onEntry(CatalogueEntry{std::string(f[0]), std::string(f[1]), std::string(f[2]), count});
    }
}

}  // namespace Pelkan
