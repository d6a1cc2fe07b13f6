/*
 * Checks the corner colours that a gradient effect gives an image. The fixture puts both on one
 * element, and the tests read the result from a freshly built interface draw list, so they see
 * what would be drawn and not just the effect's settings. They cover direction, offset, the
 * image's own colour and switching the effect off.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Gradient.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIGradient.h"
#include "support/TestSupport.h"

using engine::Color;
using engine::GameObject;
namespace e = engine;

namespace {

e::Gradient RedToBlue() {
    e::Gradient g;
    // Both alpha keys are opaque, so any transparency in a result comes from the image's colour.
    g.SetKeys({{Color(1, 0, 0, 1), 0.0f}, {Color(0, 0, 1, 1), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    return g;
}

void ExpectColor(const Color& got, const Color& want) {
    EXPECT_NEAR(got.r, want.r, 1e-4f);
    EXPECT_NEAR(got.g, want.g, 1e-4f);
    EXPECT_NEAR(got.b, want.b, 1e-4f);
    EXPECT_NEAR(got.a, want.a, 1e-4f);
}

}  // namespace

class UIGradient : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* canvas = GameObject::CreateUI("canvas");
        canvas->AddComponent<e::Canvas>();
        GameObject* go = GameObject::CreateUI("bar", canvas->transform());
        go->rectTransform()->SetSizeDelta({200, 20});
        img = go->AddComponent<e::Image>();
        fx = go->AddComponent<e::UIGradient>();
        fx->SetGradient(RedToBlue());
    }
    const e::UIDrawItem& Item() {
        // The list is kept in a member so that the returned reference outlives the call. The next
        // call replaces the list, so an item obtained earlier must not be used after it.
        items = e::UIDrawList::Build();
        for (const auto& item : items)
            if (item.graphic == img) return item;
        // Static, so that there is something valid to return after the failure is recorded; the
        // test carries on with an empty item.
        static const e::UIDrawItem none;
        ADD_FAILURE() << "the image is not in the draw list";
        return none;
    }
    e::Image* img = nullptr;
    e::UIGradient* fx = nullptr;
    std::vector<e::UIDrawItem> items;
};

// Corners in quad order: bottom-left, top-left, top-right, bottom-right.
TEST_F(UIGradient, CornersTakeTheGradientAcrossTheElementTimesTheColour) {
    img->SetColor(Color(1, 1, 1, 0.5f));
    const e::UIDrawItem& item = Item();
    ASSERT_TRUE(item.vertexColored);
    ExpectColor(item.vertexColors[0], Color(1, 0, 0, 0.5f));
    ExpectColor(item.vertexColors[1], Color(1, 0, 0, 0.5f));
    ExpectColor(item.vertexColors[2], Color(0, 0, 1, 0.5f));
    ExpectColor(item.vertexColors[3], Color(0, 0, 1, 0.5f));

    // Vertical runs from bottom to top: the two bottom corners take the gradient's start and the
    // two top corners its end.
    fx->SetDirection(e::UIGradient::Direction::Vertical);
    const e::UIDrawItem& vertical = Item();
    ExpectColor(vertical.vertexColors[0], Color(1, 0, 0, 0.5f));
    ExpectColor(vertical.vertexColors[1], Color(0, 0, 1, 0.5f));
    ExpectColor(vertical.vertexColors[2], Color(0, 0, 1, 0.5f));
    ExpectColor(vertical.vertexColors[3], Color(1, 0, 0, 0.5f));
}

TEST_F(UIGradient, OffsetShiftsTheGradientAndClampsAtItsEnds) {
    struct Case {
        float offset;
        Color left, right;
    } cases[] = {
        {-1.0f, Color(1, 0, 0, 1), Color(1, 0, 0, 1)},
        {-0.5f, Color(1, 0, 0, 1), Color(0.5f, 0, 0.5f, 1)},
        {0.5f, Color(0.5f, 0, 0.5f, 1), Color(0, 0, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        fx->SetOffset(c.offset);
        const e::UIDrawItem& item = Item();
        ExpectColor(item.vertexColors[0], c.left);
        // Corners 0 and 2 are diagonal, so they cover the left and the right edge.
        ExpectColor(item.vertexColors[2], c.right);
    }
}

TEST_F(UIGradient, ChangesMarkTheGraphicDirtyAndADisabledEffectColoursNothing) {
    long long v = img->dirtyVersion();
    // The change is made on the effect, but it is the image's version that has to rise, since the
    // image carries the colours.
    fx->SetOffset(-0.25f);
    EXPECT_GT(img->dirtyVersion(), v);
    v = img->dirtyVersion();
    fx->SetEnabled(false);
    EXPECT_GT(img->dirtyVersion(), v);
    EXPECT_FALSE(Item().vertexColored);
}
