/*
 * Checks that an event built from a name alone has no parameters, while a key-value pair or an
 * initializer list fills its map.
 */
#include "core/CustomEvent.h"

#include <gtest/gtest.h>

namespace {

TEST(CustomEvent, ConstructorsFillTheParameterMap) {
    EXPECT_TRUE(CustomEvent("open").eventParams.empty());
    CustomEvent one("open", "window", "shop");
    EXPECT_EQ(one.eventName, "open");
    EXPECT_EQ(one.eventParams.at("window"), "shop");
    CustomEvent many("close", {{"a", "1"}, {"b", "2"}});
    EXPECT_EQ(many.eventParams.size(), 2u);
}

}  // namespace
