/*
 * Checks small UI components that adapt themselves to a texture, a text size, a clock or a
 * pointer. Several of them subscribe to a layout or vertex change of a graphic, so the tests
 * change the text or size and read the result at once, without a frame in between. The moment a
 * component wakes or starts matters here: fields it reads on waking must be set earlier, and a
 * subscription made at start needs a frame first. Other tests advance frames to drive animation or
 * call the component directly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/DataManager.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "support/PointerInput.h"
#include "support/TestSupport.h"
#include "ui/widgets/SmallComponents.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

// Returns the rectangle of an object made with CreateUI; the result is used without a null check.
RectTransform* Rect(GameObject* go) { return go->GetComponent<RectTransform>(); }

// A text on a canvas, `width` wide.
engine::Text* MakeText(const char* s, float width) {
    GameObject* canvas = GameObject::CreateUI("canvas");
    canvas->AddComponent<engine::Canvas>();
    GameObject* go = GameObject::CreateUI("text", canvas->transform());
    auto* text = go->AddComponent<engine::Text>();
    text->SetText(s);
    Rect(go)->SetSizeDelta({width, 60});
    return text;
}

}  // namespace

// The loop runs whole frames until the physics clock has moved far enough, with a small slack so
// that rounding in the summed steps does not cost an extra one. DataManager::FixedOpenLevelTime
// must be set first, as it is the zero point of the measurement.
class UIRawImageRectAnimationTest : public testsupport::EngineTest {
protected:
    // Runs physics steps until `seconds` of physics clock have passed since the window opened.
    void RunPhysics(float seconds) {
        while (engine::Time::fixedTime() - DataManager::FixedOpenLevelTime < seconds - 1e-4f) Frames(1);
    }
};

TEST_F(UIRawImageRectAnimationTest, CentresFollowElapsedPhysicsTimeAndANewSpeedMovesEveryImageAtOnce) {
    // The half second before the window opens separates elapsed time from absolute time: counted
    // from start-up, the centre would come out near 0.375 instead of 0.3.
    Frames(30);  // the level window opens a while after start-up
    DataManager::FixedOpenLevelTime = engine::Time::fixedTime();
    auto* anim = GameObject::CreateUI("scroller")->AddComponent<UIRawImageRectAnimation>();
    anim->v2 = {0.1f, 0.0f};
    for (int i = 0; i < 2; ++i) {
        auto* image = GameObject::CreateUI("raw", anim->transform())->AddComponent<engine::RawImage>();
        // The starting centre is (0.65, 0.525). The animation replaces it instead of adding to it,
        // which is why y is expected to become 0, while the width and height are kept.
        image->SetUvRect({0.4f, 0.4f, 0.5f, 0.25f});
        anim->targets.push_back(image);
    }
    RunPhysics(2.0f);
    // The centre is v2 * speed * elapsed seconds. 0.1 * 1.5 * 2 = 0.3 shows that the speed in
    // force before SetRawSpeed is 1.5; with 3 the same moment gives 0.6.
    anim->UpdateRectList();
    for (auto& target : anim->targets) {
        EXPECT_NEAR(target->uvRect().center().x, 0.3f, 1e-4f);
        EXPECT_NEAR(target->uvRect().center().y, 0.0f, 1e-4f);
        EXPECT_FLOAT_EQ(target->uvRect().width, 0.5f);
        EXPECT_FLOAT_EQ(target->uvRect().height, 0.25f);
    }

    // Recomputed from the elapsed time, not advanced: doubling the speed doubles the offset at once.
    UIRawImageRectAnimation::SetRawSpeed(3.0f);
    anim->UpdateRectList();
    for (auto& target : anim->targets) EXPECT_NEAR(target->uvRect().center().x, 0.6f, 1e-4f);
    EXPECT_FLOAT_EQ(UIRawImageRectAnimation::RawSpeed(), 3.0f);
}

class UITextureAnimTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        anim = GameObject::CreateUI("anim")->AddComponent<UITextureAnim>();
        anim->playImage = anim->gameObject()->AddComponent<engine::Image>();
    }
    UITextureAnim* anim = nullptr;
};

TEST_F(UITextureAnimTest, StripIsCutIntoSquareFramesAndTheFirstChangeShowsFrameZero) {
    // The frame side is the texture height, so 512 / 128 gives 4 frames and frame 2 starts at x =
    // 2 * 128 = 256.
    anim->SetTexture(engine::Texture2D::Create(512, 128));
    ASSERT_EQ(anim->listSprites.size(), 4u);
    EXPECT_FLOAT_EQ(anim->listSprites[2]->rect().x, 256.0f);
    EXPECT_FLOAT_EQ(anim->listSprites[2]->rect().width, 128.0f);
    EXPECT_EQ(anim->playImage->sprite(), anim->listSprites[0]);

    anim->playTimer = 0.1f;
    int frames = 0;
    // The first change shows frame 0 again and then moves playIndex to 1, so after a change the
    // image shows the frame before playIndex. The bound of 60 ends the loop if the animation does
    // not run.
    while (anim->playIndex == 0 && frames < 60) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(anim->playImage->sprite(), anim->listSprites[0]);
    // 0.1 s is 6 frames; the tolerance of 0.02 allows about one frame either way.
    EXPECT_NEAR(static_cast<float>(frames) / 60.0f, 0.1f, 0.02f);
    while (anim->playIndex == 1) Frames(1);
    EXPECT_EQ(anim->playImage->sprite(), anim->listSprites[1]);
}

TEST_F(UITextureAnimTest, TextureNarrowerThanHighGivesNoFramesAndLeavesTheImage) {
    anim->SetTexture(engine::Texture2D::Create(512, 128));
    const auto shown = anim->playImage->sprite();
    // 100 / 128 is 0 whole frames. The list ends up empty, and the updates that follow must not
    // index into it or advance.
    anim->SetTexture(engine::Texture2D::Create(100, 128));
    EXPECT_TRUE(anim->listSprites.empty());
    EXPECT_EQ(anim->playImage->sprite(), shown);
    Frames(60);
    EXPECT_EQ(anim->playIndex, 0);
}

class LineGetSizeTest : public testsupport::EngineTest {};

TEST_F(LineGetSizeTest, LineIsNeverWiderThanTheTextsRectangle) {
    engine::Text* text = MakeText("A fairly long underlined caption", 4000);
    GameObject* line = GameObject::CreateUI("line", text->transform());
    Rect(line)->SetSizeDelta({10, 4});
    // Fields come before Awake, as a template sets them.
    GameObject* host = text->gameObject();
    // Adding a component to an inactive object holds back its Awake until the object is activated,
    // which leaves time to set LinePoint.
    host->SetActive(false);
    auto* fit = host->AddComponent<LineGetSize>();
    fit->LinePoint = Rect(line);
    host->SetActive(true);
    const float preferred = text->preferredWidth();
    // The later cut to 50 proves something only if the text wants more than that.
    ASSERT_GT(preferred, 50.0f);
    EXPECT_NEAR(Rect(line)->rect().width, preferred, 0.01f);
    EXPECT_FLOAT_EQ(Rect(line)->rect().height, 4.0f);

    // The line takes the smaller of the preferred width and the rectangle's width, here 50, while
    // GetSize goes on reporting the uncapped preferred width.
    Rect(host)->SetSizeDelta({50, 60});
    text->SetText("A fairly long underlined caption, longer");
    EXPECT_NEAR(Rect(line)->rect().width, 50.0f, 0.01f);
    EXPECT_NEAR(fit->GetSize().x, text->preferredWidth(), 0.01f);
}

class TextGetSizeTest : public testsupport::EngineTest {};

// A marker sits at half the shown width plus the offset, and the shown width is the preferred
// width capped by the rectangle: 200 / 2 + 10 = 110.
TEST_F(TextGetSizeTest, MarkersSitOffsetOutsideTheTextOnlyAfterALayoutChange) {
    engine::Text* text = MakeText("Score", 4000);
    auto* sizer = text->gameObject()->AddComponent<TextGetSize>();
    sizer->leftPoint = Rect(GameObject::CreateUI("left", text->transform()));
    sizer->rightPoint = Rect(GameObject::CreateUI("right", text->transform()));
    sizer->leftPoint->SetAnchoredPosition({5, 5});
    sizer->offset = 10.0f;
    Frames(1);
    EXPECT_EQ(sizer->leftPoint->anchoredPosition(), Vector2(5, 5));  // subscribed at start, not run

    text->SetText("Score: 123456");
    const float half = text->preferredWidth() / 2.0f;
    EXPECT_NEAR(sizer->leftPoint->anchoredPosition().x, -half - 10.0f, 0.01f);
    EXPECT_NEAR(sizer->rightPoint->anchoredPosition().x, half + 10.0f, 0.01f);
    EXPECT_FLOAT_EQ(sizer->rightPoint->anchoredPosition().y, 0.0f);

    // A 200-wide rectangle caps the width: the markers go to -110 and 110.
    Frames(1);
    Rect(text->gameObject())->SetSizeDelta({200, 60});
    text->SetText("Score: 123456789012345678901234567890");
    // Without this the cap would not come into play and the expected 110 would be wrong.
    ASSERT_GT(text->preferredWidth(), 200.0f);
    EXPECT_NEAR(sizer->leftPoint->anchoredPosition().x, -110.0f, 0.01f);
    EXPECT_NEAR(sizer->rightPoint->anchoredPosition().x, 110.0f, 0.01f);
}

class UGUISizeAutoChangeTest : public testsupport::EngineTest {};

TEST_F(UGUISizeAutoChangeTest, FollowsItsTargetAndIsNotCalledOnceDestroyed) {
    engine::Text* target = MakeText("Label", 120);
    // The frame is a sibling of the target, so changing the size of one does not carry over to the
    // other through the hierarchy.
    GameObject* frame = GameObject::CreateUI("frame", target->transform()->parent());
    auto* fit = frame->AddComponent<UGUISizeAutoChange>();
    fit->target = target;
    fit->left = 5;
    fit->right = 7;
    fit->top = 2;
    fit->bottom = 3;
    Frames(1);
    Rect(target->gameObject())->SetSizeDelta({200, 40});
    target->SetVerticesDirty();
    // The margins are added to the target's size: 200 + 5 + 7 = 212 and 40 + 2 + 3 = 45.
    EXPECT_EQ(Rect(frame)->rect().size(), Vector2(212, 45));

    engine::Object::DestroyImmediate(fit);
    Rect(target->gameObject())->SetSizeDelta({300, 40});
    target->SetVerticesDirty();  // would call into the destroyed component if still subscribed
    // A component that was still listening would have made the frame 312 wide.
    EXPECT_EQ(Rect(frame)->rect().size(), Vector2(212, 45));
}

class UIUVTest : public testsupport::EngineTest {};

TEST_F(UIUVTest, OwnMaterialTakesScaleAndOffsetOnlyThroughTheCall) {
    auto* image = GameObject::CreateUI("img")->AddComponent<engine::Image>();
    auto* uv = image->gameObject()->AddComponent<UIUV>();
    Frames(1);
    ASSERT_TRUE(uv->mat);
    EXPECT_EQ(uv->mat->shaderName(), "UI/Default");
    EXPECT_EQ(image->material(), uv->mat);

    // Writing the fields after the start leaves the material alone. SetTextureScaleAndOffset
    // updates the material and stores the values in the fields as well.
    uv->scale = {3, 3};
    uv->offset = {0.5f, 0.5f};
    EXPECT_EQ(uv->mat->GetTextureScale("_MainTex"), Vector2(1, 1));
    EXPECT_EQ(uv->mat->GetTextureOffset("_MainTex"), Vector2(0, 0));

    uv->SetTextureScaleAndOffset(2, 0.5f, 0.25f, -0.1f);
    EXPECT_EQ(uv->mat->GetTextureScale("_MainTex"), Vector2(2, 0.5f));
    EXPECT_EQ(uv->mat->GetTextureOffset("_MainTex"), Vector2(0.25f, -0.1f));
    EXPECT_EQ(uv->scale, Vector2(2, 0.5f));
}

class ClickMangerTest : public testsupport::EngineTest {};

TEST_F(ClickMangerTest, RaisesOnlyInTheFrameThePointerGoesDown) {
    int downs = 0;
    // The handler refers to the local counter, so it has to be removed through its token before
    // this test returns.
    const int token = ClickManger::Instance()->AddPointDownEvent([&] { ++downs; });
    testsupport::PointerPress({100, 100});
    EXPECT_EQ(downs, 1);
    Frames(5);  // held
    testsupport::PointerRelease({100, 100});
    EXPECT_EQ(downs, 1);
    testsupport::PointerTap({300, 300});
    EXPECT_EQ(downs, 2);

    ClickManger::Instance()->RemovePointDownEvent(token);
    testsupport::PointerTap({300, 300});
    EXPECT_EQ(downs, 2);
}

class SpriteToggleTest : public testsupport::EngineTest {};

TEST_F(SpriteToggleTest, SwapsTheImageSpriteAndDoesNothingWithoutAnImage) {
    auto* toggle = GameObject::CreateUI("toggle")->AddComponent<SpriteToggle>();
    auto texture = engine::Texture2D::Create(8, 8);
    // Two separate regions of one texture give two distinct sprites, so the comparisons below can
    // tell them apart.
    toggle->activeSprite = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f});
    toggle->disactiveSprite = engine::Sprite::Create(texture, {4, 4, 4, 4}, {0.5f, 0.5f});
    // The state is stored even when there is no image to show it.
    toggle->SetIsAtive(true);  // no image: nothing to change, no crash
    EXPECT_TRUE(toggle->IsAtive());

    toggle->img = toggle->gameObject()->AddComponent<engine::Image>();
    toggle->SetIsAtive(true);
    EXPECT_EQ(toggle->img->sprite(), toggle->activeSprite);
    toggle->SetIsAtive(false);
    EXPECT_EQ(toggle->img->sprite(), toggle->disactiveSprite);
    // The answer follows the argument and not the current state, which is inactive at this point.
    EXPECT_EQ(toggle->GetStateSprite(true), toggle->activeSprite);
}
