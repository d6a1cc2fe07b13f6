// What the screen checks find on small interface trees built by hand, drawn headless.
#include <gtest/gtest.h>

#include <string>

#include "app/ScreenChecks.h"
#include "engine/core/Object.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"
#include "support/TestSupport.h"

namespace {

namespace e = engine;

// An inner capital alone does not settle it: "ActorSkinTags" counts as a name from code, "iPhone"
// does not. Digits, dots and percent signs in shown values must not trip the check either.
TEST(LooksLikeIdentifier, NamesFromCodeButNotWords) {
    struct Case {
        const char* text;
        bool identifier;
    };
    for (const Case& c : {Case{"actor_3002", true}, Case{"board_4002", true}, Case{"ActorSkinTags", true},
                          Case{"level_up_title", true}, Case{"Night Ferry", false}, Case{"Characters", false},
                          Case{"Lv.1", false}, Case{"250", false}, Case{"iPhone", false}, Case{"67 %", false},
                          Case{"Rank 44%", false}, Case{"", false}})
        EXPECT_EQ(app::LooksLikeIdentifier(c.text), c.identifier) << c.text;
}

// Each test builds its tree under one canvas, and Check() runs the checks on what that tree draws.
// Creation order matters: a later sibling is drawn over an earlier one, so moving a Box or Label
// line can change the findings.
class ScreenChecks : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        e::Screen::SetResolution(400, 400);
        mCanvas = e::GameObject::CreateUI("Wnd");
        mCanvas->AddComponent<e::Canvas>();
    }
    // A null parent means the canvas. The position is relative to the parent, so a child at {0, 0}
    // of a button at {0, -120} sits on the button, not mid-screen.
    e::GameObject* Node(const char* name, e::Vector2 at, e::Vector2 size, e::GameObject* parent = nullptr) {
        e::GameObject* go = e::GameObject::CreateUI(name, (parent ? parent : mCanvas)->transform());
        go->rectTransform()->SetSizeDelta(size);
        go->rectTransform()->SetAnchoredPosition(at);
        return go;
    }
    e::Text* Label(const char* name, const char* shown, e::Vector2 at, e::Vector2 size = {200, 40},
                   e::GameObject* parent = nullptr) {
        auto* text = Node(name, at, size, parent)->AddComponent<e::Text>();
        text->SetText(shown);
        text->SetFontSize(24);
        text->SetColor(e::Color(1, 1, 1, 1));
        return text;
    }
    e::Image* Box(const char* name, e::Vector2 at, e::Vector2 size, e::Color color = {0.2f, 0.2f, 0.3f, 1},
                  e::GameObject* parent = nullptr) {
        auto* image = Node(name, at, size, parent)->AddComponent<e::Image>();
        image->SetColor(color);
        return image;
    }
    // Builds the draw list anew on each call, so a change made between two calls is seen by the
    // second. Width and height repeat the resolution set in SetUp and must change with it. Without
    // an argument the lookup stays an empty std::function.
    app::ScreenFindings Check(std::function<bool(const std::string&)> untranslated = {}) {
        app::ScreenContext context;
        context.width = 400;
        context.height = 400;
        context.isUntranslated = std::move(untranslated);
        return app::CheckScreen(e::UIDrawList::Build(), context);
    }

    e::GameObject* mCanvas = nullptr;
};

TEST_F(ScreenChecks, ATextWithSomethingDrawnOverItIsCoveredUnlessTheOverlapIsMeant) {
    Box("Background", {0, 0}, {400, 300});  // under the text: no overlap
    e::GameObject* button = Box("Button", {0, -120}, {200, 60})->gameObject();
    Label("Label", "Play", {0, 0}, {180, 50}, button);  // inside its button: no overlap
    Label("Name", "Lv 1", {0, 100});
    // Spans x -110 to -50 against the label's box of -100 to 100 at the same height, so it hides
    // the leftmost 50 units.
    e::Image* badge = Box("Badge", {-80, 100}, {60, 40}, {1, 0, 1, 1});  // over the start of the line
    app::ScreenFindings found = Check();
    ASSERT_EQ(found.overlaps.size(), 1u);
    EXPECT_NE(found.overlaps[0].find("Badge covers the text"), std::string::npos) << found.overlaps[0];
    EXPECT_NE(found.overlaps[0].find("\"Lv 1\""), std::string::npos) << found.overlaps[0];

    // The tag goes on the covering object, not on the text it covers.
    badge->gameObject()->SetTag("OverlapMeant");
    EXPECT_TRUE(Check().overlaps.empty());
}

TEST_F(ScreenChecks, WhatAFullScreenCoverHidesIsNotLookedAt) {
    Label("Under", "actor_3002", {0, 0});
    // Covers the whole 400 by 400 screen and counts as a cover though its alpha is only 0.6.
    // Without it, "actor_3002" would be reported as a raw text.
    Box("Dim", {0, 0}, {400, 400}, {0, 0, 0, 0.6f});
    Label("Over", "Continue", {0, -100});
    app::ScreenFindings found = Check();
    // The index in the message is evaluated only when the expectation fails, when the list has an
    // element.
    EXPECT_TRUE(found.rawTexts.empty()) << found.rawTexts[0];
    EXPECT_TRUE(found.overlaps.empty()) << found.overlaps[0];
}

TEST_F(ScreenChecks, RawKeysClippedTextsAndStandInBoxes) {
    // An ordinary word by its shape, so only the lookup passed to Check() reports it;
    // "ActorSkinTags" is reported although that lookup returns false for it.
    Label("Tab", "player", {0, 150}, {200, 40});
    Label("Title", "ActorSkinTags", {0, 100}, {300, 40});
    e::Text* tip = Label("Tip", "Keep clear of the laser blockers on every track", {0, 0}, {120, 30});
    // Wrapping at 120 units needs several lines at size 24, and a height of 30 cannot hold them,
    // so truncation drops the rest.
    tip->SetHorizontalOverflow(e::HorizontalWrapMode::Wrap);
    tip->SetVerticalOverflow(e::VerticalWrapMode::Truncate);
    Box("Lock", {150, -150}, {30, 30}, {0.5f, 0.5f, 0.5f, 0.5f});
    Box("Strip", {0, -180}, {400, 40});  // a full-width background is no stand-in
    app::ScreenFindings found = Check([](const std::string& text) { return text == "player"; });
    ASSERT_EQ(found.rawTexts.size(), 2u);
    EXPECT_NE(found.rawTexts[0].find("\"player\""), std::string::npos) << found.rawTexts[0];
    EXPECT_NE(found.rawTexts[1].find("\"ActorSkinTags\""), std::string::npos) << found.rawTexts[1];
    ASSERT_EQ(found.clipped.size(), 1u);
    EXPECT_NE(found.clipped[0].find("Tip"), std::string::npos) << found.clipped[0];
    // Exactly one finding also shows that Strip was left out.
    ASSERT_EQ(found.flatSprites.size(), 1u);
    EXPECT_NE(found.flatSprites[0].find("Lock"), std::string::npos) << found.flatSprites[0];
}

}  // namespace
