// The tip list and the picture cache of the tutorial and tip store, against the tests' loopback HTTP server.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/CryptoPrefs.h"
#include "engine/core/Application.h"
#include "engine/web/Web.h"
#include "resources/AtlasManager.h"
#include "support/LoopbackServer.h"
#include "ui/home/GuideManager.h"
#include "LoadingFixture.h"

namespace e = engine;
namespace fs = std::filesystem;

namespace {

class GuideManagerTest : public loadingtest::LoadingFixture {
protected:
    void SetUp() override {
        LoadingFixture::SetUp();
        e::Web::SetContentServer(server.url());
    }
    static std::string Remote(const std::string& name) { return "/Public/resources/loading/" + name + ".png"; }
    // The kept file has no extension, unlike the path on the server, which ends in ".png".
    static std::string Kept(const std::string& name) {
        return e::Application::persistentDataPath() + "/loading/" + name;
    }
    struct Answer {
        int calls = 0;
        std::shared_ptr<e::Sprite> sprite;
    };
    // Asks for a picture and runs frames until the request has ended.
    Answer Fetch(const std::string& name) {
        // The answer is shared with the callback because the wait can give up while the request is
        // still under way; a late callback then writes to living memory. For a cached picture the
        // callback has run before the wait begins. calls stays 0 when no answer came.
        auto answer = std::make_shared<Answer>();
        GuideManager::GetSpriteAsync(
            name,
            [answer](std::shared_ptr<e::Sprite> s) {
                ++answer->calls;
                answer->sprite = s;
            },
            GuideManager::kTipBorder);
        FramesUntil([&] { return !GuideManager::IsRequested(name); });
        return *answer;
    }
    testsupport::LoopbackServer server;
};

TEST_F(GuideManagerTest, TheCurrentTipIsTheIndexModuloTheList) {
    ASSERT_EQ(GuideManager::GuideData2s().size(), 3u);
    // The stored index is kept as given and reduced when a tip is read: 7 in a list of 3 gives tip
    // 1. -1 must give tip 2, where the plain C++ remainder would be -1 and point before the list.
    struct Case {
        int index;
        const char* picture;
        const char* text;
    } cases[] = {{0, "img_leadpic1", "download_line"},     {1, "img_leadpic12", "download_blackhole"},
                 {2, "img_leadpic13", "download_laser"},   {7, "img_leadpic12", "download_blackhole"},
                 {-1, "img_leadpic13", "download_laser"}};
    for (const Case& c : cases) {
        GuideManager::SetGuideIndex(c.index);
        EXPECT_EQ(CryptoPrefs::GetInt("GuideIndex"), c.index);
        EXPECT_EQ(GuideManager::GetCurrentData().gSpriteIcon, c.picture) << c.index;
        EXPECT_EQ(GuideManager::GetCurrentData().gText, c.text) << c.index;
    }
}

// Follows one picture through its three sources: the server, then the cache in memory, then the
// file kept on disk after a relaunch.
TEST_F(GuideManagerTest, ADownloadedPictureIsKeptAndReadInTheNextRunWithoutTheNetwork) {
    server.Put(Remote("img_leadpic12"), Png(4, 6));
    Answer first = Fetch("img_leadpic12");
    ASSERT_EQ(first.calls, 1);
    ASSERT_TRUE(first.sprite);
    EXPECT_EQ(first.sprite->rect(), e::Rect(0, 0, 4, 6));
    // The border is passed on unchanged in the last component, though it is far larger than this 6
    // pixel high picture.
    EXPECT_EQ(first.sprite->border(), e::Vector4(0, 0, 0, 1900));
    EXPECT_EQ(server.RequestCount(Remote("img_leadpic12")), 1);
    EXPECT_TRUE(mLog.Contains("Download Success, URL:" + server.url(Remote("img_leadpic12"))));
    ASSERT_TRUE(fs::exists(Kept("img_leadpic12")));

    // Cached: answered before the call returns, with no routine and no request.
    int calls = 0;
    // The callback adds 1 for the very sprite of the first fetch and 100 for any other, so a total
    // of 1 proves both one call and the same object. The border of 0 asked for here has no effect
    // on the cached sprite.
    auto handle = GuideManager::GetSpriteAsync(
        "img_leadpic12", [&](std::shared_ptr<e::Sprite> s) { calls += s == first.sprite ? 1 : 100; }, 0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handle.has_value());
    EXPECT_EQ(server.RequestCount(Remote("img_leadpic12")), 1);

    Relaunch();
    StartInterface();
    e::Web::SetContentServer("");
    EXPECT_FALSE(GuideManager::FindSprite("img_leadpic12")) << "a new run starts with an empty cache";
    Answer again = Fetch("img_leadpic12");
    ASSERT_TRUE(again.sprite);
    EXPECT_EQ(again.sprite->texture()->GetPixels32(), first.sprite->texture()->GetPixels32());
    EXPECT_TRUE(mLog.Contains("Download Success, URL:file://" + Kept("img_leadpic12")));
}

TEST_F(GuideManagerTest, TwoRequestsInOneFrameMakeOneDownloadAndOnlyTheFirstIsAnswered) {
    server.Put(Remote("img_leadpic13"), Png(2, 2));
    // Holding the body keeps the first download open, so the second request surely meets one in
    // flight. That second caller gets neither a handle nor a callback, and so must not wait for an
    // answer.
    server.SetFault(Remote("img_leadpic13"), testsupport::ServerFault::HoldBody());
    int first = 0, second = 0;
    auto started = GuideManager::GetSpriteAsync("img_leadpic13", [&](std::shared_ptr<e::Sprite> s) { first += s ? 1 : 100; }, 0);
    auto ignored = GuideManager::GetSpriteAsync("img_leadpic13", [&](std::shared_ptr<e::Sprite>) { ++second; }, 0);
    EXPECT_TRUE(started.has_value());
    EXPECT_FALSE(ignored.has_value());
    EXPECT_TRUE(GuideManager::IsRequested("img_leadpic13"));
    ASSERT_TRUE(FramesUntil([&] { return server.Waiting() > 0; }));
    server.Release(Remote("img_leadpic13"));
    ASSERT_TRUE(FramesUntil([&] { return first > 0; }));
    // A few more frames give a late second callback the chance to show itself.
    Frames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(server.RequestCount(Remote("img_leadpic13")), 1);
    EXPECT_FALSE(GuideManager::IsRequested("img_leadpic13"));
}

TEST_F(GuideManagerTest, FailedRequestsAnswerNoneKeepNothingAndAreTriedAgain) {
    // One pixel wider than the limit, so the picture is refused for its size although it is a
    // valid PNG.
    const std::string wide = Png(AtlasManager::kMaxCoverDimension + 1, 1);
    struct Case {
        const char* name;
        const char* why;
        std::string served;     // empty: nothing at the path
        std::string keptBefore; // a file already in the data folder
        bool offline;
    } cases[] = {
        {"missing", "HTTP/1.1 404", "", "", false},
        {"offline", "no content server is set", "", "", true},
        {"oversized", "exceeds the limit", wide, "", false},
        {"corrupt kept file", "not a PNG", "", "\x89PNG but not really", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a name of its own, tip_0 to tip_3, so no cached sprite, kept file or
        // served path of one case reaches the next.
        const std::string name = std::string("tip_") + std::to_string(&c - cases);
        e::Web::SetContentServer(c.offline ? "" : server.url());
        if (!c.served.empty()) server.Put(Remote(name), c.served);
        if (!c.keptBefore.empty()) testsupport::WriteText(Kept(name), c.keptBefore);
        // The log is emptied so that the messages looked for below come from this request. Offline
        // still leaves its reason in the log, but without the download error.
        mLog.Clear();
        Answer failed = Fetch(name);
        EXPECT_EQ(failed.calls, 1) << "the caller hears of the failure";
        EXPECT_FALSE(failed.sprite);
        EXPECT_EQ(mLog.Contains(e::LogLevel::Error, "Download Error "), !c.offline) << "offline is no error";
        EXPECT_TRUE(mLog.Contains(c.why));
        EXPECT_FALSE(fs::exists(Kept(name))) << "nothing written; a kept file that does not decode is deleted";
        EXPECT_FALSE(GuideManager::FindSprite(name));

        // The next request tries again and gets the picture once the server has it.
        e::Web::SetContentServer(server.url());
        // This also replaces the oversized picture. A failure must therefore leave no mark on the
        // name, or the retry would not ask the server again.
        server.Put(Remote(name), Png(3, 3));
        Answer retried = Fetch(name);
        ASSERT_TRUE(retried.sprite);
        EXPECT_TRUE(fs::exists(Kept(name)));
    }
}

}  // namespace
