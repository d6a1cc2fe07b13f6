/*
 * Tests the two ways AtlasManager supplies sprites: covers fetched one by one from a content
 * server and kept on disk, and named sprites cut from atlases in the resources folder. A local
 * loopback server plays the content server and counts requests, so the tests can tell a download
 * from an answer out of memory or from a file. Failed downloads make no callback, so their end is
 * recognised by the log. A cover or atlas that failed once is not tried again during the run, and
 * several tests put a good file in place afterwards to show this.
 */
#include <gtest/gtest.h>

#include <png.h>

#include <cstring>

#include "engine/web/Web.h"
#include "resources/AtlasManager.h"
#include "resources/ResourcesTestSupport.h"
#include "support/ImageFixtures.h"
#include "support/LoopbackServer.h"

namespace e = engine;
namespace fs = std::filesystem;
using restest::Png;
using testsupport::GreyPng;

namespace {


// Two 4x4 sprites at opposite corners of an 8x8 texture. As song_a sits at (4, 4), a lookup that
// returned the first sprite or ignored the offset would give a different rectangle.
const char* kAtlasIndex = R"({"format": "ringbeat-atlas", "version": 1, "texture": "Cover.png", "width": 8,
  "height": 8, "sprites": [{"name": "img_cover1", "x": 0, "y": 0, "width": 4, "height": 4},
                           {"name": "song_a", "x": 4, "y": 4, "width": 4, "height": 4}]})";

}  // namespace

// The suite carries the class's name; the class itself is ::AtlasManager.
namespace suite {

class AtlasManager : public restest::ResourcesFolderTest {
protected:
    // The server address is set after the base set-up and before a test asks for a cover. Each
    // test has its own server, so request counts start at zero.
    void SetUp() override {
        ResourcesFolderTest::SetUp();
        e::Web::SetContentServer(server.url());
    }
    // Saved covers have no extension, while the address built by Remote ends in ".png". A name
    // with a slash becomes a sub-folder.
    static std::string CoverPath(const std::string& name) {
        return e::Application::persistentDataPath() + "/Covers/" + name;
    }
    static std::string Remote(const std::string& name) { return "/Public/resources/covers/" + name + ".png"; }

    // Asks for a cover and runs frames until it arrived or the download ended.
    std::shared_ptr<e::Sprite> Fetch(const std::string& name, int* calls = nullptr) {
        auto* am = ::AtlasManager::Instance();
        std::shared_ptr<e::Sprite> got;
        am->GetSpriteAsync(name, [&, calls](std::shared_ptr<e::Sprite> s) {
            got = s;
            if (calls) ++*calls;
        });
        // A failed download never calls back, so waiting for the sprite alone would not end on
        // failure. The callback writes to locals of this function, which is why it waits for the
        // end of the download. The two frames after it give an unwanted second callback time to be
        // counted.
        FramesUntil([&] { return got || DownloadEnded(); });
        Frames(2);
        return got;
    }
    // Searches the whole log, so a test that fetches more than once must clear it in between. An
    // old message would otherwise end the next wait at once.
    bool DownloadEnded() const { return mLog.Contains("Download Success") || mLog.Contains("Download Error"); }

    testsupport::LoopbackServer server;
};

TEST_F(AtlasManager, DownloadsAnEscapedCoverSavesItAndRegistersItsSprite) {
    server.Put(Remote("song 1"), Png(6, 4));
    auto sprite = Fetch("song 1");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name(), "song 1");
    EXPECT_EQ(sprite->rect(), e::Rect(0, 0, 6, 4));
    EXPECT_EQ(sprite->normalizedPivot(), e::Vector2(0.5f, 0.5f));
    EXPECT_EQ(sprite->texture()->GetPixel32(5, 3), e::Color32(200, 40, 90, 255));

    auto requests = server.Requests(Remote("song 1"));
    ASSERT_EQ(requests.size(), 1u);
    // The server looks files up by the plain name, while the target keeps the text as sent. This
    // is where the space is seen to travel as %20.
    EXPECT_EQ(requests[0].target, "/Public/resources/covers/song%201.png");
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Info,
                              "Download Success, URL:" + server.url("/Public/resources/covers/song%201.png")));

    // Saved as PNG bytes in a file without extension; the saved file decodes to the same pixels.
    std::string saved = restest::ReadText(CoverPath("song 1"));
    auto back = e::Texture2D::FromPNG(reinterpret_cast<const uint8_t*>(saved.data()), saved.size());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetPixels32(), sprite->texture()->GetPixels32());
    EXPECT_FALSE(fs::exists(CoverPath("song 1") + ".png"));

    // Available now: answered at once, without another request.
    std::shared_ptr<e::Sprite> again;
    ::AtlasManager::Instance()->GetSpriteAsync("song 1", [&](std::shared_ptr<e::Sprite> s) { again = s; });
    // No frame has run since the request, so the callback came from inside GetSpriteAsync, with
    // the very same sprite object.
    EXPECT_EQ(again, sprite);
    EXPECT_EQ(server.RequestCount(Remote("song 1")), 1);
}

TEST_F(AtlasManager, ACoverAlreadyOnDiskIsReadFromTheFileAndNotSavedAgain) {
    std::string grey = GreyPng(3, 5);
    restest::WriteText(CoverPath("c2"), grey);
    auto sprite = Fetch("c2");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect(), e::Rect(0, 0, 3, 5));
    EXPECT_EQ(server.AllRequests().size(), 0u);
    EXPECT_TRUE(mLog.Contains("Download Success, URL:file://" + CoverPath("c2")));
    EXPECT_EQ(restest::ReadText(CoverPath("c2")), grey);
}

TEST_F(AtlasManager, OnlyTheFirstRequesterIsCalledBack) {
    server.Put(Remote("shared"), Png(2, 2));
    // Holding the body keeps the first download open, so the second request surely arrives while
    // it is running. It joins no queue: its callback is dropped, and the server sees one request.
    server.SetFault(Remote("shared"), testsupport::ServerFault::HoldBody());
    auto* am = ::AtlasManager::Instance();
    int first = 0, second = 0;
    am->GetSpriteAsync("shared", [&](std::shared_ptr<e::Sprite>) { ++first; });
    am->GetSpriteAsync("shared", [&](std::shared_ptr<e::Sprite>) { ++second; });
    EXPECT_TRUE(am->IsRequested("shared"));
    FramesUntil([&] { return server.Waiting() > 0; });
    server.Release(Remote("shared"));
    ASSERT_TRUE(FramesUntil([&] { return first > 0; }));
    // Gives a late second callback the chance to arrive before the counts are compared.
    Frames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(server.RequestCount(Remote("shared")), 1);
}

TEST_F(AtlasManager, BadImagesAreNeitherRegisteredNorWrittenNorRetried) {
    std::string wide = Png(::AtlasManager::kMaxCoverDimension + 1, 1);
    // A good 2x2 image followed by 524288 zero bytes. The total passes the limit by the length of
    // the image, so size is the only ground for refusing it.
    std::string heavy = Png(2, 2) + std::string(::AtlasManager::kMaxCoverBytes, '\0');
    struct Case {
        const char* name;
        std::string body;
        const char* errorPart;
    } cases[] = {
        {"corrupt", "\x89PNG but not really", "not a PNG"},
        {"wide", wide, "4097x1 pixels exceeds the limit of 4096x4096"},
        {"heavy", heavy, "larger than the limit of 524288 bytes"},
        {"missing", "", "HTTP/1.1 404"},
        {"elsewhere", "", "Redirect refused"},  // a good image, but on another origin
    };
    testsupport::LoopbackServer other;
    other.Put(Remote("elsewhere"), Png(2, 2));
    server.SetFault(Remote("elsewhere"), testsupport::ServerFault::Redirect(other.url(Remote("elsewhere"))));
    for (auto& c : cases) {
        // "missing" gets no file, so it ends in a 404, and "elsewhere" already has its redirect.
        // The other three are served with the bodies from the table.
        if (std::string(c.name) != "missing" && std::string(c.name) != "elsewhere") server.Put(Remote(c.name), c.body);
        // Needed for each case, since Fetch and the message checks below would otherwise match the
        // error of the case before.
        mLog.Clear();
        int calls = 0;
        EXPECT_FALSE(Fetch(c.name, &calls)) << c.name;
        EXPECT_EQ(calls, 0) << c.name;
        EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "Download Error ")) << c.name;
        EXPECT_TRUE(mLog.Contains(c.errorPart)) << c.name;
        EXPECT_FALSE(fs::exists(CoverPath(c.name))) << c.name;
        EXPECT_FALSE(::AtlasManager::Instance()->FindCover(c.name)) << c.name;

        // Not tried again during the run, even once the server has a good image.
        server.Put(Remote(c.name), Png(2, 2));
        int later = 0;
        ::AtlasManager::Instance()->GetSpriteAsync(c.name, [&](std::shared_ptr<e::Sprite>) { ++later; });
        Frames(5);
        EXPECT_EQ(later, 0) << c.name;
        EXPECT_EQ(server.RequestCount(Remote(c.name)), 1) << c.name;
    }
    // The redirect is refused before it is followed: the other server, which has a good image
    // ready, is never contacted.
    EXPECT_EQ(other.RequestCount(Remote("elsewhere")), 0);
}

TEST_F(AtlasManager, AnUnreadableCachedCoverIsDroppedSoTheNextRunFetchesIt) {
    restest::WriteText(CoverPath("stale"), "garbage");
    // The server has a good image, yet it is not asked in this run. The broken file is deleted
    // instead, so a later run finds nothing on disk and goes to the server.
    server.Put(Remote("stale"), Png(2, 2));
    EXPECT_FALSE(Fetch("stale"));
    EXPECT_EQ(server.RequestCount(Remote("stale")), 0);
    EXPECT_FALSE(fs::exists(CoverPath("stale")));
}

TEST_F(AtlasManager, CoverNamesStayInsideTheCoversFolder) {
    // This is where "../evil" would lead from the covers folder on the server. With a real image
    // there, a name that slipped through would be downloaded and not merely fail.
    server.Put("/Public/resources/evil.png", Png(2, 2));
    for (std::string name : {"../evil", "/tmp/evil", "a/../../evil", ""}) {
        mLog.Clear();
        int calls = 0;
        ::AtlasManager::Instance()->GetSpriteAsync(name, [&](std::shared_ptr<e::Sprite>) { ++calls; });
        Frames(3);
        EXPECT_EQ(calls, 0) << name;
        EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "is refused")) << name;
    }
    EXPECT_EQ(server.AllRequests().size(), 0u);
    EXPECT_FALSE(fs::exists(e::Application::persistentDataPath() + "/evil"));
    // A sub-folder inside the covers folder is fine.
    EXPECT_EQ(::AtlasManager::CoverFilePath("set/a"), e::Application::persistentDataPath() + "/Covers/set/a");
}

// Being offline is logged at Info level and makes no callback, so a caller must not wait for one.
TEST_F(AtlasManager, OfflineDownloadsFailWithoutACallback) {
    e::Web::SetContentServer("");
    int calls = 0;
    ::AtlasManager::Instance()->GetSpriteAsync("song", [&](std::shared_ptr<e::Sprite>) { ++calls; });
    Frames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Info, "no content server is set: "));
    EXPECT_FALSE(mLog.Contains(e::LogLevel::Error, "Download Error ")) << "offline is normal, not an error";
}

TEST_F(AtlasManager, AtlasSpritesByNameAndAMissingAtlasIsLoadedOnce) {
    const std::string png = Png(8, 8);
    Write("Atlas/Cover.png", png);
    Write("Atlas/Cover.atlas", kAtlasIndex);
    auto* am = ::AtlasManager::Instance();
    auto a = am->GetSprite("Cover", "song_a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->rect(), e::Rect(4, 4, 4, 4));
    EXPECT_EQ(am->GetSprite("Cover", "song_a"), a);
    EXPECT_FALSE(am->GetSprite("Cover", "song_b"));

    EXPECT_FALSE(am->GetSprite("Head", "img_cover1"));
    // The atlas appearing later is not looked for again during the run.
    Write("Atlas/Head.png", png);
    std::string headIndex = kAtlasIndex;
    // 9 is the length of "Cover.png". The index then names its own texture, which makes the new
    // atlas complete.
    headIndex.replace(headIndex.find("Cover.png"), 9, "Head.png");
    Write("Atlas/Head.atlas", headIndex);
    // Loading it directly works, so the null on the next line comes from the manager remembering
    // its earlier miss and not from bad files.
    EXPECT_TRUE(e::Resources::Load<e::SpriteAtlas>("Atlas/Head"));
    EXPECT_FALSE(am->GetSprite("Head", "img_cover1"));
}

}  // namespace suite
