/*
 * Checks the clip rectangle and visibility that masks give to the items of the UI draw list. One
 * tree nests a rectangular mask, a graphic mask and a canvas with its own sorting, and the
 * expected values are screen rectangles worked out from positions and sizes. The list is a
 * snapshot, so it has to be built again after a change to the tree.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIDrawList.h"
#include "support/TestSupport.h"

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
namespace e = engine;

namespace {

// Pass false for image when the object should be a plain container or mask, with no graphic of its
// own to draw.
GameObject* Place(const char* name, GameObject* parent, Vector2 at, Vector2 size, bool image = true) {
    GameObject* go = GameObject::CreateUI(name, parent->transform());
    go->rectTransform()->SetAnchoredPosition(at);
    go->rectTransform()->SetSizeDelta(size);
    if (image) go->AddComponent<e::Image>();
    return go;
}

// Returns a reference into the given list, so that list must outlive its use. An unknown name
// records a failure and yields an empty static item, which lets the remaining checks run.
const e::UIDrawItem& ItemOf(const std::vector<e::UIDrawItem>& items, const std::string& name) {
    for (const e::UIDrawItem& item : items)
        if (item.graphic && item.graphic->gameObject()->name() == name) return item;
    static const e::UIDrawItem none;
    ADD_FAILURE() << "no item for " << name;
    return none;
}

}  // namespace

class Mask : public testsupport::EngineTest {};

// Screen rects of an overlay canvas over 1080 x 1920: local (0, 0) is the screen point (540, 960).
TEST_F(Mask, DrawListCarriesTheIntersectionOfTheMasksAbove) {
    GameObject* canvas = GameObject::CreateUI("canvas");
    canvas->AddComponent<e::Canvas>();
    GameObject* outer = Place("outer", canvas, {0, 0}, {400, 400}, false);
    outer->AddComponent<e::RectMask2D>();
    // Shifted 100 to the right so that it sticks out of the outer mask, which spans x 340 to 740.
    // The overlap is then smaller than either mask.
    GameObject* frame = Place("frame", outer, {100, 0}, {400, 200});
    auto* mask = frame->AddComponent<e::Mask>();
    mask->SetShowMaskGraphic(false);
    // Larger than both masks, so its clip rectangle has to come from them and not from its own
    // bounds.
    Place("inner", frame, {0, 0}, {1000, 1000});
    GameObject* popup = Place("popup", outer, {0, 0}, {50, 50}, false);
    auto* over = popup->AddComponent<e::Canvas>();
    over->SetOverrideSorting(true);
    Place("popup.image", popup, {0, 0}, {50, 50});
    Place("free", canvas, {0, 0}, {10, 10});

    const auto items = e::UIDrawList::Build();
    const e::UIDrawItem& f = ItemOf(items, "frame");
    EXPECT_TRUE(f.clipped) << "inside the outer mask";
    EXPECT_EQ(f.clipRect, Rect(340, 760, 400, 400));
    EXPECT_EQ(f.color.a, 0.0f) << "a hidden mask graphic";
    const e::UIDrawItem& in = ItemOf(items, "inner");
    EXPECT_TRUE(in.clipped);
    EXPECT_EQ(in.clipRect, Rect(440, 860, 300, 200));  // the frame's 440..840 x 860..1060 cut at x 740
    EXPECT_EQ(in.color.a, 1.0f);
    EXPECT_FALSE(ItemOf(items, "popup.image").clipped) << "a canvas sorting on its own starts unclipped";
    EXPECT_FALSE(ItemOf(items, "free").clipped);

    frame->GetComponent<e::Image>()->SetEnabled(false);  // a mask without a graphic clips nothing
    // With the inner mask out of play, the outer one still applies, so the clip grows back to the
    // full 400 x 400.
    EXPECT_EQ(ItemOf(e::UIDrawList::Build(), "inner").clipRect, Rect(340, 760, 400, 400));
}
