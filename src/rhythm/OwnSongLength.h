#pragma once
// The length cap of own music, shared by the song import and `ringbeat author`: a file longer than the game
// settings' "OwnSongMaxMinutes" (20 minutes unless the asset says otherwise) is refused from its header,
// before any of it is decoded, so a two-hour file never takes the memory of its samples.
#include <optional>
#include <string>

class OwnSongLength {
public:
    // The cap in seconds (a setting of 0 or less, or no settings asset: the built-in 20 minutes).
    static double MaxSeconds();
    // Why `pathOrUrl` is refused, as a sentence naming the file, its length and the cap; empty when it may be
    // decoded (a file that cannot be opened is left to the decoder, which says why).
    static std::optional<std::string> Refusal(const std::string& pathOrUrl);
    // "1:02:03" or "20:00".
    static std::string Clock(double seconds);
};
