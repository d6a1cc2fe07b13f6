// The cover disc on an image of a test template: its model by lock, the start, the preview message and
// the revive-coin model's check.
#include <gtest/gtest.h>

#include "SongsFixture.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "ui/home/songs/ImageItem.h"

using namespace songstest;

namespace {

// Builds a small prefab from text, puts its ImageItem on the sub-window canvas, and drives it
// through its click and ad-reward entry points. A test first binds a song or a button model to the
// disc, since the model and the outcome of a click both follow from that binding. Results are read
// from the disc's model, the song's lock, the recorded game loads, the callbacks' counters or the
// sound manager's state. The preview test sends its message through the messenger instead of
// touching the disc.
class ImageItemTest : public SongsTest {
protected:
    void SetUp() override {
        SongsTest::SetUp();
        Write("DiscTest.prefab", R"({"name": "DiscTest", "layer": 5, "components": [{"component": "Canvas"}],
          "children": [{"name": "Disc", "layer": 5, "rectTransform": {"sizeDelta": [300, 300]},
            "components": [{"component": "Image", "raycastTarget": true},
                           {"component": "ImageItem", "frame": {"ref": "Disc"}}]}]})");
    }
    // A template that fails to load is recorded with the logged errors as its message, and the
    // caller gets null, because EXPECT alone does not leave the helper.
    ImageItem* Disc() {
        auto t = e::Resources::Load<e::GameObjectTemplate>("DiscTest");
        EXPECT_TRUE(t) << testing::PrintToString(mLog.Lines(e::LogLevel::Error));
        if (!t) return nullptr;
        e::GameObject* go = t->Instantiate(Root().SafeLayer(ECanvasLayer::SubWindow));
        return wndless(go);
    }
    static ImageItem* wndless(e::GameObject* go) {
        // The component sits on the prefab's first child, not on its root, so a lookup on the
        // instance itself would miss it.
        e::GameObject* disc = go->transform()->GetChild(0)->gameObject();
        return disc->GetComponent<ImageItem>();
    }
};

TEST_F(ImageItemTest, DiamondSongsAreOfferedForAnAdAndEveryOtherLockedSongPlaysAtOnce) {
    struct Case {
        const char* what;
        int lockType;
        const char* unlockNum;
        BtnType kind;
        int cost;
    };
    // Just the first row carries a price: "50" gives cost 50. Lock type 4 is offered for an ad as
    // well, but its "0" gives cost 1, the same as the rows with an ordinary button.
    const Case cases[] = {{"diamonds", 1, "50", BtnType::Ad, 50},       {"diamonds only", 4, "0", BtnType::Ad, 1},
                          {"planet level", 3, "0", BtnType::Normal, 1}, {"ad only", 2, "0", BtnType::Normal, 1},
                          {"open", 0, "", BtnType::Normal, 1}};
    int id = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SongData song;
        song.SongId = ++id;
        song.UnlockType = c.lockType;
        song.UnlockNum = c.unlockNum;
        song.Level = 9;  // above the planet level: the open song is locked too
        song.SetLockType(static_cast<LOCKTYPE>(c.lockType));
        ImageItem* disc = Disc();
        ASSERT_TRUE(disc);
        disc->SetSongData(&song);
        EXPECT_EQ(disc->Model()->btnType, c.kind);
        EXPECT_EQ(disc->Model()->cost, c.cost);
        gameLoads.clear();
        if (c.kind == BtnType::Ad) disc->OnAdRewarded();  // the rewarded video's answer
        else disc->CallClickEvent();
        EXPECT_EQ(song.IsUnLock(), 1);
        // The song unlocks at once but the game loads later: twelve frames at 60 a second are 0.2
        // s, longer than the 0.15 s a start waits.
        Frames(12);
        EXPECT_EQ(gameLoads, std::vector<int>{song.SongId});
        EXPECT_EQ(LastParam("gt_button_play", "method"), c.kind == BtnType::Ad ? "adplay" : "play");
        // The song lives only for this round of the loop, so the static pointer must not keep its
        // address.
        DataManager::PlaySong = nullptr;
    }
}

TEST_F(ImageItemTest, AnUnlockedSongKeepsThePlayKeyAndATapRunsTheExtraAction) {
    SongData* song = Song(1001);
    song->SetIsUnLock(1);
    ImageItem* disc = Disc();
    int extra = 0;
    disc->OnClickEvent = [&] { ++extra; };
    // The song is unlocked before it is bound, and the extra action is in place before the tap
    // below.
    disc->SetSongData(song);
    EXPECT_EQ(disc->Model()->localizationKey, "play");
    disc->CallClickEvent();
    EXPECT_EQ(extra, 1);
    disc->SetSongData(Song(1003));  // locked for diamonds: the key stays
    EXPECT_EQ(disc->Model()->btnType, BtnType::Ad);
    EXPECT_EQ(disc->Model()->localizationKey, "play");
    EXPECT_EQ(disc->AdReason(*disc->Model()), AdType::UnlockSong);
}

TEST_F(ImageItemTest, TheRevivePriceIsOnlyChecked) {
    ImageItem* disc = Disc();
    DataManager::mAccount->SetGem(100);
    // The wallet holds 100 in both rounds, yet 9 succeeds and 10 fails, so the cost is not
    // compared with the balance one to one.
    for (const auto& [cost, succeeds] : {std::pair{9, true}, std::pair{10, false}}) {
        SCOPED_TRACE(cost);
        auto model = std::make_shared<BtnData>("", BtnType::ReviveCoin, e::Color{}, cost);
        int ok = 0, failed = 0;
        disc->SetData(model, [&](BtnData&) { ++ok; }, [&] { ++failed; });
        disc->CallClickEvent();
        // Both counters are checked, so a click has to run exactly one of the two callbacks, and
        // run it once.
        EXPECT_EQ(ok, succeeds ? 1 : 0);
        EXPECT_EQ(failed, succeeds ? 0 : 1);
        EXPECT_EQ(DataManager::mAccount->Gem(), 100) << "nothing is spent";
    }
}

TEST_F(ImageItemTest, ThePreviewMessageStartsTheLoopOnlyForTheDiscsSong) {
    ImageItem* disc = Disc();
    disc->SetSongData(Song(1001));
    SoundManager* sound = SoundManager::Instance();
    sound->SetTrySongData(Song(1001));
    // The disc shows 1001, so a message for 1002 must leave the preview closed although a try song
    // is already set.
    e::Messenger::Send("StartTryMusic", 1002);
    EXPECT_EQ(sound->curTryState, SoundManager::TryState::close);
    e::Messenger::Send("StartTryMusic", 1001);
    EXPECT_EQ(sound->curTryState, SoundManager::TryState::prepare);
    Settle();
    EXPECT_TRUE(sound->audioSource->loop());
}

}  // namespace
