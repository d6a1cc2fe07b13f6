/*
 * Checks the shared behaviour of interface graphics, then images, then sliders. The graphic tests
 * cover colour, inherited alpha and change notices; the image tests cover fill and native size;
 * the slider tests follow a value through clamping and rounding to its event and on to the fill
 * and handle rectangles. Most tests change a property and read the result straight away, with no
 * frame in between.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/TestSupport.h"

using engine::CanvasGroup;
using engine::Color;
using engine::GameObject;
using engine::Object;
using engine::Rect;
using engine::Texture2D;
using engine::Vector2;
using engine::Vector3;
namespace e = engine;

// Fixtures carry the names of the engine classes they test, so those are spelled e::Image and so on.
class Graphic : public testsupport::EngineTest {};

TEST_F(Graphic, ColourAndAlphaKeepTheOtherChannels) {
    auto* g = GameObject::CreateUI("g")->AddComponent<e::Image>();
    EXPECT_EQ(g->color(), Color::white());
    g->SetColor(Color(1, 0, 0, 1));
    long long v = g->dirtyVersion();
    g->SetAlpha(0.5f);
    EXPECT_EQ(g->color(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(g->alpha(), 0.5f);
    EXPECT_GT(g->dirtyVersion(), v);
    v = g->dirtyVersion();
    g->SetColor(Color(1, 0, 0, 0.5f));  // no change, no rebuild
    EXPECT_EQ(g->dirtyVersion(), v);
}

TEST_F(Graphic, AddingToAPlainObjectGivesItARectTransform) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* go = GameObject::Create("plain", parent->transform());
    go->transform()->SetLocalPosition({1, 2, 3});
    ASSERT_EQ(go->rectTransform(), nullptr);
    auto* img = go->AddComponent<e::Image>();
    // The object had only a plain transform, so adding the graphic supplies the rectangle. Its
    // parent and local position must carry over, or the object would jump in the scene.
    ASSERT_NE(img->rectTransform(), nullptr);
    EXPECT_EQ(go->transform()->parent(), parent->transform());
    EXPECT_EQ(go->transform()->localPosition(), Vector3(1, 2, 3));
}

TEST_F(Graphic, InheritedAlphaMultipliesCanvasGroupsUpToAnIgnoringOne) {
    GameObject* root = GameObject::CreateUI("root");
    GameObject* mid = GameObject::CreateUI("mid", root->transform());
    GameObject* leaf = GameObject::CreateUI("leaf", mid->transform());
    auto* img = leaf->AddComponent<e::Image>();
    img->SetAlpha(0.5f);
    auto* top = root->AddComponent<CanvasGroup>();
    top->SetAlpha(0.5f);
    auto* middle = mid->AddComponent<CanvasGroup>();
    middle->SetAlpha(0.8f);
    // The image's own alpha is part of the product: 0.5 * 0.8 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(img->inheritedAlpha(), 0.5f * 0.8f * 0.5f);
    // An ignoring group still applies its own 0.8 but hides the groups above it, which leaves 0.5
    // * 0.8 = 0.4.
    middle->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(img->inheritedAlpha(), 0.5f * 0.8f);
    middle->SetEnabled(false);  // a disabled group neither counts nor stops the walk
    EXPECT_FLOAT_EQ(img->inheritedAlpha(), 0.5f * 0.5f);
    top->SetInteractable(false);
    // The middle group is still disabled, so its ignore setting doesn't shield the leaf from the
    // root.
    EXPECT_FALSE(CanvasGroup::GroupInteractable(leaf));
    top->SetAlpha(3.0f);
    EXPECT_EQ(top->alpha(), 1.0f);
}

TEST_F(Graphic, ChangesNotifyVerticesAndLayoutByToken) {
    auto* t = GameObject::CreateUI("t")->AddComponent<e::Text>();
    // Set before the callbacks are registered, so it isn't counted.
    t->SetText("a");
    int vertices = 0, layout = 0;
    const int vt = t->RegisterDirtyVerticesCallback([&] { ++vertices; });
    const int lt = t->RegisterDirtyLayoutCallback([&] { ++layout; });
    t->SetText("b");          // both
    t->SetColor(Color::red());  // vertices only
    t->SetText("b");          // no change, nothing
    EXPECT_EQ(vertices, 2);
    EXPECT_EQ(layout, 1);
    // A token removes only its own callback: the font size change after this still reaches the
    // vertices callback, while the layout count stays at 1.
    t->UnregisterDirtyLayoutCallback(lt);
    t->SetFontSize(30);
    EXPECT_EQ(vertices, 3);
    EXPECT_EQ(layout, 1);
    t->UnregisterDirtyVerticesCallback(vt);
    t->SetFontSize(31);
    EXPECT_EQ(vertices, 3);
}

class Image : public testsupport::EngineTest {};

// Values outside 0 to 1 are pulled to the nearer end, so -1 reads back as 0 and 1.5 as 1.
TEST_F(Image, FillAmountIsClamped) {
    auto* img = GameObject::CreateUI("i")->AddComponent<e::Image>();
    img->SetType(e::Image::Type::Filled);
    const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {-1.0f, 0.0f}, {1.5f, 1.0f}, {1.0f, 1.0f}};
    for (auto [in, out] : cases) {
        img->SetFillAmount(in);
        EXPECT_EQ(img->fillAmount(), out) << in;
    }
}

TEST_F(Image, NativeSizeFollowsTheSpriteRectAndPixelsPerUnit) {
    auto tex = Texture2D::Create(64, 32);
    auto* img = GameObject::CreateUI("i")->AddComponent<e::Image>();
    img->rectTransform()->SetSizeDelta({5, 5});
    img->SetNativeSize();  // no sprite: nothing changes
    EXPECT_EQ(img->rectTransform()->sizeDelta(), Vector2(5, 5));
    // The sprite covers only part of the 64 x 32 texture, and the native size must come from that
    // part.
    img->SetSprite(e::Sprite::Create(tex, Rect(0, 0, 40, 20), {0.5f, 0.5f}, 100.0f));
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform()->sizeDelta(), Vector2(40, 20));
    img->SetSprite(e::Sprite::Create(tex, Rect(0, 0, 40, 20), {0.5f, 0.5f}, 200.0f));
    img->SetNativeSize();
    // Twice the pixels per unit halves the size: 40 x 20 becomes 20 x 10.
    EXPECT_EQ(img->rectTransform()->sizeDelta(), Vector2(20, 10));
}

class Slider : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        slider = GameObject::CreateUI("slider")->AddComponent<e::Slider>();
        slider->onValueChanged().Add([this](float v) { seen.push_back(v); });
    }
    e::Slider* slider = nullptr;
    std::vector<float> seen;
};

TEST_F(Slider, ValueIsClampedRoundedAndNotifiedOnlyOnChange) {
    // Raising the maximum leaves the current value in range, so it raises no event.
    slider->SetMaxValue(10);
    slider->SetValue(4.5f);
    slider->SetValue(4.5f);
    slider->SetValue(12);
    slider->SetValueWithoutNotify(3);
    EXPECT_EQ(slider->value(), 3);
    // The repeated 4.5 is not reported, 12 arrives as the clamped 10, and the silent 3 is missing.
    EXPECT_EQ(seen, (std::vector<float>{4.5f, 10}));
    slider->SetWholeNumbers(true);  // 3 stays 3
    slider->SetValue(6.5f);         // half to even
    EXPECT_EQ(slider->value(), 6);
    slider->SetMaxValue(5);         // the value follows the new range and is reported
    EXPECT_EQ(slider->value(), 5);
    EXPECT_EQ(seen.back(), 5);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);
    // With a range of 0 to 5, 0.4 stands for 0.4 * 5 = 2.
    slider->SetNormalizedValue(0.4f);
    EXPECT_EQ(slider->value(), 2);
}

TEST_F(Slider, FillAndHandleFollowTheDirection) {
    GameObject* fill = GameObject::CreateUI("fill", slider->transform());
    GameObject* handle = GameObject::CreateUI("handle", slider->transform());
    slider->SetFillRect(fill->rectTransform());
    slider->SetHandleRect(handle->rectTransform());
    slider->SetValue(0.25f);
    // The fill spans from the start of the slider to the value, and the handle sits at the value
    // itself.
    EXPECT_EQ(fill->rectTransform()->anchorMin().x, 0.0f);
    EXPECT_EQ(fill->rectTransform()->anchorMax().x, 0.25f);
    EXPECT_EQ(handle->rectTransform()->anchorMin().x, 0.25f);
    // The rectangles move at once, without a new value. Running from the top, 0.25 covers the
    // upper quarter, from 1 - 0.25 = 0.75 to 1.
    slider->SetDirection(e::Slider::Direction::TopToBottom);
    EXPECT_EQ(fill->rectTransform()->anchorMin().y, 0.75f);
    EXPECT_EQ(fill->rectTransform()->anchorMax().y, 1.0f);
    EXPECT_EQ(handle->rectTransform()->anchorMax().y, 0.75f);

    // Once the fill has an image of the filled type, the value drives its fill amount instead of
    // its anchors, so the rectangle goes back to full width.
    auto* img = fill->AddComponent<e::Image>();
    img->SetType(e::Image::Type::Filled);
    slider->SetDirection(e::Slider::Direction::LeftToRight);
    slider->SetValue(0.6f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.6f);
    EXPECT_EQ(fill->rectTransform()->anchorMax().x, 1.0f);

    Object::DestroyImmediate(fill);
    slider->SetValue(0.1f);  // a destroyed fill rectangle is simply gone
    EXPECT_EQ(slider->fillRect(), nullptr);
}
