// An own song handed over while a level waits behind its preparation window: the "Play your song?" card
// takes the player's tap on its Go as the one action of that tap (the import), and the imported song is the
// one played; on a first play the hand-over waits for the story and plays after it.
#include "SongRunFixture.h"

#include <chrono>

#include "app/ContentBoot.h"
#include "core/HintBoxWnd.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/LevelScene.h"
#include "support/PointerInput.h"
#include "ui/framework/UIRoot.h"
#include "ui/home/prepare/PlotWnd.h"
#include "ui/home/songs/DIYImport.h"
#include "ui/home/songs/DIYSongCofirmWnd.h"

using namespace songruntest;

namespace {

// The screen point of a shown control's centre.
engine::Vector2 ScreenPointOf(engine::GameObject* control) {
    engine::Canvas::ForceUpdateCanvases();
    return engine::RectTransformUtility::WorldToScreenPoint(UIRoot::Instance()->MainUICamera(),
                                                            control->transform()->position());
}

}  // namespace

class OwnSongCard : public SongRun {
protected:
    void SetUp() override {
        SongRun::SetUp();
        const std::string folder = mData.path() + "/In";
        fs::create_directories(folder);
        mTune = folder + "/My Tune.wav";
        ASSERT_TRUE(testsupport::WriteSoundFile(mTune, testclips::BeatPattern(40, 44100, 0.9f, 0.03, 7, 0.35f, 8), 1,
                                                44100, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
        DataManager::SetAutoMoveSetting(true);  // the runner steers itself once a song plays
        mStarts = engine::Messenger::AddListener("StartGame", [this](const std::any&) { ++mStartCount; });
    }
    void TearDown() override {
        engine::Messenger::RemoveListener("StartGame", mStarts);
        SongRun::TearDown();
    }
    static bool StepUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) Step();
        return done();
    }
    // The song's analysis runs on its own thread, which frames do not wait for: what waits on it is bounded by
    // the wall clock (a loaded machine), not by a count of frames.
    static bool StepUntilWithin(const std::function<bool()>& done, double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < until) Step();
        return done();
    }
    static bool WaitingToStart() {
        IPrepareWnd* prepare = GameWindows::Prepare.Existing();
        Gamer* gamer = Gamer::Instance();
        return prepare && !prepare->WindowLoading() && gamer && gamer->EndTime() > 0;
    }
    std::string mTune;
    int mStartCount = 0;
    int mStarts = 0;
};

// The level of the chosen song waits for its tap to play; the file is handed over and its card opens over the
// preparation window. One press and release on the card's Go: the import runs once, the waiting level is not
// started, and the level built next is the own song's.
TEST_F(OwnSongCard, OneTapOnGoImportsTheSongAndStartsNoLevel) {
    REQUIRE_LEVEL_SCENE();
    app::BootOptions boot;
    boot.realTimePacing = false;
    ASSERT_TRUE(app::RunContentBoot(boot).ready);
    ASSERT_TRUE(StepUntil(WaitingToStart, 60 * 60));
    const engine::Ref<Gamer> waiting(Gamer::Instance());

    app::DeliverImport(mTune);
    ASSERT_TRUE(StepUntil([] { return DIYSongCofirmWnd::Exist() && DIYSongCofirmWnd::Instance()->WndObject(); }, 60));
    for (int i = 0; i < 30; ++i) Step();  // the card's opening
    engine::GameObject* go = DIYSongCofirmWnd::Instance()->continueBtn->gameObject();
    const engine::Vector2 at = ScreenPointOf(go);
    const int outcomeBefore = DIYImport::LastOutcome();
    testsupport::PointerPress(at);
    testsupport::PointerRelease(at);
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_EQ(mStartCount, 0) << "the tap on Go also started the level waiting behind the card";
    EXPECT_TRUE(waiting) << "the waiting level went away before the import ended";
    ASSERT_TRUE(StepUntilWithin(
        [&] { return DIYImport::LastOutcome() >= 0 && DIYImport::LastOutcome() != outcomeBefore; }, 120));
    EXPECT_EQ(DIYImport::LastOutcome(), 1);
    ASSERT_TRUE(StepUntil([&] { return !waiting && WaitingToStart(); }, 60 * 60));
    ASSERT_NE(DataManager::PlaySong, nullptr);
    EXPECT_EQ(DataManager::PlaySong->Name, "My Tune");
    EXPECT_EQ(mStartCount, 0);
}

// A first play with a file handed over as soon as the story shows: the story plays first (the card waits for
// it), the chosen song does not start under the card, one tap on Go imports the file, and the own song is the
// level that then waits for its tap and plays.
TEST_F(OwnSongCard, OnAFirstPlayTheHandedOverSongPlaysAfterTheStory) {
    REQUIRE_LEVEL_SCENE();
    DataManager::SetIsPlotGame(0);
    app::BootOptions boot;
    boot.realTimePacing = false;
    ASSERT_TRUE(app::RunContentBoot(boot).ready);
    ASSERT_TRUE(StepUntil([] { return PlotWnd::Exist() && PlotWnd::Instance()->WndObject(); }, 60 * 60));
    app::DeliverImport(mTune);
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_FALSE(DIYSongCofirmWnd::Exist()) << "the card opened over the story";
    ASSERT_TRUE(PlotWnd::Exist()) << "the hand-over ended the story";

    const engine::Vector2 skip = ScreenPointOf(PlotWnd::Instance()->skipBtn.get());
    testsupport::PointerPress(skip);
    testsupport::PointerRelease(skip);
    ASSERT_TRUE(StepUntil([] { return DIYSongCofirmWnd::Exist() && DIYSongCofirmWnd::Instance()->WndObject(); }, 60 * 10));
    EXPECT_EQ(DataManager::IsPlotGame(), 1);
    const engine::Ref<Gamer> chosen(Gamer::Instance());
    for (int i = 0; i < 3 * 60; ++i) Step();  // past the story road's own start a second after the story
    EXPECT_EQ(mStartCount, 0) << "the chosen song started under the card";

    const int outcomeBefore = DIYImport::LastOutcome();
    const engine::Vector2 go = ScreenPointOf(DIYSongCofirmWnd::Instance()->continueBtn->gameObject());
    testsupport::PointerPress(go);
    testsupport::PointerRelease(go);
    ASSERT_TRUE(StepUntilWithin(
        [&] { return DIYImport::LastOutcome() >= 0 && DIYImport::LastOutcome() != outcomeBefore; }, 120));
    ASSERT_EQ(DIYImport::LastOutcome(), 1);
    ASSERT_TRUE(StepUntil([&] { return !chosen && WaitingToStart(); }, 60 * 60));
    ASSERT_NE(DataManager::PlaySong, nullptr);
    EXPECT_EQ(DataManager::PlaySong->Name, "My Tune");
    EXPECT_EQ(mStartCount, 0);
    GameWindows::Prepare.Existing()->StartGame();
    EXPECT_EQ(mStartCount, 1);
    ASSERT_TRUE(StepUntil([] { return Gamer::Instance()->PassedTime() > 2.0f; }, 60 * 5));
    EXPECT_TRUE(Gamer::Instance()->isPlaying());
}

// Files the game cannot take, handed over while a level waits: each ends in the game's own notice and leaves
// the player where they were (the same level waiting behind its preparation window), and the import names
// its reason. A file the picker would not hand over opens no card; the others open it and fail after Go.
TEST_F(OwnSongCard, AFileThatCannotBeImportedShowsTheGamesNoticeAndLeavesThePlayerWhereTheyWere) {
    REQUIRE_LEVEL_SCENE();
    const std::string in = mData.path() + "/In";
    testsupport::WriteText(in + "/notes.txt", "not music\n");
    testsupport::WriteText(in + "/Not Music.mp3", std::string(4096, 'a'));
    ASSERT_TRUE(testsupport::WriteSoundFile(in + "/Short.wav", testclips::BeatPattern(10, 22050, 0.9f, 0.03, 7, 0.35f, 8),
                                            1, 22050, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    app::BootOptions boot;
    boot.realTimePacing = false;
    ASSERT_TRUE(app::RunContentBoot(boot).ready);
    ASSERT_TRUE(StepUntil(WaitingToStart, 60 * 60));
    const engine::Ref<Gamer> waiting(Gamer::Instance());
    std::vector<std::string> toasts;
    HintBoxWnd::SetPresenter([&toasts](const std::string& text, int) { toasts.push_back(text); });

    const struct {
        std::string file;
        bool card;            // the confirmation opens (the failure shows after Go)
        const char* toast;    // the game's notice
        const char* reason;   // what the import says
    } cases[] = {
        {"notes.txt", false, "The music file could not be found", nullptr},
        {"Not Music.mp3", true, "The music file could not be found", "is not a sound file the game reads"},
        {"Short.wav", true, "Pick a song longer than 30 seconds", "the song is 10.0 s long"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        toasts.clear();
        const int outcomeBefore = DIYImport::LastOutcome();
        const std::string failureBefore = DIYImport::LastFailure();
        app::DeliverImport(in + "/" + c.file);
        const bool opened =
            StepUntil([] { return DIYSongCofirmWnd::Exist() && DIYSongCofirmWnd::Instance()->WndObject(); }, 60);
        ASSERT_EQ(opened, c.card);
        if (c.card) {
            for (int i = 0; i < 30; ++i) Step();  // the card's opening
            const engine::Vector2 at = ScreenPointOf(DIYSongCofirmWnd::Instance()->continueBtn->gameObject());
            testsupport::PointerPress(at);
            testsupport::PointerRelease(at);
            ASSERT_TRUE(StepUntilWithin(
                [&] { return DIYImport::LastOutcome() == 0 && DIYImport::LastFailure() != failureBefore; }, 120));
            EXPECT_NE(DIYImport::LastFailure().find(c.reason), std::string::npos) << DIYImport::LastFailure();
            ASSERT_TRUE(StepUntil([] { return !DIYSongCofirmWnd::Exist() || !DIYSongCofirmWnd::Instance()->WndObject(); }, 120));
        } else {
            EXPECT_EQ(DIYImport::LastOutcome(), outcomeBefore) << "no import ran";
        }
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0], c.toast);
        for (int i = 0; i < 30; ++i) Step();
        EXPECT_TRUE(waiting) << "the waiting level went away";
        EXPECT_TRUE(WaitingToStart()) << "the preparation window no longer waits";
        EXPECT_EQ(mStartCount, 0);
    }
    HintBoxWnd::SetPresenter(nullptr);
}
