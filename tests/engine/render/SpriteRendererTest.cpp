/*
 * Tests sprite sizes and bounds, then a sprite renderer read from files. The second test writes a
 * picture, a material and a prefab to the assets folder before it loads anything, then follows the
 * same sprite and material from template to instance to a copy of that instance.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestSupport.h"

namespace e = engine;

class SpriteRenderer : public testsupport::AssetsFolderTest {};

TEST_F(SpriteRenderer, SizeFollowsTheSpriteInSimpleMode) {
    auto tex = e::Texture2D::Create(200, 100);
    // At 100 pixels per unit the sprite is 2 by 1 units. The pivot lies a quarter of the way
    // across and halfway up, so the left edge is at -0.25 * 2 = -0.5 and the bottom at -0.5.
    auto sprite = e::Sprite::Create(tex, {0, 0, 200, 100}, {0.25f, 0.5f}, 100.0f);
    ASSERT_TRUE(sprite);
    auto* sr = e::GameObject::Create("s")->AddComponent<e::SpriteRenderer>();
    EXPECT_EQ(sr->localBounds().width, 0.0f);
    sr->SetSprite(sprite);
    EXPECT_EQ(sr->size(), e::Vector2(2.0f, 1.0f));
    e::Rect b = sr->localBounds();
    EXPECT_FLOAT_EQ(b.x, -0.5f);
    EXPECT_FLOAT_EQ(b.y, -0.5f);
    sr->SetFlipX(true);
    // The flip mirrors about the pivot: the span -0.5 to 1.5 becomes -1.5 to 0.5.
    EXPECT_FLOAT_EQ(sr->localBounds().x, -1.5f);

    sr->SetDrawMode(e::SpriteDrawMode::Sliced);
    sr->SetSize({4, 3});
    EXPECT_EQ(sr->size(), e::Vector2(4, 3));
    sr->SetSprite(sprite);  // sliced keeps its size
    EXPECT_EQ(sr->size(), e::Vector2(4, 3));
}

TEST_F(SpriteRenderer, TemplatesSetSpriteMaterialsAndFlags) {
    auto png = e::Texture2D::Create(50, 20)->EncodeToPNG();
    Write("Icons/star.png", std::string(png.begin(), png.end()));
    Write("Icons/Tint.mat", R"({"shader": "Sprites/Default"})");
    // The prefab shares the path "Icons/star" with the picture, so the type asked of
    // Resources::Load decides which is meant. The null in the materials list must keep its slot,
    // which is why two materials are expected below.
    Write("Icons/star.prefab", R"({"name": "star", "components": [
        {"component": "SpriteRenderer", "sprite": "Icons/star", "color": "#FF0000", "flipY": true,
         "sortingOrder": 3, "materials": ["Icons/Tint", null]}]})");

    auto t = e::Resources::Load<e::GameObjectTemplate>("Icons/star");
    ASSERT_TRUE(t);
    // Reads the component's values from the template before any object is instantiated from it.
    auto read = t->ReadComponent<e::SpriteRenderer>();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->sprite(), e::Resources::Load<e::Sprite>("Icons/star"));
    e::GameObject* copy = e::Object::Instantiate(t);
    auto* sr = copy->GetComponent<e::SpriteRenderer>();
    ASSERT_TRUE(sr);
    EXPECT_EQ(sr->sprite(), read->sprite());
    // 50 by 20 pixels come out as 0.5 by 0.2 units, so a sprite loaded from a plain picture has
    // 100 pixels per unit.
    EXPECT_EQ(sr->size(), e::Vector2(0.5f, 0.2f));
    EXPECT_EQ(sr->color(), e::Color::red());
    EXPECT_TRUE(sr->flipY());
    EXPECT_FALSE(sr->flipX());
    EXPECT_EQ(sr->sortingOrder(), 3);
    ASSERT_EQ(sr->sharedMaterials().size(), 2u);
    EXPECT_EQ(sr->sharedMaterial(), e::Resources::Load<e::Material>("Icons/Tint"));

    // A copy of the live object shares the assets.
    auto* again = e::Object::Instantiate(copy)->GetComponent<e::SpriteRenderer>();
    EXPECT_EQ(again->sprite(), sr->sprite());
    EXPECT_EQ(again->sharedMaterial(), sr->sharedMaterial());
}
