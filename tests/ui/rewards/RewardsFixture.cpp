// The reward windows' fixture set-up and readers, compiled once for the test files that share it.
#include "RewardsFixture.h"
#include "OffersFixture.h"

namespace rewardtest {

// The order matters: files are written before the code that loads them runs, and the ad manager
// exists before its network is adjusted.
void RewardsTest::SetUp() {
    ChromeTest::SetUp();
    const std::string shipped = std::string(RINGBEAT_TEST_ASSETS) + "/Resources/";
    for (const char* name : {"ThreeRewardWnd", "GetRewardWnd", "DailyRewardWndNew", "ChestWnd"})
        Write(std::string(name) + ".prefab", testsupport::ReadText(shipped + name + ".prefab"));
    // The directory listing does not descend into subfolders, so IconImg/Sprites is named
    // separately. The regular file check skips that subfolder when IconImg itself is listed.
    for (const char* folder : {"UIWidgets/Rewards", "IconImg", "IconImg/Sprites"})
        for (const auto& entry : std::filesystem::directory_iterator(shipped + folder))
            if (entry.is_regular_file())
                Write(std::string(folder) + "/" + entry.path().filename().string(),
                      testsupport::ReadText(entry.path().string()));
    for (const char* file : {"Atlas/Cover.atlas", "Atlas/Cover.png"})
        Write(file, testsupport::ReadText(shipped + file));
    Write("Tables/Languages.txt", kLanguages);
    LanguagesManager::Instance()->InitLanguage();
    // A new account for each test, so that nothing earned or spent in one reaches the next.
    DataManager::mAccount = std::make_shared<Account>();
    // A fixed seed makes random picks repeat from run to run.
    engine::Random::InitState(7);
    // Called for its effect: the manager must exist before Network() reads the network it holds.
    AdsManager::Instance();
    Network()->playFrames = 1;
    engine::Object::DontDestroyOnLoad(Root().gameObject());  // as in the game: kept across scene loads
    BackWnd::Instance()->Open();
    CreateSharedParts();
    HintBoxWnd::SetPresenter([this](const std::string& text, int) { toasts.push_back(text); });
    // Loading the "Game" scene only raises a counter, which lets tests tell whether play was
    // started and how often.
    engine::SceneManager::RegisterScene("Game", [this] { ++gameLoads; });
    // Only an int payload equal to 14 counts. The pointer form of any_cast gives null for another
    // type instead of throwing, so such messages pass unnoticed.
    mRefreshToken = engine::Messenger::AddListener("UpdateResource", [this](const std::any& mask) {
        if (const int* bits = std::any_cast<int>(&mask); bits && *bits == 14) ++barRefreshes;
    });
}

// The listener and the presenter capture this fixture, so both are removed before the base tears
// down; a late message would otherwise reach a destroyed object.
void RewardsTest::TearDown() {
    engine::Messenger::RemoveListener("UpdateResource", mRefreshToken);
    HintBoxWnd::SetPresenter(nullptr);
    ChromeTest::TearDown();
}

// Unloading drops the cached text that nothing uses any more; without it a later load could still
// return the old table.
void RewardsTest::Rewrite(const std::string& relative, const std::string& text) {
    Write(relative, text);
    engine::Resources::UnloadUnusedAssets();
}

// The time is kept as UTC ticks, and the clock reads mTicks at each call. AdvanceClock can
// therefore move time by changing the field alone.
void RewardsTest::SetLocalNow(engine::DateTime local) {
    mTicks = engine::DateTime(local.Ticks(), engine::DateTimeKind::Local).ToUniversalTime().Ticks();
    engine::DateTime::SetClock([this] { return mTicks; });
}

// Whole seconds since the Unix epoch, with the fraction cut off: 90.7 seconds after it gives 90.
// Meaningful only once SetLocalNow has set the ticks.
int64_t RewardsTest::UnixNow() const {
    return (mTicks - engine::DateTime::UnixEpochTicks) / engine::DateTime::TicksPerSecond;
}

// Null when the manager holds a network of another type. A class derived from ScriptedAdNetwork
// passes the cast.
ScriptedAdNetwork* RewardsTest::Network() {
    return dynamic_cast<ScriptedAdNetwork*>(AdsManager::Instance()->mAdNetwork.get());
}

void RewardsTest::Tap(engine::GameObject* go) {
    ASSERT_TRUE(go);
    engine::PointerEventData data;
    auto* listener = EventTriggerListener::Get(go);
    ASSERT_TRUE(listener->onPointerClick) << go->name() << " takes no taps";
    listener->onPointerClick(go, data);
}

void RewardsTest::Tap(ButtonItem* button) {
    ASSERT_TRUE(button && button->frame);
    Tap(button->frame->gameObject());
}

std::string RewardsTest::SpriteOf(const engine::Image* img) {
    return img && img->sprite() ? img->sprite()->name() : std::string();
}

// The condition is tested before each frame, so one that already holds costs no frames. The
// default of 5 seconds allows 300. It is evaluated once more for the result, so it must have no
// side effects.
bool RewardsTest::StepUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !done(); ++i) Frames(1);
    return done();
}
}  // namespace rewardtest
namespace rewardtest {

void OffersTest::SetUp() {
    RewardsTest::SetUp();
    // Registered by name before the cell template that uses it is written and built.
    engine::ComponentRegistry::Add<OfferCellStandIn>("OfferCellStandIn");
    const std::string shipped = std::string(RINGBEAT_TEST_ASSETS) + "/Resources/";
    for (const char* name : {"GiveSongWnd", "SongRewardWnd", "NetworkRewardWnd", "NotEnoughDiamondWnd",
                             "AllSongUnlockWnd", "TurntableADWnd", "XmasMissionWnd", "UIWidgets/Rewards/xmas"})
        Write(std::string(name) + ".prefab", testsupport::ReadText(shipped + name + ".prefab"));
    Write("SongItem.prefab", kOfferCellTemplate);
    // The base set-up has already loaded the shorter language table, so the cached copy is dropped
    // and the languages are read again.
    Rewrite("Tables/Languages.txt", std::string(kLanguages) + kOfferTexts);
    LanguagesManager::Instance()->InitLanguage();
    // 1001 is open; 1003 (the daily song every day) needs an ad, 1004 diamonds.
    Songs({"1001\t1\tOpen Song\t0", "1003\t3\tAd Song\t2", "1004\t4\tDiamond Song\t1"});
    // The daily list has seven entries, all 1003, so the daily song is the same whatever day the
    // test runs on.
    Write("Tables/SongConfig.txt", TableText("Region\tDailyList\tHotList",
                                             {"English\t1003|1003|1003|1003|1003|1003|1003\t1001"}));
    DataManager::PlaySong = Song(1001);
}

void OffersTest::Songs(const std::vector<std::string>& rows) {
    Write("Tables/SongData_Orvel2.txt", TableText("SongId\tSortId\tName\tUnlockType", rows));
}

SongData* OffersTest::CellSong(engine::GameObject* holder) {
    if (!holder) return nullptr;
    auto* cell = holder->GetComponentInChildren<OfferCellStandIn>(true);
    return cell ? cell->Song() : nullptr;
}

// The newest handler is copied before it runs, because closing a window may remove the handler
// from the list while it is still executing.
void OffersTest::PressBack() {
    const auto& handlers = BackWnd::Instance()->BackCallbacks();
    ASSERT_FALSE(handlers.empty());
    BackCallback newest = handlers.back();
    newest();
}

// Searches from the newest event back. The result points into the client's own list, so read it
// before more events are recorded.
const platform::RecordingAnalyticsClient::Event* OffersTest::LastEvent(const std::string& name) {
    const auto& events = AnalyticHelper::RecordingClient()->events();
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

// An empty result can mean no such event, no such key or an empty value.
std::string OffersTest::Param(const std::string& event, const std::string& key) {
    const auto* e = LastEvent(event);
    if (!e) return "";
    for (const auto& [k, v] : e->params)
        if (k == key) return AnalyticHelper::ValueText(v);
    return "";
}

// The same search over the other recorder; events sent to one are not looked up in the other.
const InMemoryAnalyticsTracker::Event* OffersTest::LastTracked(const std::string& name) {
    const auto& events = AnalyticDataHelper::DefaultTracker()->events();
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}
}  // namespace rewardtest
