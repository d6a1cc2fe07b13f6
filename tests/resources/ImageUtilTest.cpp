/*
 * Covers the helpers that put a sprite on an Image or a SpriteRenderer. Icons come from prefab
 * templates under IconImg, with img_zdyfm2 shown when a template cannot be used, while atlas
 * sprites and covers come through AtlasManager. A cover that the atlas lacks is fetched from the
 * content server, here a loopback server, and a placeholder stands in until it arrives. Some tests
 * use the shipped assets and others write their own small icons.
 */
#include <gtest/gtest.h>

#include "core/log/GameLog.h"
#include "engine/web/Web.h"
#include "resources/AtlasManager.h"
#include "resources/ImageUtil.h"
#include "resources/ResourcesTestSupport.h"
#include "support/LoopbackServer.h"

namespace e = engine;
using restest::Png;

namespace suite {

class ImageUtil : public restest::ResourcesFolderTest {
protected:
    e::Image* NewImage() { return e::GameObject::CreateUI("img")->AddComponent<e::Image>(); }
    // An icon takes two files: the picture, and a template whose SpriteRenderer names that picture
    // by its Resources path without the extension. Both are needed for the icon to show.
    void WriteIcon(const std::string& name, int w, int h) {
        Write("IconImg/Sprites/" + name + ".png", Png(w, h));
        Write("IconImg/" + name + ".prefab", R"({"name": ")" + name +
                                                 R"(", "components": [{"component": "SpriteRenderer", "sprite": "IconImg/Sprites/)" +
                                                 name + R"("}]})");
    }
    testsupport::LoopbackServer server;
};

TEST_F(ImageUtil, IconsComeFromTheirTemplatesAndMissingOnesShowTheFallback) {
    UseShippedAssets();
    e::Image* img = NewImage();
    EXPECT_EQ(::ImageUtil::SetImage("icon_diamond_big", img), img);
    ASSERT_TRUE(img->sprite());
    // The sprite on the image is the very object that Resources gives for the picture, so the
    // template adds no copy.
    EXPECT_EQ(img->sprite(), e::Resources::Load<e::Sprite>("IconImg/Sprites/icon_diamond_big"));
    EXPECT_FALSE(mLog.Contains("Can not load prefab"));

    ::ImageUtil::SetImage("no_such_icon", img);
    ASSERT_TRUE(img->sprite());
    EXPECT_EQ(img->sprite()->name(), "img_zdyfm2");
    EXPECT_EQ(mLog.Count("Can not load prefab: IconImg/no_such_icon"), 1);
    // Failed loads are not remembered: each call tries again and says so.
    ::ImageUtil::SetImage("no_such_icon", img);
    EXPECT_EQ(mLog.Count("Can not load prefab: IconImg/no_such_icon"), 2);
    EXPECT_TRUE(mLog.Contains("[DEBUG]"));

    auto* sr = e::GameObject::Create("sr")->AddComponent<e::SpriteRenderer>();
    EXPECT_EQ(::ImageUtil::SetSpriteRenderer("icon_diamond_big", sr), sr);
    EXPECT_EQ(sr->sprite(), e::Resources::Load<e::Sprite>("IconImg/Sprites/icon_diamond_big"));
}

TEST_F(ImageUtil, AnIconTemplateIsLoadedOnceAndKept) {
    WriteIcon("star", 12, 10);
    // The fallback icon is written too, so losing the template would change the sprite instead of
    // clearing it.
    WriteIcon("img_zdyfm2", 4, 4);
    e::Image* img = NewImage();
    ::ImageUtil::SetImage("star", img);
    auto first = img->sprite();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->rect().width, 12);
    // Gone from the resources (and from their cache): the kept template still serves.
    std::filesystem::remove(mAssets.path() + "/Resources/IconImg/star.prefab");
    e::Resources::Refresh();
    e::Resources::UnloadUnusedAssets();
    ::ImageUtil::SetImage("star", img);
    EXPECT_EQ(img->sprite(), first);
    EXPECT_FALSE(mLog.Contains("Can not load prefab"));
}

TEST_F(ImageUtil, WithoutEvenTheFallbackTheImageIsCleared) {
    Write("IconImg/broken.prefab", R"({"name": "broken", "components": []})");
    e::Image* img = NewImage();
    // The image starts with a sprite, so an empty one afterwards shows that SetImage cleared it
    // and did not merely leave it alone.
    img->SetSprite(e::Sprite::Create(e::Texture2D::Create(2, 2), {0, 0, 2, 2}, {0.5f, 0.5f}));
    ::ImageUtil::SetImage("broken", img);
    EXPECT_FALSE(img->sprite());
    // A template without a sprite renderer is no icon.
    EXPECT_EQ(mLog.Count("Can not load prefab: IconImg/broken"), 1);
    EXPECT_EQ(mLog.Count("Can not load prefab: IconImg/img_zdyfm2"), 1);
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "the fallback icon IconImg/img_zdyfm2 is missing"));
}

TEST_F(ImageUtil, SizesAndTheDiamondScaleRule) {
    UseShippedAssets();
    e::Image* img = NewImage();
    ::ImageUtil::SetImage("img_zdyfm2", img, {30, 40});
    EXPECT_EQ(img->rectTransform()->sizeDelta(), e::Vector2(30, 40));

    ::ImageUtil::SetImageNativeSizeScale("icon_diamond_big", img);
    EXPECT_EQ(img->rectTransform()->sizeDelta(), e::Vector2(160, 160));
    // The size stays at the native 160 and the scale does the shrinking: 160 * 0.4 = 64 units on
    // screen under an unscaled parent. The next call must write the scale 1 again, or an image
    // that is reused for another icon would stay small.
    EXPECT_EQ(img->transform()->localScale(), e::Vector3(0.4f, 0.4f, 0.4f));
    ::ImageUtil::SetImageNativeSizeScale("img_zdyfm2", img);
    EXPECT_EQ(img->rectTransform()->sizeDelta(), e::Vector2(128, 128));
    EXPECT_EQ(img->transform()->localScale(), e::Vector3(1, 1, 1));
    // Only that exact name.
    ::ImageUtil::SetImageNativeSizeScale("Icon_Diamond_Big", img);
    EXPECT_EQ(img->transform()->localScale(), e::Vector3(1, 1, 1));

    ::ImageUtil::SetImageNativeSizeAtAtlas("Common", "img_default", img);
    EXPECT_EQ(img->sprite()->name(), "img_default");
    EXPECT_EQ(img->rectTransform()->sizeDelta(), e::Vector2(48, 48));
    ::ImageUtil::SetImageSizeAtAtlas("Common", "img_white", img);
    EXPECT_EQ(img->sprite()->name(), "img_white");
    EXPECT_EQ(img->rectTransform()->sizeDelta(), e::Vector2(48, 48));
    ::ImageUtil::SetImageSizeAtAtlas("Common", "nothing", img);
    // A name that the atlas lacks clears the sprite; the icon fallback does not apply here.
    EXPECT_FALSE(img->sprite());

    EXPECT_EQ(::ImageUtil::SetImage("x", nullptr), nullptr);
    EXPECT_EQ(::ImageUtil::SetRemoteOrAtlasAsync("Cover", "x", nullptr), nullptr);
}

TEST_F(ImageUtil, CoversMissingFromTheAtlasShowThePlaceholderUntilTheyArrive) {
    UseShippedAssets();
    e::Web::SetContentServer(server.url());
    server.Put("/Public/resources/covers/song_7.png", Png(9, 9));
    server.Put("/Public/resources/covers/song_8.png", Png(9, 9));
    // Holding this body back lets the test decide that the image is destroyed before the cover
    // arrives.
    server.SetFault("/Public/resources/covers/song_8.png", testsupport::ServerFault::HoldBody());

    e::Image* img = NewImage();
    ::ImageUtil::SetRemoteOrAtlasAsync("Cover", "img_cover1", img);
    // This cover is in the atlas, so it is set within the call and the server sees no request.
    EXPECT_EQ(img->sprite(), ::AtlasManager::Instance()->GetSprite("Cover", "img_cover1"));
    EXPECT_EQ(server.AllRequests().size(), 0u);

    ::ImageUtil::SetRemoteOrAtlasAsync("Cover", "song_7", img);
    ASSERT_TRUE(img->sprite());
    EXPECT_EQ(img->sprite()->name(), "img_cover1");
    ASSERT_TRUE(FramesUntil([&] { return img->sprite()->name() == "song_7"; }));
    EXPECT_EQ(img->sprite()->rect().width, 9);

    // The image goes away before its cover arrives: nothing is set, nothing breaks.
    e::Image* gone = NewImage();
    ::ImageUtil::SetRemoteOrAtlasAsync("Cover", "song_8", gone);
    EXPECT_EQ(gone->sprite()->name(), "img_cover1");
    e::Object::Destroy(gone->gameObject());
    // The request has to be waiting at the server before the release. FindCover then shows that
    // the cover was still taken in, and the last three frames give a late callback the chance to
    // touch the destroyed image.
    FramesUntil([&] { return server.Waiting() > 0; });
    server.Release("/Public/resources/covers/song_8.png");
    ASSERT_TRUE(FramesUntil([&] { return ::AtlasManager::Instance()->FindCover("song_8") != nullptr; }));
    Frames(3);
}

}  // namespace suite
