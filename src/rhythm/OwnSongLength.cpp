/*
 * Compares a file's length, as the audio decoder gives it, with the cap from the settings, and
 * words the refusal when the file is longer.
 */
#include "rhythm/OwnSongLength.h"

#include <cmath>
#include <cstdio>

#include "core/DefineValueSetting.h"
#include "core/Utils.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/core/Log.h"

namespace {
constexpr double kDefaultMaxSeconds = 20.0 * 60.0;
}

double OwnSongLength::MaxSeconds() {
    const auto setting = Utils::DefineValueTools();
    const double minutes = setting ? static_cast<double>(setting->OwnSongMaxMinutes) : 0.0;
    // A NaN or infinite setting also falls back to 1200 seconds.
    return std::isfinite(minutes) && minutes > 0.0 ? minutes * 60.0 : kDefaultMaxSeconds;
}

std::string OwnSongLength::Clock(double seconds) {
    // Rounding comes before the split into fields, so 3599.6 becomes 3600 and prints as 1:00:00;
    // negative and non-finite lengths print as 0:00.
    const long long total = std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(std::llround(seconds)) : 0;
    char text[48];
    if (total >= 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", total / 60, total % 60);
    return text;
}

std::optional<std::string> OwnSongLength::Refusal(const std::string& pathOrUrl) {
    const std::optional<double> length = engine::AudioDecoder::LengthSeconds(pathOrUrl);
    const double cap = MaxSeconds();
    // A length equal to the cap still passes.
    if (!length || *length <= cap) return std::nullopt;
    return engine::Log::Outside(engine::AudioDecoder::ClipNameFromPath(pathOrUrl)) + " is " + Clock(*length) +
           " long; own songs may be at most " + Clock(cap);
}
