// The own-song cell: its three forms, one preview on at a time, and a preview whose file cannot be read.
#include "ui/home/songs/DIYSongItem.h"

#include <gtest/gtest.h>

#include "SongsFixture.h"
#include "data/DIYData.h"
#include "engine/ui/Text.h"
#include "resources/SoundManager.h"
#include "support/AudioFixtures.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/ToggleWidgets.h"

using namespace songstest;

namespace {

class DIYSongItemTest : public SongsTest {
protected:
    void SetUp() override {
        SongsTest::SetUp();
        Write("DIYSongItem.prefab",
              testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/DIYSongItem.prefab"));
    }
    DIYSongItem* MakeCell() {
        auto cell = e::Resources::Load<e::GameObjectTemplate>("DIYSongItem");
        EXPECT_TRUE(cell);
        if (!cell) return nullptr;
        e::GameObject* go = cell->Instantiate(Root().SafeLayer(ECanvasLayer::SubWindow));
        go->SetActive(true);
        return go->GetComponent<DIYSongItem>();
    }
    // An own song's row over a short clip written at `path` (none when `write` is false).
    SongData& OwnRow(const std::string& name, bool write = true) {
        const std::string path = mData.path() + "/" + name + ".wav";
        if (write) {
            std::vector<float> data(48000, 0.2f);
            EXPECT_TRUE(testsupport::WriteSoundFile(path, data, 1, 48000, SF_FORMAT_WAV | SF_FORMAT_FLOAT));
        }
        DIYData record;
        record.songName = name;
        record.songId = DIYData::SongIdOf(name);
        record.audioPath = "file://" + path;
        record.noteName = name;
        record.speed = 20;
        rows.push_back(std::make_unique<SongData>(SongDataManager::Instance()->CreatOneDIYData(record)));
        return *rows.back();
    }
    static bool On(const DIYSongItem* cell) { return cell->tryState->IsAtive(); }
    // Frames until the decodes have answered.
    void Decode() { FramesUntil([] { return false; }, 0.2); }
    std::vector<std::unique_ptr<SongData>> rows;
};

TEST_F(DIYSongItemTest, EachFormShowsItsNameAndButton) {
    DIYSongItem* found = MakeCell();
    found->SetData("/music/rock/Night Drive.mp3");
    EXPECT_EQ(found->nameTxt->text(), "Night Drive");
    EXPECT_EQ(found->songPath, "/music/rock/Night Drive.mp3");
    EXPECT_EQ(found->item->mBtnData->localizationKey, "play");

    SongData& row = OwnRow("Mine");
    row.SetStarNum(2);
    DIYSongItem* own = MakeCell();
    own->SetData(std::make_shared<ListItemData>(row));
    EXPECT_EQ(own->nameTxt->text(), "Mine");
    EXPECT_EQ(own->item->mBtnData->localizationKey, "play");
    ASSERT_EQ(own->stars.size(), 3u);
    EXPECT_TRUE(own->stars[0]->IsAtive());
    EXPECT_TRUE(own->stars[1]->IsAtive());
    EXPECT_FALSE(own->stars[2]->IsAtive());

    // The own song plays: it is kept for the run and "Game" is loaded with it.
    own->item->Click();
    Frames(2);
    ASSERT_EQ(gameLoads, std::vector<int>{row.SongId});
    ASSERT_NE(DataManager::PlaySong, nullptr);
    EXPECT_EQ(DataManager::PlaySong->File, row.File);

    DIYSongItem* entry = MakeCell();
    entry->SetDataToScanning();
    EXPECT_EQ(entry->item->mBtnData->localizationKey, "go");
}

TEST_F(DIYSongItemTest, OnePreviewIsOnAtATimeOneFrameAfterItsTap) {
    DIYSongItem* a = MakeCell();
    DIYSongItem* b = MakeCell();
    a->SetData(std::make_shared<ListItemData>(OwnRow("A")));
    b->SetData(std::make_shared<ListItemData>(OwnRow("B")));

    a->ClickPlayState();
    EXPECT_FALSE(On(a)) << "on only one frame after the tap";
    Frames(1);
    EXPECT_TRUE(On(a));
    Decode();

    b->ClickPlayState();
    EXPECT_FALSE(On(a)) << "another own song's preview turns it off at once";
    Frames(1);
    EXPECT_TRUE(On(b));
    EXPECT_FALSE(On(a));

    // Two taps in one frame: only the later one ends on.
    a->ClickPlayState();
    b->ClickPlayState();
    Frames(1);
    EXPECT_FALSE(On(a));
    EXPECT_TRUE(On(b));

    // A second tap on the playing cell stops it.
    Decode();
    b->ClickPlayState();
    EXPECT_FALSE(On(b));
    EXPECT_FALSE(SoundManager::Instance()->GetIsPlaying());
}

TEST_F(DIYSongItemTest, APreviewWhoseFileCannotBeReadTurnsItsToggleOff) {
    DIYSongItem* cell = MakeCell();
    cell->SetData(std::make_shared<ListItemData>(OwnRow("Gone", false)));
    cell->ClickPlayState();
    Frames(1);
    Decode();
    EXPECT_FALSE(On(cell));
}

}  // namespace
