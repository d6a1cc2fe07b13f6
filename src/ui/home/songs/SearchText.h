#pragma once
// The query rules the song searches share (the catalogue search and the own-music file search).
//
//   auto pieces = SearchText::Pieces("  Love  song ");   // {"love", "", "song"}: two spaces give an empty piece
//   SearchText::ContainsAny(SearchText::Lower("Song of Love"), pieces);   // true
//
// Pieces: spaces (and only spaces: tabs stay) are trimmed from both ends, the rest is lower-cased and cut at
// every space and every tab; two separators in a row, or a tab at an end, give an empty piece, which every
// text contains. A piece is literal text: ".", "(" and the other characters special to patterns stand for
// themselves. An empty query is one empty piece.
// Lower-casing covers ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic capitals; other characters stay.
#include <string>
#include <string_view>
#include <vector>

namespace SearchText {

std::string Lower(std::string_view text);
// The query with its spaces trimmed from both ends, lower-cased.
std::string Normalized(std::string_view query);
std::vector<std::string> Pieces(std::string_view query);
// Whether the (already lower-cased) text contains at least one piece.
bool ContainsAny(std::string_view lowerText, const std::vector<std::string>& pieces);

}  // namespace SearchText
