// RobotFace's texture cycle and glitch, headless on a fixed 1/60 s step.
#include "track/RobotFace.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Texture2D.h"
#include "support/TestSupport.h"

namespace e = engine;

namespace {

class RobotFaceTest : public testsupport::EngineTest {
protected:
    void Make(int textures) {
        for (int i = 0; i < textures; ++i) tex.push_back(std::make_shared<e::Texture2D>(1, 1));
        mat = std::make_shared<e::Material>("Custom/SimpleLit");
        face = e::GameObject::Create("face")->AddComponent<RobotFace>();
        face->tex = tex;
        face->mat = mat;
        Frames(1);
    }
    int Shown() const {
        for (size_t i = 0; i < tex.size(); ++i)
            if (mat->mainTexture() == tex[i]) return static_cast<int>(i);
        return -1;
    }
    // Runs frames up to `seconds` after the start; records each texture change (seconds, texture) and the
    // glitch's strength at that moment.
    struct Change {
        float at;
        int texture;
        float glitch;
    };
    std::vector<Change> RunTo(float seconds) {
        std::vector<Change> out;
        int shown = Shown();
        while (static_cast<float>(frame) < seconds * 60) {
            Frames(1);
            ++frame;
            peak = std::max(peak, mat->GetFloat("_NoiseStrenth"));
            if (Shown() != shown) {
                shown = Shown();
                out.push_back({static_cast<float>(frame) / 60.0f, shown, face->GlitchValue()});
            }
        }
        return out;
    }
    std::vector<std::shared_ptr<e::Texture2D>> tex;
    e::MaterialPtr mat;
    RobotFace* face = nullptr;
    int frame = 0;
    float peak = 0;
};

TEST_F(RobotFaceTest, ChangesTextureInTheMiddleOfEachGlitch) {
    Make(3);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(mat->GetFloat("_ColorOffset"), 0);
    const auto changes = RunTo(15.2f);
    ASSERT_EQ(changes.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(changes[i].at, 4.5f + 5.0f * static_cast<float>(i), 0.05f);
        EXPECT_EQ(changes[i].texture, (i + 1) % 3);
        EXPECT_NEAR(changes[i].glitch, 1, 0.05f);
    }
    EXPECT_NEAR(peak, 2, 0.05f);
    // Half a second after each change the glitch is over.
    EXPECT_NEAR(mat->GetFloat("_DistortScale"), 0, 1e-6f);
}

TEST_F(RobotFaceTest, KeepsGlitchingOverASingleTexture) {
    Make(1);
    EXPECT_TRUE(RunTo(9.6f).empty());
    EXPECT_EQ(Shown(), 0);
    EXPECT_NEAR(peak, 2, 0.05f);
    RunTo(10.05f);
    peak = 0;
    RunTo(13.9f);
    EXPECT_EQ(peak, 0);  // between glitches
    RunTo(14.6f);
    EXPECT_NEAR(peak, 2, 0.05f);
}

TEST_F(RobotFaceTest, ChangeTexShowsAtOnceSetsTheNextOrGlitchesNow) {
    Make(4);
    face->ChangeTex(true, 2);
    EXPECT_EQ(Shown(), 2);
    face->ChangeTex(true, -1);  // keeps the index
    EXPECT_EQ(Shown(), 2);
    face->ChangeTex(false, 0);  // only the index: the next glitch shows texture 1
    EXPECT_EQ(Shown(), 2);
    auto changes = RunTo(4.6f);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].texture, 1);
    face->ChangeTex(false, -1);  // a glitch now, to texture 2 half a second later
    changes = RunTo(5.2f);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].texture, 2);
    EXPECT_NEAR(changes[0].at, 5.1f, 0.05f);
}

TEST_F(RobotFaceTest, NoTexturesOrMaterialIsHarmless) {
    Make(0);
    RunTo(5);
    face->ChangeTex(true, 3);
    face->mat = nullptr;
    face->ChangeTex(false, -1);
    RunTo(6);
    EXPECT_EQ(face->index, 3);
}

}  // namespace
