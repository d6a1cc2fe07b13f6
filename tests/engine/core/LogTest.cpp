#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "support/TestSupport.h"

using engine::Log;

TEST(Log, OutsideTextIsEscapedAndCut) {
    struct Case {
        std::string text;
        size_t max;
        std::string shown;
    };
    const Case cases[] = {
        {"plain text", 300, "plain text"},
        {"a\nb\rc\td", 300, "a\\nb\\rc\\td"},
        {"\x1b[2J\x1b]0;title\x07", 300, "\\x1b[2J\\x1b]0;title\\x07"},
        {std::string("nul\0here", 8), 300, "nul\\x00here"},
        {"back\\slash\x7f", 300, "back\\\\slash\\x7f"},
        {"caf\xc3\xa9", 300, "caf\xc3\xa9"},  // UTF-8 is no control text
        {"\xe6\xad\x8c \xf0\x9f\x8e\xb5", 300, "\xe6\xad\x8c \xf0\x9f\x8e\xb5"},
        // C1 controls (CSI U+009B starts a terminal command like ESC [) and bytes that are no UTF-8.
        {"\xc2\x9b""2J \xc2\x85", 300, "\\u009b2J \\u0085"},
        {"\x9b""31m \xff \xc3 \xed\xa0\x80 \xc0\xaf", 300, "\\x9b31m \\xff \\xc3 \\xed\\xa0\\x80 \\xc0\\xaf"},
        {"0123456789", 4, "0123...(10 bytes)"},
        // A cut never leaves half a character.
        {"ab\xc3\xa9", 3, "ab...(4 bytes)"},
        {"", 300, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Log::Outside(c.text, c.max), c.shown) << c.text;
    // The default cut keeps a log line short whatever arrives.
    EXPECT_LT(Log::Outside(std::string(1 << 20, 'x')).size(), Log::kOutsideBytes + 40);
}

TEST(Log, EveryLineReachesTheSinksWithoutTerminalCommands) {
    std::vector<std::string> lines;
    const int token = Log::AddSink([&lines](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    // A name from outside logged by a call site that forgot to escape it: the logger still disarms it (a line break
    // would start a line that is none), and keeps tabs, backslashes and UTF-8.
    Log::Warning("group file \x1b]0;owned\x07song\x1b[2J\r.mp3 \xc2\x9b""1m\tC:\\x\n\xc3\xa9");
    Log::Info("clean line");
    Log::RemoveSink(token);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "group file \\x1b]0;owned\\x07song\\x1b[2J\\r.mp3 \\u009b1m\tC:\\x\\n\xc3\xa9");
    EXPECT_EQ(lines[1], "clean line");
    for (const std::string& line : lines)
        for (char c : line) EXPECT_TRUE(c == '\t' || static_cast<unsigned char>(c) >= 0x20) << line;
}
