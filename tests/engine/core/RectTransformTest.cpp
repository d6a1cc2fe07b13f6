/*
 * Checks how a UI rectangle turns anchors, pivot, size delta and anchored position into a rect and
 * a local position. The parents have their pivot at the centre, so their edges lie at plus and
 * minus half their size, and the expected numbers follow from that. The tests write layout values,
 * read back the derived ones, and then change the parent or write a derived value to see that both
 * directions agree. Later tests go on to world corners, reparenting and a plain transform that
 * becomes a rectangle.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "support/TestSupport.h"

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
namespace e = engine;

// The fixture has the same name as the engine class, so the tests have to write e::RectTransform
// to reach the latter.
class RectTransform : public testsupport::EngineTest {
protected:
    static e::RectTransform* Make(const char* name, e::Transform* parent = nullptr) {
        return GameObject::CreateUI(name, parent)->rectTransform();
    }
};

namespace {

// The label tells which case failed, since many cases share one loop and the source line alone
// would not tell them apart.
void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

void ExpectRect(Rect a, Rect b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.width, b.width, 1e-3f) << what;
    EXPECT_NEAR(a.height, b.height, 1e-3f) << what;
}

}  // namespace

// A child placed in a 100 x 100 parent (pivot at its centre), then the parent resized to 200 x 300: the child
// keeps its anchored position and size delta and follows its anchors.
TEST_F(RectTransform, ChildrenFollowTheirAnchorsWhenTheParentIsResized) {
    // The x and y of rect are minus the pivot times the size, as a rect is measured from its own
    // pivot. The local position is where that pivot lies, measured from the parent's pivot.
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect rect;
        Vector3 local;
        Rect rectAfter;
        Vector3 localAfter;
    };
    // The third row shows the sums. In the 100 x 100 parent the bottom left corner is at (-50,
    // -50), so the anchored position (10, 20) gives (-40, -30), and the width is 100 plus a size
    // delta of 0. In the 200 x 300 parent the corner is at (-100, -150), which gives (-90, -130)
    // and a width of 200.
    const Case cases[] = {
        {"point anchor at the top, pivot top", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {20, 10}, {0, 0},
         {-10, -10, 20, 10}, {0, 50, 0}, {-10, -10, 20, 10}, {0, 150, 0}},
        {"stretched both ways, pivot centre", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {5, 0},
         {-40, -45, 80, 90}, {5, 0, 0}, {-90, -145, 180, 290}, {5, 0, 0}},
        {"stretched along the bottom, pivot bottom left", {0, 0}, {1, 0}, {0, 0}, {0, 40}, {10, 20},
         {0, 0, 100, 40}, {-40, -30, 0}, {0, 0, 200, 40}, {-90, -130, 0}},
        {"point anchor bottom right, pivot right middle", {1, 0}, {1, 0}, {1, 0.5f}, {30, 20}, {-5, 5},
         {-30, -10, 30, 20}, {45, -45, 0}, {-30, -10, 30, 20}, {95, -145, 0}},
    };
    for (const Case& c : cases) {
        e::RectTransform* parent = Make("parent");
        parent->SetSizeDelta({100, 100});
        e::RectTransform* child = Make("child", parent);
        child->SetAnchorMin(c.anchorMin);
        child->SetAnchorMax(c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetSizeDelta(c.sizeDelta);
        child->SetAnchoredPosition(c.anchored);
        ExpectRect(child->rect(), c.rect, c.what);
        ExpectNear(child->localPosition(), c.local, c.what);

        parent->SetSizeDelta({200, 300});
        ExpectRect(child->rect(), c.rectAfter, std::string(c.what) + ", resized");
        ExpectNear(child->localPosition(), c.localAfter, std::string(c.what) + ", resized");
        EXPECT_EQ(child->anchoredPosition(), c.anchored) << c.what;

        // Writing the local position back is the same as writing the anchored position it stands for.
        child->SetLocalPosition(c.localAfter + Vector3(1, 2, 3));
        EXPECT_EQ(child->anchoredPosition3D(), Vector3(c.anchored.x + 1, c.anchored.y + 2, 3)) << c.what;
    }
}

// With the parent's edges at -50 and 50, the child spans x from -50 + 10 = -40 to 50 - 30 = 20 and
// y from -50 + 20 = -30 to 50 - 40 = 10. That is 60 x 40 with its centre at (-10, -10).
TEST_F(RectTransform, OffsetsMoveTheEdgesAndWorldCornersFollowTheParents) {
    e::RectTransform* parent = Make("parent");
    parent->SetSizeDelta({100, 100});
    parent->SetPosition({1000, 500, 0});
    parent->SetLocalScale({2, 2, 1});
    e::RectTransform* child = Make("child", parent);
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1});
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    EXPECT_EQ(child->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(child->offsetMax(), Vector2(-30, -40));
    ExpectRect(child->rect(), {-30, -20, 60, 40}, "inset rect");
    ExpectNear(child->localPosition(), {-10, -10, 0}, "inset centre");

    // The parent's scale and position apply to those edges: left is 1000 + 2 * -40 = 920 and top
    // is 500 + 2 * 10 = 520. The corners run clockwise from the bottom left.
    Vector3 corners[4];
    child->GetWorldCorners(corners);
    ExpectNear(corners[0], {920, 440, 0}, "bottom left");
    ExpectNear(corners[1], {920, 520, 0}, "top left");
    ExpectNear(corners[2], {1040, 520, 0}, "top right");
    ExpectNear(corners[3], {1040, 440, 0}, "bottom right");
}

TEST_F(RectTransform, ReparentingKeepsTheWorldPositionOrTheAnchoredOne) {
    for (bool keepWorld : {true, false}) {
        e::RectTransform* a = Make("a");
        a->SetSizeDelta({100, 100});
        e::RectTransform* b = Make("b");
        b->SetSizeDelta({200, 200});
        b->SetPosition({300, 0, 0});
        e::RectTransform* child = Make("child", a);
        child->SetAnchorMin({0.5f, 1});
        child->SetAnchorMax({0.5f, 1});
        child->SetSizeDelta({20, 20});
        child->SetAnchoredPosition({0, -10});
        ExpectNear(child->position(), {0, 40, 0}, "under a");

        child->SetParent(b, keepWorld);
        if (keepWorld) {
            ExpectNear(child->position(), {0, 40, 0}, "keep world");
            // The top anchor of b lies at (300, 100) in the world, so staying at (0, 40) takes an
            // anchored position of (-300, -60).
            EXPECT_EQ(child->anchoredPosition(), Vector2(-300, -60));
        } else {
            EXPECT_EQ(child->anchoredPosition(), Vector2(0, -10));
            // The same anchor with the old offset of (0, -10) gives (300, 90).
            ExpectNear(child->position(), {300, 90, 0}, "keep local");
        }
        EXPECT_EQ(child->rect().width, 20.0f);
    }
}

TEST_F(RectTransform, APlainTransformTurnedIntoARectKeepsItsPlace) {
    GameObject* parent = GameObject::CreateUI("parent");
    parent->rectTransform()->SetSizeDelta({100, 100});
    GameObject* go = GameObject::Create("plain", parent->transform());
    go->transform()->SetLocalPosition({7, 8, 9});
    e::RectTransform* rt = go->AddComponent<e::RectTransform>();
    ExpectNear(rt->localPosition(), {7, 8, 9}, "local position");
    EXPECT_EQ(rt->anchoredPosition3D(), Vector3(7, 8, 9));  // centre anchors of a centred parent
}
