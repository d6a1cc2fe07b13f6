#pragma once
// Shared set-up of the sound tests: a Resources folder with generated clips, the headless audio device, and a
// scripted resource manager for the asset-bundle road.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/audio/AudioSettings.h"
#include "resources/SoundAssetManager.h"
#include "support/AudioFixtures.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/core/Loop.h"
#include "support/TestSupport.h"

namespace soundtest {

// A bundle holding named clips; counts its releases.
class TestBundle : public SoundBundle {
public:
    std::map<std::string, engine::AudioClipPtr> clips;
    int unloads = 0;
    bool unloadedObjects = false;
    engine::AudioClipPtr LoadAudioClip(const std::string& name) override {
        auto it = clips.find(name);
        return it == clips.end() ? nullptr : it->second;
    }
    void Unload(bool unloadAllLoadedObjects) override {
        ++unloads;
        unloadedObjects = unloadedObjects || unloadAllLoadedObjects;
    }
};

// The resource manager's side, scripted: bundle requests wait until Answer().
struct ScriptedResources {
    struct Request {
        std::string group, path, tag;
        std::function<void(SoundBundlePtr, const std::string&)> handler;
    };
    std::vector<Request> requests;
    std::map<std::string, std::shared_ptr<TestBundle>> bundles;  // by path
    std::vector<std::pair<std::string, std::string>> existing;   // (group, path)
    int tier = 3;
    std::vector<std::string> hints;

    SoundAssetManager::Services Make() {
        SoundAssetManager::Services s;
        s.loadAssetBundleAsync = [this](const std::string& group, const std::string& path, const std::string& tag,
                                        std::function<void(SoundBundlePtr, const std::string&)> handler,
                                        SoundAssetManager::OnProgress) {
            requests.push_back({group, path, tag, std::move(handler)});
        };
        s.checkFileExist = [this](const std::string& group, const std::string& path) {
            for (auto& [g, p] : existing)
                if (g == group && p == path) return true;
            return false;
        };
        s.phoneLevel = [this] { return tier; };
        s.showHint = [this](const std::string& key) { hints.push_back(key); };
        return s;
    }
    // Answers every waiting bundle request from `bundles`.
    void Answer() {
        auto pending = std::move(requests);
        requests.clear();
        for (auto& r : pending) {
            auto it = bundles.find(r.path);
            r.handler(it == bundles.end() ? nullptr : it->second, r.tag);
        }
    }
    // A bundle "sounds/<name>" holding a clip of that name.
    std::shared_ptr<TestBundle> AddSongBundle(const std::string& name, int frames = 4800) {
        auto b = std::make_shared<TestBundle>();
        b->clips[name] = engine::AudioClip::Create(name, frames, 2, 48000);
        bundles["sounds/" + name] = b;
        return b;
    }
};

class SoundTest : public testsupport::AssetsFolderTest {
protected:
    void SetUp() override {
        AssetsFolderTest::SetUp();
        engine::AudioSettings::UseHeadless(48000);
        SoundAssetManager::SetServices(scripted.Make());
    }
    void TearDown() override {
        SoundAssetManager::SetServices({});
        AssetsFolderTest::TearDown();
    }
    // Writes a one-channel WAV clip of `seconds` under Resources/<rel>.wav.
    std::string WriteClip(const std::string& rel, double seconds = 0.5, float level = 0.25f) {
        const std::string path = ResourcePath(rel + ".wav");
        std::vector<float> data(static_cast<size_t>(48000 * seconds), level);
        EXPECT_TRUE(testsupport::WriteSoundFile(path, data, 1, 48000, SF_FORMAT_WAV | SF_FORMAT_FLOAT));
        return path;
    }
    SoundAssetManager* loader() { return SoundAssetManager::Instance(); }

    ScriptedResources scripted;
};

}  // namespace soundtest
