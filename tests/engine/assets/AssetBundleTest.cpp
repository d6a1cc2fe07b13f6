// Asset bundles: zip archives whose entries load through the engine's usual asset loaders.
#include <gtest/gtest.h>
#include <zip.h>

#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "support/AudioFixtures.h"
#include "support/ImageFixtures.h"
#include "support/ImageFixtures.h"
#include "support/TestSupport.h"

namespace {

using engine::AssetBundle;

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

using testsupport::PngBytes;

std::vector<uint8_t> Wav(const std::string& folder, int frames) {
    std::string path = folder + "/tone.wav";
    EXPECT_TRUE(testsupport::WriteSoundFile(path, testsupport::MakeTone(frames, 1, 22050), 1, 22050,
                                            SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    auto b = testsupport::ReadBytes(path);
    return {b.begin(), b.end()};
}

std::vector<uint8_t> Pack(const std::vector<AssetBundle::Entry>& entries) {
    std::vector<uint8_t> out;
    std::string error;
    EXPECT_TRUE(AssetBundle::Pack(entries, out, &error)) << error;
    return out;
}

// A zip written directly with libzip, for archives Pack refuses to make.
std::vector<uint8_t> RawZip(const std::vector<std::pair<std::string, std::string>>& files) {
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* buf = zip_source_buffer_create(nullptr, 0, 0, &err);
    zip_source_keep(buf);
    zip_t* za = zip_open_from_source(buf, ZIP_TRUNCATE, &err);
    for (auto& [name, content] : files) {
        zip_source_t* s = zip_source_buffer(za, content.data(), content.size(), 0);
        zip_file_add(za, name.c_str(), s, 0);
    }
    zip_close(za);
    zip_source_open(buf);
    zip_stat_t st;
    zip_source_stat(buf, &st);
    std::vector<uint8_t> out(st.size);
    zip_source_read(buf, out.data(), out.size());
    zip_source_close(buf);
    zip_source_free(buf);
    zip_error_fini(&err);
    return out;
}

class AssetBundleTest : public testsupport::EngineTest {};

TEST_F(AssetBundleTest, EntriesLoadThroughTheLoaderOfTheAskedType) {
    auto bytes = Pack({{"1001_demo.wav", Wav(mData.path(), 2205)},
                       {"icons/Star.png", PngBytes(4, 2)},
                       {"notes/1001_demo.txt", Bytes("hello\n")}});
    std::string error;
    auto bundle = AssetBundle::LoadFromMemory(bytes, "sounds/1001_demo", &error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"1001_demo.wav", "icons/Star.png", "notes/1001_demo.txt"}));

    auto clip = bundle->LoadAsset<engine::AudioClip>("1001_demo");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 2205);
    EXPECT_EQ(clip->name(), "1001_demo");
    EXPECT_EQ(bundle->LoadAsset<engine::AudioClip>("1001_DEMO"), clip);  // no case, same object

    auto tex = bundle->LoadAsset<engine::Texture2D>("icons/star");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 4);
    auto sprite = bundle->LoadAsset<engine::Sprite>("Star");  // by its last piece
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect().width, 4.0f);

    // The same stem under two types: the asked type's extension decides.
    auto text = bundle->LoadAsset<engine::TextAsset>("notes/1001_demo.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "hello\n");
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("1001_demo")->text(), "hello\n");
    EXPECT_FALSE(bundle->LoadAsset<engine::AudioClip>("icons/star"));
    EXPECT_FALSE(bundle->LoadAsset<engine::TextAsset>("missing"));
    EXPECT_TRUE(bundle->Contains("ICONS/STAR.PNG"));
    EXPECT_FALSE(bundle->Contains("star.txt"));
}

TEST_F(AssetBundleTest, UnloadKeepsTakenAssetsAndAnswersEmptyAfterwards) {
    auto bundle = AssetBundle::LoadFromMemory(Pack({{"a.txt", Bytes("A")}}), "b");
    ASSERT_TRUE(bundle);
    auto a = bundle->LoadAsset<engine::TextAsset>("a");
    bundle->Unload(false);
    EXPECT_TRUE(bundle->isUnloaded());
    EXPECT_FALSE(bundle->LoadAsset<engine::TextAsset>("a"));
    EXPECT_FALSE(bundle->Contains("a"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->text(), "A");
}

TEST_F(AssetBundleTest, PackIsDeterministicAndRefusesUnsafeNames) {
    std::vector<AssetBundle::Entry> entries = {{"x/y.txt", Bytes("1")}, {"z.txt", Bytes("22")}};
    EXPECT_EQ(Pack(entries), Pack(entries));

    const char* bad[] = {"../up.txt", "/abs.txt", "a//b.txt", "a\\b.txt", ""};
    for (const char* name : bad) {
        SCOPED_TRACE(name);
        std::vector<uint8_t> out;
        std::string error;
        EXPECT_FALSE(AssetBundle::Pack({{name, Bytes("x")}}, out, &error));
        EXPECT_FALSE(error.empty());
    }
    std::vector<uint8_t> out;
    EXPECT_FALSE(AssetBundle::Pack({{"a.txt", Bytes("1")}, {"A.TXT", Bytes("2")}}, out));
}

TEST_F(AssetBundleTest, BadArchivesFailWithAReason) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    auto good = Pack({{"a.txt", Bytes("some text that is long enough to be compressed, compressed, compressed")}});
    auto damaged = good;
    damaged[damaged.size() / 2] ^= 0xFF;
    auto truncated = std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    const Case cases[] = {
        {"empty", {}, "empty"},
        {"not a zip", Bytes("plain text"), "not a zip"},
        {"truncated", truncated, ""},
        {"damaged", damaged, ""},
        {"entry leaving the bundle", RawZip({{"../evil.txt", "x"}}), "leaves the bundle"},
        {"absolute entry", RawZip({{"/etc/evil.txt", "x"}}), "absolute"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(AssetBundle::LoadFromMemory(c.bytes, "bad", &error));
        EXPECT_FALSE(error.empty());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(AssetBundleTest, AnEntryItsLoaderCannotReadLogsAndAnswersEmpty) {
    auto bundle = AssetBundle::LoadFromMemory(Pack({{"broken.png", Bytes("not a png")}}), "art");
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(bundle->LoadAsset<engine::Texture2D>("broken"));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "cannot load 'broken.png' of bundle 'art'"));
}

}  // namespace
