// The home scene: quality by phone tier, the country look-up against a loopback server, the opening song and
// the once-per-run events; headless through "GameStart" on a fixed step.
#include <gtest/gtest.h>

#include <string>

#include "core/AnalyticHelper.h"
#include "core/CryptoPrefs.h"
#include "core/MeshGeneratorSetting.h"
#include "core/Utils.h"
#include "data/DataManager.h"
#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"
#include "engine/core/Scene.h"
#include "engine/core/SendMessage.h"
#include "engine/render/RenderSettings.h"
#include "engine/web/Web.h"
#include "game/BaseScene.h"
#include "game/GlobalFunc.h"
#include "game/MainScript.h"
#include "platform/DeviceInfo.h"
#include "engine/web/WebRequest.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"

namespace {

// The fixture shares its name with the component under test, which is therefore written
// ::HomeScene in the tests.
class HomeScene : public testsupport::EngineTest {
protected:
    // From "GameStart" until the home scene has asked for "Game" (false when it never did).
    bool RunToGame(int frames = 900) {
        BaseScene::RegisterScenes();
        engine::SceneManager::LoadScene("GameStart");
        // Steps one frame at a time and stops as soon as the flag drops, so a test sees the state
        // close to the request for "Game". The flag must be true beforehand: if it is already
        // false, no frame runs and the result is true at once.
        for (int i = 0; i < frames && GlobalFunc::couldShowOpenAd; ++i) Frames(1);
        return !GlobalFunc::couldShowOpenAd;
    }
    int Events(const std::string& name) {
        int n = 0;
        for (const auto& e : AnalyticHelper::RecordingClient()->events()) n += e.name == name ? 1 : 0;
        return n;
    }
};

TEST_F(HomeScene, WeakerPhonesLoseAntiAliasingAndTheStrongestKeepIt) {
    struct Case {
        int memory, samples, angleStep;
    };
    const Case cases[] = {{2000, 0, 5}, {4000, 0, 2}, {8000, 4, 0}};  // 0: the editor value stays
    for (const Case& c : cases) {
        // Each memory size begins with a relaunch, so that one tier's settings are not mistaken
        // for the next one's.
        Relaunch();
        platform::DeviceInfo::SetSystemMemorySizeOverride(c.memory);
        // Starting from 4 samples makes a drop to 0 visible on the weaker phones and shows that
        // the strongest tier keeps its value.
        engine::QualitySettings::SetAntiAliasing(4);
        auto mesh = Utils::MeshGeneratorSetting();
        ASSERT_TRUE(mesh);
        // Read before the component is added, since adding it may change the step on this same
        // object.
        const int editorStep = mesh->AngelPerVetex;
        // No frame is stepped afterwards, so the quality must be applied while the component is
        // being added.
        engine::GameObject::Create("HomeScene")->AddComponent<::HomeScene>();
        EXPECT_EQ(engine::QualitySettings::antiAliasing(), c.samples) << c.memory;
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
        EXPECT_EQ(mesh->AngelPerVetex, c.angleStep ? c.angleStep : editorStep) << c.memory;
    }
}

TEST_F(HomeScene, TheCountryLookupUpperCasesTheAnswerAndLeavesTheCodeOnAnError) {
    testsupport::LoopbackServer server;
    server.Put("/geo", R"({"country":"br","ip":"203.0.113.9"})");
    engine::Web::SetContentServer(server.url());  // network requests need a configured server
    ::HomeScene::GeolocationUrl = server.url("/geo");
    // Adding the component starts the first look-up by itself, so the server and the endpoint have
    // to be set before this line.
    auto* home = engine::GameObject::Create("HomeScene")->AddComponent<::HomeScene>();
    ASSERT_TRUE(FramesUntil([] { return DataManager::CountryCodeByIp == "BR"; }));

    ::HomeScene::GeolocationUrl = server.url("/missing");
    home->LoadCountryInfo();
    // A failed look-up changes no value, so the error line is the only sign that it has finished.
    ASSERT_TRUE(FramesUntil([this] { return mLog.Contains(engine::LogLevel::Error, "LoadCountryInfo"); }));
    EXPECT_EQ(DataManager::CountryCodeByIp, "BR");
    EXPECT_EQ(CryptoPrefs::GetInt("ChinaNative", 0), 0);

    // The lower-case answer becomes CN, and unlike BR it also sets ChinaNative to 1.
    server.Put("/geo", R"({"country":"cn"})");
    ::HomeScene::GeolocationUrl = server.url("/geo");
    home->LoadCountryInfo();
    ASSERT_TRUE(FramesUntil([] { return DataManager::CountryCodeByIp == "CN"; }));
    EXPECT_EQ(CryptoPrefs::GetInt("ChinaNative", 0), 1);

    // An answer past the cap or from another origin leaves the code as it is.
    testsupport::LoopbackServer other;
    other.Put("/geo", R"({"country":"us"})");
    // The body is a valid answer followed by as many spaces as the cap allows, so it exceeds the
    // cap by the 16 characters of the JSON. Size is then the only ground for refusing it.
    server.Put("/padded", R"({"country":"us"})" + std::string(engine::WebRequest::kDefaultMaxBytes, ' '));
    server.SetFault("/away", testsupport::ServerFault::Redirect(other.url("/geo")));
    for (const char* path : {"/padded", "/away"}) {
        // Without this the error line of an earlier look-up would end the wait before this request
        // had finished.
        mLog.Clear();
        ::HomeScene::GeolocationUrl = server.url(path);
        home->LoadCountryInfo();
        ASSERT_TRUE(FramesUntil([this] { return mLog.Contains(engine::LogLevel::Error, "LoadCountryInfo"); })) << path;
        EXPECT_EQ(DataManager::CountryCodeByIp, "CN") << path;
    }
    // No request arrived, so the redirect was not followed at all, rather than followed and its
    // answer dropped.
    EXPECT_EQ(other.RequestCount("/geo"), 0);

    ::HomeScene::GeolocationUrl.clear();
    mLog.Clear();
    home->LoadCountryInfo();
    // Checked without stepping a frame: an empty endpoint is reported inside the call itself.
    EXPECT_TRUE(mLog.Contains("no geolocation endpoint"));
    engine::Web::SetContentServer("");
}

TEST_F(HomeScene, ItOpensWithTheSongChosenForTheNextStartAndClearsTheChoice) {
    SongDataManager* songs = SongDataManager::Instance();
    // Sort id 2 is used because sort id 1 is the fallback, which would also pass if the choice
    // were ignored.
    const SongData* second = songs->GetSongBySortId(2);
    ASSERT_TRUE(second);
    DataManager::SetLastPlaySongIdNext(second->SongId);
    ASSERT_TRUE(RunToGame());
    ASSERT_TRUE(DataManager::PlaySong);
    EXPECT_EQ(DataManager::PlaySong->SongId, second->SongId);
    // 0 means that no choice is pending, so the next start does not repeat this song.
    EXPECT_EQ(DataManager::LastPlaySongIdNext(), 0);
}

TEST_F(HomeScene, AnUnknownLastSongOpensWithSortIdOne) {
    // The id must match no song in the table, which is what forces the fallback to sort id 1.
    DataManager::SetLastPlaySongId(987654);
    ASSERT_TRUE(RunToGame());
    ASSERT_TRUE(DataManager::PlaySong);
    EXPECT_EQ(DataManager::PlaySong->SortId, 1);
}

TEST_F(HomeScene, TheConsentAndAppOpenEventsGoOutOncePerRun) {
    ASSERT_TRUE(RunToGame());
    EXPECT_EQ(Events("get_idfa"), 1);
    engine::SceneManager::LoadScene("Home");  // entered again: no second consent event
    Frames(3);
    EXPECT_EQ(Events("get_idfa"), 1);
    ::HomeScene* home = ::HomeScene::Instance.get();
    ASSERT_TRUE(home);
    // RunToGame returned with couldShowOpenAd false, so the callback is ignored and sends no
    // event.
    engine::SendMessage(home->gameObject(), "OpenAdLoadedCallBack");  // "Game" was asked for: too late
    EXPECT_EQ(Events("adsplash_shouldshow"), 0);
    // Set by hand to reopen the window for the ad. Two callbacks then give a single event, so the
    // second one is dropped although the first was accepted.
    GlobalFunc::couldShowOpenAd = true;
    engine::SendMessage(home->gameObject(), "OpenAdLoadedCallBack");
    engine::SendMessage(home->gameObject(), "OpenAdLoadedCallBack");
    EXPECT_EQ(Events("adsplash_shouldshow"), 1);
}

}  // namespace
