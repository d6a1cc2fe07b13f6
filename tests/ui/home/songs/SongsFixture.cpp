// The song windows' fixture set-up and readers, compiled once for the test files that share it.
#include "SongsFixture.h"

namespace songstest {

// Builds the small game world that the song window tests run in, and takes it down again. SetUp
// lets the base fixture start first, then writes templates and tables, loads the managers from
// them, and last hooks the clock, toasts, scene loads and messages. Those hooks write into the
// fixture's toasts, gameLoads and sent, which the tests read back. Files have to be written before
// the manager that reads them is loaded. TearDown removes the hooks that would outlive the fixture
// before the base class cleans up.
void SongsTest::SetUp() {
    HomeTabsTest::SetUp();
    // The game keeps its interface root across scene loads; so does this test's.
    e::Object::DontDestroyOnLoad(Root().gameObject());
    for (const char* name : {"SongItem", "LikeStateItem", "SongPlayStateItem", "StarItem"})
        Write(std::string(name) + ".prefab",
              testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + name + ".prefab"));
    // The page dots of the home list's banner.
    for (const char* file : {"IconImg/Sprites/img_yuandian.png", "IconImg/Sprites/img_yuandian2.png"})
        Write(file, testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + file));
    Write("Materials/planet_light2.mat", R"({"shader": "Custom/PlanetLight"})");
    Write("Planet/Planet_Test.prefab", R"({"name": "Planet_Test", "components": [{"component": "Planet", "id": 2}]})");
    // The first two lines are headers and the data starts on the third, as in the other tables
    // written here. The three levels fit the MaxLevel of 3 in SetPlanetLevel.
    Write("Tables/LevelData.txt",
          "level\tstars\tmodel\tname\nLevel\tStarCount\tPlanetPrefabName\tPlanetNameKey\n"
          "1\t0\tPlanet_Test\tplanet_one\n2\t10\tPlanet_Test\tplanet_two\n3\t30\tPlanet_Test\tplanet_three\n");
    // The exit_tips text is the one the back key test counts among the toasts, so the two have to
    // change together.
    Write("Tables/Languages.txt",
          "display\tkey\tenglish\nKey\tEnglish\nlanguage_name\tEnglish\nexit_tips\tPress back again\n"
          "Lv.\tLv.\nplanet_three\tVega\neasy\tEasy\nhard\tHard\nexpert\tExpert\nchallenge\tChallenge\n"
          "complete_lv_to_unlock\tComplete level {0}\n");
    LanguagesManager::SetStoredLanguageSource([] { return std::string("English"); });
    LanguagesManager::Instance()->InitLanguage();
    PlanetManager::Register();
    LevelManager::Instance()->Reload();  // the shared parts may have read the level table already
    DataManager::mAccount = std::make_shared<Account>();
    // Comes after the reload because it sets fields on the same LevelManager instance.
    SetPlanetLevel(1);
    e::AudioSettings::UseHeadless(48000);
    SoundAssetManager::SetServices(scripted.Make());
    // The rows are out of sort order, share a sort number at 1003 and 1004, and use the hard
    // values 1 and 2 but not 3. One table thus serves the sorting, the tab filter and the empty
    // tab; a changed row changes the ids those tests expect.
    WriteSongs({{1001, 3, 1, 0, "0", 0}, {1002, 1, 2, 0, "0", 0}, {1003, 2, 1, 1, "50", 0},
                {1004, 2, 2, 2, "0", 0}, {9999, 0, 1, 0, "0", 0}, {1005, 4, 1, 99, "0", 0},
                {1006, 5, 2, 3, "0", 3}});
    // Reads now at each call, so AdvanceClockMs takes effect at once. The lambda holds this, which
    // is why TearDown has to replace it.
    e::DateTime::SetClock([this] { return now.Ticks(); });
    HintBoxWnd::SetPresenter([this](const std::string& text, int) { toasts.push_back(text); });
    // Records the id of the song that was set to play when the scene loaded, or 0 if none was set.
    e::SceneManager::RegisterScene("Game", [this] {
        gameLoads.push_back(DataManager::PlaySong ? DataManager::PlaySong->SongId : 0);
    });
    for (const char* name : {"StartTryMusic", "ModifySongLikeState", "SetStarActive", "RestartGame"})
        tokens.emplace_back(name, e::Messenger::AddListener(name, [this, name](const std::any& data) {
            std::string line = name;
            // The pointer form of any_cast gives null for another type instead of throwing, so at
            // most one of these three adds to the line. A false bool gives "RestartGame false"; a
            // message with other data or none leaves the bare name.
            if (const int* v = std::any_cast<int>(&data)) line += " " + std::to_string(*v);
            if (const bool* b = std::any_cast<bool>(&data)) line += *b ? " true" : " false";
            if (SongData* const* s = std::any_cast<SongData*>(&data)) line += " " + std::to_string((*s)->SongId);
            sent.push_back(line);
        }));
    AnalyticHelper::SetClient(nullptr);
}

// The listeners, the toast presenter and the clock all capture this fixture, so they must be gone
// before it is destroyed.
void SongsTest::TearDown() {
    for (const auto& [name, token] : tokens) e::Messenger::RemoveListener(name, token);
    HintBoxWnd::SetPresenter(nullptr);
    e::DateTime::SetClock(nullptr);
    SoundAssetManager::SetServices({});
    DataManager::PlaySong = nullptr;
    HomeTabsTest::TearDown();
}

// Replaces the whole table: the drag test's thirty rows take the place of the seven from SetUp.
void SongsTest::WriteSongs(const std::vector<Row>& rows) {
    std::string table = "SongId\tSortId\tName\tAuthor\tLevel\tUnlockType\tUnlockNum\tFile\tHard\n"
                        "SongId\tSortId\tName\tAuthor\tLevel\tUnlockType\tUnlockNum\tFile\tHard\n";
    for (const Row& r : rows) {
        const std::string file = "song_" + std::to_string(r.id);
        table += std::to_string(r.id) + "\t" + std::to_string(r.sort) + "\tSong " + std::to_string(r.id) +
                 "\tArtist\t" + std::to_string(r.level) + "\t" + std::to_string(r.unlockType) + "\t" +
                 r.unlockNum + "\t" + file + "\t" + std::to_string(r.hard) + "\n";
        // 48000 * 2 samples in one channel at 48000 Hz give the 2 s, at a constant level of 0.25.
        std::vector<float> data(static_cast<size_t>(48000 * 2), 0.25f);
        EXPECT_TRUE(testsupport::WriteSoundFile(ResourcePath("Sounds/Songs/" + file + ".wav"), data, 1, 48000,
                                                SF_FORMAT_WAV | SF_FORMAT_FLOAT));
    }
    Write("Tables/" + SongDataManager::GetTableName() + ".txt", table);
    SongDataManager::Instance()->Reload();
}

void SongsTest::Rewrite(const std::string& relative, const std::string& text) {
    Write(relative, text);
    e::Resources::UnloadUnusedAssets();
}

// A null song becomes 0, so a gap in the list shows in the comparison.
std::vector<int> SongsTest::Ids(const std::vector<SongData*>& songs) {
    std::vector<int> ids;
    for (const SongData* s : songs) ids.push_back(s ? s->SongId : 0);
    return ids;
}

// Calls the click handler directly, without a pointer position or hit test. It therefore works on
// covered objects too, unlike PointerTap, which sends a tap at a screen point.
void SongsTest::Tap(e::GameObject* go) {
    ASSERT_NE(go, nullptr);
    auto* listener = EventTriggerListener::Get(go);
    ASSERT_TRUE(listener->onPointerClick) << go->name() << " takes no taps";
    e::PointerEventData data;
    listener->onPointerClick(go, data);
}

void SongsTest::SetPlanetLevel(int level) {
    LevelManager* levels = LevelManager::Instance();
    levels->level = level;
    levels->next_level = level + 1;
    levels->maxExp = 10;
    levels->MaxLevel = 3;
}

// Returns null only if the template does not load, after recording a failure.
SongItem* SongsTest::Cell(SongData& song) {
    auto cell = e::Resources::Load<e::GameObjectTemplate>("SongItem");
    EXPECT_TRUE(cell);
    if (!cell) return nullptr;
    e::GameObject* go = cell->Instantiate(Root().SafeLayer(ECanvasLayer::SubWindow));
    go->SetActive(true);
    auto* item = go->GetComponent<SongItem>();
    item->SetData(std::make_shared<ListItemData>(song));
    return item;
}

// Answers after each frame and not once at the end, so a load requested because of an earlier
// answer is served as well. The default of 30 frames is half a second.
void SongsTest::Settle(int frames) {
    for (int i = 0; i < frames; ++i) {
        Frames(1);
        scripted.Answer();
    }
}

std::string SongsTest::LastParam(const std::string& event, const char* param) {
    const auto* client = AnalyticHelper::RecordingClient();
    if (!client) return "";
    std::string value;
    // Runs through all events, and later matches overwrite earlier ones. An event that lacks the
    // parameter, or holds something other than a string in it, leaves the value found so far.
    for (const auto& ev : client->events())
        if (ev.name == event)
            if (const auto* v = platform::AnalyticsParamsFind(ev.params, param))
                if (const auto* s = std::get_if<std::string>(v)) value = *s;
    return value;
}
}  // namespace songstest
