/*
 * Exercises the sound clip loader against WAV files in a temporary Resources folder and against a
 * scripted resource manager whose bundle requests stay open until Answer is called. A preload
 * tries the effects folder at once, the songs folder a frame later and bundles last, so the tests
 * alternate between Frames and Answer to step through these stages. They read the loader's caches
 * directly: the clips by name, and the names and bundles of what came from bundles. The last group
 * loads the player's own song file, which is decoded by a worker and reported through a finish or
 * a fail callback.
 */
#include "resources/SoundAssetManager.h"

#include <filesystem>
#include <fstream>

#include "SoundTestSupport.h"
#include "core/Utils.h"
#include "engine/assets/Resources.h"

namespace fs = std::filesystem;

// The fixtures share the names of the classes they test, so the tests live in their own namespace.
namespace {

class SoundAssetManager : public soundtest::SoundTest {};

TEST_F(SoundAssetManager, PreloadLooksInEffectsThenSongsThenBundles) {
    WriteClip("Sounds/SoundFX/hit_normal");
    WriteClip("Sounds/Songs/1001_shipped");
    scripted.AddSongBundle("1002_bundled");
    std::vector<int> answers;
    // The callback gets an entry's position in this list, or -1 if nothing was found; 9999_nowhere
    // sits at 4 but answers -1, so the number alone does not tell which name failed.
    loader()->Preload({"hit_normal", "", "1001_shipped", "1002_bundled", "9999_nowhere"},
                      [&](int i) { answers.push_back(i); });
    // The effect and the empty entry answer at once; the shipped song on a later frame; the others after that.
    EXPECT_EQ(answers, (std::vector<int>{0, 1}));
    // No bundle is asked for until the songs folder has been tried, which takes a frame.
    EXPECT_TRUE(scripted.requests.empty());
    // This frame settles the shipped song and turns the two names still unresolved into bundle
    // requests.
    Frames(1);
    EXPECT_EQ(answers, (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(scripted.requests.size(), 2u);
    EXPECT_EQ(scripted.requests[0].group, "resources");
    EXPECT_EQ(scripted.requests[0].path, "sounds/1002_bundled");
    EXPECT_EQ(scripted.requests[0].tag, "1002_bundled");
    EXPECT_EQ(scripted.requests[1].path, "sounds/9999_nowhere");
    scripted.Answer();
    EXPECT_EQ(answers, (std::vector<int>{0, 1, 2, 3, -1}));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Warning,
                              "Load Sound error: Not Found bundle: <color=magenta>[sounds/9999_nowhere-9999_nowhere]</color>"));
    EXPECT_TRUE(mLog.Contains("Load Sound Success: bundle: <color=magenta>[sounds/1002_bundled-1002_bundled]</color>"));
    for (const char* name : {"hit_normal", "1001_shipped", "1002_bundled"}) {
        EXPECT_TRUE(loader()->mLoadedClips[name]) << name;
    }
    // A failed preload leaves no entry for the name, whereas a failed Load keeps an empty one.
    EXPECT_FALSE(loader()->HasAudioCache("9999_nowhere"));
    // Only names that came from bundles are listed here; the effect and the shipped song are held
    // by name alone.
    EXPECT_EQ(loader()->audioCache, (std::vector<std::string>{"1002_bundled"}));
    EXPECT_EQ(loader()->abCache.size(), 1u);

    // Cached clips answer at once.
    answers.clear();
    // Positions refer to the new list, so 1002_bundled is now 0.
    loader()->Preload({"1002_bundled", "1001_shipped"}, [&](int i) { answers.push_back(i); });
    EXPECT_EQ(answers, (std::vector<int>{0, 1}));
}

TEST_F(SoundAssetManager, PrefixedAndPlainEntriesShareOneName) {
    std::vector<int> answers;
    loader()->Preload({"sounds/abc", "abc"}, [&](int i) { answers.push_back(i); });
    Frames(1);
    // Both spellings reduce to the same path and tag, but loads under way are not merged: each
    // entry sends its own request.
    ASSERT_EQ(scripted.requests.size(), 2u);
    for (auto& r : scripted.requests) {
        EXPECT_EQ(r.path, "sounds/abc");
        EXPECT_EQ(r.tag, "abc");
    }
    // Added after the requests were made, which works because the scripted manager looks bundles
    // up when it answers.
    scripted.AddSongBundle("abc");
    scripted.Answer();
    EXPECT_EQ(answers, (std::vector<int>{0, 1}));
    EXPECT_TRUE(loader()->mLoadedClips["abc"]);
    // Both loads went through: the bundle is appended twice.
    EXPECT_EQ(loader()->audioCache, (std::vector<std::string>{"abc", "abc"}));
}

TEST_F(SoundAssetManager, BundleWithoutTheClipStillAnswersItsPosition) {
    // The bundle itself can be found but holds no clip, a different failure from a missing bundle.
    scripted.bundles["sounds/1003_empty"] = std::make_shared<soundtest::TestBundle>();
    std::vector<int> answers;
    loader()->Preload({"x", "1003_empty"}, [&](int i) { answers.push_back(i); });
    Frames(1);
    scripted.Answer();
    // x has no bundle and gives -1, while 1003_empty gives its position 1. A position therefore
    // says that the bundle arrived, not that a clip can be played.
    EXPECT_EQ(answers, (std::vector<int>{-1, 1}));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Warning,
                              "Load Sound error: Not Found in bundle: <color=magenta>[sounds/1003_empty-1003_empty]</color>"));
    // The bundle is recorded even without a clip, so it still counts among the held ones.
    EXPECT_EQ(loader()->audioCache, (std::vector<std::string>{"1003_empty"}));
    EXPECT_FALSE(loader()->Load("1003_empty"));
}

TEST_F(SoundAssetManager, WithoutAResourceManagerNoBundleIsFound) {
    ::SoundAssetManager::SetServices({});
    std::vector<int> answers;
    loader()->Preload({"1004_missing"}, [&](int i) { answers.push_back(i); });
    // With no services there is no request to wait for: the frame that ends the songs lookup also
    // gives the answer.
    Frames(1);
    EXPECT_EQ(answers, (std::vector<int>{-1}));
    EXPECT_TRUE(mLog.Contains("Not Found bundle"));
}

TEST_F(SoundAssetManager, LoadPrefersEffectsAndWarnsOnceForAMissingName) {
    WriteClip("Sounds/SoundFX/twice", 0.1);
    WriteClip("Sounds/Songs/twice", 0.2);
    WriteClip("Sounds/Songs/1005_song", 0.3);
    auto twice = loader()->Load("twice");
    ASSERT_TRUE(twice);
    // 0.1 s at 48000 samples per second is 4800; the copy in the songs folder would give 9600.
    EXPECT_EQ(twice->samples(), 4800);
    EXPECT_EQ(loader()->Load("1005_song")->samples(), 14400);
    EXPECT_FALSE(loader()->Load("gone"));
    EXPECT_FALSE(loader()->Load("gone"));
    // The first miss stores an empty entry, and the second call meets that entry and stays quiet.
    EXPECT_EQ(mLog.Count("Fail load sound prefab from assetbundle: <color=orange>[gone]</color>"), 1);
    EXPECT_TRUE(loader()->HasAudioCache("gone"));  // the empty entry stays
    // A preload of the name fills the empty entry.
    WriteClip("Sounds/SoundFX/gone");
    // The file was written after a lookup of the same name had already missed, so Resources is
    // refreshed before the next try.
    engine::Resources::Refresh();
    loader()->Preload({"gone"}, nullptr);
    EXPECT_TRUE(loader()->Load("gone"));
}

TEST_F(SoundAssetManager, ClearABKeepsThreeClipsPerDeviceTier) {
    // The limit is three times the tier. Tier 2 allows 6, so 4 songs all stay and 8 lose two; tier
    // 3 allows 9, so 10 lose one.
    struct Case {
        int tier;
        int songs;
        int kept;
    } cases[] = {{1, 4, 3}, {2, 4, 4}, {1, 3, 3}, {2, 8, 6}, {3, 10, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tier " << c.tier << ", " << c.songs << " songs");
        // Each case needs an empty loader, or songs of the previous case would count towards the
        // limit.
        Relaunch();
        scripted.tier = c.tier;
        std::vector<std::string> names;
        std::vector<std::shared_ptr<soundtest::TestBundle>> bundles;
        for (int i = 0; i < c.songs; ++i) {
            names.push_back(std::to_string(2000 + i) + "_song");
            bundles.push_back(scripted.AddSongBundle(names.back()));
        }
        loader()->Preload(names, nullptr);
        Frames(1);
        scripted.Answer();
        loader()->ClearAB();
        int dropped = c.songs - c.kept;
        EXPECT_EQ(loader()->audioCache.size(), static_cast<size_t>(c.kept));
        EXPECT_EQ(loader()->abCache.size(), static_cast<size_t>(c.kept));
        for (int i = 0; i < c.songs; ++i) {
            // Songs go oldest first: with 8 songs and 6 kept, indexes 0 and 1 are dropped and
            // 2002_song becomes the front.
            bool gone = i < dropped;
            EXPECT_EQ(loader()->HasAudioCache(names[i]), !gone) << names[i];
            EXPECT_EQ(bundles[i]->unloads, gone ? 1 : 0) << names[i];
            // Dropping a bundle releases the bundle but not the objects loaded from it.
            EXPECT_FALSE(bundles[i]->unloadedObjects);
        }
        if (c.kept < c.songs) {
            EXPECT_EQ(loader()->audioCache.front(), names[static_cast<size_t>(dropped)]);
        }
    }
}

TEST_F(SoundAssetManager, ClearABUsesTheDeviceTierByDefault) {
    auto services = scripted.Make();
    // Without this service the loader falls back on the level that Utils reports.
    services.phoneLevel = nullptr;
    ::SoundAssetManager::SetServices(services);
    std::vector<std::string> names;
    // Ten songs exceed three times any level up to 3, so the list has to be cut for the size check
    // to mean anything.
    for (int i = 0; i < 10; ++i) {
        names.push_back(std::to_string(5000 + i) + "_song");
        scripted.AddSongBundle(names.back());
    }
    loader()->Preload(names, nullptr);
    Frames(1);
    scripted.Answer();
    loader()->ClearAB();
    EXPECT_EQ(loader()->audioCache.size(), static_cast<size_t>(3 * Utils::GetPhoneLevel()));
}

TEST_F(SoundAssetManager, RemoveAudioClipReleasesItsBundle) {
    auto a = scripted.AddSongBundle("3001_a");
    auto b = scripted.AddSongBundle("3002_b");
    WriteClip("Sounds/SoundFX/tap");
    loader()->Preload({"3001_a", "3002_b", "tap"}, nullptr);
    Frames(1);
    scripted.Answer();
    loader()->RemoveAudioClip("3002_b");
    EXPECT_FALSE(loader()->HasAudioCache("3002_b"));
    EXPECT_EQ(b->unloads, 1);
    EXPECT_EQ(a->unloads, 0);
    EXPECT_EQ(loader()->audioCache, (std::vector<std::string>{"3001_a"}));
    // The name list and the bundle list run in parallel, so a removal must take the same position
    // out of both; here the first bundle has to remain beside its name.
    ASSERT_EQ(loader()->abCache.size(), 1u);
    EXPECT_EQ(loader()->abCache[0], a);
    loader()->RemoveAudioClip("tap");  // not from a bundle: only forgotten
    EXPECT_FALSE(loader()->HasAudioCache("tap"));
    EXPECT_EQ(loader()->audioCache.size(), 1u);
}

TEST_F(SoundAssetManager, UnloadAllKeepsMenuMusicLoaded) {
    WriteClip("Sounds/SoundFX/bgm_menu");
    WriteClip("Sounds/SoundFX/hit");
    auto bgm = loader()->Load("bgm_menu");
    auto hit = loader()->Load("hit");
    loader()->UnloadAll();
    EXPECT_FALSE(loader()->HasAudioCache("bgm_menu"));
    EXPECT_FALSE(loader()->HasAudioCache("hit"));
    // Getting the same pointer back shows that the menu music was never unloaded from Resources,
    // although the loader forgot it. The effect below comes back as a new object, so it was really
    // released.
    EXPECT_EQ(engine::Resources::Load<engine::AudioClip>("Sounds/SoundFX/bgm_menu"), bgm);
    EXPECT_NE(engine::Resources::Load<engine::AudioClip>("Sounds/SoundFX/hit"), hit);
}

TEST_F(SoundAssetManager, CheckFileExistAndPredownUseTheGroups) {
    // One file in each group: the existence check accepts either, while Predown looks only in the
    // resources group.
    scripted.existing = {{"game-111", "sounds/main_only"}, {"resources", "sounds/1006_here"}};
    EXPECT_TRUE(loader()->CheckFileExist("main_only"));
    // A name that already carries the sounds/ prefix is not prefixed again.
    EXPECT_TRUE(loader()->CheckFileExist("sounds/1006_here"));
    EXPECT_FALSE(loader()->CheckFileExist("absent"));
    EXPECT_TRUE(mLog.Contains("(ResmgrNative) File sounds/absent Exist False"));

    loader()->Predown("1006_here");
    EXPECT_TRUE(mLog.Contains("(ResmgrNative) File sounds/1006_here Exist True"));
    Frames(1);
    // The file is already there, so Predown has nothing to fetch.
    EXPECT_TRUE(scripted.requests.empty());
    loader()->Predown("main_only");  // not in the sound group: preloaded
    Frames(1);
    ASSERT_EQ(scripted.requests.size(), 1u);
    EXPECT_EQ(scripted.requests[0].path, "sounds/main_only");
    EXPECT_EQ(scripted.requests[0].tag, "main_only");
}

// Sets up a chart folder and a music folder for the own-song tests; a chart belongs to a song when
// the two file names match without their extensions.
class SoundAssetManagerDIY : public soundtest::SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        fs::create_directories(::SoundAssetManager::DIYNotePath());
        music = mData.path() + "/Music";
        fs::create_directories(music);
    }
    std::string Chart(const std::string& stem) {
        std::string p = ::SoundAssetManager::DIYNotePath() + "/" + stem + ".txt";
        std::ofstream(p) << "chart";
        return p;
    }
    std::string WriteSong(const std::string& file) {
        std::string p = music + "/" + file;
        EXPECT_TRUE(testsupport::WriteSoundFile(p, std::vector<float>(4800, 0.1f), 1, 48000,
                                                SF_FORMAT_WAV | SF_FORMAT_FLOAT));
        return p;
    }
    // Returns how many frames ran before the condition held, or -1 after 500. The condition is
    // tested before each frame, so 0 means the call had already answered and at least 1 means it
    // answered later.
    int RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 500; ++i) {
            if (done()) return i;
            // Lets the decoder finish before the next frame, so the 500 frames are not used up
            // while it is still working.
            engine::AudioDecoder::WaitForWorker(5.0);
            Frames(1);
        }
        return -1;
    }
    std::string music;
    int finished = 0, failed = 0;
};

TEST_F(SoundAssetManagerDIY, ReadsTheOwnSongOnceAndKeepsItForTheSamePath) {
    std::string path = WriteSong("My Song.wav");
    // The file name has a space where the address has %20, so this load succeeds only if the
    // address is decoded.
    std::string url = "file://" + music + "/My%20Song.wav";
    ::SoundAssetManager::Instance()->PreLoadDIY(url, [&] { ++finished; }, [&] { ++failed; });
    EXPECT_EQ(finished, 0);
    ASSERT_GE(RunUntil([&] { return finished + failed > 0; }), 1);
    EXPECT_EQ(finished, 1);
    auto* m = ::SoundAssetManager::Instance();
    ASSERT_TRUE(m->AudioDIY);
    EXPECT_EQ(m->AudioDIY->samples(), 4800);
    EXPECT_EQ(m->LoadDIY(), m->AudioDIY);
    // The path is kept as it was given, not in decoded form, because the next call is compared
    // with that text.
    EXPECT_EQ(m->currentDIYPath, url);
    // The same path again: answered at once, the file is not read (it is gone now).
    fs::remove(path);
    m->PreLoadDIY(url, [&] { ++finished; }, [&] { ++failed; });
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(failed, 0);
}

TEST_F(SoundAssetManagerDIY, AStoredOwnSongPathIsReadAsItIsNotDecodedAsAnAddress) {
    // "%41" would read as "A", and "#" would end the path, if the stored text were decoded as a URL.
    WriteSong("a%41#b.wav");
    WriteSong("aA.wav");
    const std::string stored = "file://" + music + "/a%41#b.wav";
    ::SoundAssetManager::Instance()->PreLoadDIY(stored, [&] { ++finished; }, [&] { ++failed; });
    ASSERT_GE(RunUntil([&] { return finished + failed > 0; }), 1);
    EXPECT_EQ(finished, 1);
    auto* m = ::SoundAssetManager::Instance();
    ASSERT_TRUE(m->AudioDIY);
    // Both files hold the same samples, so the clip's name is what tells which one was read.
    EXPECT_EQ(m->AudioDIY->name(), "a%41#b");
    EXPECT_EQ(m->currentDIYPath, stored);
}

TEST_F(SoundAssetManagerDIY, FailureShowsTheHintAndDropsTheChartOnlyWhenTheFileIsGone) {
    struct Case {
        const char* label;
        bool exists;      // the audio file is there (but unreadable)
        bool chartKept;
    } cases[] = {{"missing file", false, false}, {"unreadable file", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        finished = failed = 0;
        // The cases share one fixture, so counters and hints are reset by hand.
        scripted.hints.clear();
        std::string audio = music + "/broken_song.mp3";
        fs::remove(audio);
        if (c.exists) testsupport::WriteBytes(audio, std::vector<unsigned char>(2000, 0x33));
        std::string chart = Chart("broken_song");
        std::string other = Chart("other_song");
        auto* m = ::SoundAssetManager::Instance();
        // Starts with an earlier song in place, so the empty clip and path at the end show that
        // the failure cleared them.
        m->SetDIYAudio(engine::AudioClip::Create("old", 10, 1, 48000), "previous.mp3");
        m->PreLoadDIY(audio, [&] { ++finished; }, [&] { ++failed; });
        ASSERT_GE(RunUntil([&] { return finished + failed > 0; }), 1);
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(finished, 0);
        EXPECT_EQ(scripted.hints, (std::vector<std::string>{"unable_to_find_mp3_file"}));
        // The chart goes only when its audio file is missing; a file that is there but cannot be
        // decoded leaves it alone. The other chart must survive in both cases.
        EXPECT_EQ(fs::exists(chart), c.chartKept);
        EXPECT_TRUE(fs::exists(other));
        EXPECT_FALSE(m->AudioDIY);
        EXPECT_EQ(m->currentDIYPath, "");
    }
}

TEST_F(SoundAssetManagerDIY, AnEmptyPathFailsInsteadOfFinishingWithNoClip) {
    ::SoundAssetManager::Instance()->PreLoadDIY("", [&] { ++finished; }, [&] { ++failed; });
    // Unlike the other tests this accepts 0, since an empty path may fail within the call itself.
    ASSERT_GE(RunUntil([&] { return finished + failed > 0; }), 0);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(finished, 0);
}

}  // namespace
