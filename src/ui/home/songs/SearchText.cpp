/*
 * Brings queries and searched texts into one lower-case form, so that matching comes down to a
 * plain substring search. Pieces gets its text from Normalized, which trims the ends and hands the
 * rest to Lower. ContainsAny folds nothing itself, so the caller passes its text through Lower
 * first. No state is kept between calls.
 */
#include "ui/home/songs/SearchText.h"

#include "engine/text/Utf8.h"

namespace {

char32_t LowerCodePoint(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c < 0x80) return c;
    // U+00D7 is the multiplication sign and has no lower case; stopping at U+00DE leaves the sharp
    // s, U+00DF, as it is.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;  // Latin-1 capitals
    // Latin Extended-A: capital and small letters in pairs.
    auto pair = [c](char32_t first, char32_t last, bool evenCapital) {
        // Which parity the capitals have changes from range to range: U+0100 is even and becomes
        // U+0101, U+0139 is odd and becomes U+013A.
        return c >= first && c <= last && (c % 2 == 0) == evenCapital;
    };
    if (pair(0x100, 0x137, true) || pair(0x139, 0x148, false) || pair(0x14A, 0x177, true) || pair(0x179, 0x17E, false))
        return c + 1;
    // The small form of this capital lies back in Latin-1, so the pair rule cannot reach it.
    if (c == 0x178) return 0xFF;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;  // Greek capitals
    if (c >= 0x410 && c <= 0x42F) return c + 32;                 // Cyrillic capitals
    if (c >= 0x400 && c <= 0x40F) return c + 80;                 // Cyrillic capitals with marks
    return c;
}

}  // namespace

namespace SearchText {

std::string Lower(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool ascii = true;
    for (char ch : text)
        if (static_cast<unsigned char>(ch) >= 0x80) ascii = false;
    // Pure ASCII needs no decoding, because each byte is one character.
    if (ascii) {
        for (char ch : text) out.push_back(ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + 32) : ch);
        return out;
    }
    for (char32_t c : engine::Utf8::Decode(text)) engine::Utf8::Append(out, LowerCodePoint(c));
    return out;
}

std::string Normalized(std::string_view query) {
    while (!query.empty() && query.front() == ' ') query.remove_prefix(1);
    while (!query.empty() && query.back() == ' ') query.remove_suffix(1);
    return Lower(query);
}

std::vector<std::string> Pieces(std::string_view query) {
    const std::string lower = Normalized(query);
    std::vector<std::string> pieces;
    std::string piece;
    for (char ch : lower) {
        if (ch == ' ' || ch == '\t') {
            pieces.push_back(std::move(piece));
            piece.clear();
        } else {
            piece.push_back(ch);
        }
    }
    // Pushed even when empty, so the result holds at least one piece.
    pieces.push_back(std::move(piece));
    return pieces;
}

bool ContainsAny(std::string_view lowerText, const std::vector<std::string>& pieces) {
    for (const std::string& piece : pieces)
        if (lowerText.find(piece) != std::string_view::npos) return true;
    return false;
}

}  // namespace SearchText
