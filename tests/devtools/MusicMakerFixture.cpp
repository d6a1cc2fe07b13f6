/*
 * Makes the songs and tags that the authoring tests feed in, and reads back the tables that come
 * out. Songs are synthesised from a seed and encoded as MP3; table text goes through TableParser
 * with the row type as template argument.
 */
#include "MusicMakerFixture.h"

#include <sndfile.h>

#include "data/TableParser.h"
#include "rhythm/TestClips.h"
#include "support/AudioFixtures.h"

namespace musicmakertest {

// Empty cells are kept, also at the end: a, two tabs and b give three cells, and an empty row
// gives one empty cell.
std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    size_t start = 0, tab;
    while ((tab = row.find('\t', start)) != std::string::npos) {
        cells.push_back(row.substr(start, tab - start));
        start = tab + 1;
    }
    cells.push_back(row.substr(start));
    return cells;
}

void WriteSong(const std::string& path, double seconds, uint32_t seed) {
    const int rate = 44100;
    auto mono = testclips::BeatPattern(seconds, rate, 0.9f, 0.03, seed, 0.35f, seed + 1);
    ASSERT_TRUE(testsupport::WriteSoundFile(path, testclips::Spread(mono, 2), 2, rate,
                                            SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III));
}

std::vector<unsigned char> TitleTag(const std::string& title, const std::string& artist) {
    std::vector<unsigned char> frames;
    for (auto [id, text] : {std::pair{"TIT2", title}, std::pair{"TPE1", artist}}) {
        // One more than the text, for the encoding byte that follows the frame header.
        const uint32_t size = static_cast<uint32_t>(text.size() + 1);
        frames.insert(frames.end(), id, id + 4);
        for (int s = 24; s >= 0; s -= 8) frames.push_back(static_cast<unsigned char>(size >> s));
        // Two flag bytes, then encoding 0 for ISO-8859-1.
        frames.insert(frames.end(), {0, 0, 0});
        frames.insert(frames.end(), text.begin(), text.end());
    }
    const uint32_t n = static_cast<uint32_t>(frames.size());
    std::vector<unsigned char> tag = {'I', 'D', '3', 3, 0, 0};
    // The tag size carries seven bits a byte with the top bit clear, so 200 bytes become 0, 0, 1,
    // 72. The frame sizes above use all eight bits, as version 2.3 has them.
    for (int shift : {21, 14, 7, 0}) tag.push_back(static_cast<unsigned char>((n >> shift) & 0x7F));
    tag.insert(tag.end(), frames.begin(), frames.end());
    return tag;
}

std::optional<std::vector<AuthoredRow>> ParseAuthoredRows(std::string_view text, std::string_view label) {
    return TableParser::ParseValue<AuthoredRow>(text, label);
}

std::vector<RingData> ChartRows(const std::string& path) {
    auto rows = TableParser::ParseValue<RingData>(testsupport::ReadText(path), path);
    return rows ? *rows : std::vector<RingData>{};
}

}  // namespace musicmakertest
