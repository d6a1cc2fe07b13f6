// The song cell: its button model by lock, the start it makes, previews and the favourite toggle.
#include <gtest/gtest.h>

#include "SongsFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GlobalFunc.h"
#include "ui/framework/WindowOpener.h"
#include "ui/home/songs/SongListWnd.h"
#include "ui/widgets/ToggleWidgets.h"

using namespace songstest;

namespace {

// Drives song cells against table rows and hand-made ones, then reads back what they show, start
// and store. A test gets its cell from the fixture's Cell, acts on it through btn0 or the cell's
// own click methods, and lets Frames or Settle run before it checks the delayed effects. Results
// are read from state shared with the fixture, DataManager and SoundManager, such as gameLoads,
// sent and trySongData, so a test that repeats an action clears what it counts first. The cells
// work on the very row they are given, which is why changes are looked for in the song itself.
class SongItemTest : public SongsTest {
protected:
    // A missing component counts as not shown; otherwise only the object's own active flag is
    // read.
    static bool Shown(const e::Component* c) { return c && c->gameObject()->activeSelf(); }
};

// Each case builds a row by hand, makes one cell from it and compares the button model with the
// expected kind, label, cost and ad position.
TEST_F(SongItemTest, TheButtonFollowsTheLockKindTheUnlockFlagAndThePlanetLevel) {
    struct Case {
        const char* what;
        int lockType;
        int storedUnlock;  // -1: nothing stored
        int level;
        const char* unlockNum;
        bool songListOpen;
        BtnType kind;
        const char* label;
        int cost;
        const char* adPos;
        bool lockShown;
    };
    // A diamond price that is zero, empty or not whole becomes 1: "2.5" gives label "1" and cost
    // 1. Level 5 on an open song still gives a Level button without a lock, while level 1 is
    // reached and gives a Normal one. A bought song turns Normal but keeps its cost of 50.
    const Case cases[] = {
        {"diamonds", 1, -1, 0, "50", false, BtnType::Diamond, "50", 50, "", true},
        {"diamonds only, price 0", 4, -1, 0, "0", false, BtnType::Diamond, "1", 1, "", true},
        {"diamonds, no price", 1, -1, 0, "", false, BtnType::Diamond, "1", 1, "", true},
        {"diamonds, price not whole", 1, -1, 0, "2.5", false, BtnType::Diamond, "1", 1, "", true},
        {"planet level", 3, -1, 3, "0", false, BtnType::Level, "Vega", 3, "", true},
        {"open above the planet level", 0, -1, 5, "0", false, BtnType::Level, "Lv.5", 5, "", false},
        {"open, level reached", 0, -1, 1, "0", false, BtnType::Normal, "", 1, "", false},
        {"ad only, list visible", 2, -1, 0, "0", true, BtnType::Ad, "", 0, "SongListWnd_song_77", true},
        {"ad only, no list", 2, -1, 0, "0", false, BtnType::Ad, "", 0, "", true},
        {"diamonds, bought", 1, 1, 0, "50", false, BtnType::Normal, "", 50, "", false},
    };
    // Opened once and then only shown or hidden, because the ad position is filled in only while
    // this list is visible.
    GlobalFunc::OpenWnd<SongListWnd>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.songListOpen) SongListWnd::Instance()->Show();
        else SongListWnd::Instance()->Hide();
        SongData song;
        song.SongId = 77;
        song.UnlockType = c.lockType;
        song.UnlockNum = c.unlockNum;
        song.Level = c.level;
        song.SetLockType(static_cast<LOCKTYPE>(c.lockType));
        // Only 1 unlocks the row; -1 is written as 0.
        song.SetIsUnLock(c.storedUnlock == 1 ? 1 : 0);
        // Cleared before the cell is made, so a logged price warning belongs to this case.
        mLog.Clear();
        SongItem* cell = Cell(song);
        ASSERT_TRUE(cell);
        const BtnData& model = *cell->btn0->mBtnData;
        EXPECT_EQ(model.btnType, c.kind);
        EXPECT_EQ(model.Label(), c.label);
        EXPECT_EQ(model.cost, c.cost);
        EXPECT_EQ(model.ad_position, c.adPos);
        EXPECT_EQ(model.ad_position_type, std::string(c.adPos).empty() ? "" : "song");
        EXPECT_EQ(Shown(cell->lockImg.get()), c.lockShown);
        EXPECT_EQ(Shown(cell->likeState.get()), !c.lockShown) << "the favourite shows on every playable song";
        // The warning is for text that is no whole number. The empty price and "0" are raised to 1
        // without it.
        EXPECT_EQ(mLog.Contains("not a whole number"), std::string(c.unlockNum) == "2.5");
        if (std::string(c.unlockNum).empty()) {
            EXPECT_EQ(song.UnlockNum, "0") << "written into the row";
        }
        // The cell refers to the local song, so it has to be gone before that row leaves scope at
        // the end of the round.
        e::Object::Destroy(cell->gameObject());
        Frames(1);
    }
}

TEST_F(SongItemTest, AnAdOnlySongStaysUnlockedAfterTheReward) {
    SongData* song = Song(1004);
    ASSERT_TRUE(song);
    SongItem* cell = Cell(*song);
    ASSERT_EQ(cell->btn0->mBtnData->btnType, BtnType::Ad);
    EXPECT_TRUE(cell->isADV);
    cell->btn0->OnAdRewarded();  // the rewarded video's answer
    EXPECT_EQ(song->IsUnLock(), 1);
    // The flag is asked of a copy too, so the answer does not hang on the row object the cell
    // worked on.
    SongData again = *song;
    EXPECT_EQ(again.IsUnLock(), 1) << "stored for good";
    // Twelve frames are about 0.2 s, past the 0.15 s a start waits.
    Frames(12);
    EXPECT_EQ(gameLoads, std::vector<int>{1004});
    EXPECT_EQ(LastParam("gt_button_play", "method"), "adplay");
}

// Eight frames must start nothing and two more, about 0.167 s in all, must load the game, which
// brackets the 0.15 s wait.
TEST_F(SongItemTest, PlayingWaitsAFewFramesThenLoadsTheGameAndCountsNativeStartsFromTheList) {
    struct Case {
        const char* what;
        int songId;
        bool listVisible;
        // The counter rises only for a plain tap made while the list is visible; a start paid for
        // with an ad leaves it at 0.
        int nativeAdded;
        const char* method;
    };
    const Case cases[] = {{"open song from the list", 1001, true, 1, "play"},
                          {"open song elsewhere", 1001, false, 0, "play"},
                          {"ad song from the list", 1004, true, 0, "adplay"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GlobalFunc::OpenWnd<SongListWnd>();
        if (!c.listVisible) SongListWnd::Instance()->Hide();
        gameLoads.clear();
        DataManager::PlaySong = nullptr;
        DataManager::ConsumeNative = 0;
        SongData* song = Song(c.songId);
        SongItem* cell = Cell(*song);
        // The ad song is started by handing the button its reward, since a click alone does not
        // stand for a watched video.
        if (c.songId == 1004) cell->btn0->OnAdRewarded();
        else cell->btn0->Click();
        Frames(8);  // 0.133 s
        EXPECT_TRUE(gameLoads.empty()) << "not before 0.15 s";
        // The song to play is set together with the load, not at the tap.
        EXPECT_EQ(DataManager::PlaySong, nullptr);
        Frames(2);
        EXPECT_EQ(gameLoads, std::vector<int>{c.songId});
        EXPECT_EQ(DataManager::PlaySong, song);
        EXPECT_EQ(DataManager::LastPlaySongId(), c.songId);
        EXPECT_EQ(DataManager::ConsumeNative, c.nativeAdded);
        EXPECT_EQ(LastParam("gt_button_play", "method"), c.method);
        EXPECT_EQ(LastParam("gt_button_play", "btn_position_type"), "song");
        // Each round opens the list anew, so the one left from this round is closed first.
        if (SongListWnd::Exist()) SongListWnd::Instance()->Close();
        Frames(1);
    }
}

// The wallet goes from 60 to 10, so the song costs 50 and the first try with 10 gems falls short.
TEST_F(SongItemTest, ADiamondSongIsBoughtThenPlayedAndALackingWalletStartsNothing) {
    SongData* song = Song(1003);
    SongItem* cell = Cell(*song);
    DataManager::mAccount->SetGem(10);
    cell->btn0->Click();
    // Waiting past the start delay makes the empty gameLoads mean that nothing was started, not
    // that it was still to come.
    Frames(12);
    EXPECT_TRUE(gameLoads.empty());
    EXPECT_NE(song->IsUnLock(), 1);
    DataManager::mAccount->SetGem(60);
    cell->btn0->Click();
    Frames(12);
    EXPECT_EQ(DataManager::mAccount->Gem(), 10);
    EXPECT_EQ(song->IsUnLock(), 1);
    EXPECT_EQ(gameLoads, std::vector<int>{1003});
    EXPECT_EQ(LastParam("gt_button_play", "method"), "diamondplay");
}

// Two cells are alive at once, so the test sees both the new cell switch on and the old one switch
// off.
TEST_F(SongItemTest, PreviewingAnotherSongSwitchesTheTogglesOnceItsAudioHasLoaded) {
    SongItem* a = Cell(*Song(1001));
    SongItem* b = Cell(*Song(1002));
    a->ClickPlayState();
    EXPECT_FALSE(a->playState->IsAtive()) << "on only once the audio has loaded";
    Settle();
    EXPECT_TRUE(a->playState->IsAtive());
    EXPECT_TRUE(a->playStateAnmation->IsAtive());
    EXPECT_EQ(a->downLoadProgress->fillAmount(), 0.0f) << "the overlay has emptied";

    b->ClickPlayState();
    EXPECT_TRUE(a->playState->IsAtive()) << "A still plays while B loads";
    EXPECT_FALSE(b->playState->IsAtive());
    Settle();
    EXPECT_FALSE(a->playState->IsAtive());
    EXPECT_TRUE(b->playState->IsAtive());
    EXPECT_EQ(SoundManager::Instance()->trySongData, Song(1002));

    // A tap on the song already previewing ends it instead of starting it again.
    b->ClickPlayState();  // B off again: every cell hears the end
    EXPECT_FALSE(b->playState->IsAtive());
    EXPECT_EQ(SoundManager::Instance()->trySongData, nullptr);
}

TEST_F(SongItemTest, TheOverlayFollowsTheLoadAndDestroyingThePreviewingCellEndsThePreview) {
    SongData* song = Song(1001);
    SongItem* cell = Cell(*song);
    // The value is the part still to load, so the overlay shrinks as the load goes on. The cell
    // picks it up from the row on the next frame.
    song->downLoadProgress = 0.7f;  // what the load's progress callback writes: 1 - 0.3
    Frames(1);
    EXPECT_FLOAT_EQ(cell->downLoadProgress->fillAmount(), 0.7f);
    // A negative value leaves the overlay empty.
    song->downLoadProgress = -1;
    Frames(1);
    EXPECT_EQ(cell->downLoadProgress->fillAmount(), 0.0f);

    cell->ClickPlayState();
    Settle();
    ASSERT_TRUE(cell->playState->IsAtive());
    // Drops the messages from starting the preview, so the count below covers only the
    // destruction.
    sent.clear();
    e::Object::Destroy(cell->gameObject());
    Frames(1);
    EXPECT_EQ(SoundManager::Instance()->trySongData, nullptr);
    EXPECT_EQ(Sent("StartTryMusic -1"), 1);
}

TEST_F(SongItemTest, TheFavouriteTapFlipsTheStoredFlagAndTellsTheLists) {
    SongData* song = Song(1001);
    SongItem* cell = Cell(*song);
    ASSERT_FALSE(cell->likeState->IsAtive());
    cell->ClickLikeState();
    EXPECT_EQ(song->Fevorite(), 1);
    EXPECT_TRUE(cell->likeState->IsAtive());
    cell->ClickLikeState();
    EXPECT_EQ(song->Fevorite(), 0);
    EXPECT_FALSE(cell->likeState->IsAtive());
    // One message for each tap, whether it sets or clears the favourite.
    EXPECT_EQ(Sent("ModifySongLikeState 1001"), 2);
}

TEST_F(SongItemTest, AReusedCellShowsTheNewSongsStarsCornerMarkAndNextLabel) {
    SongData* first = Song(1001);
    first->SetStarNum(2);
    first->SetIsUnLock(1);
    SongItem* cell = Cell(*first);
    EXPECT_EQ(cell->songNameTxt->text(), "Song 1001");
    // Stars are indexed from 0: with two stars, index 1 is lit and index 2 is not.
    EXPECT_TRUE(cell->stars[1]->IsAtive());
    EXPECT_FALSE(cell->stars[2]->IsAtive());
    EXPECT_TRUE(cell->starListBg->activeSelf());
    EXPECT_EQ(cell->cornerMarkTxt->text(), "Easy");
    EXPECT_FALSE(cell->NextLabel()->activeSelf());

    auto next = std::make_shared<ListItemData>(*Song(1003));  // locked, Hard 1
    // The next-song mark sits on the list item, not on the song row.
    next->isNextSong = true;
    cell->SetData(next);
    EXPECT_EQ(cell->songNameTxt->text(), "Song 1003");
    EXPECT_FALSE(cell->starListBg->activeSelf()) << "stars only for unlocked songs";
    EXPECT_TRUE(cell->NextLabel()->activeSelf());
    Song(1003)->Hard = 7;  // outside 0..4: the mark keeps its key
    cell->SetData(next);
    EXPECT_EQ(cell->cornerMarkTxt->text(), "Easy");
    // The edit went into the table's row itself, so the old value is put back.
    Song(1003)->Hard = 1;
}

}  // namespace
