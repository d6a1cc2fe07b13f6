/*
 * Keys an own song's record by a number hashed from its name, so loading needs only the name,
 * while saving relies on songId already being set.
 */
#include "data/DIYData.h"

#include <cstdint>
#include <vector>

#include "core/CryptoPrefs.h"
#include "engine/text/Utf8.h"

namespace {
std::vector<char16_t> Utf16(std::string_view text) {
    std::vector<char16_t> units;
    for (char32_t c : engine::Utf8::Decode(text)) {
        if (c >= 0x10000) {
            // Splits into a surrogate pair: U+1F600 leaves 0xF600, giving 0xD83D and 0xDE00, so
            // the hash takes two units.
            c -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(c));
        }
    }
    return units;
}
}  // namespace

int DIYData::SongIdOf(std::string_view name) {
    const std::vector<char16_t> units = Utf16(name);
    // Unsigned, so the multiplications wrap modulo 2^32 instead of overflowing a signed int.
    uint32_t a = 5381;
    uint32_t b = 5381;
    for (size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
        a = (a * 33u) ^ units[i];
        if (i + 1 >= units.size() || units[i + 1] == 0) break;
        b = (b * 33u) ^ units[i + 1];
    }
    const int32_t h = static_cast<int32_t>(a + b * 1566083941u);
    // Returned unchanged because negating the smallest int32 would overflow; only zero and
    // positive values are negated.
    if (h < 0) return h;
    return -h;
}

void DIYData::GetFromPresis(std::string_view name) {
    songId = SongIdOf(name);
    songName = std::string(name);
    const std::string id = std::to_string(songId);
    // Defaults to empty, so a reused object does not keep the previous song's path.
    audioPath = CryptoPrefs::GetString("DIYaudioPath" + id, "");
    noteName = CryptoPrefs::GetString("DIYnoteName" + id, noteName);
    speed = CryptoPrefs::GetInt("DIYspeed" + id, speed);
    type = CryptoPrefs::GetInt("DIYtype" + id, type);
    videoId = CryptoPrefs::GetString("DIYvideoId" + id, videoId);
}

void DIYData::WriteToPresis() const {
    const std::string id = std::to_string(songId);
    CryptoPrefs::SetString("DIYaudioPath" + id, audioPath);
    CryptoPrefs::SetString("DIYnoteName" + id, noteName);
    CryptoPrefs::SetInt("DIYspeed" + id, speed);
    CryptoPrefs::SetInt("DIYtype" + id, type);
    CryptoPrefs::SetString("DIYvideoId" + id, videoId);
}
