/*
 * Drives the texture-fetching component against a loopback HTTP server that each test fills with
 * pictures. A test starts a routine on the component, pumps frames until the routine ends, and
 * then reads the outcome either from the component's map of textures by address or from a shared
 * result slot. Failures are covered as well as successes: a fetch that yields no texture still
 * counts as answered, and the map remembers it so that the address is not asked for again.
 */
#include <gtest/gtest.h>

#include "engine/web/Web.h"
#include "resources/NativeResources.h"
#include "resources/ResourcesTestSupport.h"
#include "support/LoopbackServer.h"

namespace e = engine;
using restest::Png;

namespace suite {

// The suite shares its name with the component under test, so inside this namespace the component
// must be written with a leading ::.
class NativeResources : public restest::ResourcesFolderTest {
protected:
    void SetUp() override {
        ResourcesFolderTest::SetUp();
        e::Web::SetContentServer(server.url());
    }
    // A fixture member, so each test gets its own server and its request counts start at zero.
    testsupport::LoopbackServer server;
};

TEST_F(NativeResources, TheInstanceIsTheFirstOneInTheScenesAndIsRemembered) {
    EXPECT_FALSE(::NativeResources::Instance());
    auto* go = e::GameObject::Create("fetcher");
    auto* nr = go->AddComponent<::NativeResources>();
    EXPECT_EQ(go->sceneHandle(), -1);  // kept across scene loads
    EXPECT_EQ(::NativeResources::Instance(), nr);
    // A second component must not displace the remembered one.
    e::GameObject::Create("other")->AddComponent<::NativeResources>();
    EXPECT_EQ(::NativeResources::Instance(), nr);
}

TEST_F(NativeResources, EachNameIsFetchedOnceAndKeepsItsResultEvenWhenEmpty) {
    auto* nr = e::GameObject::Create("fetcher")->AddComponent<::NativeResources>();
    server.Put("/pic.png", Png(3, 2));
    server.Put("/bad.png", "not an image");
    const std::string good = server.url("/pic.png"), bad = server.url("/bad.png");
    auto a = nr->StartRoutine(nr->RequestDownload(good));
    auto b = nr->StartRoutine(nr->RequestDownload(bad));
    ASSERT_TRUE(FramesUntil([&] { return !nr->IsRoutineRunning(a) && !nr->IsRoutineRunning(b); }));
    ASSERT_EQ(nr->texture2DList.count(good), 1u);
    ASSERT_TRUE(nr->texture2DList[good]);
    EXPECT_EQ(nr->texture2DList[good]->width(), 3);
    // The count is checked before indexing, because operator[] would itself insert a null entry
    // and make a missing result look like a remembered failure.
    ASSERT_EQ(nr->texture2DList.count(bad), 1u);
    EXPECT_FALSE(nr->texture2DList[bad]);
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "Download Error not a PNG"));
    EXPECT_FALSE(mLog.Contains("Download Success"));

    // The failed address already has an entry, so the routine ends inside StartRoutine, before a
    // frame is pumped, and the server's count stays at 1.
    auto again = nr->StartRoutine(nr->RequestDownload(bad));
    EXPECT_FALSE(nr->IsRoutineRunning(again));
    EXPECT_EQ(server.RequestCount("/bad.png"), 1);
}

// Started rather than awaited, from a frame that is gone by the time the answer arrives: the result slot is
// shared, so the routine writes into live memory and the holder reads the texture (the old reference
// parameter dangled here).
TEST_F(NativeResources, ARemoteTextureStartedFromAGoneFrameStillArrivesInItsResult) {
    auto* nr = e::GameObject::Create("fetcher")->AddComponent<::NativeResources>();
    server.Put("/pic.png", Png(4, 5));
    e::RoutineResult<std::shared_ptr<e::Texture2D>> kept;
    e::RoutineHandle running;
    [&] {
        e::RoutineResult<std::shared_ptr<e::Texture2D>> local;  // the caller's own copy ends with this frame
        // Copies of a result refer to one slot, so what the routine writes through its copy shows
        // up in kept.
        kept = local;
        running = nr->StartRoutine(nr->GetRemoteTexture(server.url("/pic.png"), local));
    }();
    EXPECT_FALSE(kept.ready());
    ASSERT_TRUE(FramesUntil([&] { return !nr->IsRoutineRunning(running); }));
    ASSERT_TRUE(kept.ready());
    ASSERT_TRUE(kept.value());
    EXPECT_EQ(kept.value()->height(), 5);

    // Nothing was put at this address, so the request fails, yet the slot must still become ready
    // or a waiting caller would hang.
    e::RoutineResult<std::shared_ptr<e::Texture2D>> missing;
    auto failed = nr->StartRoutine(nr->GetRemoteTexture(server.url("/none.png"), missing));
    ASSERT_TRUE(FramesUntil([&] { return !nr->IsRoutineRunning(failed); }));
    EXPECT_TRUE(missing.ready());  // answered, with no texture
    EXPECT_FALSE(missing.value());
}

}  // namespace suite
