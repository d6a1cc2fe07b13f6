/*
 * Checks sprite lookup against resources laid out by each test. Most tests let Instance() build
 * the registry from the SpriteManager prefab and then ask the static GetSprite for names; the last
 * one loads a SpriteGroup directly. The fixture has the same name as the class it tests, so it
 * sits in its own namespace and the tests write ::SpriteManager for the real class.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "resources/ResourcesTestSupport.h"
#include "resources/SpriteManager.h"

namespace e = engine;
using restest::Png;

namespace suite {

class SpriteManager : public restest::ResourcesFolderTest {
protected:
    // The name is pasted into the JSON unescaped, so it must not hold quotes or backslashes. The
    // sprite is 2 wide in a 4x4 texture, so a width of 2 identifies the atlas entry.
    void WriteAtlasWith(const std::string& spriteName) {
        Write("Atlas/A.png", Png(4, 4));
        Write("Atlas/A.atlas", R"({"format": "ringbeat-atlas", "version": 1, "texture": "A.png", "width": 4,
            "height": 4, "sprites": [{"name": ")" + spriteName + R"(", "x": 0, "y": 0, "width": 2, "height": 2}]})");
    }
};

TEST_F(SpriteManager, TheShippedTemplateMakesOneRegistryThatSurvivesSceneLoads) {
    UseShippedAssets();
    ::SpriteManager* sm = ::SpriteManager::Instance();
    ASSERT_TRUE(sm);
    EXPECT_EQ(::SpriteManager::Instance(), sm);
    EXPECT_EQ(sm->gameObject()->sceneHandle(), -1);
    ASSERT_TRUE(sm->DefaultSprite());
    EXPECT_EQ(sm->DefaultSprite()->name(), "img_zdyfm2");
    ASSERT_TRUE(sm->DeSaturatMat);
    EXPECT_EQ(sm->DeSaturatMat->shaderName(), "UI/Desaturate");

    auto fromAtlas = ::SpriteManager::GetSprite("img_default");
    ASSERT_TRUE(fromAtlas);
    EXPECT_EQ(fromAtlas->border(), e::Vector4(16, 16, 16, 16));
    // Registry lookup ignores case, and the sprite found keeps its own lower-case name.
    auto fromGroup = ::SpriteManager::GetSprite("ICON_Diamond_Big");
    ASSERT_TRUE(fromGroup);
    EXPECT_EQ(fromGroup->name(), "icon_diamond_big");
    EXPECT_EQ(::SpriteManager::GetSprite(""), sm->DefaultSprite());
    // Must stay ahead of the "no_such" lookup, which logs this very text: an empty name falls back
    // to the default silently, an unknown one does not.
    EXPECT_FALSE(mLog.Contains("Missing Sprite"));
    EXPECT_EQ(::SpriteManager::GetSprite("no_such"), sm->DefaultSprite());
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Info, "Missing Sprite : <color=magenta>[no_such]</color>"));
}

TEST_F(SpriteManager, SetGrayUsesTheGreyMaterialAndClearsRed) {
    UseShippedAssets();
    ::SpriteManager* sm = ::SpriteManager::Instance();
    ASSERT_TRUE(sm);
    auto* img = e::GameObject::CreateUI("img")->AddComponent<e::Image>();
    img->SetColor(e::Color(0.3f, 0.6f, 0.9f, 0.5f));
    sm->SetGray(img);
    EXPECT_EQ(img->material(), sm->DeSaturatMat);
    // Red drops from 0.3 to 0 and alpha rises from 0.5 to 1; green and blue are kept.
    EXPECT_EQ(img->color(), e::Color(0.0f, 0.6f, 0.9f, 1.0f));
}

TEST_F(SpriteManager, AtlasesComeBeforeNamedSpritesAndTheFirstNameWins) {
    WriteAtlasWith("dup");
    // Every image has a different width, so the width of a result tells which source won: 5 or 6
    // for One, 7 or 8 for Two, 3 for the default.
    Write("One/dup.png", Png(5, 5));
    Write("One/Only.png", Png(6, 6));
    Write("Two/dup.png", Png(7, 7));
    Write("Two/only.png", Png(8, 8));
    Write("Def/default.png", Png(3, 3));
    Write("G/First.json", R"({"GroupName": "First", "Sprites": ["One/dup", "One/Only"]})");
    Write("G/Second.json", R"({"GroupName": "Second", "Sprites": ["", "Two/dup", "Two/only"]})");
    Write("SpriteManager.prefab", R"({"name": "SpriteManager", "components": [{"component": "SpriteManager",
        "mDefaultSprite": "Def/default", "spriteValues": ["G/First", null, "G/Second"],
        "spriteAtlas": [null, "Atlas/A"]}]})");
    ::SpriteManager* sm = ::SpriteManager::Instance();
    ASSERT_TRUE(sm);
    // The null entry still counts as a position, so G/Second is i 2, and its empty first name is j
    // 0.
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "Empty sprite, i 2, j 0"));
    ASSERT_EQ(::SpriteManager::SpriteAtlasList.size(), 1u);

    // "dup" is in the atlas and in both groups: the atlas wins.
    EXPECT_EQ(::SpriteManager::GetSprite("dup")->rect().width, 2);
    // "Only"/"only" differ in case only: the first group's sprite was registered.
    EXPECT_EQ(::SpriteManager::GetSprite("only")->rect().width, 6);
    EXPECT_EQ(::SpriteManager::GetSprite("ONLY")->rect().width, 6);
    // Atlas names are exact; the registry's are not.
    EXPECT_EQ(::SpriteManager::GetSprite("DUP")->rect().width, 5);
    EXPECT_EQ(::SpriteManager::GetSprite("missing")->rect().width, 3);
}

TEST_F(SpriteManager, NoInstanceWithoutATemplateOrWithoutTheComponent) {
    EXPECT_FALSE(::SpriteManager::Instance());
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "Can not get a instance of SpriteManager from prefab."));
    EXPECT_FALSE(::SpriteManager::GetDefaultSprite());

    Write("SpriteManager.prefab", R"({"name": "SpriteManager", "components": []})");
    size_t before = e::Object::FindObjectsOfType<e::GameObject>(true).size();
    // Cleared so that the error expected next can only come from the second attempt.
    mLog.Clear();
    EXPECT_FALSE(::SpriteManager::Instance());
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "Can not get a instance of SpriteManager from prefab."));
    // An equal count shows that the failed attempt leaves no object behind.
    EXPECT_EQ(e::Object::FindObjectsOfType<e::GameObject>(true).size(), before);
    // Without a default, an unknown name gives nothing.
    EXPECT_FALSE(::SpriteManager::GetSprite("x"));
}

TEST_F(SpriteManager, AGroupNamingAMissingSpriteFailsToLoad) {
    // Unlike the empty name in G/Second, which is logged while the rest of the group registers, an
    // unresolved path makes the whole group load as null.
    Write("G/Bad.json", R"({"GroupName": "Bad", "Sprites": ["Nowhere/x"]})");
    EXPECT_FALSE(e::Resources::Load<SpriteGroup>("G/Bad"));
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "field 'Sprites': [0]: no sprite at the resource path 'Nowhere/x'"));
}

}  // namespace suite
