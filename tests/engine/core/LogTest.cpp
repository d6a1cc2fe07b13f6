#include <string>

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
        {"0123456789", 4, "0123...(10 bytes)"},
        {"", 300, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Log::Outside(c.text, c.max), c.shown) << c.text;
    // The default cut keeps a log line short whatever arrives.
    EXPECT_LT(Log::Outside(std::string(1 << 20, 'x')).size(), Log::kOutsideBytes + 40);
}
