/*
 * Decides whether one dotted version is newer than another by splitting both texts, turning the
 * first three parts into integers and comparing them from the left. Parse failures travel as
 * exceptions from ParsePart to CheckIsNewVersion, which logs them and does not pass them on.
 */
#include "core/BuildUtils.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/log/TextFormat.h"
#include "engine/core/Log.h"

namespace {

// The parts are views into s and must not outlive its text. Empty parts are kept: "1..2" gives
// "1", "" and "2", and an empty text gives one empty part.
std::vector<std::string_view> SplitDots(std::string_view s) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t dot = s.find('.', start);
        if (dot == std::string_view::npos) {
            parts.push_back(s.substr(start));
            return parts;
        }
        parts.push_back(s.substr(start, dot - start));
        start = dot + 1;
    }
}

// A decimal 32-bit integer with optional surrounding blanks and sign; throws with a readable message.
int ParsePart(std::string_view text) {
    int value = 0;
    if (TextFormat::TryParseInt(text, value)) return value;
    int64_t wide = 0;
    // Parsing again as 64 bits tells a number too large for an int, such as 3000000000, from text
    // that is no number, so the log names the right reason.
    if (TextFormat::TryParseLong(text, wide)) {
        throw std::out_of_range("Value '" + std::string(text) + "' was either too large or too small for an Int32.");
    }
    throw std::invalid_argument("Input string '" + std::string(text) + "' was not in a correct format.");
}

}  // namespace

bool BuildUtils::CheckIsNewVersion(std::string_view sourceVersion, std::string_view targetVersion) {
    auto source = SplitDots(sourceVersion);
    auto target = SplitDots(targetVersion);
    if (source.size() < 3 || target.size() < 3) return false;
    // All six parts are parsed before any is compared, so an unreadable patch gives false even
    // where the major numbers differ.
    try {
        int sMajor = ParsePart(source[0]), sMinor = ParsePart(source[1]), sPatch = ParsePart(source[2]);
        int tMajor = ParsePart(target[0]), tMinor = ParsePart(target[1]), tPatch = ParsePart(target[2]);
        if (tMajor > sMajor) return true;
        if (tMajor < sMajor) return false;
        // Compared as numbers, not text: from "1.9.0" to "1.10.0" the minor 10 exceeds 9, so the
        // answer is true.
        if (tMinor > sMinor) return true;
        if (tMinor < sMinor) return false;
        return tPatch > sPatch;
    } catch (const std::exception& e) {
        engine::Log::Error("parse version error. clientversion: " + std::string(sourceVersion) +
                           " serverversion: " + std::string(targetVersion) + "\n " + e.what() +
                           "\nBuildUtils.CheckIsNewVersion");
        return false;
    }
}
