/*
 * Exercises the resource system from file to cached object: a path is normalised, looked up in an
 * index of the asset folders, matched to a file by the asked type, decoded by that type's loader
 * and kept in a cache. The tests write files into a temporary assets folder, load them, and
 * compare values, object identity and log lines. Asynchronous loads are answered while frames are
 * stepped, so those tests must advance the loop before they look at the result. The index is built
 * on first use, which makes the order of writing, loading and refreshing part of what is tested.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/assets/JsonAsset.h"
#include "engine/core/Loop.h"
#include "engine/assets/Resources.h"
#include "engine/core/Routine.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Time.h"
#include "engine/assets/Texture2D.h"
#include "support/TestSupport.h"

namespace e = engine;
namespace fs = std::filesystem;
using engine::Application;
using engine::GameObject;
using engine::LogLevel;
using engine::TextAsset;

namespace {

// Setting type filled from a JSON object. The initialisers act as the defaults, since Read leaves
// a field alone when its key is absent.
struct Settings : e::ScriptableAsset {
    int comboCount = 5;
    float innerRadious = 0.6f;
    bool isUseSave = false;
    std::vector<std::string> InitSongs;
    e::Color tint = e::Color::white();
    void Read(e::JsonReader& r) override {
        // The key strings are the names looked up in the file, so renaming a member does not
        // change the format but changing a string does.
        r.Field("comboCount", comboCount)
            .Field("innerRadious", innerRadious)
            .Field("isUseSave", isUseSave)
            .Field("InitSongs", InitSongs)
            .Field("tint", tint);
    }
};

// Plain type with no engine base class, used both as a type without a loader and as one that a
// module registers itself.
struct Note {
    std::string body;
};

}  // namespace

// Each case gets its own assets folder with a Resources/ sub-folder.
class Resources : public testsupport::AssetsFolderTest {
protected:
    // Writes without a Refresh: these tests say when the index is built.
    void Write(const std::string& rel, const std::string& content) { testsupport::WriteText(ResourcePath(rel), content); }
    // The iterator pair keeps the zero bytes that PNG data contains; building the string from a
    // char pointer would stop at the first one.
    void WriteBytes(const std::string& rel, const std::vector<uint8_t>& bytes) {
        Write(rel, std::string(bytes.begin(), bytes.end()));
    }
};

// Comparing the shared pointers checks identity, so the other spellings must reach the same cache
// entry and not decode a second copy.
TEST_F(Resources, LoadsByPathWithoutExtensionIgnoringCaseAndCaches) {
    Write("Tables/SongData.txt", "id\tname\n");
    auto a = e::Resources::Load<TextAsset>("Tables/SongData");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->text(), "id\tname\n");
    EXPECT_EQ(a->name(), "SongData");
    EXPECT_EQ(e::Resources::Load<TextAsset>("tables/songdata"), a);
    EXPECT_EQ(e::Resources::Load<TextAsset>("TABLES/SongData"), a);
    EXPECT_FALSE(e::Resources::Load<TextAsset>("Tables/SongData.txt"));  // no extension in paths
    EXPECT_FALSE(e::Resources::Load<TextAsset>("Tables/Missing"));
    EXPECT_TRUE(mLog.lines().empty());  // a missing asset is not an error
}

// The two files are distinct only on a case-sensitive file system. TABLES/DATA matches neither
// spelling exactly, and "Tables/Data.txt" sorts first because 'T' (84) comes before 't' (116).
TEST_F(Resources, ExactSpellingWinsWhenNamesDifferOnlyInCase) {
    Write("Tables/Data.txt", "upper");
    Write("tables/data.txt", "lower");
    EXPECT_EQ(e::Resources::Load<TextAsset>("tables/data")->text(), "lower");
    EXPECT_EQ(e::Resources::Load<TextAsset>("Tables/Data")->text(), "upper");
    EXPECT_EQ(e::Resources::Load<TextAsset>("TABLES/DATA")->text(), "upper");  // then the first by file name
}

// Two files share one extensionless path, and the extensions registered for the asked type decide
// between them. A texture finds neither .txt nor .json, so the answer is empty although the path
// exists.
TEST_F(Resources, TheAskedTypeChoosesTheFile) {
    Write("Setting/Thing.txt", "plain");
    Write("Setting/Thing.json", R"({"comboCount": 9})");
    EXPECT_EQ(e::Resources::Load<TextAsset>("Setting/Thing")->text(), "plain");
    auto j = e::Resources::Load<e::JsonAsset>("Setting/Thing");
    ASSERT_TRUE(j);
    EXPECT_EQ(j->Get("comboCount", 0), 9);
    EXPECT_FALSE(e::Resources::Load<e::Texture2D>("Setting/Thing"));
    EXPECT_TRUE(e::Resources::Exists<e::JsonAsset>("setting/thing"));
    EXPECT_FALSE(e::Resources::Exists<e::Texture2D>("setting/thing"));
}

TEST_F(Resources, PathsThatWouldLeaveTheFolderAreRefused) {
    Write("Tables/x.txt", "inside");
    // Placed one level above Resources/, so "../secret" would find a real file if it were
    // followed. The refusal is therefore not just a missing file.
    std::ofstream(fs::path(mAssets.path()) / "secret.txt") << "outside";
    // A ".." segment is refused even where the path would end up inside the folder again, and so
    // are absolute paths, drive letters, backslash forms and paths with no segment left.
    const char* refused[] = {"/etc/passwd", "../secret", "Tables/../../secret", "Tables/./../x",
                             "C:/Windows/win", "Tables\\..\\..\\secret", "", "///"};
    for (const char* p : refused) {
        // Cleared on each round so that the error found below belongs to this path and not to an
        // earlier one.
        mLog.Clear();
        EXPECT_FALSE(e::Resources::Load<TextAsset>(p)) << p;
        EXPECT_TRUE(mLog.Contains(LogLevel::Error, "refused the path")) << p;
    }
    // The explicit length carries the embedded null into the string. Without it the text would end
    // at "Tables/x", which is a valid path to an existing file.
    EXPECT_FALSE(e::Resources::Load<TextAsset>(std::string("Tables/x\0.txt", 14)));
    // Harmless spellings of an inside path are accepted.
    for (const char* p : {"Tables//x", "./Tables/x", "Tables/x/", "Tables\\x"})
        EXPECT_TRUE(e::Resources::Load<TextAsset>(p)) << p;
}

TEST_F(Resources, NormalizePathGivesTheCanonicalForm) {
    // Empty and "." segments disappear and backslashes become slashes. In "..a/b.." the dots are
    // part of longer names, so they stay: only a segment that is exactly ".." is refused.
    const std::pair<const char*, const char*> cases[] = {
        {"a/b", "a/b"}, {"./a//b/", "a/b"}, {"a\\b", "a/b"}, {"a/./b", "a/b"}, {"..a/b..", "..a/b.."}};
    for (auto [in, want] : cases) {
        std::string out;
        ASSERT_TRUE(e::Resources::NormalizePath(in, out)) << in;
        EXPECT_EQ(out, want) << in;
    }
    std::string out, why;
    EXPECT_FALSE(e::Resources::NormalizePath("a/../b", out, &why));
    EXPECT_NE(why.find(".."), std::string::npos);
}

// Unlike a missing asset, a file that is found but cannot be decoded is logged as an error, with
// its extension and the asked type in the message.
TEST_F(Resources, UnreadableFilesLogAnErrorNamingTheFile) {
    Write("Covers/bad.png", "not a png");
    Write("Setting/broken.json", "{\"a\": ");
    EXPECT_FALSE(e::Resources::Load<e::Texture2D>("Covers/bad"));
    EXPECT_TRUE(mLog.Contains(LogLevel::Error, "'Covers/bad.png' as Texture2D"));
    EXPECT_FALSE(e::Resources::Load<e::JsonAsset>("Setting/broken"));
    EXPECT_TRUE(mLog.Contains(LogLevel::Error, "'Setting/broken.json' as JsonAsset: invalid JSON"));
    // This needs Note to have no loader at this point; the test of module loaders further down
    // registers one for the same type.
    EXPECT_FALSE(e::Resources::Load<Note>("Setting/broken"));
    EXPECT_TRUE(mLog.Contains(LogLevel::Error, "no loader is registered for the type"));
}

TEST_F(Resources, PngLoadsAsTextureAndAsASpriteOverTheWholeTexture) {
    e::Texture2D src(4, 2);
    // A single marked pixel away from the origin would land elsewhere if encoding or decoding
    // flipped or transposed the image.
    src.SetPixel32(3, 1, e::Color32(1, 2, 3, 255));
    WriteBytes("IconImg/icon.png", src.EncodeToPNG());
    auto tex = e::Resources::Load<e::Texture2D>("IconImg/icon");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->name(), "icon");
    EXPECT_EQ(tex->GetPixel32(3, 1), e::Color32(1, 2, 3, 255));
    auto sprite = e::Resources::Load<e::Sprite>("iconimg/ICON");
    ASSERT_TRUE(sprite);
    // The sprite is built on the cached texture, not on a second decode of the same PNG, even
    // though its path was spelled differently.
    EXPECT_EQ(sprite->texture(), tex);
    EXPECT_EQ(sprite->rect(), e::Rect(0, 0, 4, 2));
    EXPECT_EQ(sprite->normalizedPivot(), e::Vector2(0.5f, 0.5f));
    EXPECT_EQ(sprite->pixelsPerUnit(), 100.0f);
}

// Both requests start before either is answered, so the cache cannot serve the second one; they
// must be joined while in flight. The later Load calls then have to return the same sprite and
// texture.
TEST_F(Resources, AsyncSpritesShareTheirTextureWithLoadAndTwinRequestsOneAsset) {
    e::Texture2D src(4, 2);
    src.SetPixel32(3, 1, e::Color32(1, 2, 3, 255));
    WriteBytes("IconImg/icon.png", src.EncodeToPNG());
    std::shared_ptr<e::Sprite> first, second;
    e::Resources::LoadAsync<e::Sprite>("IconImg/icon", [&](std::shared_ptr<e::Sprite> s) { first = s; });
    e::Resources::LoadAsync<e::Sprite>("IconImg/icon", [&](std::shared_ptr<e::Sprite> s) { second = s; });
    Frames(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second) << "two requests in flight for one file answer the same sprite";
    EXPECT_EQ(first->texture()->GetPixel32(3, 1), e::Color32(1, 2, 3, 255));
    EXPECT_EQ(e::Resources::Load<e::Texture2D>("IconImg/icon"), first->texture());
    EXPECT_EQ(e::Resources::Load<e::Sprite>("IconImg/icon"), first);
}

TEST_F(Resources, TypedSettingAssetsReadTheirFieldsAndKeepDefaults) {
    // Ties the C++ type to the name that appears in its error messages, and must come before the
    // first load of that type.
    e::Resources::RegisterScriptable<Settings>("Settings");
    Write("Setting/Good.json",
          R"({"comboCount": 7, "InitSongs": ["a", "b"], "tint": "#FF000080", "editorOnly": 1})");
    Write("Setting/Bad.json", R"({"comboCount": "seven"})");
    auto s = e::Resources::Load<Settings>("Setting/Good");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->name(), "Good");
    EXPECT_EQ(s->comboCount, 7);
    EXPECT_FLOAT_EQ(s->innerRadious, 0.6f);  // absent: the default stays
    EXPECT_EQ(s->InitSongs, (std::vector<std::string>{"a", "b"}));
    EXPECT_NEAR(s->tint.a, 128 / 255.0f, 1e-6f);
    // An unknown key costs a warning and the asset still loads, whereas a known key with a wrong
    // value makes the whole load fail.
    EXPECT_TRUE(mLog.Contains(LogLevel::Warning, "not read: editorOnly"));
    EXPECT_FALSE(e::Resources::Load<Settings>("Setting/Bad"));
    EXPECT_TRUE(mLog.Contains(LogLevel::Error, "'Setting/Bad.json' as Settings: field 'comboCount': expected a whole number"));
}

TEST_F(Resources, JsonAssetGivesTypedFieldsWithFallbacks) {
    Write("Setting/V.json", R"({"n": 3, "f": 1.5, "s": "x", "v": [1, 2, 3], "bad": "3"})");
    auto j = e::Resources::Load<e::JsonAsset>("Setting/V");
    ASSERT_TRUE(j);
    EXPECT_EQ(j->Get("n", 0), 3);
    EXPECT_EQ(j->Get("f", 0.0f), 1.5f);
    EXPECT_EQ(j->Get("s", "none"), "x");
    EXPECT_EQ(j->Get("v", e::Vector3()), e::Vector3(1, 2, 3));
    // The text "3" is not converted to a number: a field of the wrong type gives the fallback just
    // like an absent one. TryGet tells the caller why.
    EXPECT_EQ(j->Get("bad", -1), -1);
    EXPECT_EQ(j->Get("absent", 42), 42);
    int v = 0;
    std::string error;
    EXPECT_FALSE(j->TryGet("bad", v, &error));
    EXPECT_EQ(error, "field 'bad': expected a whole number, found a string");
    EXPECT_EQ(j->data()["v"].size(), 3u);
}

// Nothing is answered inside the LoadAsync call itself, not even for a missing file. One frame
// later the callbacks run in request order, ahead of the component's Update, and the missing asset
// arrives as a null pointer.
TEST_F(Resources, LoadAsyncAnswersInALaterFrameBeforeUpdate) {
    Write("Notes/song.txt", "chart");
    struct Probe : e::Behaviour {
        std::vector<std::string>* log;
        void Update() override { log->push_back("update"); }
    };
    std::vector<std::string> log;
    GameObject::Create("probe")->AddComponent<Probe>()->log = &log;
    e::Resources::LoadAsync<TextAsset>("Notes/song", [&](std::shared_ptr<TextAsset> t) {
        log.push_back(t ? "loaded " + t->text() : "empty");
    });
    auto missing = e::Resources::LoadAsync<TextAsset>("Notes/none", [&](std::shared_ptr<TextAsset> t) {
        log.push_back(t ? "found" : "empty");
    });
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(missing.isDone());
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"loaded chart", "empty", "update"}));
    EXPECT_TRUE(missing.isDone());
    EXPECT_FALSE(missing.asset());
}

TEST_F(Resources, LoadAsyncStartedInsideAFrameWaitsForTheNextOne) {
    Write("Notes/song.txt", "chart");
    struct Loader : e::Behaviour {
        int* answered;
        long long* frameOfAnswer;
        bool started = false;
        void Update() override {
            // Update runs every frame, so without this flag the second frame would issue another
            // request.
            if (started) return;
            started = true;
            e::Resources::LoadAsync<TextAsset>("Notes/song", [this](std::shared_ptr<TextAsset>) {
                ++*answered;
                *frameOfAnswer = e::Time::frameCount();
            });
        }
    };
    int answered = 0;
    long long frame = 0;
    auto* l = GameObject::Create("l")->AddComponent<Loader>();
    l->answered = &answered;
    l->frameOfAnswer = &frame;
    Frames(1);
    EXPECT_EQ(answered, 0);
    Frames(1);
    EXPECT_EQ(answered, 1);
    // The request is made during Update of frame 1, after that frame's answers were handed out, so
    // the callback sees frame count 2.
    EXPECT_EQ(frame, 2);
}

TEST_F(Resources, LoadAsyncCanBeAwaitedInARoutine) {
    Write("Notes/song.txt", "chart");
    std::string got = "unset";
    long long resumedAt = -1;
    // A coroutine lambda reaches its captures through the closure object. It has to stay alive in
    // this local until the routine has resumed and finished.
    auto run = [&]() -> e::Routine {
        auto t = co_await e::Resources::LoadAsync<TextAsset>("Notes/song");
        got = t ? t->text() : "empty";
        resumedAt = e::Time::frameCount();
    };
    e::Routines::Start(run());
    EXPECT_EQ(got, "unset");
    Frames(1);
    EXPECT_EQ(got, "chart");
    EXPECT_EQ(resumedAt, 1);
}

// An asset whose loader waits at a gate before it can read: it stands for a large file being decoded.
struct GatedAsset {
    // Thread ids recorded by the two loader stages, compared with the test's own thread at the
    // end.
    std::thread::id preparedOn, finishedOn;
    std::string text;
};

// The loader blocks at a closed gate while ten frames are stepped, then the gate opens and the
// request may finish. The gate variables are captured by reference and used from the loading
// thread, so they must outlive the request.
TEST_F(Resources, LoadAsyncDecodesOffTheMainThreadWhileFramesGoOn) {
    Write("Big/fixture.gated", "payload");
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    // The first function prepares the asset away from the main thread; the second receives its
    // result and finishes it on the main thread. Both template arguments are the same type, so the
    // object passes straight through.
    e::Resources::RegisterStagedLoader<GatedAsset, GatedAsset>(
        "GatedAsset", {".gated"},
        [&](const e::AssetSource& src, std::string& error) -> std::shared_ptr<GatedAsset> {
            auto asset = std::make_shared<GatedAsset>();
            asset->preparedOn = std::this_thread::get_id();
            std::unique_lock lock(mutex);
            // On the main thread this would hold the frame: give up after a while so the test can fail.
            if (!opened.wait_for(lock, std::chrono::seconds(2), [&] { return open; })) return nullptr;
            // The gate only decides when reading may start, so the mutex is released before the
            // file is read.
            lock.unlock();
            if (!src.ReadText(asset->text, error)) return nullptr;
            return asset;
        },
        [](std::shared_ptr<GatedAsset> asset, const e::AssetSource&, std::string&) {
            asset->finishedOn = std::this_thread::get_id();
            return asset;
        });
    int steps = 0;
    auto count = [&]() -> e::Routine {
        for (;;) {
            ++steps;
            co_await e::NextFrame{};
        }
    };
    e::Routines::Start(count());
    std::shared_ptr<GatedAsset> got;
    auto request = e::Resources::LoadAsync<GatedAsset>("Big/fixture", [&](std::shared_ptr<GatedAsset> a) { got = a; });
    // Counted from here because the routine may already have run up to its first wait when it was
    // started.
    const int before = steps;
    for (int i = 0; i < 10; ++i) e::Loop::Step();
    EXPECT_EQ(steps - before, 10) << "the routine missed frames while the asset loaded";
    EXPECT_FALSE(request.isDone());
    {
        std::lock_guard lock(mutex);
        // Set under the mutex so that the waiting thread cannot test the flag, miss the change and
        // then sleep through the notification. If the flag is set before the wait starts, the
        // predicate is already true.
        open = true;
    }
    opened.notify_all();
    // The time the background stage needs is unknown, and the finishing stage needs frames to run
    // in, so frames are stepped until the request reports done.
    ASSERT_TRUE(FramesUntil([&] { return request.isDone(); }));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->text, "payload");
    EXPECT_NE(got->preparedOn, std::this_thread::get_id());
    EXPECT_EQ(got->finishedOn, std::this_thread::get_id());
    EXPECT_EQ(e::Resources::Load<GatedAsset>("Big/fixture"), got) << "the answer is cached like a Load";
}

TEST_F(Resources, ResetDropsPendingLoadsAndTheCache) {
    Write("Notes/song.txt", "chart");
    // Holding this pointer keeps the old object's address in use, so the inequality at the end
    // proves that a new object was made.
    auto first = e::Resources::Load<TextAsset>("Notes/song");
    bool called = false;
    e::Resources::LoadAsync<TextAsset>("Notes/song", [&](std::shared_ptr<TextAsset>) { called = true; });
    e::Engine::Reset();
    // The reset also requires the data path to be given again before the folder of this test can
    // be searched.
    Application::SetDataPath(mAssets.path());
    Frames(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(e::Resources::cachedCount(), 0u);
    EXPECT_NE(e::Resources::Load<TextAsset>("Notes/song"), first);
}

// Unload drops one given asset, while UnloadUnusedAssets drops those that nobody outside the cache
// holds. Neither destroys an object that a caller still owns.
TEST_F(Resources, UnloadAndUnloadUnusedAssetsDropCachedAssets) {
    Write("Notes/a.txt", "one");
    WriteBytes("Covers/c.png", e::Texture2D(2, 2).EncodeToPNG());
    auto a = e::Resources::Load<TextAsset>("Notes/a");
    Write("Notes/a.txt", "two");
    EXPECT_EQ(e::Resources::Load<TextAsset>("Notes/a")->text(), "one");  // cached
    e::Resources::Unload(a);
    EXPECT_EQ(e::Resources::Load<TextAsset>("Notes/a")->text(), "two");  // read again

    auto sprite = e::Resources::Load<e::Sprite>("Covers/c");  // caches the sprite and its texture
    // The three are the re-read text, the sprite and the texture that was cached along with it.
    EXPECT_EQ(e::Resources::cachedCount(), 3u);
    EXPECT_EQ(e::Resources::UnloadUnusedAssets(), 1);  // the re-read text asset nobody holds
    sprite.reset();
    // The sprite owns its texture, so the texture becomes unused only once the sprite is gone; a
    // single call has to free both.
    EXPECT_EQ(e::Resources::UnloadUnusedAssets(), 2);  // the sprite, then the texture it held
    EXPECT_EQ(e::Resources::cachedCount(), 0u);
    EXPECT_EQ(a->text(), "one");  // holders keep what they have
}

TEST_F(Resources, RefreshSeesNewFilesAndANewFolderIsIndexedAgain) {
    Write("Notes/a.txt", "one");
    ASSERT_TRUE(e::Resources::Load<TextAsset>("Notes/a"));
    Write("Notes/b.txt", "two");
    // The first Load built the index, and a file written after that stays unknown until Refresh.
    EXPECT_FALSE(e::Resources::Load<TextAsset>("Notes/b"));
    e::Resources::Refresh();
    EXPECT_TRUE(e::Resources::Load<TextAsset>("Notes/b"));

    testsupport::TempDir other;
    fs::create_directories(fs::path(other.path()) / "Resources");
    std::ofstream(fs::path(other.path()) / "Resources" / "c.txt") << "three";
    Application::SetDataPath(other.path());
    EXPECT_EQ(e::Resources::Load<TextAsset>("c")->text(), "three");
    EXPECT_FALSE(e::Resources::Load<TextAsset>("Notes/a"));
}

// Of the four files written, two share the path Songs/both, so LoadAll counts three assets. The
// generated copy hides the shipped one instead of adding a duplicate.
TEST_F(Resources, TheBuildsGeneratedFolderAddsToTheShippedOneAndWinsOnTheSameName) {
    testsupport::TempDir shipped, generated;
    auto write = [](const testsupport::TempDir& root, const std::string& rel, const std::string& text) {
        testsupport::WriteText(root.path() + "/Resources/" + rel, text);
    };
    write(shipped, "Songs/only_shipped.txt", "shipped");
    write(shipped, "Songs/both.txt", "stale copy");
    write(generated, "Songs/both.txt", "fresh");
    write(generated, "Songs/only_built.txt", "built");
    testsupport::ScopedEnv assets("RINGBEAT_ASSETS", shipped.path().c_str());
    testsupport::ScopedEnv built("RINGBEAT_GENERATED_ASSETS", generated.path().c_str());
    Application::SetDataPath("");  // the default folders, as the game finds them
    EXPECT_EQ(e::Resources::Load<TextAsset>("Songs/only_shipped")->text(), "shipped");
    EXPECT_EQ(e::Resources::Load<TextAsset>("Songs/both")->text(), "fresh");
    EXPECT_EQ(e::Resources::Load<TextAsset>("Songs/only_built")->text(), "built");
    EXPECT_EQ(e::Resources::LoadAll<TextAsset>("songs").size(), 3u);

    // A chosen asset folder stands alone.
    Application::SetDataPath(shipped.path());
    EXPECT_FALSE(e::Resources::Load<TextAsset>("Songs/only_built"));
    EXPECT_EQ(e::Resources::Load<TextAsset>("Songs/both")->text(), "stale copy");
}

// Files lie directly in the overlay folder, without a Resources/ level. The override matches by
// path regardless of case, and removing the overlay must also drop the cached "test table", or the
// last Load would still return it.
TEST_F(Resources, TheOverlayFolderIsSearchedFirstAndLeavesNoTraceOnceRemoved) {
    Write("Tables/Songs.txt", "shipped table");
    Write("Notes/shipped_only.txt", "shipped chart");
    testsupport::TempDir overlay;
    testsupport::WriteText(overlay.path() + "/tables/songs.txt", "test table");  // another spelling, same path
    testsupport::WriteText(overlay.path() + "/Notes/test_only.txt", "test chart");
    Application::SetOverlayResourcesPath(overlay.path());
    EXPECT_EQ(e::Resources::Load<TextAsset>("Tables/Songs")->text(), "test table");
    EXPECT_EQ(e::Resources::Load<TextAsset>("Notes/shipped_only")->text(), "shipped chart");
    EXPECT_EQ(e::Resources::Load<TextAsset>("Notes/test_only")->text(), "test chart");
    EXPECT_EQ(e::Resources::LoadAll<TextAsset>("Notes").size(), 2u);

    Application::SetOverlayResourcesPath("");
    EXPECT_FALSE(e::Resources::Exists<TextAsset>("Notes/test_only"));
    EXPECT_EQ(e::Resources::Load<TextAsset>("Tables/Songs")->text(), "shipped table");
}

// The folder name ignores case, sub-folders are included, and the results follow path order:
// A.txt, b.txt, sub/c.txt. The PNG is skipped by its extension, so its invalid content is not
// decoded.
TEST_F(Resources, LoadAllReturnsEveryAssetOfTheTypeInAFolder) {
    Write("Sounds/b.txt", "b");
    Write("Sounds/A.txt", "a");
    Write("Sounds/sub/c.txt", "c");
    Write("Sounds/image.png", "ignored: not a text extension");
    Write("Other/d.txt", "d");
    std::vector<std::string> texts;
    for (auto& t : e::Resources::LoadAll<TextAsset>("sounds")) texts.push_back(t->text());
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Resources, ModulesRegisterLoadersForTheirOwnTypes) {
    // The extension is registered in capitals and still matches ".note" files. The loader reports
    // failure by returning null with the reason in error, which ends up in the logged message.
    e::Resources::RegisterLoader<Note>("Note", {".NOTE"}, [](const e::AssetSource& src, std::string& error) {
        std::string text;
        if (!src.ReadText(text, error)) return std::shared_ptr<Note>();
        if (text.empty()) {
            error = "empty note";
            return std::shared_ptr<Note>();
        }
        return std::make_shared<Note>(Note{src.path + ":" + text});
    });
    Write("Misc/hello.note", "hi");
    Write("Misc/empty.note", "");
    auto n = e::Resources::Load<Note>("misc/hello");
    ASSERT_TRUE(n);
    // src.path has the spelling of the file on disk without its extension, not the lower-case
    // spelling that was asked for.
    EXPECT_EQ(n->body, "Misc/hello:hi");
    EXPECT_FALSE(e::Resources::Load<Note>("Misc/empty"));
    EXPECT_TRUE(mLog.Contains(LogLevel::Error, "'Misc/empty.note' as Note: empty note"));
}
