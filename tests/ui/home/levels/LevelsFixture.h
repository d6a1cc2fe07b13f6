#pragma once
// The level windows over the shipped interface root and chrome: the shipped level templates and planet
// colours, a level table of seven planet levels (what each gives below), a few songs with 2 s clips, the
// wallet, the toast, scene loads and the wall clock under the test's control. Headless on the fixed 1/60 s step.
//
//   level 2: 100 diamonds, 1 revive coin, song 1001               (3 entries)
//   level 3: 150 diamonds, 2 revive coins, songs 1002 1003 1004   (5 entries)
//   level 4: 3 revive coins                                       (1 entry)
//   levels 5 to 7: 50 diamonds each
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/HintBoxWnd.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "data/tables/LevelData.h"
#include "data/tables/LevelManager.h"
#include "data/tables/SongDataManager.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSettings.h"
#include "engine/core/DateTime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/GameWindows.h"
#include "resources/SoundManager.h"
#include "resources/SoundTestSupport.h"
#include "ui/home/HomeTabsFixture.h"

namespace levelstest {

namespace e = engine;

// The preparation window as the twin level window sees it.
class PrepareStandIn : public IPrepareWnd {
public:
    bool Exist() const override { return true; }
    bool Visible() const override { return visible; }
    void Open(std::function<void()> onOpen = {}) override {
        if (onOpen) onOpen();
    }
    void Show() override { visible = true; }
    void Hide() override { visible = false; }
    void Close() override {}
    void StartGame() override {}
    void FadeShow() override {}
    bool visible = true;
};

class LevelsTest : public hometest::HomeTabsTest {
protected:
    static inline const char* kShipped[] = {
        "LevelItem.prefab", "LevelHeadItem.prefab", "PlanetWnd.prefab", "LevelRewardWnd.prefab",
        "Setting/DefineGradientSetting.json", "IconImg/icon_Diamonds3.prefab", "IconImg/icon_coins_big.prefab",
        "IconImg/img_zdyfm2.prefab"};
    static inline const char* kKinds[] = {"Song", "Skin", "Diamond", "Reborn", "HeadFrame", "Actor"};

    void SetUp() override {
        HomeTabsTest::SetUp();
        e::Object::DontDestroyOnLoad(Root().gameObject());
        for (const char* name : kShipped) Ship(name);
        for (const char* kind : kKinds) {
            Ship(std::string("Level/") + kind + ".prefab");
            Ship(std::string("Level/Reward") + kind + ".prefab");
        }
        Write("Tables/Languages.txt",
              "display\tkey\tenglish\tfrench\nKey\tEnglish\tFrench\nlanguage_name\tEnglish\tFrancais\n"
              "exit_tips\tPress back again\tEncore\nplanet_rank\tRank {0}\tRang {0}\n"
              "planet_unlock_tips\tLight {0} to open this planet\tAllume {0}\n"
              "planet_name_2\tPebble\tCaillou\nplanet_name_3\tTide\tMaree\nplanet_dan_2\tScout\tEclaireur\n"
              "planet_dan_1\tListener\tAuditeur\ngalaxy_title\tGalaxy\tGalaxie\n"
              "galaxy_allunlocked\tAll lit\tTout\ngalaxy_1\tLine one\tUn\ngalaxy_2\tLine two\tDeux\n"
              "galaxy_3\tLine three\tTrois\n");
        language = "English";
        LanguagesManager::SetStoredLanguageSource([this] { return language; });
        LanguagesManager::Instance()->InitLanguage();
        DataManager::mAccount = std::make_shared<Account>();
        e::AudioSettings::UseHeadless(48000);
        SoundAssetManager::SetServices(scripted.Make());
        WriteSongs();
        WriteLevels(7);
        e::DateTime::SetClock([this] { return now.Ticks(); });
        HintBoxWnd::SetPresenter([this](const std::string& text, int) { toasts.push_back(text); });
        for (const char* scene : {"Game", "planet"})
            e::SceneManager::RegisterScene(scene, [this, scene] { sceneLoads.push_back(scene); });
        GameWindows::Prepare.Register(&prepare);
    }
    void TearDown() override {
        GameWindows::Prepare.Unregister(&prepare);
        HintBoxWnd::SetPresenter(nullptr);
        e::DateTime::SetClock(nullptr);
        SoundAssetManager::SetServices({});
        LanguagesManager::SetStoredLanguageSource(nullptr);
        DataManager::PlaySong = nullptr;
        HomeTabsTest::TearDown();
    }

    // The effect manager's templates and the flying icons' ones.
    void ShipEffects() {
        for (const char* effect : {"EndingHitEff", "Eff_good", "Eff_perfect", "Eff_perfectcombo", "SongListEffect",
                                   "LevelEffectActor", "LevelEffectHeadFrame", "LevelEffectCurrency", "LevelEffectSong",
                                   "LevelEffectWeapon", "LevelEffectSkate", "ReceivedFX1", "ReceivedFX2", "ReceivedFX3",
                                   "ReceivedFX4", "ReceivedFX5", "ReceivedReviveCoinFX"})
            Ship(std::string("Effect/") + effect + ".prefab");
    }
    void Ship(const std::string& name) {
        Write(name, testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + name));
    }
    // Songs 1001 (level 2), 1002 to 1004 (level 3), each with a 2 s clip, and the menu music's clip.
    void WriteSongs() {
        std::string table = "SongId\tSortId\tName\tLevel\tFile\tCover\nSongId\tSortId\tName\tLevel\tFile\tCover\n";
        const std::pair<int, int> songs[] = {{1001, 2}, {1002, 3}, {1003, 3}, {1004, 3}};
        for (const auto& [id, level] : songs)
            table += std::to_string(id) + "\t" + std::to_string(id) + "\tSong " + std::to_string(id) + "\t" +
                     std::to_string(level) + "\tsong_" + std::to_string(id) + "\tcover_" + std::to_string(id) + "\n";
        Write("Tables/" + SongDataManager::GetTableName() + ".txt", table);
        e::Resources::UnloadUnusedAssets();
        SongDataManager::Instance()->Reload();
        for (const char* clip : {"song_1001", "plot_guide"}) {
            std::vector<float> data(static_cast<size_t>(48000 * 2), 0.25f);
            EXPECT_TRUE(testsupport::WriteSoundFile(ResourcePath(std::string("Sounds/Songs/") + clip + ".wav"), data, 1,
                                                    48000, SF_FORMAT_WAV | SF_FORMAT_FLOAT));
        }
    }
    // Levels 1 to `count`, 5 stars apart, with the rewards of the file comment.
    void WriteLevels(int count) {
        std::string table = "Level\tStarCount\tRebornReward\tDiamondReward\tPlanetPrefabName\tPlanetNameKey\tPlanetIcon\t"
                            "PlanetDanKey\n";
        table += table;
        for (int lv = 1; lv <= count; ++lv) {
            const int reborn = lv == 2 ? 1 : lv == 3 ? 2 : lv == 4 ? 3 : 0;
            const int diamonds = lv == 2 ? 100 : lv == 3 ? 150 : lv >= 5 ? 50 : 0;
            table += std::to_string(lv) + "\t" + std::to_string(5 * (lv - 1)) + "\t" + std::to_string(reborn) + "\t" +
                     std::to_string(diamonds) + "\t" + (lv == 1 ? "" : "Planet_" + std::to_string(lv)) +
                     "\tplanet_name_" + std::to_string(lv) + "\ticon_planet_" + std::to_string(lv) +
                     "\tplanet_dan_" + std::to_string(lv) + "\n";
        }
        Write("Tables/LevelData.txt", table);
        e::Resources::UnloadUnusedAssets();  // the table's earlier text is cached
        LevelManager::Instance()->Reload();
        LevelManager::Instance()->Init();  // the lists of what each level gives
    }
    // Levels 2 to `upTo` received (1: a new player), the star total at that level's need, the levels recomputed.
    static void Receive(int upTo) {
        LevelManager* levels = LevelManager::Instance();
        for (LevelData& row : levels->GetAllItem()) row.SetReceived(row.Level >= 2 && row.Level <= upTo ? 1 : 0);
        if (const LevelData* row = levels->GetItem(upTo)) DataManager::mAccount->SetTotalStar(row->StarCount);
        levels->CalLevelExp();
    }
    // Frames until every clip load has been answered.
    void Settle(int frames = 20) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            scripted.Answer();
        }
    }
    void AdvanceClockMs(int64_t ms) { now = now.AddTicks(ms * e::DateTime::TicksPerMillisecond); }
    static void PressBack() { BackWnd::Instance()->BackCallbacks().back()(); }
    // The screen point at the centre of an interface object's rectangle, as the interface camera sees it.
    static e::Vector2 CentreOf(e::GameObject* go) {
        e::Canvas::ForceUpdateCanvases();
        e::RectTransform* rt = go->rectTransform();
        const e::Rect r = rt->rect();
        const e::Vector3 centre = rt->TransformPoint({r.center().x, r.center().y, 0});
        return e::RectTransformUtility::WorldToScreenPoint(Root().MainUICamera(), centre);
    }
    int Warnings(const std::string& part) const {
        int n = 0;
        for (const std::string& line : mLog.Lines(e::LogLevel::Warning))
            if (line.find(part) != std::string::npos) ++n;
        return n;
    }

    soundtest::ScriptedResources scripted;
    PrepareStandIn prepare;
    std::string language;
    e::DateTime now{2026, 5, 4, 10, 0, 0, 0, e::DateTimeKind::Local};
    std::vector<std::string> toasts;
    std::vector<std::string> sceneLoads;
};

}  // namespace levelstest
