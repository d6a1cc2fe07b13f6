/*
 * Pins down fixed values the game relies on: the ring palette, computed constants, rarity image
 * names and the message name table. The rotation sensitivity is the one value here that is
 * written, and it goes through the preferences. Expected values are spelled out, so changing a
 * constant means changing it here too.
 */
#include "core/ConstantData.h"

#include <set>

#include "core/Const.h"
#include "core/Define.h"
#include "core/EMessageType.h"
#include "core/PrefabsName.h"
#include "engine/core/Prefs.h"
#include "support/TestSupport.h"

using engine::Color;

namespace {
class ConstantDataTest : public testsupport::EngineTest {};

// Takes channels from 0 to 255 and scales them to the 0 to 1 range of Color, fully opaque.
Color Rgb(int r, int g, int b) {
    auto unit = [](int v) { return static_cast<float>(v) / 255.0f; };
    return {unit(r), unit(g), unit(b), 1.0f};
}
}  // namespace

TEST_F(ConstantDataTest, PaletteMirrorsPastTheSequenceLength) {
    struct Case {
        int index, len;
        Color expected;
    };
    // Past len the index runs backwards, repeating every 2 * len: 6 of 5 gives 2 * 5 - 1 - 6 = 3,
    // the colour of 3 of 8, and 12 of 5 gives 12 - 10 = 2. White is the answer without a palette
    // entry: for 10 of 12, a negative index or a zero length.
    for (auto c : {Case{3, 8, Rgb(123, 255, 87)}, Case{9, 8, Rgb(206, 119, 255)}, Case{8, 8, Rgb(255, 134, 192)},
                   Case{10, 12, Color::white()}, Case{0, 5, Rgb(255, 89, 91)}, Case{5, 5, Rgb(78, 255, 224)},
                   Case{6, 5, Rgb(123, 255, 87)}, Case{12, 5, Rgb(255, 253, 95)}, Case{20, 12, Rgb(123, 255, 87)}, Case{-1, 8, Color::white()},
                   Case{7, 8, Rgb(255, 134, 192)}, Case{1, 2, Rgb(255, 152, 91)}, Case{2, 0, Color::white()}}) {
        EXPECT_EQ(ConstantData::GetColor(c.index, c.len), c.expected) << c.index << " of " << c.len;
    }
}

TEST_F(ConstantDataTest, RotationSensitivityIsAnEncryptedPreference) {
    // The value before anything is set in this test.
    EXPECT_FLOAT_EQ(ConstantData::RoateRate(), 1.5f);
    ConstantData::SetRoateRate(2.0f);
    EXPECT_FLOAT_EQ(ConstantData::RoateRate(), 2.0f);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("RotateSensitive"));  // only the hashed key is stored
}

TEST_F(ConstantDataTest, ComputedConstants) {
    EXPECT_EQ(Const::FILE_VERSION(), "allver-111.ver.txt");
    EXPECT_EQ(Const::RES_GROUP1(), "resources");
    EXPECT_EQ(Const::RedColor(), (Color{1, 83 / 255.0f, 83 / 255.0f, 1}));
    EXPECT_FLOAT_EQ(Define::UV_Offest(), 0.2f);
    EXPECT_EQ(ConstantData::YellowBtn, Rgb(255, 225, 27));
    EXPECT_EQ(ConstantData::colorRingGradient, nullptr);
    EXPECT_EQ(PrefabsName::SceneObj_HighDaoBuXingLe, "Tunnel");
}

TEST_F(ConstantDataTest, RarityImageNames) {
    EXPECT_EQ(Define::GetConstSpecialName(1), "image_R");
    EXPECT_EQ(Define::GetConstSpecialName(4), "image_SSR");
    // An unknown level gives empty text and logs an error.
    EXPECT_EQ(Define::GetConstSpecialName(5), "");
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "no image for level 5"));
}

TEST(EMessageType, EveryNameIsItsOwnTextAndUnique) {
    const auto& all = EMessageType::All();
    EXPECT_EQ(all.size(), 61u);
    // A set drops duplicates, so equal sizes mean that no two names match.
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size());
    EXPECT_EQ(EMessageType::StartGame, "StartGame");
    EXPECT_EQ(EMessageType::LanguagleChangeUI, "LanguagleChangeUI");
    EXPECT_EQ(all.front(), "PlayerModifyColor");
    EXPECT_EQ(all.back(), "FlashEnd");
}
