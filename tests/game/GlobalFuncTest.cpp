// The facade's scene side (the counted loading screen, the planet routines, the difficulty toast) and its
// device side (own-song ids, the music scan, permissions, own charts, storage, time, pages), headless on a
// fixed step with the desktop activity and a recording page opener.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "core/HintBoxWnd.h"
#include "data/DataManager.h"
#include "data/UILocalization.h"
#include "data/tables/SongData.h"
#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Scene.h"
#include "engine/web/Web.h"
#include "game/GameWindows.h"
#include "game/GlobalFunc.h"
#include "platform/AndroidBridge.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// A loading window that only remembers what it was asked.
class FakeLoadingWnd : public ILoadingWnd {
public:
    bool Exist() const override { return true; }
    bool Visible() const override { return visible; }
    // The callback runs before Open returns, so a caller's continuation happens in the same call.
    // An empty one is skipped, because calling an empty std::function throws.
    void Open(std::function<void()> onOpen) override {
        visible = true;
        if (onOpen) onOpen();
    }
    void Show() override {
        visible = true;
        ++shows;
    }
    void Hide() override {
        visible = false;
        ++hides;
    }
    // Changes the visibility without touching the counter, so hides counts calls of Hide alone.
    void Close() override { visible = false; }
    void SpeedUp() override {}
    bool loadingDone() const override { return done; }
    // The done action is dropped and will never be called. A test decides when loading ends by
    // setting done, which loadingDone() reports.
    void SetSpeedAndDoneAction(float s, std::function<void()>) override { speed = s; }
    bool visible = false;
    bool done = true;
    int shows = 0;
    int hides = 0;
    float speed = 0;
};

// The fixture has the same name as the facade under test. Inside a test body a plain GlobalFunc
// means the fixture, so calls to the facade need the leading ::.
class GlobalFunc : public testsupport::EngineTest {
protected:
    // The base is set up first. Both recorders capture this and append in call order, so a test
    // can check the order of toasts and pages as well as their text.
    void SetUp() override {
        EngineTest::SetUp();
        ::HintBoxWnd::SetPresenter([this](const std::string& text, int type) { mToasts.push_back({type, text}); });
        engine::Application::SetUrlOpener([this](const std::string& url) { mOpened.push_back(url); });
    }
    // The list has to cover the scene names registered by the tests here, since their builders
    // hold references to vectors local to a test body. A test that registers another name must add
    // it.
    void TearDown() override {
        // Builders outlive the test: leave none that points into it.
        for (const char* name : {"Home", "Game", "planet"}) engine::SceneManager::RegisterScene(name, [] {});
        EngineTest::TearDown();
    }
    platform::AndroidActivity& Activity() { return *platform::AndroidBridge::currentActivity(); }
    struct Toast {
        int type;
        std::string text;
    };
    std::vector<Toast> mToasts;
    std::vector<std::string> mOpened;
};

// The count runs 1, 1, 0 for the first three calls: the second show does not count while isfirst
// is set, and the hide that reaches 0 only clears isfirst. The next two shows give 2, the hides
// after them 1 and then 0, and only at 0 is Hide called. The last hide finds 0, keeps it there and
// calls Hide again, which makes 2 hides.
TEST_F(GlobalFunc, TheLoadingScreenCountsShowsAfterTheBootsCoverAndSwallowsTheFirstHideOfTheRun) {
    FakeLoadingWnd wnd;
    GameWindows::Loading.Register(&wnd);
    ::GlobalFunc::ShowLoading(true);
    ::GlobalFunc::ShowLoading(true);  // the boot's cover is up: shown again, still one request
    EXPECT_EQ(wnd.shows, 2);  // every show request shows it again
    EXPECT_EQ(::GlobalFunc::LoadShowCount, 1);
    ::GlobalFunc::ShowLoading(false);  // the count reaches 0 for the first time: it stays up
    EXPECT_TRUE(wnd.visible);
    EXPECT_FALSE(::GlobalFunc::isfirst);
    ::GlobalFunc::ShowLoading(true);
    ::GlobalFunc::ShowLoading(true);  // after the first hide every show counts
    ::GlobalFunc::ShowLoading(false);
    EXPECT_TRUE(wnd.visible);
    ::GlobalFunc::ShowLoading(false);
    EXPECT_FALSE(wnd.visible);
    ::GlobalFunc::ShowLoading(false);  // at 0 already: stays 0 and hides again
    EXPECT_EQ(::GlobalFunc::LoadShowCount, 0);
    EXPECT_EQ(wnd.hides, 2);
    // The window is a local, so it must leave the registry before the body ends, or a later
    // ShowLoading would reach a dead object. The checks above are EXPECTs, which do not return
    // early, so a failed one still gets here.
    GameWindows::Loading.Unregister(&wnd);
}

TEST_F(GlobalFunc, WithoutALoadingWindowTheFirstHideStillClearsTheFirstFlag) {
    ::GlobalFunc::ShowLoading(true);
    ::GlobalFunc::ShowLoading(true);
    ::GlobalFunc::ShowLoading(false);
    EXPECT_FALSE(::GlobalFunc::isfirst);  // nothing stays up to be swallowed, so nothing waits for ever
    // With no window both shows were counted, so one hide leaves 2 - 1 = 1. With a window the
    // second show would not have counted and the result would be 0.
    EXPECT_EQ(::GlobalFunc::LoadShowCount, 1);
}

TEST_F(GlobalFunc, ScenesLoadWithThePlanetAndPauseFlags) {
    std::vector<std::string> built;
    // The builder copies the loop's pointer, which points at a string literal and so stays valid
    // after the loop. Only the vector is held by reference.
    for (const char* name : {"Home", "Game"})
        engine::SceneManager::RegisterScene(name, [&built, name] { built.push_back(name); });
    ::GlobalFunc::LoadScene("Home");
    // The flags are opposites: a load without the second argument sets Pause and clears
    // IsPlanetGoBack, and a load with true does the reverse.
    EXPECT_TRUE(ILoadingWnd::Pause);
    EXPECT_FALSE(::GlobalFunc::IsPlanetGoBack);
    ::GlobalFunc::LoadScene("Game", true);
    EXPECT_FALSE(ILoadingWnd::Pause);
    EXPECT_TRUE(::GlobalFunc::IsPlanetGoBack);
    // No frame is stepped in this test, so both builders must have run inside their LoadScene
    // calls.
    EXPECT_EQ(built, (std::vector<std::string>{"Home", "Game"}));
}

TEST_F(GlobalFunc, ThePlanetRoutinesRunTheirStepsInOrderAcrossTheSceneSwitch) {
    std::vector<std::string> steps;
    engine::SceneManager::RegisterScene("planet", [&steps] { steps.push_back("planet built"); });
    engine::SceneManager::RegisterScene("Game", [&steps] { steps.push_back("game built"); });
    FakeLoadingWnd wnd;
    // Holds GotoPlanet between building the scene and its end callback, so the first check can see
    // it waiting.
    wnd.done = false;
    GameWindows::Loading.Register(&wnd);
    ::GlobalFunc::GotoPlanet([&steps] { steps.push_back("start"); }, [&steps] { steps.push_back("end"); });
    Frames(10);
    EXPECT_EQ(steps, (std::vector<std::string>{"start", "planet built"}));  // waits for the loading bar
    // The way to the planet sets the bar to speed 4 and the way back sets it to 2.
    EXPECT_EQ(wnd.speed, 4.0f);
    wnd.done = true;
    Frames(20);
    EXPECT_EQ(steps, (std::vector<std::string>{"start", "planet built", "end"}));
    EXPECT_TRUE(ILoadingWnd::IsLoadingPlanet);

    steps.clear();
    // done stays false for the whole way back, yet the end callback arrives within five frames:
    // GoBackGame does not wait for the loading bar as GotoPlanet does.
    wnd.done = false;
    ::GlobalFunc::GoBackGame([&steps] { steps.push_back("start"); }, [&steps] { steps.push_back("end"); });
    Frames(5);
    // The order differs from the outward trip: here the scene is built before the start callback
    // runs, there after it.
    EXPECT_EQ(steps, (std::vector<std::string>{"game built", "start", "end"}));
    EXPECT_TRUE(::GlobalFunc::IsPlanetGoBack);
    EXPECT_EQ(wnd.speed, 2.0f);
    GameWindows::Loading.Unregister(&wnd);
}

TEST_F(GlobalFunc, TheDifficultyTipNamesTheDifficultyAndNothingOutsideOneToFour) {
    ::GlobalFunc::ShowTips(2);
    ::GlobalFunc::ShowTips(0);
    ::GlobalFunc::ShowTips(5);
    // An out-of-range value still shows a toast, so three calls give three entries. The assertion
    // stops the test before the indexing below could run past the end.
    ASSERT_EQ(mToasts.size(), 3u);
    EXPECT_EQ(mToasts[0].text, ::UILocalization::Name("switch_mode", ::UILocalization::Name("hard")));
    // 0 and 5 lie just outside the range 1 to 4 and give the same sentence with an empty name in
    // it.
    EXPECT_EQ(mToasts[1].text, ::UILocalization::Name("switch_mode", std::string()));
    EXPECT_EQ(mToasts[2].text, mToasts[1].text);
}

TEST_F(GlobalFunc, OwnSongIdsAndTimeAndStorageTools) {
    // The exact number fails on a change that gives this name another id. It also shows that an id
    // can be negative.
    EXPECT_EQ(::GlobalFunc::GetDIYSongId("abc"), -1099313834);
    const engine::DateTime a(2026, 12, 28, 10, 0, 0);
    const engine::DateTime b(2026, 12, 28, 10, 1, 30);
    // 10:01:30 less 10:00:00 is 90 seconds. The swapped call gives 90 too, so the result is a
    // distance without a sign.
    EXPECT_EQ(::GlobalFunc::GetSubSeconds(a, b), 90);
    EXPECT_EQ(::GlobalFunc::GetSubSeconds(b, a), 90);
    // From year 1 to 2026 is about 64 billion seconds, far past the int maximum of 2147483647, so
    // the result is held at that maximum instead of wrapping.
    EXPECT_EQ(::GlobalFunc::GetSubSeconds(engine::DateTime::MinValue(), b), std::numeric_limits<int>::max());
    // 10 and 11 sit on the two sides of the limit: exactly 10 is not enough, more than 10 is.
    Activity().SetFreeDiskSpaceOverride(10);
    EXPECT_FALSE(::GlobalFunc::IsFreeDiskSpace());
    Activity().SetFreeDiskSpaceOverride(11);
    EXPECT_TRUE(::GlobalFunc::IsFreeDiskSpace());
    EXPECT_EQ(::GlobalFunc::GetPersisentPath(), "file://" + engine::Application::persistentDataPath());
}

TEST_F(GlobalFunc, TheMusicScanKeepsTheFirstFileOfANameAndSkipsTextFilesAndLinks) {
    testsupport::TempDir music;
    const fs::path root = music.path();
    // The key is the file name without its extension, so this file and b/Song One.ogg compete for
    // one entry, and the one in a is kept.
    testsupport::WriteText((root / "a/Song One.mp3").string(), "x");
    testsupport::WriteText((root / "b/Song One.ogg").string(), "x");
    // The upper-case extension must be accepted too, so matching cannot depend on case.
    testsupport::WriteText((root / "b/Other.WAV").string(), "x");
    testsupport::WriteText((root / "notes.txt").string(), "x");
    // Following this link would add a third entry named Linked, and following the folder link
    // below would reach a/Song One.mp3 by a second path.
    fs::create_symlink(root / "b/Other.WAV", root / "Linked.wav");
    fs::create_directory_symlink(root / "a", root / "c");
    Activity().SetMusicFolder(root.string());
    ::GlobalFunc::ScanningSongs();
    EXPECT_EQ(::GlobalFunc::songsDIY.size(), 2u);
    EXPECT_EQ(::GlobalFunc::songsDIY["Song One"], (root / "a/Song One.mp3").string());
    EXPECT_EQ(::GlobalFunc::songsDIY["Other"], (root / "b/Other.WAV").string());
}

TEST_F(GlobalFunc, APermissionAskShowsTheFirstToastOnceThenTheSettingsToast) {
    // 0 stands for denied and 1, set further down, for granted.
    Activity().SetPermission(0);
    ::GlobalFunc::GetPerMissionScanning();
    ::GlobalFunc::GetPerMissionScanning();
    // The system request goes out on both asks; only the toast differs between the first and the
    // second.
    EXPECT_EQ(Activity().calls("myRequestPersmission"), 2);
    ASSERT_EQ(mToasts.size(), 2u);
    EXPECT_EQ(mToasts[0].type, 1);
    EXPECT_EQ(mToasts[0].text, ::UILocalization::Name("permission_first"));
    EXPECT_EQ(mToasts[1].type, 2);
    EXPECT_EQ(mToasts[1].text, ::UILocalization::Name("permission_nonfirst"));
    Activity().SetPermission(1);
    // Cleared so that the emptiness check speaks for the granted call alone.
    mToasts.clear();
    ::GlobalFunc::GetPerMissionScanning();  // granted: the music search opens (no window class here)
    EXPECT_TRUE(mToasts.empty());
    // The log line naming the window is the trace that the search was asked for.
    EXPECT_TRUE(mLog.Contains("DIYSearchWnd"));
}

TEST_F(GlobalFunc, OwnChartsAreListedFromTheDataFolderOnlyWithFileAccess) {
    const fs::path notes = fs::path(engine::Application::persistentDataPath()) / "DIYNotes";
    testsupport::WriteText((notes / "One.txt").string(), "");
    testsupport::WriteText((notes / "deeper/Two.txt").string(), "");
    // Both files are empty and one lies in a subfolder, so the listing descends into folders and
    // does not look at the content.
    EXPECT_EQ(::GlobalFunc::GetDIYSongs().size(), 2u);
    // The files stay on disk, so the empty list below comes from the missing access alone.
    Activity().SetPermission1(false);
    EXPECT_TRUE(::GlobalFunc::GetDIYSongs().empty());
}

TEST_F(GlobalFunc, PagesOpenOnTheContentServerOnlyAndOnlyOverHttp) {
    ::GlobalFunc::Privacy();
    EXPECT_TRUE(mOpened.empty());
    EXPECT_TRUE(mLog.Contains("no content server"));
    // The opener only records, so nothing connects to this address. Its trailing slash must not be
    // doubled when the page path is added.
    engine::Web::SetContentServer("http://127.0.0.1:9/");
    ::GlobalFunc::Privacy();
    ::GlobalFunc::TermOfService();
    EXPECT_EQ(mOpened, (std::vector<std::string>{"http://127.0.0.1:9/Public/other/Resources_PPTOS_PrivacyPolicy-2.html",
                                                 "http://127.0.0.1:9/Public/other/Contact_Us.html"}));
    // Other schemes are refused before the opener is called, so the count stays at 2 and an error
    // is logged.
    engine::Application::OpenURL("file:///etc/passwd");
    engine::Application::OpenURL("javascript:alert(1)");
    EXPECT_EQ(mOpened.size(), 2u);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "only http and https"));
    // The server address is static state, so it is cleared for the tests that run after this one.
    engine::Web::SetContentServer("");
}

TEST_F(GlobalFunc, CountriesCompareExactlyAndAMissingOneNeverMatches) {
    // Both stored codes are empty and the question is empty as well. Plain equality would answer
    // true, so an empty code has to be ruled out separately.
    platform::AndroidBridge::currentActivity()->SetSimCountryCode("");
    ::DataManager::CountryCodeByIp = "";
    EXPECT_FALSE(::GlobalFunc::IsIpCode(""));
    EXPECT_FALSE(::GlobalFunc::IsCountryCode(""));
    ::DataManager::CountryCodeByIp = "BR";
    EXPECT_TRUE(::GlobalFunc::IsIpCode("BR"));
    // The comparison is case sensitive, so stored codes have to be upper case already.
    EXPECT_FALSE(::GlobalFunc::IsIpCode("br"));
    platform::AndroidBridge::currentActivity()->SetSimCountryCode("CN");
    // The address code is still BR here, so a SIM code of CN is enough for a match.
    EXPECT_TRUE(::GlobalFunc::IsChinaCountryCode("CN"));
    ::DataManager::CountryCodeByIp = "";
}

}  // namespace
