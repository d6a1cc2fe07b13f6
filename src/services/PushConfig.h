#pragma once
// Records of the reminder settings that nothing in the game reads.
//
// PushConfig is read from a text of seven lines: the version, three push times and three push texts, each
// field the part of its line before the first tab. Lines end at a line feed (a carriage return before it is
// dropped); lines a text lacks leave their fields empty, lines past the seventh are ignored.
#include <string>
#include <string_view>

class PushConfig {
public:
    std::string version;
    std::string pushtimeA;
    std::string pushtimeB;
    std::string pushtimeC;
    std::string PushA;
    std::string PushB;
    std::string PushC;

    PushConfig() = default;
    explicit PushConfig(std::string_view text);
};

// The iOS notification record; it holds nothing.
class IOSNotification {};
