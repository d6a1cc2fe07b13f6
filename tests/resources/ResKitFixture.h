#pragma once
// A fresh resource manager per test: its own shipped folder and cache folder, a loopback content server as
// the remote route, and the manager's Update run every frame (as the hot-update driver does).
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/Loop.h"
#include "engine/Sha1.h"
#include "engine/Web.h"
#include "engine/WebRequest.h"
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

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteAll(const std::string& path, const std::string& content) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

inline bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

class ResKitTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataPath(mAssets.path());
        engine::Web::SetContentServer(server.url());
        mHook = engine::Loop::AddHook(engine::FramePhase::PostUpdate, [] { Pelkan::ResmgrNative::Instance()->Update(); });
        mgr = Pelkan::ResmgrNative::Instance();
    }
    void TearDown() override {
        engine::Loop::RemoveHook(mHook);
        EngineTest::TearDown();
        engine::Application::SetDataPath("");
    }

    std::string Shipped(const std::string& rel) const { return mAssets.path() + "/StreamingAssets/" + rel; }
    std::string Cache(const std::string& rel) const { return mData.path() + "/vercache/" + rel; }
    void PutShipped(const std::string& rel, const std::string& content) { WriteAll(Shipped(rel), content); }
    void PutCache(const std::string& rel, const std::string& content) { WriteAll(Cache(rel), content); }
    // Serves `content` for `path` under the remote route ("/Public/" + path).
    void PutRemote(const std::string& path, const std::string& content) { server.Put("/Public/" + path, content); }

    // Steps frames until `done` holds, letting real time pass for the sockets. Fails after `seconds`.
    template <typename Pred>
    void PumpUntil(Pred done, double seconds = 10) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < until) {
            Frames(1);
            if (!done()) std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        ASSERT_TRUE(done());
    }
    // Waits in real time (polling the web module, no frame) until `done` holds.
    template <typename Pred>
    void WaitReal(Pred done, double seconds = 10) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < until) {
            engine::Web::Poll();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_TRUE(done());
    }
    // Waits until every running request of the manager is done, without running a frame.
    void WaitRunnersDone() {
        WaitReal([&] {
            for (auto& r : mgr->runners)
                if (!r->www->isDone()) return false;
            return true;
        });
    }

    testsupport::TempDir mAssets;
    testsupport::LoopbackServer server;
    Pelkan::ResmgrNative* mgr = nullptr;
    int mHook = 0;
};

}  // namespace reskit_test
