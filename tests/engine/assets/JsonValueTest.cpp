/*
 * Checks the conversion of parsed JSON into numbers, vectors, colours, rotations and lists. One
 * test feeds accepted spellings and compares the result; the other feeds bad input and expects a
 * false return, with the reason and the untouched target checked for most types. The first test
 * reuses its targets from call to call, so the order of its calls matters where a partial object
 * is merged into an earlier value.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/assets/JsonValue.h"

using engine::Color;
using engine::FromJson;
using engine::Json;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// The conversions every setting asset and template field goes through.
TEST(FromJson, AcceptedFormsGiveTheValue) {
    std::string error;
    int i = 0;
    EXPECT_TRUE(FromJson(Json::parse("7"), i, error));
    EXPECT_EQ(i, 7);
    EXPECT_TRUE(FromJson(Json::parse("7.0"), i, error));  // integral float
    EXPECT_EQ(i, 7);
    float f = 0;
    EXPECT_TRUE(FromJson(Json::parse("2"), f, error));
    EXPECT_EQ(f, 2.0f);
    Vector3 v;
    EXPECT_TRUE(FromJson(Json::parse("[1, 2, 3]"), v, error));
    EXPECT_EQ(v, Vector3(1, 2, 3));
    EXPECT_TRUE(FromJson(Json::parse(R"({"y": 5})"), v, error));  // missing keys keep their values
    // x and z are still 1 and 3 from the array read just before, so this result depends on that
    // call.
    EXPECT_EQ(v, Vector3(1, 5, 3));
    Vector2 v2;
    EXPECT_TRUE(FromJson(Json::parse(R"({"x": 1, "y": -1})"), v2, error));
    EXPECT_EQ(v2, Vector2(1, -1));
    Color c;
    EXPECT_TRUE(FromJson(Json::parse(R"("#FF8000")"), c, error));
    // Hex 80 is 128, so green is 128 / 255; with no fourth pair of digits alpha becomes 1.
    EXPECT_EQ(c, Color(1, 128 / 255.0f, 0, 1));
    EXPECT_TRUE(FromJson(Json::parse(R"("00FF0080")"), c, error));
    EXPECT_EQ(c, Color(0, 1, 0, 128 / 255.0f));
    EXPECT_TRUE(FromJson(Json::parse("[0.5, 0.5, 0.5]"), c, error));  // alpha 1 when left out
    EXPECT_EQ(c, Color(0.5f, 0.5f, 0.5f, 1));
    Quaternion q;
    // The array length picks the meaning: three numbers are Euler angles, four are the
    // quaternion's own components.
    EXPECT_TRUE(FromJson(Json::parse("[0, 90, 0]"), q, error));
    EXPECT_EQ(q, Quaternion::Euler(0, 90, 0));
    EXPECT_TRUE(FromJson(Json::parse("[0, 0, 0, 2]"), q, error));  // normalised
    EXPECT_EQ(q, Quaternion::identity());
    std::vector<int> list;
    EXPECT_TRUE(FromJson(Json::parse("[1, 2]"), list, error));
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
}

TEST(FromJson, RejectedFormsSayWhyAndLeaveTheValue) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // 4294967296 is 2 to the power 32, so a narrowing cast to a 32-bit int would give 0 instead of
    // an error.
    const Case ints[] = {{"\"3\"", "expected a whole number, found a string"},
                         {"3.5", "expected a whole number, found 3.5"},
                         {"4294967296", "out of range"},
                         {"true", "expected a whole number, found a boolean"}};
    for (auto& c : ints) {
        int i = 11;
        std::string error;
        EXPECT_FALSE(FromJson(Json::parse(c.json), i, error)) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << ": " << error;
        EXPECT_EQ(i, 11);
    }
    const Case vectors[] = {{"[1, 2]", "expected an array of 3 numbers, found 2"},
                            {"[1, \"a\", 3]", "[1]: expected a number"},
                            {R"({"x": 1, "w": 2})", "unknown key 'w'"},
                            {"5", "expected an array or an object"}};
    for (auto& c : vectors) {
        // The nines expose a partial write: storing the valid first element of [1, "a", 3] early
        // would leave (1, 9, 9).
        Vector3 v(9, 9, 9);
        std::string error;
        EXPECT_FALSE(FromJson(Json::parse(c.json), v, error)) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << ": " << error;
        EXPECT_EQ(v, Vector3(9, 9, 9));
    }
    long long big = 11;
    std::string error;
    EXPECT_FALSE(FromJson(Json::parse("9223372036854775808"), big, error));  // one past the largest
    EXPECT_NE(error.find("out of range"), std::string::npos) << error;
    EXPECT_EQ(big, 11);
    Color col;
    EXPECT_FALSE(FromJson(Json::parse(R"("#GG0000")"), col, error));
    EXPECT_FALSE(FromJson(Json::parse("[1, 2]"), col, error));
    Quaternion q;
    // Length zero cannot be normalised, so this is an error and not the identity.
    EXPECT_FALSE(FromJson(Json::parse("[0, 0, 0, 0]"), q, error));
    bool b = false;
    EXPECT_FALSE(FromJson(Json::parse("1"), b, error));
    std::vector<int> list{5};
    EXPECT_FALSE(FromJson(Json::parse("[1, \"x\"]"), list, error));
    EXPECT_EQ(error, "[1]: expected a whole number, found a string");
    // Element 0 converts before element 1 fails, yet the list still holds 5: results may not be
    // written to the target one by one.
    EXPECT_EQ(list, (std::vector<int>{5}));
}
