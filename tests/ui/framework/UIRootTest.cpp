/*
 * Checks the interface root made from the "UIRoot" template: its canvases and their safe-area
 * panels, the camera lookup, and the moving of an object between canvases. Tests create the root
 * with MakeRoot and then work through UIRoot::Instance, which is set as soon as the template is
 * instantiated. Only one root can live at a time, so a test that needs several configurations
 * removes the old root or relaunches in between. Screen size, safe area and cut-out are set before
 * the root is made, and rectangles are read after a forced canvas update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIDrawList.h"
#include "platform/AndroidBridge.h"
#include "support/TestSupport.h"
#include "ui/framework/Dialogs.h"
#include "ui/framework/WindowOpener.h"
#include "ui/framework/UIRoot.h"
#include "ui/widgets/UIItem.h"

using engine::GameObject;
using engine::LogLevel;
using engine::Vector2;
using engine::Vector3;
namespace e = engine;

class UIRootTest : public testsupport::EngineTest {
protected:
    // Gives null when the template can't be loaded. The root's Awake has already run when this
    // returns.
    static GameObject* MakeRoot() {
        auto prefab = e::Resources::Load<e::GameObjectTemplate>("UIRoot");
        return prefab ? e::Object::Instantiate(prefab) : nullptr;
    }
};

TEST_F(UIRootTest, TheTemplateGivesSixLayeredCanvasesWithSafeAreasAndTheCamera) {
    GameObject* go = MakeRoot();
    ASSERT_TRUE(go);
    UIRoot* root = UIRoot::Instance();
    ASSERT_EQ(root, go->GetComponent<UIRoot>());
    EXPECT_TRUE(mLog.Contains(LogLevel::Info, "WindowsRoot Awake"));
    EXPECT_TRUE(root->isFirstLoading);
    ASSERT_EQ(root->AllUICanvas().size(), 6u);
    // Listed from the bottom layer to the top one. The order matters, because byLayer is later
    // compared with the canvases in drawing order.
    const ECanvasLayer layers[] = {ECanvasLayer::Main,   ECanvasLayer::SubWindow, ECanvasLayer::Popup,
                                   ECanvasLayer::MessageBox, ECanvasLayer::Common, ECanvasLayer::Guide};
    std::vector<e::Canvas*> byLayer;
    for (ECanvasLayer layer : layers) {
        e::Transform* safe = root->SafeLayer(layer);
        ASSERT_TRUE(safe) << static_cast<int>(layer);
        EXPECT_EQ(safe->gameObject()->name(), "SafeArea");
        EXPECT_EQ(safe->parent(), root->RootLayer(layer));
        byLayer.push_back(root->RootLayer(layer)->gameObject()->GetComponent<e::Canvas>());
    }
    EXPECT_EQ(root->MainCanvas(), byLayer[0]);
    // A higher layer value draws above a lower one.
    EXPECT_EQ(e::Canvas::SortedCanvases(), byLayer);
    // The value unknown converts to 6, as the message shows, and has no canvas: the lookup logs an
    // error and returns null.
    EXPECT_EQ(root->SafeLayer(ECanvasLayer::unknown), nullptr);
    EXPECT_TRUE(mLog.Contains(LogLevel::Error, "no canvas for layer 6"));

    e::Camera* cam = root->MainUICamera();
    ASSERT_TRUE(cam);
    EXPECT_EQ(byLayer[0]->drawingCamera(), cam);
    EXPECT_TRUE(cam->Draws(*root->SafeLayer(ECanvasLayer::Main)->gameObject()));
    // The safe area stretches over the whole canvas of 1080 x 1920.
    e::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(root->SafeLayer(ECanvasLayer::Popup)->gameObject()->rectTransform()->rect().size(), Vector2(1080, 1920));
    // Parts without a parent go under the main canvas.
    ASSERT_TRUE(UIItem::DefaultParent);
    // DefaultParent is a callable that the root fills in, so it is checked for being set before it
    // is called; it is empty again once the root is destroyed.
    EXPECT_EQ(UIItem::DefaultParent(), root->RootLayer(ECanvasLayer::Main));
}

TEST_F(UIRootTest, EveryCanvasFitsItsSafeAreaPanelToTheScreensSafeAreaAndCutOut) {
    // The panel's rectangle in screen pixels, from its anchors on the screen-filling canvas.
    struct Case {
        const char* name;
        int width, height;
        // Given in pixels with y counted from the bottom: the status bar case leaves 2340 - 2250 =
        // 90 free at the top.
        e::Rect safe;
        int notch;  // cut-out height, 0 for none
        // The expected panel gives the bottom inset back and keeps the side insets. At the top a
        // cut-out takes precedence over the safe area: in "cut-out over an inset" the safe area
        // ends at 60 + 3000 = 3060, yet the panel reaches 3200 - 90 = 3110. Without a cut-out the
        // safe area's top edge counts.
        e::Rect panel;
    } cases[] = {
        {"whole screen", 1080, 1920, {0, 0, 1080, 1920}, 0, {0, 0, 1080, 1920}},
        {"gesture bar given back", 1080, 2340, {0, 48, 1080, 2292}, 0, {0, 0, 1080, 2340}},
        {"status bar inset", 1080, 2340, {0, 0, 1080, 2250}, 0, {0, 0, 1080, 2250}},
        {"cut-out of 120", 1080, 2400, {0, 0, 1080, 2400}, 120, {0, 0, 1080, 2280}},
        {"cut-out over an inset", 1440, 3200, {0, 60, 1440, 3000}, 90, {0, 0, 1440, 3110}},
        {"side insets", 1080, 2340, {40, 0, 1000, 2340}, 0, {40, 0, 1000, 2340}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A root left over from the previous case would make the new one destroy itself, so each
        // case starts from a relaunch. The screen and the activity are then set up before the root
        // is made.
        Relaunch();
        e::Screen::SetResolution(c.width, c.height);
        e::Screen::SetSafeArea(c.safe);
        auto activity = std::make_shared<platform::AndroidActivity>();
        activity->SetNotch(c.notch > 0, c.notch);
        platform::AndroidBridge::SetCurrentActivity(activity);
        ASSERT_TRUE(MakeRoot());
        Frames(1);
        UIRoot* root = UIRoot::Instance();
        ASSERT_EQ(root->AllUICanvas().size(), 6u);
        for (const auto& [layer, canvas] : root->AllUICanvas()) {
            SCOPED_TRACE(static_cast<int>(layer));
            ASSERT_TRUE(canvas);
            e::Transform* found = canvas->transform()->Find("SafeArea");
            ASSERT_TRUE(found && found->isRectTransform());
            auto* panel = static_cast<e::RectTransform*>(found);
            const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
            // Anchors are fractions of the canvas, so multiplying by the screen size gives pixels.
            // For "cut-out of 120" anchorMax.y is 2280 / 2400 = 0.95, and 0.95 * 2400 = 2280. The
            // tolerance covers float rounding.
            EXPECT_NEAR(panel->anchorMin().x * w, c.panel.x, 0.01f);
            EXPECT_NEAR(panel->anchorMin().y * h, c.panel.y, 0.01f);
            EXPECT_NEAR(panel->anchorMax().x * w, c.panel.x + c.panel.width, 0.01f);
            EXPECT_NEAR(panel->anchorMax().y * h, c.panel.y + c.panel.height, 0.01f);
        }
        // A window opens inside its layer's fitted panel.
        GlobalFunc::OpenWnd<NetworkWnd>();
        ASSERT_TRUE(NetworkWnd::Exist());
        EXPECT_EQ(NetworkWnd::Instance()->WndObject()->transform()->parent(),
                  root->AllUICanvas().at(ECanvasLayer::Guide)->transform()->Find("SafeArea"));
        // The current activity is shared by the whole process; without this reset a cut-out could
        // carry over into later tests.
        platform::AndroidBridge::SetCurrentActivity(nullptr);
    }
}

TEST_F(UIRootTest, ASecondRootDestroysItself) {
    GameObject* first = MakeRoot();
    GameObject* second = MakeRoot();
    EXPECT_TRUE(mLog.Contains(LogLevel::Warning, "WindowsRoot has exist! Destorying self"));
    EXPECT_EQ(UIRoot::Instance(), first->GetComponent<UIRoot>());
    // Destruction is deferred: the second root still exists here and is only marked, which is why
    // a frame follows.
    EXPECT_TRUE(second->IsDestroying());
    Frames(1);
    // The end of the second root must not clear the instance, which belongs to the first.
    EXPECT_EQ(UIRoot::Instance(), first->GetComponent<UIRoot>());
    GameObject::DestroyImmediate(first);
    EXPECT_EQ(UIRoot::Instance(), nullptr);
    EXPECT_FALSE(UIItem::DefaultParent);
}

TEST_F(UIRootTest, CanvasMatchFollowsTheScreenAspect) {
    struct Case {
        int width, height;
        // The canvas is designed for 1080 x 1920. A match of 1 scales by height and 0 by width, so
        // the canvas is never smaller than the design in these cases. For 1536 x 2048 the scale is
        // 2048 / 1920 = 1.0667 and the width becomes 1536 / 1.0667 = 1440; for 1080 x 2400 it is
        // 1080 / 1080 = 1, which leaves a height of 2400.
        float match;
        Vector2 canvas;
    };
    for (const Case& c : {Case{1080, 1920, 1, {1080, 1920}}, Case{1080, 2400, 0, {1080, 2400}},
                          Case{1536, 2048, 1, {1440, 1920}}}) {
        e::Screen::SetResolution(c.width, c.height);
        GameObject* go = MakeRoot();
        UIRoot* root = UIRoot::Instance();
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
        e::Canvas::ForceUpdateCanvases();
        for (const auto& [layer, canvas] : root->AllUICanvas()) {
            EXPECT_EQ(canvas->GetComponent<e::CanvasScaler>()->matchWidthOrHeight(), c.match) << what;
            const e::Rect r = canvas->gameObject()->rectTransform()->rect();
            EXPECT_NEAR(r.width, c.canvas.x, 0.01f) << what;
            EXPECT_NEAR(r.height, c.canvas.y, 0.01f) << what;
        }
        // Destroyed at once and not at the end of the frame, or the next case's root would find
        // this one and destroy itself.
        GameObject::DestroyImmediate(go);
    }
}

TEST_F(UIRootTest, AMissingCameraIsLoggedAtEveryLookupUntilFound) {
    GameObject* go = MakeRoot();
    UIRoot* root = go->GetComponent<UIRoot>();
    GameObject::DestroyImmediate(go->transform()->Find("UICamera")->gameObject());
    // Asked twice on purpose: a failed lookup isn't remembered, so each call searches and logs
    // again.
    EXPECT_EQ(root->MainUICamera(), nullptr);
    EXPECT_EQ(root->MainUICamera(), nullptr);
    EXPECT_EQ(mLog.Count("UIRoot.MainUICamera is null."), 2);
    // The replacement isn't placed under the root and is found all the same. From then on the
    // number of logged lines stays at 2.
    auto* cam = GameObject::Create("UICamera")->AddComponent<e::Camera>();
    EXPECT_EQ(root->MainUICamera(), cam);
    EXPECT_EQ(root->MainUICamera(), cam);
    EXPECT_EQ(mLog.Count("UIRoot.MainUICamera is null."), 2);
}

TEST_F(UIRootTest, PutOnCanvasKeepsTheScreenPosition) {
    MakeRoot();
    UIRoot* root = UIRoot::Instance();
    e::Canvas::ForceUpdateCanvases();
    e::Camera* cam = root->MainUICamera();
    // From an overlay canvas of its own (world units are pixels) onto the camera-drawn guide layer.
    GameObject* overlay = GameObject::CreateUI("overlay");
    overlay->AddComponent<e::Canvas>();
    GameObject* badge = GameObject::CreateUI("badge", overlay->transform());
    badge->AddComponent<e::Image>();
    badge->rectTransform()->SetAnchoredPosition({100, -300});
    e::Canvas::ForceUpdateCanvases();
    // An overlay canvas has no camera, hence the null argument. The badge is anchored at the
    // centre of the 1080 x 1920 screen, so its point is (540 + 100, 960 - 300) = (640, 660).
    const Vector2 before = e::RectTransformUtility::WorldToScreenPoint(nullptr, badge->transform()->position());
    EXPECT_EQ(before, Vector2(640, 660));

    // World units differ between the overlay and the camera-drawn canvas, so keeping the world
    // position would move the badge on screen. What has to survive is the screen point, within a
    // small rounding error.
    root->PutOnCanvas(ECanvasLayer::Guide, badge);
    EXPECT_EQ(badge->transform()->parent(), root->SafeLayer(ECanvasLayer::Guide));
    const Vector2 after = e::RectTransformUtility::WorldToScreenPoint(cam, badge->transform()->position());
    EXPECT_NEAR(after.x, before.x, 0.05f);
    EXPECT_NEAR(after.y, before.y, 0.05f);
    // Between two layers drawn by the same camera the world position stays.
    const Vector3 world = badge->transform()->position();
    root->PutOnCanvas(ECanvasLayer::Popup, badge);
    EXPECT_NEAR((badge->transform()->position() - world).magnitude(), 0.0f, 1e-3f);
    // And it draws where it was.
    badge->SetLayer(5);
    for (const e::UIDrawItem& item : e::UIDrawList::Build()) {
        // Items without a graphic are passed over before the pointer is used.
        if (!item.graphic || item.graphic->gameObject() != badge) continue;
        // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre of the quad,
        // which must be the screen point from the start.
        EXPECT_NEAR((item.quad[0].x + item.quad[2].x) / 2, 640, 0.05f);
        EXPECT_NEAR((item.quad[0].y + item.quad[2].y) / 2, 660, 0.05f);
    }

    const size_t lines = mLog.lines().size();
    // A null object is accepted silently: nothing is moved and no line is logged.
    root->PutOnCanvas(ECanvasLayer::Guide, nullptr);
    EXPECT_EQ(mLog.lines().size(), lines);
}
