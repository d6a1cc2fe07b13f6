#pragma once
// A fresh resource manager per test: its own shipped folder and cache folder, a loopback content server as
// the remote route, and the manager's Update run every frame (as the hot-update driver does).
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/web/Sha1.h"
#include "engine/web/Web.h"
#include "engine/web/WebRequest.h"
#include "resources/ResmgrNative.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"

namespace reskit_test {

struct FileEntry {
    std::string name;
    std::string content;
};

inline std::string Hash(const std::string& bytes) { return engine::Sha1::HashBase64(bytes); }

// A group file: "Ver:v|FileCount:n" and one "name|hash|size" line per entry.
inline std::string GroupText(int ver, const std::vector<FileEntry>& files, const std::string& sep = "|") {
    std::string text = "Ver:" + std::to_string(ver) + "|FileCount:" + std::to_string(files.size()) + "\n";
    for (auto& f : files) text += f.name + sep + Hash(f.content) + sep + std::to_string(f.content.size()) + "\n";
    return text;
}

// One line of a catalogue: a group, the prefix of its files, its group file's text and its file count.
struct CatalogueGroup {
    std::string name, prefix, text;
    size_t count = 0;
};

// The catalogue text of version `ver` over these groups ("Ver:N", then name|prefix|hash|count per group).
inline std::string CatalogueText(int ver, const std::vector<CatalogueGroup>& groups) {
    std::string text = "Ver:" + std::to_string(ver) + "\n";
    for (auto& g : groups) text += g.name + "|" + g.prefix + "|" + Hash(g.text) + "|" + std::to_string(g.count) + "\n";
    return text;
}

using testsupport::ReadText;
using testsupport::WriteText;

inline bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

class ResKitTest : public testsupport::AssetsFolderTest {
protected:
    void SetUp() override {
        AssetsFolderTest::SetUp();
        engine::Web::SetContentServer(server.url());
        mHook = engine::Loop::AddHook(engine::FramePhase::PostUpdate, 0, "ResmgrNative update", [] { Pelkan::ResmgrNative::Instance()->Update(); });
        mgr = Pelkan::ResmgrNative::Instance();
    }
    void TearDown() override {
        engine::Loop::RemoveHook(mHook);
        AssetsFolderTest::TearDown();
    }

    std::string Shipped(const std::string& rel) const { return mAssets.path() + "/StreamingAssets/" + rel; }
    std::string Cache(const std::string& rel) const { return mData.path() + "/vercache/" + rel; }
    void PutShipped(const std::string& rel, const std::string& content) { WriteText(Shipped(rel), content); }
    void PutCache(const std::string& rel, const std::string& content) { WriteText(Cache(rel), content); }
    // Serves `content` for `path` under the remote route ("/Public/" + path).
    void PutRemote(const std::string& path, const std::string& content) { server.Put("/Public/" + path, content); }

    // Steps frames until `done` holds, letting real time pass for the sockets. Fails after `seconds`.
    void PumpUntil(const std::function<bool()>& done, double seconds = 10) {
        ASSERT_TRUE(FramesUntil(done, seconds, std::chrono::microseconds(500)));
    }
    // Starts the manager on the shipped catalogue's two groups, without a remote check.
    void StartManager() {
        bool done = false;
        mgr->BeginInit(Pelkan::AWSUrl(), [&done](const std::optional<std::string>&) { done = true; },
                       {"game-111", "resources"}, 5, false);
        PumpUntil([&] { return done; });
    }
    // As a new process on the same folders would start: the engine is reset, the content server set again and
    // the manager taken anew.
    void RelaunchManager() {
        Relaunch();
        engine::Application::SetDataPath(mAssets.path());
        engine::Web::SetContentServer(server.url());
        mgr = Pelkan::ResmgrNative::Instance();
    }
    // Waits in real time (polling the web module, no frame) until `done` holds.
    void WaitReal(const std::function<bool()>& done, double seconds = 10) {
        ASSERT_TRUE(PollUntil(done, seconds, std::chrono::microseconds(200)));
    }
    // Waits until every running request of the manager is done, without running a frame.
    void WaitRunnersDone() {
        WaitReal([&] {
            for (auto& r : mgr->runners)
                if (!r->www->isDone()) return false;
            return true;
        });
    }

    testsupport::LoopbackServer server;
    Pelkan::ResmgrNative* mgr = nullptr;
    int mHook = 0;
};

}  // namespace reskit_test
