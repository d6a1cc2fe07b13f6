/*
 * Builds small canvas trees and compares what the engine derives from them with results worked out
 * by hand. Four of the tests call UIDrawList::Build, which flattens the tree into an ordered list
 * of draw items, and look at the names, colours, quads, textures or cameras in it. The other two
 * read canvas geometry directly, after ForceUpdateCanvases has applied the settings made so far.
 * Expected coordinates assume a 1080 x 1920 screen, except in the scaler test, which sets its own
 * resolutions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"
#include "support/TestSupport.h"

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::UIDrawItem;
using engine::UIDrawList;
using engine::Vector2;
using engine::Vector3;
namespace e = engine;

// The fixture has the same name as the engine component, so tests must write e::Canvas; a bare
// Canvas here means the fixture.
class Canvas : public testsupport::EngineTest {
protected:
    // With a parent the canvas is nested, and the layer and order given here stay without effect
    // until the test calls SetOverrideSorting(true).
    static e::Canvas* MakeCanvas(const char* name, const char* layer, int order, e::Transform* parent = nullptr) {
        GameObject* go = GameObject::CreateUI(name, parent);
        auto* c = go->AddComponent<e::Canvas>();
        c->SetSortingLayerName(layer);
        c->SetSortingOrder(order);
        return c;
    }
    static e::Image* MakeImage(const char* name, e::Transform* parent, Vector2 size = {100, 50}) {
        GameObject* go = GameObject::CreateUI(name, parent);
        go->rectTransform()->SetSizeDelta(size);
        return go->AddComponent<e::Image>();
    }
    // An item comes from either a graphic or a renderer. When graphic is null the renderer is
    // dereferenced unchecked, so one of the two must be set.
    static std::vector<std::string> Names(const std::vector<UIDrawItem>& items) {
        std::vector<std::string> out;
        for (const UIDrawItem& i : items)
            out.push_back(i.graphic ? i.graphic->gameObject()->name() : i.renderer->gameObject()->name());
        return out;
    }
};

TEST_F(Canvas, DrawOrderIsSortingLayerThenOrderThenHierarchy) {
    e::Canvas* popup = MakeCanvas("popup", "Popup", 0);
    e::Canvas* sub = MakeCanvas("sub", "SubWindow", 5);
    MakeImage("popup.image", popup->transform());
    MakeImage("sub.first", sub->transform());
    e::Canvas* inline_ = MakeCanvas("inline", "Guide", 99, sub->transform());  // no override: draws with sub
    MakeImage("inline.image", inline_->transform());
    // Order -1 is the lowest in the test, yet this canvas draws last: the layer is compared first,
    // and Guide ranks after SubWindow and Popup.
    e::Canvas* over = MakeCanvas("over", "Guide", -1, sub->transform());
    over->SetOverrideSorting(true);
    MakeImage("over.image", over->transform());
    MakeImage("sub.last", sub->transform());

    // Sub has order 5 and popup order 0, but SubWindow comes before Popup, so sub's graphics lead.
    // The inline image keeps its place between its siblings sub.first and sub.last.
    EXPECT_EQ(Names(UIDrawList::Build()),
              (std::vector<std::string>{"sub.first", "inline.image", "sub.last", "popup.image", "over.image"}));
    // A nested canvas reports the order it draws with.
    EXPECT_EQ(inline_->sortingOrder(), 5);
    EXPECT_EQ(inline_->sortingLayerName(), "SubWindow");
    EXPECT_EQ(over->sortingOrder(), -1);
    EXPECT_EQ(over->sortingLayerName(), "Guide");
    // The image is the first child of over, so the search upwards must stop at over and not go on
    // to sub.
    EXPECT_EQ(e::Canvas::NearestOf(over->transform()->GetChild(0)->gameObject()), over);

    // Order within a layer, then an override switched off: the canvas falls back inline.
    popup->SetSortingLayerName("SubWindow");
    // Both root canvases are now in SubWindow, so the order decides: 4 for popup comes before 5
    // for sub.
    popup->SetSortingOrder(4);
    // The stored Guide and -1 no longer count, so over.image returns to its place in the
    // hierarchy, after inline and before sub.last.
    over->SetOverrideSorting(false);
    EXPECT_EQ(Names(UIDrawList::Build()),
              (std::vector<std::string>{"popup.image", "sub.first", "inline.image", "over.image", "sub.last"}));

    // An unknown layer name leaves the former layer in force and puts a warning with that name in
    // the log.
    popup->SetSortingLayerName("NoSuchLayer");
    EXPECT_EQ(popup->sortingLayerName(), "SubWindow");
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Warning, "NoSuchLayer"));
}

TEST_F(Canvas, ItemsCarryScreenQuadColourTimesGroupsAndTheirTexture) {
    e::Canvas* root = MakeCanvas("root", "Default", 0);
    GameObject* outer = GameObject::CreateUI("outer", root->transform());
    outer->AddComponent<e::CanvasGroup>()->SetAlpha(0.5f);
    GameObject* inner = GameObject::CreateUI("inner", outer->transform());
    inner->AddComponent<e::CanvasGroup>()->SetAlpha(0.5f);
    e::Image* image = MakeImage("image", inner->transform());
    image->SetColor(Color(1, 0, 0, 0.8f));
    image->rectTransform()->SetAnchoredPosition({10, 20});
    auto* raw = GameObject::CreateUI("raw", root->transform())->AddComponent<e::RawImage>();
    auto texture = std::make_shared<e::Texture2D>(64, 32);
    raw->SetTexture(texture);
    raw->SetUvRect({0.5f, 0, 0.5f, 1});
    // The native size depends on both the texture and the part of it shown, so both are set first:
    // 64 x 0.5 by 32 x 1 gives the 32 x 32 quad checked below.
    raw->SetNativeSize();
    GameObject* hidden = GameObject::CreateUI("hidden", root->transform());
    hidden->AddComponent<e::Image>();
    // An inactive object must add no item, so the list below has two names and not three.
    hidden->SetActive(false);

    const auto items = UIDrawList::Build();
    // This has to be an ASSERT, since items[0] and items[1] are read next and would be out of
    // range in a shorter list.
    ASSERT_EQ(Names(items), (std::vector<std::string>{"image", "raw"}));
    const UIDrawItem& i = items[0];
    EXPECT_EQ(i.color, Color(1, 0, 0, 0.2f));  // 0.8 x 0.5 x 0.5
    EXPECT_EQ(i.camera, nullptr);
    // 1080 x 1920 overlay: the canvas centre is the screen centre.
    EXPECT_EQ(i.quad[0], Vector2(540 + 10 - 50, 960 + 20 - 25));
    // Indices 0 and 2 are opposite corners. Here they are (500, 955) and (600, 1005), which is the
    // 100 x 50 image moved by (10, 20) from the centre.
    EXPECT_EQ(i.quad[2], Vector2(540 + 10 + 50, 960 + 20 + 25));
    EXPECT_EQ(items[1].texture, texture);
    EXPECT_EQ(items[1].uvRect, Rect(0.5f, 0, 0.5f, 1));
    EXPECT_EQ(items[1].quad[2] - items[1].quad[0], Vector2(32, 32));

    // The inner group now cuts off the outer one but still applies its own alpha: 0.8 x 0.5 = 0.4.
    inner->GetComponent<e::CanvasGroup>()->SetIgnoreParentGroups(true);
    EXPECT_NEAR(UIDrawList::Build()[0].color.a, 0.4f, 1e-6f);
}

TEST_F(Canvas, ScalerMatchesWidthOrHeightInLogSpace) {
    struct Case {
        int width, height;
        float match;
        float scale;
        // The screen size divided by the scale. For 1536 x 2048 matched on height the scale is
        // 2048 / 1920, so the width becomes 1536 x 1920 / 2048 = 1440.
        Vector2 canvasSize;
    };
    const Case cases[] = {
        {1080, 1920, 1.0f, 1.0f, {1080, 1920}},
        {1080, 2400, 0.0f, 1.0f, {1080, 2400}},
        {1536, 2048, 1.0f, 2048.0f / 1920.0f, {1440, 1920}},
        {2160, 960, 0.5f, 1.0f, {2160, 960}},  // twice as wide, half as high: the log blend cancels out
    };
    // In the last case the ratios to the reference are 2 and 0.5, whose logarithms to base 2 are 1
    // and -1. Halfway between them is 0, so the scale is 1; a plain average of the ratios would
    // give 1.25.
    for (const Case& c : cases) {
        e::Screen::SetResolution(c.width, c.height);
        e::Canvas* canvas = MakeCanvas("canvas", "Default", 0);
        auto* scaler = canvas->gameObject()->AddComponent<e::CanvasScaler>();
        scaler->SetUiScaleMode(e::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
        scaler->SetMatchWidthOrHeight(c.match);
        // No frame runs in this test, so the scaler's settings must be applied here before the
        // scale and the rect are read.
        e::Canvas::ForceUpdateCanvases();
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f) << what;
        const Rect r = canvas->gameObject()->rectTransform()->rect();
        EXPECT_NEAR(r.width, c.canvasSize.x, 1e-2f) << what;
        EXPECT_NEAR(r.height, c.canvasSize.y, 1e-2f) << what;
        // Whatever the scale, the canvas covers the screen exactly.
        Vector3 corners[4];
        canvas->gameObject()->rectTransform()->GetWorldCorners(corners);
        EXPECT_NEAR(corners[2].x, static_cast<float>(c.width), 1e-2f) << what;
        EXPECT_NEAR(corners[2].y, static_cast<float>(c.height), 1e-2f) << what;
        // Destroyed at once, so that the next case does not start with this canvas still in the
        // scene.
        GameObject::DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(Canvas, ScreenPointsRoundTripThroughOverlayAndCameraCanvases) {
    GameObject* camGo = GameObject::Create("cam");
    // Ten units back along z, matching the plane distance set below, so the camera canvas should
    // land on the origin.
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<e::Camera>();
    e::Canvas* overlay = MakeCanvas("overlay", "Default", 0);
    e::Canvas* camera = MakeCanvas("camera", "Default", 1);
    camera->SetRenderMode(e::RenderMode::ScreenSpaceCamera);
    camera->SetWorldCamera(cam);
    camera->SetPlaneDistance(10);
    e::Canvas::ForceUpdateCanvases();
    ASSERT_EQ(camera->drawingCamera(), cam);
    EXPECT_NEAR(camera->transform()->position().magnitude(), 0.0f, 1e-3f);  // 10 in front of the camera

    for (e::Canvas* canvas : {overlay, camera}) {
        const e::Camera* c = canvas->drawingCamera();
        e::RectTransform* rt = canvas->gameObject()->rectTransform();
        struct Point {
            Vector2 screen;
            Vector2 local;
        };
        // Neither canvas has a scaler, so one local unit is one pixel and local is screen minus
        // (540, 960). For example (1080, 0) becomes (540, -960).
        for (const Point& p : {Point{{0, 0}, {-540, -960}}, Point{{1080, 1920}, {540, 960}},
                               Point{{540, 960}, {0, 0}}, Point{{1080, 0}, {540, -960}}}) {
            Vector2 local;
            ASSERT_TRUE(e::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, p.screen, c, local));
            EXPECT_NEAR(local.x, p.local.x, 0.05f) << canvas->gameObject()->name();
            EXPECT_NEAR(local.y, p.local.y, 0.05f) << canvas->gameObject()->name();
            Vector3 world;
            ASSERT_TRUE(e::RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, p.screen, c, world));
            // The way back: the local point goes to world space and then to the screen, and must
            // end where it began.
            const Vector2 back = e::RectTransformUtility::WorldToScreenPoint(c, rt->TransformPoint({local.x, local.y, 0}));
            EXPECT_NEAR(back.x, p.screen.x, 0.05f);
            EXPECT_NEAR(back.y, p.screen.y, 0.05f);
            // The world and local conversions are separate calls, so this checks that they name
            // the same point.
            EXPECT_NEAR((world - rt->TransformPoint({local.x, local.y, 0})).magnitude(), 0.0f, 1e-3f);
        }
    }
    // A camera looking away from the canvas never meets it.
    camGo->transform()->SetRotation(e::Quaternion::Euler(0, 180, 0));
    Vector2 local;
    // The canvas stays at the origin because no canvas update runs after the turn; an update would
    // place it in front of the camera again and the ray would hit.
    EXPECT_FALSE(e::RectTransformUtility::ScreenPointToLocalPointInRectangle(camera->gameObject()->rectTransform(),
                                                                             {540, 960}, cam, local));
}

TEST_F(Canvas, ACameraCanvasListsOnlyTheLayersItsCameraDraws) {
    auto* cam = GameObject::Create("cam")->AddComponent<e::Camera>();
    // Bits are joined with or, so a graphic passes when its layer's bit is among them. Layers 5
    // and 10 below pass, while 9 does not.
    cam->SetCullingMask(e::LayerMask::Bit(e::LayerMask::kUI) | e::LayerMask::Bit(e::LayerMask::kDimmed));
    e::Canvas* canvas = MakeCanvas("canvas", "Default", 0);
    canvas->SetRenderMode(e::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    for (auto [name, layer] : {std::pair{"ui", 5}, std::pair{"dimmed", 10}, std::pair{"object3d", 9}}) {
        e::Image* image = MakeImage(name, canvas->transform());
        image->gameObject()->SetLayer(layer);
    }
    const auto items = UIDrawList::Build();
    EXPECT_EQ(Names(items), (std::vector<std::string>{"ui", "dimmed"}));
    // The name check above does not stop the test, so this guards the reads of items[0].
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0].camera, cam);
    // The camera's view: the canvas fills the screen, so a centred 100 x 50 image sits at the centre.
    EXPECT_NEAR(items[0].quad[0].x, 490, 0.05f);
    // Half the image's height above the centre: 960 + 25 = 985. The left edge above is 540 - 50 =
    // 490.
    EXPECT_NEAR(items[0].quad[2].y, 985, 0.05f);
}

TEST_F(Canvas, ModelsOnTheInterfaceLayerDrawAmongTheCanvases) {
    e::Canvas* shop = MakeCanvas("shop", "Default", 20);
    e::Canvas* popup = MakeCanvas("popup", "Default", 22);
    MakeImage("shop.image", shop->transform());
    MakeImage("popup.image", popup->transform());
    // Plain objects rather than UI ones. The layer is set on each of them by hand, as it decides
    // whether a model is listed.
    auto model = [](const char* name, e::Transform* parent, int layer) {
        GameObject* go = GameObject::Create(name, parent);
        go->SetLayer(layer);
        return go;
    };
    // A weapon: its mesh right after the shop's graphics, its particles at their own order 21.
    GameObject* weapon = model("weapon", shop->transform(), e::LayerMask::kUI);
    // No sorting order is set, so the mesh goes with the canvas it sits under, at order 20.
    weapon->AddComponent<e::MeshRenderer>();
    GameObject* sparks = model("sparks", weapon->transform(), e::LayerMask::kUI);
    sparks->AddComponent<e::ParticleSystem>();
    sparks->AddComponent<e::ParticleSystemRenderer>()->SetSortingOrder(21);
    // A grouped board sorts by its group (order 30, after the popup); a mesh on another layer is not listed.
    GameObject* board = model("board", shop->transform(), e::LayerMask::kUI);
    // The mesh below has no order of its own and takes the group's 30, which moves it away from
    // the shop's other content.
    board->AddComponent<e::SortingGroup>()->SetSortingOrder(30);
    model("board.mesh", board->transform(), e::LayerMask::kUI)->AddComponent<e::MeshRenderer>();
    model("scenery", shop->transform(), e::LayerMask::kDefault)->AddComponent<e::MeshRenderer>();
    // Particles tied with the popup's order draw after the popup.
    GameObject* glow = model("glow", shop->transform(), e::LayerMask::kUI);
    glow->AddComponent<e::ParticleSystemRenderer>()->SetSortingOrder(22);

    const auto items = UIDrawList::Build();
    // By order: 20 gives shop.image and weapon, 21 sparks, 22 popup.image and then glow, 30
    // board.mesh.
    EXPECT_EQ(Names(items), (std::vector<std::string>{"shop.image", "weapon", "sparks", "popup.image", "glow",
                                                      "board.mesh"}));
    EXPECT_EQ(items[1].canvas, shop);
    // A null graphic marks the item as a renderer's, though it still names the canvas it belongs
    // to.
    EXPECT_EQ(items[1].graphic, nullptr);

    popup->transform()->gameObject()->SetActive(false);  // the sorted ones still come, in order, at the end
    EXPECT_EQ(Names(UIDrawList::Build()), (std::vector<std::string>{"shop.image", "weapon", "sparks", "glow",
                                                                    "board.mesh"}));
}
