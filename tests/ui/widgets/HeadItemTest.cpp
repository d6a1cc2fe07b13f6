/*
 * Checks how a head shows the frame effect of a level: one instance at a time, at the requested
 * scale and drawing order. Set-up writes a frame table and an effect prefab into the test's assets
 * folder, then builds a canvas with a head and its frame image. Each test calls UpdateHead and
 * inspects the effect that the head holds and the children under it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/TestSupport.h"
#include "ui/widgets/HeadItem.h"
#include "ui/widgets/WidgetComponents.h"

using engine::GameObject;

namespace {

// A head under a canvas of sorting order 10; level 2's frame has an effect with an enabled and a disabled
// particle renderer and a sorting group.
class HeadItemTest : public testsupport::AssetsFolderTest {
protected:
    void SetUp() override {
        AssetsFolderTest::SetUp();
        WidgetComponents::Register();
        // The column row is written twice because the table begins with two heading lines. Of the
        // two data rows, the first leaves EffectName empty and so covers a frame without an
        // effect.
        const std::string fields = "Id\tUnlockType\tUnlockNum\tIcon\tEffectName";
        Write("Tables/HeadFrameData.txt", fields + "\n" + fields +
                                              "\n5001\t4\t1\theadframe_1\t\n5002\t4\t2\theadframe_2\tFrameFX\n");
        // Both renderers start at order 3, so a changed value can only come from the head, and an
        // unchanged 3 on the disabled child shows that it was passed over.
        Write("Effect/FrameFX.prefab", R"({"name": "FrameFX", "components": [{"component": "ParticleSystem"},
            {"component": "ParticleSystemRenderer", "sortingOrder": 3}, {"component": "SortingGroup"}],
          "children": [{"name": "Off", "components": [{"component": "ParticleSystem"},
            {"component": "ParticleSystemRenderer", "enabled": false, "sortingOrder": 3}]}]})");
        GameObject* canvasObject = GameObject::Create("Canvas");
        auto* canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(10);
        GameObject* go = GameObject::Create("Head");
        go->transform()->SetParent(canvasObject->transform(), false);
        mHead = go->AddComponent<HeadItem>();
        GameObject* frame = GameObject::Create("Frame");
        frame->transform()->SetParent(go->transform(), false);
        mHead->frame = frame->AddComponent<engine::Image>();
    }
    // Counts active children whose name begins with the prefab's name, so a suffix on an instance
    // does no harm. A replaced effect that is merely switched off is not counted; the child count
    // checked a frame later covers that.
    int Effects() const {
        int n = 0;
        for (int i = 0; i < mHead->transform()->childCount(); ++i)
            if (mHead->transform()->GetChild(i)->gameObject()->activeSelf() &&
                mHead->transform()->GetChild(i)->gameObject()->name().rfind("FrameFX", 0) == 0)
                ++n;
        return n;
    }
    // An empty path means the effect's root, any other path a child below it. The head must hold
    // an effect and the child must exist.
    engine::ParticleSystemRenderer* Renderer(const char* path) const {
        GameObject* effect = mHead->effect.get();
        GameObject* go = std::string(path).empty() ? effect : effect->transform()->Find(path)->gameObject();
        return go->GetComponent<engine::ParticleSystemRenderer>();
    }
    HeadItem* mHead = nullptr;
};

TEST_F(HeadItemTest, UpdatingTwiceLeavesOneEffect) {
    mHead->UpdateHead(2, 130, false);
    // The same update again must replace or keep the effect, not stack a second one on top of it.
    mHead->UpdateHead(2, 130, false);
    EXPECT_EQ(Effects(), 1);
    Frames(1);
    EXPECT_EQ(mHead->transform()->childCount(), 2) << "the frame and one effect";
    EXPECT_EQ(mHead->effect->transform()->localScale(), engine::Vector3(130, 130, 130));
    mHead->UpdateHead(1, 130, false);  // a frame without an effect
    // Moving to a level without an effect removes the old one at once, and the head's own
    // reference must go empty with it.
    EXPECT_EQ(Effects(), 0);
    EXPECT_FALSE(mHead->effect);
}

TEST_F(HeadItemTest, TheEffectDrawsAtTwentyFourWhenHiddenElseAboveItsCanvas) {
    struct Case {
        bool hide;
        int order;
    };
    // Hidden gives the fixed order 24. Otherwise the order follows the canvas: 10 + 1 = 11. The
    // second case runs on the same head, so it also shows that 24 does not stick.
    for (const Case& c : {Case{true, 24}, Case{false, 11}}) {
        mHead->UpdateHead(2, 110, c.hide);
        ASSERT_TRUE(mHead->effect);
        EXPECT_EQ(Renderer("")->sortingOrder(), c.order) << c.hide;
        EXPECT_EQ(mHead->effect->GetComponent<engine::SortingGroup>()->sortingOrder(), c.order);
        EXPECT_EQ(Renderer("Off")->sortingOrder(), 3) << "a disabled renderer keeps its order";
    }
}

}  // namespace
