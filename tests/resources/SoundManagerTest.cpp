/*
 * Checks the component that plays music and sound effects through two audio sources, advancing
 * time frame by frame. Sounds are registered under growing numeric indexes, and registering a new
 * one also drops songs that the clip loader has forgotten in the meantime. Previews run as a
 * routine that lowers the volume in steps of 0.05, switches the clip at the bottom and raises the
 * volume again. Starting, stopping and fading out music all interact with that routine, so many
 * tests interrupt it midway and then run enough frames for a leftover routine to show itself.
 */
#include "resources/SoundManager.h"

#include "SoundTestSupport.h"
#include "data/tables/SongData.h"
#include "engine/assets/Resources.h"

namespace {

// The fixture has the same name as the class under test, so :: marks the real one.
class SoundManager : public soundtest::SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        WriteClip("Sounds/SoundFX/hit_normal", 0.2, 0.1f);
        WriteClip("Sounds/SoundFX/button", 0.2, 0.2f);
        WriteClip("Sounds/Songs/1001_alpha", 20.0);
        WriteClip("Sounds/Songs/1002_beta", 20.0);
        WriteClip("Sounds/Songs/bgm_menu", 5.0);
        sm = ::SoundManager::Instance();
    }
    // Volume of the music source after each of `frames` frames.
    std::vector<float> Volumes(int frames) {
        // Samples after each frame, so the first value already includes one frame of fading.
        std::vector<float> v;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            v.push_back(sm->audioSource->volume());
        }
        return v;
    }
    ::SoundManager* sm = nullptr;
};

TEST_F(SoundManager, OwnsAMusicAndASeparateEffectsSource) {
    ASSERT_TRUE(sm->audioSource);
    ASSERT_TRUE(sm->soundAudioSource);
    EXPECT_NE(sm->audioSource, sm->soundAudioSource);
    EXPECT_EQ(sm->audioSource->gameObject(), sm->gameObject());
    EXPECT_EQ(sm->soundAudioSource->gameObject(), sm->gameObject());
    EXPECT_EQ(sm->gameObject()->sceneHandle(), -1);  // kept across scene loads
}

TEST_F(SoundManager, RuntimeIndexesStartAt65536AndAreNeverReused) {
    EXPECT_EQ(sm->GetSoundIndex(""), -1);
    // Numbering starts at 65536 and follows a counter: two registrations leave Index at 2, and the
    // next new sound gets 65538. Names that cannot be loaded use up no number.
    EXPECT_EQ(sm->GetSoundIndex("hit_normal"), 65536);
    EXPECT_EQ(sm->GetSoundIndex("1001_alpha"), 65537);
    EXPECT_EQ(sm->GetSoundIndex("hit_normal"), 65536);
    EXPECT_EQ(sm->GetSoundIndex("no_such_sound"), -1);
    EXPECT_EQ(sm->Index, 2);
    EXPECT_TRUE(sm->GetAudioClip(65537));
    EXPECT_FALSE(sm->GetAudioClip(-1));
    EXPECT_FALSE(sm->GetAudioClip(70000));

    // The loader forgets the song: the next registration releases it, and playing it again gives a new index.
    sm->PlayMusic("1001_alpha", 0.0f, false);
    auto alpha = sm->audioSource->clip();
    ASSERT_TRUE(alpha);
    // The manager is not told about this; it notices at the next registration, which is the button
    // below.
    SoundAssetManager::Instance()->RemoveAudioClip("1001_alpha");
    EXPECT_EQ(sm->GetSoundIndex("button"), 65538);
    EXPECT_FALSE(sm->mSoundIndexMap.contains("1001_alpha"));
    EXPECT_FALSE(sm->mRuntimeClips.contains(65537));
    EXPECT_FALSE(sm->audioSource->clip()) << "a released clip no longer plays";
    EXPECT_TRUE(sm->mRuntimeClips.contains(65536)) << "effects are never released";
    // A new number instead of the old 65537, so an index kept from before can never lead to a
    // different clip.
    EXPECT_EQ(sm->GetSoundIndex("1001_alpha"), 65539);
}

TEST_F(SoundManager, ReleasesOnlySongNamesTheLoaderNoLongerHolds) {
    struct Case {
        // bgm_menu lies in the songs folder too, so it is the name and not the folder that makes a
        // clip releasable.
        const char* name;
        bool song;
    } cases[] = {{"1001_alpha", true}, {"bgm_menu", false}, {"hit_normal", false}};
    for (const auto& c : cases) ASSERT_GT(sm->GetSoundIndex(c.name), 0) << c.name;
    for (const auto& c : cases) SoundAssetManager::Instance()->RemoveAudioClip(c.name);
    // Registering a sound not seen before is what sets off the release.
    sm->GetSoundIndex("button");
    for (const auto& c : cases) EXPECT_EQ(sm->mSoundIndexMap.contains(c.name), !c.song) << c.name;
}

TEST_F(SoundManager, PlaySoundPlaysOnTheEffectsSourceAndWarnsEachTimeForAMissingName) {
    sm->PlaySound("hit_normal", 0.05f, 0.6f);
    auto* fx = sm->soundAudioSource;
    ASSERT_TRUE(fx->clip());
    EXPECT_EQ(fx->clip()->name(), "hit_normal");
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_FLOAT_EQ(fx->volume(), 0.6f);
    EXPECT_NEAR(fx->time(), 0.05f, 1e-6f);
    Frames(3);
    // Three frames at 60 per second add 0.05 s to the starting 0.05.
    EXPECT_NEAR(fx->time(), 0.1f, 1e-6f);
    EXPECT_FALSE(sm->audioSource->isPlaying());

    sm->PlaySound("button", 0.0f, 1.0f);  // replaces the sound still playing
    EXPECT_EQ(fx->clip()->name(), "button");
    EXPECT_EQ(fx->time(), 0.0f);

    sm->PlaySound("nothing_here", 0.0f, 1.0f);
    sm->PlaySound("nothing_here", 0.0f, 1.0f);
    // A missing sound empties the source instead of leaving the previous clip in it.
    EXPECT_FALSE(fx->clip());
    EXPECT_EQ(mLog.Count("Fail to found sound: <color=orange>[nothing_here]</color>"), 2);
}

TEST_F(SoundManager, TheSoundSwitchSilencesEffectsButNeitherRingHitsNorMusic) {
    sm->SetSound(0);
    auto* fx = sm->soundAudioSource;
    sm->PlaySound("button", 0.0f, 1.0f);
    EXPECT_FALSE(fx->isPlaying());
    // With the switch off the call ends before it touches the source, so not even the clip is set.
    EXPECT_FALSE(fx->clip());
    sm->PlayHitSound("hit_normal", 0.0f, 1.0f);  // the hit-sound switch, which its callers ask, decides
    ASSERT_TRUE(fx->clip());
    EXPECT_EQ(fx->clip()->name(), "hit_normal");
    EXPECT_TRUE(fx->isPlaying());
    sm->PlayMusic("1001_alpha", 0.0f, true);
    EXPECT_TRUE(sm->GetIsPlaying());

    sm->SetSound(1);
    sm->PlaySound("button", 0.0f, 1.0f);
    EXPECT_EQ(fx->clip()->name(), "button");
}

TEST_F(SoundManager, PlayMusicStartsAtTheTimeAtFullVolume) {
    // Leaves a lowered volume and a preview state behind, both of which PlayMusic has to reset.
    sm->audioSource->SetVolume(0.3f);
    sm->curTryState = ::SoundManager::TryState::playing;
    sm->PlayMusic("1001_alpha", 2.5f, true);
    EXPECT_EQ(sm->curTryState, ::SoundManager::TryState::close);
    EXPECT_TRUE(sm->GetIsPlaying());
    EXPECT_TRUE(sm->audioSource->loop());
    EXPECT_FLOAT_EQ(sm->audioSource->volume(), 1.0f);
    Frames(60);
    // 60 frames are one second: 2.5 + 1 = 3.5. At pitch 1.5 the next 60 frames advance 1.5 s, to
    // 5.0.
    EXPECT_DOUBLE_EQ(sm->audioSource->timeAsDouble(), 3.5);
    sm->SetPitch(1.5f);
    Frames(60);
    EXPECT_DOUBLE_EQ(sm->audioSource->timeAsDouble(), 5.0);
    sm->StopMusic();
    EXPECT_FALSE(sm->GetIsPlaying());

    sm->PlayMusic("missing_song", 0.0f, false);
    EXPECT_FALSE(sm->audioSource->clip());
    EXPECT_FALSE(sm->GetIsPlaying());
    sm->StopMusic();  // no clip: nothing to stop
}

TEST_F(SoundManager, PlayMusicDIYPlaysTheOwnSongClip) {
    auto own = engine::AudioClip::Create("own", 48000 * 10, 2, 48000);
    SoundAssetManager::Instance()->SetDIYAudio(own, "/music/own.mp3");
    sm->audioSource->SetVolume(0.2f);
    sm->PlayMusicDIY(false, 1.0f);
    EXPECT_EQ(sm->audioDIY, own);
    EXPECT_EQ(sm->audioSource->clip(), own);
    EXPECT_TRUE(sm->GetIsPlaying());
    EXPECT_FLOAT_EQ(sm->audioSource->time(), 1.0f);
    EXPECT_FLOAT_EQ(sm->audioSource->volume(), 1.0f);
    // With the loader's own song gone, playing it again must not fall back on the clip played
    // before.
    SoundAssetManager::Instance()->SetDIYAudio(nullptr, "");
    sm->PlayMusicDIY(false, 0.0f);
    EXPECT_FALSE(sm->GetIsPlaying());
}

TEST_F(SoundManager, PreviewFadesOutSwitchesThenFadesIn) {
    for (float target : {1.0f, 0.7f}) {
        SCOPED_TRACE(target);
        sm->PlayMusic("1001_alpha", 0.0f, false);
        sm->TryMusicFile("1002_beta", true, target);
        EXPECT_EQ(sm->curTryState, ::SoundManager::TryState::prepare);
        // The first step already lowered the volume once.
        EXPECT_FLOAT_EQ(sm->audioSource->volume(), 0.95f);
        EXPECT_EQ(sm->audioSource->clip()->name(), "1001_alpha");
        int frames = 0;
        float last = sm->audioSource->volume();
        // The limit of 40 frames makes a stuck fade fail the test instead of looping for ever.
        while (sm->audioSource->clip()->name() == "1001_alpha" && frames < 40) {
            Frames(1);
            ++frames;
            if (sm->audioSource->clip()->name() == "1001_alpha") {
                EXPECT_NEAR(last - sm->audioSource->volume(), 0.05f, 1e-5f);
                EXPECT_EQ(sm->curTryState, ::SoundManager::TryState::prepare);
            }
            last = sm->audioSource->volume();
        }
        EXPECT_NEAR(frames, 19, 1);  // 20 steps from 1 to 0, one taken at the start
        EXPECT_EQ(sm->curTryState, ::SoundManager::TryState::playing);
        EXPECT_TRUE(sm->GetIsPlaying());
        EXPECT_TRUE(sm->audioSource->loop());
        EXPECT_FLOAT_EQ(sm->audioSource->volume(), 0.05f) << "the first raise comes with the switch";
        auto rise = Volumes(30);
        int steps = 0;
        for (size_t i = 0; i < rise.size() && rise[i] < target; ++i) ++steps;
        // For 0.7 this is 14 steps less the one taken at the switch, so 13; for 1.0 it is 19.
        // Adding 0.5 rounds the quotient, which may fall just under a whole number in float
        // arithmetic.
        EXPECT_NEAR(steps, static_cast<int>(target / 0.05f + 0.5f) - 1, 1);
        EXPECT_FLOAT_EQ(rise.back(), target);
        EXPECT_FALSE(sm->fadePlaySong);
        EXPECT_EQ(sm->audioSource->clip()->name(), "1002_beta");
    }
}

TEST_F(SoundManager, PreviewOfAMissingSongStillReachesPlaying) {
    sm->TryMusicFile("9999_unknown", true, 1.0f);
    EXPECT_FLOAT_EQ(sm->audioSource->volume(), 0.95f);
    // 20 steps down and 20 up fit into 45 frames, so the whole preview has run even though there
    // is no clip to switch to.
    Volumes(45);
    EXPECT_EQ(sm->curTryState, ::SoundManager::TryState::playing);
    EXPECT_FALSE(sm->audioSource->clip());
    EXPECT_FLOAT_EQ(sm->audioSource->volume(), 1.0f);
}

TEST_F(SoundManager, SongPreviewUsesTheChosenSongsFileUntilMusicOrStopClearsIt) {
    SongData song;
    song.SongId = 1002;
    song.File = "1002_beta";
    // This overload plays the song chosen earlier; with none chosen it returns without starting a
    // routine.
    sm->TryMusic(true, 1.0f);  // nothing chosen: nothing happens
    EXPECT_EQ(sm->curTryState, ::SoundManager::TryState::close);
    EXPECT_FALSE(sm->fadePlaySong);

    sm->TryMusic(&song, true, 1.0f);
    // The manager keeps the address it was given, so the song data must live as long as it is the
    // chosen one.
    EXPECT_EQ(sm->trySongData, &song);
    EXPECT_EQ(sm->curTryState, ::SoundManager::TryState::prepare);
    Volumes(45);
    ASSERT_TRUE(sm->audioSource->clip());
    EXPECT_EQ(sm->audioSource->clip()->name(), "1002_beta");

    sm->StopTryMusic();
    EXPECT_EQ(sm->trySongData, nullptr);
    sm->SetTrySongData(&song);
    sm->PlayMusic("1001_alpha", 0.0f, false);
    EXPECT_EQ(sm->trySongData, nullptr) << "level music ends the choice of a preview";
}

TEST_F(SoundManager, StopTryMusicMidFadeLeavesTheVolumeWhereItWas) {
    sm->PlayMusic("1001_alpha", 0.0f, true);
    sm->TryMusicFile("1002_beta", true, 1.0f);
    Volumes(5);
    float reduced = sm->audioSource->volume();
    // 0.95 after the call, less five steps of 0.05.
    EXPECT_NEAR(reduced, 0.7f, 1e-5f);
    sm->StopTryMusic();
    EXPECT_EQ(sm->curTryState, ::SoundManager::TryState::close);
    EXPECT_FALSE(sm->GetIsPlaying());
    EXPECT_FALSE(sm->fadePlaySong);
    auto after = Volumes(10);
    // The volume neither falls further nor returns to full, so the routine has really ended; the
    // next PlayMusic restores it.
    for (float v : after) EXPECT_FLOAT_EQ(v, reduced);
    EXPECT_EQ(sm->audioSource->clip()->name(), "1001_alpha");
    sm->PlayMusic("1001_alpha", 0.0f, false);
    EXPECT_FLOAT_EQ(sm->audioSource->volume(), 1.0f);
}

TEST_F(SoundManager, ANewPreviewRestartsFromTheCurrentVolume) {
    sm->PlayMusic("1001_alpha", 0.0f, true);
    sm->TryMusicFile("1002_beta", true, 1.0f);
    Volumes(4);
    float v = sm->audioSource->volume();
    sm->TryMusicFile("bgm_menu", true, 1.0f);
    // Four frames bring the volume to 0.75, and the second preview steps on to 0.70 rather than
    // jumping back to full first.
    EXPECT_NEAR(sm->audioSource->volume(), v - 0.05f, 1e-5f);
    Volumes(40);
    // If the first preview were still running, it would bring in its own song as well.
    EXPECT_EQ(sm->audioSource->clip()->name(), "bgm_menu");
    EXPECT_FLOAT_EQ(sm->audioSource->volume(), 1.0f);
}

TEST_F(SoundManager, FadeOutStopsTheMusicAndAPreviewCancelsIt) {
    sm->PlayMusic("1001_alpha", 0.0f, true);
    sm->StopMusicFadeOut();
    EXPECT_TRUE(sm->fadeOutHandle);
    EXPECT_FLOAT_EQ(sm->audioSource->volume(), 0.95f);
    // 19 steps remain after the first, so 25 frames are enough to reach silence and the stop that
    // follows.
    Volumes(25);
    EXPECT_FLOAT_EQ(sm->audioSource->volume(), 0.0f);
    EXPECT_FALSE(sm->GetIsPlaying());
    EXPECT_FALSE(sm->fadeOutHandle);

    sm->PlayMusic("1001_alpha", 0.0f, true);
    sm->StopMusicFadeOut();
    Volumes(3);
    sm->TryMusicFile("1002_beta", true, 1.0f);
    EXPECT_FALSE(sm->fadeOutHandle);
    // Long enough for the old fade-out to have reached its stop, had it survived, and for the
    // preview to reach full volume.
    Volumes(60);
    EXPECT_TRUE(sm->GetIsPlaying()) << "the cancelled fade-out did not stop the preview";
    EXPECT_FLOAT_EQ(sm->audioSource->volume(), 1.0f);

    sm->StopMusic();
    sm->audioSource->SetClip(nullptr);
    sm->StopMusicFadeOut();  // no clip: ends at once
    EXPECT_FALSE(sm->IsRoutineRunning(sm->fadeOutHandle));
}

TEST_F(SoundManager, CleaningKeepsTheTwoNewestLevelSongs) {
    std::vector<std::shared_ptr<soundtest::TestBundle>> bundles;
    const std::vector<std::string> songs = {"4001_a", "4002_b", "4003_c", "4004_d"};
    for (auto& s : songs) bundles.push_back(scripted.AddSongBundle(s));
    // Plays through the start of a level in order: clean up, preload, list the song, play it.
    // Cleaning comes first, so the list can hold three songs while a level runs.
    auto level = [&](const std::string& song) {
        sm->CleanExcessAudioClips();
        bool loaded = false;
        SoundAssetManager::Instance()->Preload({song}, [&](int i) { loaded = i >= 0; });
        Frames(1);
        // Runs the preload callback while loaded is still in scope, as the callback refers to it.
        scripted.Answer();
        // A failed assertion returns from the lambda only, not from the test.
        ASSERT_TRUE(loaded) << song;
        sm->AddGameAudioClips(song);
        sm->PlayMusic(song, 0.0f, false);
    };
    // Each cleaning here meets at most two listed songs, so none is dropped yet.
    for (int i = 0; i < 3; ++i) level(songs[static_cast<size_t>(i)]);
    sm->AddGameAudioClips("4002_b");  // already listed: keeps its place
    EXPECT_EQ(sm->mPlaySoundList, (std::vector<std::string>{"4001_a", "4002_b", "4003_c"}));
    // Three are listed now, so the oldest goes, and with it its index, its runtime clip, the
    // loader's entry and the bundle.
    sm->CleanExcessAudioClips();  // before D's preload
    EXPECT_EQ(sm->mPlaySoundList, (std::vector<std::string>{"4002_b", "4003_c"}));
    EXPECT_FALSE(sm->mSoundIndexMap.contains("4001_a"));
    for (auto& [index, info] : sm->mRuntimeClips) EXPECT_NE(info.Name, "4001_a");
    EXPECT_TRUE(sm->mSoundIndexMap.contains("4002_b"));
    EXPECT_TRUE(sm->mSoundIndexMap.contains("4003_c"));
    EXPECT_FALSE(SoundAssetManager::Instance()->HasAudioCache("4001_a"));
    EXPECT_EQ(bundles[0]->unloads, 1);
    EXPECT_EQ(bundles[1]->unloads, 0);
    level(songs[3]);
    // The cleaning inside level found just two songs and dropped nothing; adding the fourth song
    // makes three again.
    EXPECT_EQ(sm->mPlaySoundList.size(), 3u);
    EXPECT_TRUE(sm->GetIsPlaying());
}

TEST_F(SoundManager, SpectrumOnlyForPowerOfTwoSizesWhileMusicPlays) {
    EXPECT_TRUE(sm->GetSpectrumData(64).empty()) << "nothing plays";
    sm->PlayMusic("1001_alpha", 0.0f, false);
    Frames(5);
    EXPECT_TRUE(sm->GetSpectrumData(100).empty());
    EXPECT_TRUE(sm->GetSpectrumData(0).empty());
    auto s = sm->GetSpectrumData(64);
    ASSERT_EQ(s.size(), 64u);
    // A constant signal has its energy at frequency zero, so the first bin shows the clip's level.
    EXPECT_NEAR(s[0], 0.25f, 1e-3f);  // the clip is a constant 0.25
}

TEST_F(SoundManager, SecondManagerRemovesItself) {
    auto* another = engine::GameObject::Create("another");
    another->AddComponent<::SoundManager>();  // removes itself during Awake: the pointer is not kept
    // The first manager stays the shared instance; the newcomer must not replace it.
    EXPECT_EQ(::SoundManager::Instance(), sm);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "already exist"));
    EXPECT_FALSE(another->GetComponent<::SoundManager>());
    EXPECT_FALSE(another->GetComponent<engine::AudioSource>()) << "a duplicate adds no audio sources";
}

TEST_F(SoundManager, FadeOutDuringAPreviewEndsThePreview) {
    // Mid fade-in, and mid fade-out of the old music (the preview would start after the fade-out stopped it).
    for (int framesIn : {25, 5}) {
        SCOPED_TRACE(framesIn);
        sm->PlayMusic("1001_alpha", 0.0f, true);
        sm->TryMusicFile("1002_beta", true, 1.0f);
        Volumes(framesIn);
        sm->StopMusicFadeOut();
        EXPECT_FALSE(sm->fadePlaySong);
        // 30 frames outlast a full fade-out, so a preview that was still alive would have raised
        // the volume or restarted the music by the end.
        auto after = Volumes(30);
        EXPECT_FLOAT_EQ(after.back(), 0.0f);
        EXPECT_FALSE(sm->GetIsPlaying());
        EXPECT_FALSE(sm->fadeOutHandle);
        EXPECT_FALSE(sm->IsRoutineRunning(sm->fadePlaySong));
    }
}

}  // namespace
