// The preparation window fixture's set-up and readers, compiled once for the test files that share it.
#include "PrepareWndFixture.h"

namespace preparetest {

void PrepareWndTest::SetUp() {
    ChromeTest::SetUp();
    ShopComponents::Register();  // the widgets the template's cells and marks use, as the boot registers them
    for (const char* name : {"PrepareWnd", "GuildWnd", "TutorialWnd"})
        Write(std::string(name) + ".prefab",
              testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + name + ".prefab"));
    for (const char* sprite : {"UI/Shop/shop_cell_on.png", "UI/Shop/shop_cell_off.png"})  // the cells' backgrounds
        Write(sprite, testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + sprite));
    Write("Materials/planet_light2.mat", R"({"shader": "Custom/PlanetLight"})");
    Write("Planet/Planet_Test.prefab", R"({"name": "Planet_Test", "components": [{"component": "Planet", "id": 2}]})");
    // Two header lines come first, then one row per level. Level 2 needs 10 stars, which is why
    // maxExp is 10 below, and the three rows match MaxLevel 3.
    Write("Tables/LevelData.txt",
          "level\tstars\tmodel\tdan\nLevel\tStarCount\tPlanetPrefabName\tPlanetDanKey\n"
          "1\t0\tPlanet_Test\tdan_one\n2\t10\tPlanet_Test\tdan_two\n3\t30\tPlanet_Test\tdan_three\n");
    PlanetManager::Register();
    DataManager::mAccount = std::make_shared<Account>();
    LevelManager* levels = LevelManager::Instance();
    levels->level = 1;
    levels->next_level = 2;
    levels->maxExp = 10;
    levels->MaxLevel = 3;
    // The tutorial is done unless a test says otherwise.
    GuideManager::SetTutorialCount(2);
    BackWnd::Instance()->Open();
    ads = std::make_shared<RecordingAds>();
    PrepareAds::Set(ads);
    GameWindows::Loading.Register(&loading);
    GameWindows::Ingame.Register(&display);
    song.SongId = 7;
    song.Name = "Seven Seas";
    song.Note = "seven_chart";
    song.File = "seven";
    song.Hard = 3;
    DataManager::PlaySong = &song;
    // The lambda reads the fixture's time at each call, so a test moves the clock by assigning
    // `now`. It captures this fixture, so TearDown has to take it out again.
    e::DateTime::SetClock([this] { return now.Ticks(); });
    for (const char* name : {"StartGame", "GameOver", "CamMotion", "CamMotionPlayer", "ExitEquipSkin", "ResetEquipSkin"})
        Record(name);
}

// The pointer form of any_cast gives null on another type instead of throwing, so a message with
// other data is recorded by its name alone. An int 2 sent as CamMotion becomes "CamMotion 2". The
// listener keeps the `name` pointer, so pass a string literal or something that outlives it.
void PrepareWndTest::Record(const char* name) {
    tokens.emplace_back(name, e::Messenger::AddListener(name, [this, name](const std::any& data) {
        std::string line = name;
        if (const int* v = std::any_cast<int>(&data)) line += " " + std::to_string(*v);
        if (const std::string* t = std::any_cast<std::string>(&data)) line += " " + *t;
        sent.push_back(line);
    }));
}

// The listeners and the clock capture this fixture, and the two window hooks are static, so all
// are cleared here to keep them from reaching into the next test.
void PrepareWndTest::TearDown() {
    for (const auto& [name, token] : tokens) e::Messenger::RemoveListener(name, token);
    PrepareWnd::RequestPicture = nullptr;
    PrepareWnd::ShowRateButton = nullptr;
    e::DateTime::SetClock(nullptr);
    ChromeTest::TearDown();
}

PrepareWnd& PrepareWndTest::Open() {
    GlobalFunc::OpenWnd("PrepareWnd");  // by name, as the game flow opens it
    EXPECT_TRUE(PrepareWnd::Exist()) << testing::PrintToString(mLog.Lines(e::LogLevel::Error));
    return *PrepareWnd::Instance();
}

void PrepareWndTest::UntilReady(PrepareWnd& wnd) {
    // The flag is checked before each frame, so a window that is already ready costs no frame.
    for (int i = 0; i < 120 && wnd.windowLoading; ++i) Frames(1);
    ASSERT_FALSE(wnd.windowLoading);
}

PrepareWnd& PrepareWndTest::OpenReady() {
    PrepareWnd& wnd = Open();
    UntilReady(wnd);
    return wnd;
}

void PrepareWndTest::PlayOnce() {
    PrepareWnd& wnd = OpenReady();
    wnd.StartGame();
    Frames(1);
}

// Calls the click handler directly with default event data, so the control's position and what
// covers it play no part. A missing control fails the assertion instead of being dereferenced.
void PrepareWndTest::Click(e::GameObject* go) {
    ASSERT_TRUE(go);
    e::PointerEventData data;
    EventTriggerListener::Get(go)->onPointerClick(go, data);
}
}  // namespace preparetest
