/*
 * Checks audio clips as the game meets them: loaded from the resources folder by path, read
 * through GetData, and played by a source built from a prefab. Sound files are written into the
 * test's own folder first and then loaded through Resources, either at once or with a callback on
 * a later frame. The last test runs the whole path from prefab text to a playing position.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "support/AudioFixtures.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

// Clips loaded as resources: "Sounds/SoundFX/hit" finds hit.wav (or .ogg, .mp3, .flac) under Resources/.
class AudioClip : public testsupport::AssetsFolderTest {};

TEST_F(AudioClip, LoadsAsAResourceByPathWithoutExtension) {
    auto tone = testsupport::MakeTone(4410, 2, 44100);
    ASSERT_TRUE(testsupport::WriteSoundFile(ResourcePath("Sounds/SoundFX/Hit_Normal.wav"), tone, 2, 44100,
                                            SF_FORMAT_WAV | SF_FORMAT_FLOAT));
    ASSERT_TRUE(testsupport::WriteSoundFile(ResourcePath("Sounds/Songs/1001_demo.ogg"), tone, 2, 44100,
                                            SF_FORMAT_OGG | SF_FORMAT_VORBIS));
    // The lookup ignores case, but the clip takes its name from the file's own spelling. The float
    // WAV stores the samples unrounded, so they can be compared for equality below.
    auto hit = engine::Resources::Load<engine::AudioClip>("Sounds/SoundFX/hit_normal");
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name(), "Hit_Normal");
    EXPECT_EQ(hit->data(), tone);
    EXPECT_EQ(engine::Resources::Load<engine::AudioClip>("Sounds/SoundFX/Hit_Normal"), hit);  // cached
    // The folder is part of the key: the song exists, but under Songs.
    EXPECT_FALSE(engine::Resources::Load<engine::AudioClip>("Sounds/SoundFX/1001_demo"));
    EXPECT_TRUE(engine::Resources::Exists<engine::AudioClip>("Sounds/Songs/1001_demo"));

    engine::AudioClipPtr song;
    engine::Resources::LoadAsync<engine::AudioClip>("Sounds/Songs/1001_demo",
                                                    [&](engine::AudioClipPtr c) { song = c; });
    // The callback does not run inside LoadAsync, even though the clip may already be loadable; it
    // comes with the next frame.
    EXPECT_FALSE(song);
    Frames(1);
    ASSERT_TRUE(song);
    EXPECT_EQ(song->samples(), 4410);
    EXPECT_EQ(song->name(), "1001_demo");
}

TEST_F(AudioClip, UnreadableAudioResourceLogsAndAnswersEmpty) {
    testsupport::WriteBytes(ResourcePath("Sounds/SoundFX/broken.mp3"), std::vector<unsigned char>(512, 0x11));
    EXPECT_FALSE(engine::Resources::Load<engine::AudioClip>("Sounds/SoundFX/broken"));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "broken.mp3"));
}

TEST_F(AudioClip, GetDataReadsFromAnOffsetAndPadsWithZeros) {
    auto clip = engine::AudioClip::FromSamples("c", {1, 2, 3, 4, 5, 6}, 2, 8000);
    EXPECT_EQ(clip->samples(), 3);
    float out[4] = {9, 9, 9, 9};
    // The offset counts frames, not values. Six values in two channels are three frames, so offset
    // 2 skips four values, leaves 5 and 6, and the rest of the buffer is zeroed.
    ASSERT_TRUE(clip->GetData(out, 4, 2));
    EXPECT_EQ(out[0], 5);
    EXPECT_EQ(out[1], 6);
    EXPECT_EQ(out[2], 0);
    EXPECT_FALSE(clip->GetData(out, 4, -1));
}

TEST_F(AudioClip, TemplateAudioSourceLoadsItsClipAndPlaysOnAwake) {
    auto tone = testsupport::MakeTone(48000, 1, 48000);
    ASSERT_TRUE(testsupport::WriteSoundFile(ResourcePath("Sounds/Songs/loop_song.wav"), tone, 1, 48000,
                                            SF_FORMAT_WAV | SF_FORMAT_FLOAT));
    std::ofstream(ResourcePath("Templates/Speaker.prefab"))
        << R"({"name": "Speaker", "components": [
               {"component": "AudioSource", "clip": "Sounds/Songs/loop_song", "loop": true, "volume": 0.5,
                "pitch": 2.0},
               {"component": "AudioSource", "clip": "Sounds/Songs/loop_song", "playOnAwake": false},
               {"component": "AudioListener"}]})";
    engine::Resources::Refresh();
    // The headless output is chosen before Instantiate, because the first source starts playing as
    // soon as it is created.
    engine::AudioSettings::UseHeadless(48000);
    auto t = engine::Resources::Load<engine::GameObjectTemplate>("Templates/Speaker");
    ASSERT_TRUE(t);
    engine::GameObject* go = t->Instantiate();
    ASSERT_TRUE(go);
    auto sources = go->GetComponents<engine::AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    ASSERT_TRUE(sources[0]->clip());
    EXPECT_EQ(sources[0]->clip()->name(), "loop_song");
    EXPECT_TRUE(sources[0]->isPlaying());
    EXPECT_TRUE(sources[0]->loop());
    EXPECT_FLOAT_EQ(sources[0]->volume(), 0.5f);
    EXPECT_FALSE(sources[1]->isPlaying());
    // Both sources name the same resource and so share one clip object.
    EXPECT_EQ(sources[1]->clip(), sources[0]->clip());
    EXPECT_TRUE(go->GetComponent<engine::AudioListener>());
    Frames(45);  // 1.5 s at pitch 2 on a looping one-second clip
    // The 1.5 s are clip time: the loop wraps them at one second, which leaves 0.5.
    EXPECT_DOUBLE_EQ(sources[0]->timeAsDouble(), 0.5);
}
