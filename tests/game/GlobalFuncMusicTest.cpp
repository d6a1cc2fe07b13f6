// The facade's song previews and menu music over the real clip loader: shipped song clips that load in a
// later frame, a scripted asset group that holds none of them, and the player's own files decoded on the
// worker. Headless on a fixed 1/60 s step with the headless audio device.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"
#include "engine/core/Messages.h"
#include "game/GlobalFunc.h"
#include "resources/SoundManager.h"
#include "resources/SoundTestSupport.h"

namespace {

namespace e = engine;

// Gives each test three playable songs, a fourth whose clip is nowhere, and a list of the preview
// messages sent. Tests start a preview, call Settle to let loading and fading finish, then compare
// Playing() and sent.
class GlobalFuncMusicTest : public soundtest::SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        WriteClip("Sounds/Songs/1001_alpha", 3.0);
        WriteClip("Sounds/Songs/1002_beta", 3.0);
        WriteClip("Sounds/Songs/1003_gamma", 3.0);
        // Nothing played yet: the song of sort id 1 (1002) is the last played one.
        Write("Tables/SongData_Orvel2.txt", "SongId\tSortId\tName\tFile\nSongId\tSortId\tName\tFile\n"
                                            "1001\t3\talpha\t1001_alpha\n1002\t1\tbeta\t1002_beta\n"
                                            "1003\t2\tgamma\t1003_gamma\n1004\t4\tlost\t1004_lost\n");
        GlobalFunc::backMusicID = -1;
        sound = SoundManager::Instance();
        for (const char* name : {"StartTryMusic", "StartTryMusicDIY"}) {
            std::string n = name;
            // The listener captures this, so TearDown must remove it before the fixture is gone.
            // The any_cast by value throws unless the payload is an int, so both messages have to
            // carry one.
            tokens.emplace_back(n, e::Messenger::AddListener(n, [this, n](const std::any& data) {
                                    sent.push_back(n + ":" + std::to_string(std::any_cast<int>(data)));
                                }));
        }
    }
    void TearDown() override {
        for (auto& [name, token] : tokens) e::Messenger::RemoveListener(name, token);
        GlobalFunc::backMusicID = -1;
        SoundTest::TearDown();
    }
    static SongData* Row(int id) { return SongDataManager::Instance()->GetItem(id); }
    // Runs frames until loads, the group's answers and a whole fade have had their time.
    void Settle(int frames = 60) {
        // The default 60 frames make one second. The scripted group answers after each frame, so
        // requests made in that frame are served between frames.
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            scripted.Answer();
        }
    }
    // The clip name the music source plays, or "" while it plays nothing.
    std::string Playing() const {
        e::AudioSource* music = sound->audioSource;
        return music->isPlaying() && music->clip() ? music->clip()->name() : std::string();
    }
    // Asks for no loop, start 5 and end 9, which a 3 s clip could not honour; a preview that loops
    // from its start shows these arguments are not used.
    void Preview(SongData* song, float volume = 1) { GlobalFunc::TryMusicStart(song, false, 5, 9, nullptr, volume); }
    using Sent = std::vector<std::string>;

    SoundManager* sound = nullptr;
    std::vector<std::pair<std::string, int>> tokens;
    Sent sent;
};

TEST_F(GlobalFuncMusicTest, ACompletedPreviewLoopsFromTheStartFadesInAndTellsTheCells) {
    SongData* alpha = Row(1001);
    ASSERT_TRUE(alpha);
    alpha->downLoadProgress = 0.4f;
    Preview(alpha, 0.6f);
    EXPECT_EQ(sound->trySongData, alpha);
    EXPECT_TRUE(sent.empty()) << "nothing before the clip has loaded";
    Settle();
    EXPECT_EQ(Playing(), "1001_alpha");
    EXPECT_EQ(sent, (Sent{"StartTryMusic:1001", "StartTryMusicDIY:-1"}));
    EXPECT_FLOAT_EQ(alpha->downLoadProgress, -1.0f);
    EXPECT_TRUE(sound->audioSource->loop()) << "loop, start and end are not used";
    EXPECT_LT(sound->audioSource->time(), 1.5f);
    EXPECT_FLOAT_EQ(sound->audioSource->volume(), 0.6f);

    GlobalFunc::TryMusicEnd();
    // No frame has run since the stop, so the source has to fall silent at once, without a fade.
    EXPECT_EQ(Playing(), "");
    EXPECT_EQ(sound->trySongData, nullptr);
    EXPECT_EQ(sent.back(), "StartTryMusic:-1");
}

// Loads end in later frames, when another song may already be wanted; the winner is the last
// request, not the last load to finish. Only the winner sends messages: tapping 1001, 1003, 1001
// must give one StartTryMusic:1001, not two. Stopping counts as the latest request too and leaves
// just its own -1.
TEST_F(GlobalFuncMusicTest, OnlyTheLatestPreviewPlays) {
    struct Case {
        const char* name;
        std::function<void()> taps;
        std::string plays;
        Sent sent;
    };
    const Case cases[] = {
        {"a second song before the first has loaded",
         [this] {
             Preview(Row(1001));
             Preview(Row(1003));
         },
         "1003_gamma", {"StartTryMusic:1003", "StartTryMusicDIY:-1"}},
        {"back to the first song before either has loaded",
         [this] {
             Preview(Row(1001));
             Preview(Row(1003));
             Preview(Row(1001));
         },
         "1001_alpha", {"StartTryMusic:1001", "StartTryMusicDIY:-1"}},
        {"a stop before the load completes",
         [this] {
             Preview(Row(1001));
             GlobalFunc::TryMusicEnd();
         },
         "", {"StartTryMusic:-1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundAssetManager::Instance()->UnloadAll();  // every song loads afresh, in a later frame
        // Ends the previous case's song and lets it settle before sent is cleared, so the -1 of
        // this stop is not counted against the case.
        sound->StopTryMusic();
        Settle(30);
        sent.clear();
        c.taps();
        Settle();
        EXPECT_EQ(Playing(), c.plays);
        EXPECT_EQ(sent, c.sent);
    }
}

TEST_F(GlobalFuncMusicTest, AClipFoundNowherePlaysAndSendsNothing) {
    // A song is left playing first, so the failed load has something it could wrongly stop.
    Preview(Row(1003));
    Settle();
    sent.clear();
    SongData* lost = Row(1004);
    lost->downLoadProgress = 0.5f;
    Preview(lost);
    Settle();
    EXPECT_TRUE(sent.empty());
    EXPECT_FLOAT_EQ(lost->downLoadProgress, 0.5f) << "a failure report is not a completed load";
    EXPECT_EQ(Playing(), "1003_gamma") << "the music source is left alone";
}

// The remembered id counts only with useCache set: with 1003 remembered, true plays 1003 and false
// plays 1002, the last played song by its sort id 1. With useCache set, -1 and 0 both fall back to
// 1002, while an unknown id such as 9999 does not fall back and stays silent.
TEST_F(GlobalFuncMusicTest, TheMenuMusicIsTheLastSongOrTheRememberedOne) {
    struct Case {
        bool useCache;
        int backMusicID;
        std::string plays;
    };
    const Case cases[] = {{false, -1, "1002_beta"}, {true, -1, "1002_beta"}, {true, 0, "1002_beta"},
                          {true, 1003, "1003_gamma"}, {false, 1003, "1002_beta"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.useCache << " " << c.backMusicID);
        GlobalFunc::SetBackMusicID(c.backMusicID);
        GlobalFunc::PlayBackMusic(c.useCache);
        Settle();
        EXPECT_EQ(Playing(), c.plays);
        ASSERT_TRUE(sound->trySongData);
        EXPECT_EQ(sound->trySongData->File, c.plays);
        EXPECT_FLOAT_EQ(sound->audioSource->volume(), 1.0f);
    }
    GlobalFunc::TryMusicEnd();
    GlobalFunc::SetBackMusicID(9999);  // no such row
    GlobalFunc::PlayBackMusic(true);
    Settle();
    EXPECT_EQ(Playing(), "");
}

TEST_F(GlobalFuncMusicTest, StoppingTheMenuMusicRemembersItsSongForTheResume) {
    GlobalFunc::StopBackMusic();
    EXPECT_EQ(GlobalFunc::backMusicID, -1) << "nothing was previewed";

    Preview(Row(1003));
    Settle();
    GlobalFunc::StopBackMusic();
    GlobalFunc::StopBackMusic();  // each audio-latency panel stops it when it is made
    // The second stop finds no preview and must not overwrite the remembered 1003 with -1.
    EXPECT_EQ(GlobalFunc::backMusicID, 1003);
    EXPECT_EQ(Playing(), "");
    GlobalFunc::PlayBackMusic(true);
    Settle();
    EXPECT_EQ(Playing(), "1003_gamma");

    // Stopped while its clip is still loading, or while the old song still fades out: it never starts.
    for (bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "fading" : "loading");
        GlobalFunc::PlayBackMusic(true);
        Settle();
        ASSERT_EQ(Playing(), "1003_gamma");
        SoundAssetManager::Instance()->UnloadAll();
        sent.clear();
        GlobalFunc::PlayBackMusic(false);
        // The StartTryMusic message marks the end of the load, so this loop stops during the fade
        // of the old song; the first pass skips it and stops the music while still loading. Thirty
        // frames are the limit.
        for (int i = 0; loaded && sent.empty() && i < 30; ++i) Frames(1);
        EXPECT_EQ(!sent.empty(), loaded);
        GlobalFunc::StopBackMusic();
        Settle();
        EXPECT_EQ(Playing(), "");
        // The song asked for is remembered, not the 1003 that was still to be heard; 1003 is then
        // set again for the next pass.
        EXPECT_EQ(GlobalFunc::backMusicID, 1002);
        GlobalFunc::SetBackMusicID(1003);
    }
}

TEST_F(GlobalFuncMusicTest, AnOwnFilePlaysLoopedFromTheStartAndWinsLikeAnyPreview) {
    const std::string own = WriteClip("../own/My Song", 2.0);
    int failures = 0;
    Preview(Row(1001));  // still loading when the own file is tapped
    GlobalFunc::TryMusicDIY(own, [&failures] { ++failures; });
    ASSERT_TRUE(FramesUntil([this] { return Playing() == "My Song"; }));
    // Gives the older load of 1001 time to finish, so that it would show if it could still take
    // over.
    Settle();
    EXPECT_EQ(Playing(), "My Song");
    EXPECT_TRUE(sound->audioSource->loop());
    EXPECT_LT(sound->audioSource->time(), 1.5f);
    EXPECT_TRUE(sent.empty()) << "the older preview never played";
    EXPECT_EQ(failures, 0);

    // A catalogue preview tapped while the own file is read wins over it.
    SoundAssetManager::Instance()->SetDIYAudio(nullptr, "");
    GlobalFunc::TryMusicDIY(own, [&failures] { ++failures; });
    Preview(Row(1003));
    // Lets the decode finish first, so its result arrives during Settle and would replace 1003 if
    // it were not dropped.
    e::AudioDecoder::WaitForWorker(10);
    Settle();
    EXPECT_EQ(Playing(), "1003_gamma");
    EXPECT_EQ(failures, 0);
}

TEST_F(GlobalFuncMusicTest, AnOwnFileThatDoesNotLoadRunsTheFailureAction) {
    for (const std::string& path : {ResourcePath("../own/gone.mp3"), std::string("http://example.com/song.mp3")}) {
        SCOPED_TRACE(path);
        int failures = 0;
        GlobalFunc::TryMusicDIY(path, [&failures] { ++failures; });
        ASSERT_TRUE(FramesUntil([&failures] { return failures > 0; }));
        // A few more frames would expose a second run of the failure action.
        Settle(5);
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(Playing(), "");
    }
}

}  // namespace
