/*
 * Drives one star from unlit to lit and back, reading its parts directly after a set number of
 * frames. The star comes from a template written into the test's assets folder, so registration,
 * writing, loading and instantiating must run in that order. Checks made straight after a call see
 * its immediate effect, while those after some frames see how far the pop-in has got. At 60 frames
 * a second the whole pop-in of 0.2625 s is over within 16 frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "support/TestSupport.h"
#include "ui/ingame/hud/ComStar.h"

namespace e = engine;

namespace {

// A star with its outline, filled star and, unless left out, its burst and unlit glow.
std::string StarTemplate(bool effects) {
    std::string children =
        R"({"name": "outline", "components": [{"component": "Image"}]},
           {"name": "fill", "components": [{"component": "Image", "enabled": false}]})";
    // The references go by child name, so each name here has to match one in the children list
    // above.
    std::string refs = R"("starBg": {"ref": "outline"}, "star": {"ref": "fill"})";
    if (effects) {
        children += R"(, {"name": "burst", "active": false, "components": [{"component": "ParticleSystem",
                          "playOnAwake": false, "loop": false}]},
                       {"name": "dim", "components": [{"component": "Image"}]})";
        refs += R"(, "activeEffect": {"ref": "burst"}, "dis_activeEffect": {"ref": "dim"})";
    }
    return R"({"name": "Star", "components": [{"component": "ComStar", )" + refs + R"(}], "children": [)" +
           children + "]}";
}

class ComStarTest : public testsupport::AssetsFolderTest {
protected:
    ComStar* Make(bool effects = true) {
        ComStar::Register();
        Write("Star.prefab", StarTemplate(effects));
        auto t = e::Resources::Load<e::GameObjectTemplate>("Star");
        EXPECT_TRUE(t);
        e::GameObject* go = e::Object::Instantiate(t);
        Frames(2);  // past the burst's one-frame preload
        return go->GetComponent<ComStar>();
    }
    static bool Outline(ComStar* s) { return s->starBg->enabled(); }
    static bool Filled(ComStar* s) { return s->star->enabled(); }
};

TEST_F(ComStarTest, LightingPopsTheStarInAndPlaysTheBurst) {
    ComStar* star = Make();
    EXPECT_FALSE(star->activeEffect->activeSelf()) << "the preload hid the burst again";
    star->ActiveStar(true);
    EXPECT_TRUE(star->IsAtive());
    EXPECT_TRUE(Filled(star));
    EXPECT_EQ(star->star->transform()->localScale().x, 0.0f);
    EXPECT_EQ(star->star->alpha(), 0.0f);
    EXPECT_FALSE(star->dis_activeEffect->activeSelf());
    // With the default time scale the steps take 0.1125, 0.075 and 0.075 s.
    Frames(8);  // 0.133 s: grown, burst under the star, shrinking
    EXPECT_EQ(star->star->alpha(), 1.0f);
    EXPECT_TRUE(star->activeEffect->activeSelf());
    EXPECT_EQ(star->activeEffect->transform()->parent(), star->star->transform());
    auto* burst = star->activeEffect->GetComponent<e::ParticleSystem>();
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_LT(star->star->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(Outline(star)) << "the outline goes only at the end";
    Frames(8);
    EXPECT_FLOAT_EQ(star->star->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(Outline(star));
    EXPECT_FALSE(star->PopInRunning());
    // Lit again: the pop-in and the burst play again.
    burst->Stop();
    // The burst is stopped and hidden by hand, so that finding it playing below proves a second
    // start and not a leftover of the first.
    star->activeEffect->SetActive(false);
    star->ActiveStar(true);
    EXPECT_EQ(star->star->transform()->localScale().x, 0.0f);
    Frames(16);
    EXPECT_TRUE(star->activeEffect->activeSelf());
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_FLOAT_EQ(star->star->transform()->localScale().x, 1.0f);
}

TEST_F(ComStarTest, UnlightingDuringThePopInShowsTheOutline) {
    ComStar* star = Make();
    star->ActiveStar(true);
    // Five frames are 0.083 s, still inside the first step of 0.1125 s, so every later step is yet
    // to come when the star is unlit.
    Frames(5);
    star->ActiveStar(false);
    EXPECT_FALSE(star->PopInRunning());
    // Twenty frames are 0.333 s, longer than the full pop-in, so a step that survived the stop
    // would have hidden the outline by now.
    Frames(20);
    EXPECT_FALSE(star->IsAtive());
    EXPECT_TRUE(Outline(star)) << "no step of the stopped pop-in hides the outline";
    EXPECT_FALSE(Filled(star));
    EXPECT_TRUE(star->dis_activeEffect->activeSelf());
}

TEST_F(ComStarTest, AStarWithoutEffectsLightsAndUnlights) {
    ComStar* star = Make(false);
    star->ActiveStar(true);
    // Sixteen frames cover the whole pop-in, whose last step must hide the outline even with no
    // burst to play.
    Frames(16);
    EXPECT_TRUE(Filled(star));
    EXPECT_FALSE(Outline(star));
    star->ActiveStar(false);
    EXPECT_TRUE(Outline(star));
    EXPECT_FALSE(Filled(star));
    EXPECT_FALSE(mLog.Contains(e::LogLevel::Error, ""));
}

}  // namespace
