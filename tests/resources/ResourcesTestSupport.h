#pragma once
// Helpers of the resources tests: a temporary Resources folder, PNG bytes, frames with real time for sockets.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "engine/Application.h"
#include "engine/Loop.h"
#include "engine/Resources.h"
#include "engine/Texture2D.h"
#include "support/TestSupport.h"

namespace restest {

inline std::string Png(int w, int h, engine::Color32 fill = engine::Color32(200, 40, 90, 255)) {
    auto t = engine::Texture2D::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel32(x, y, fill);
    auto bytes = t->EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// An engine test whose built-in resources are a fresh folder of its own (Write puts files in it).
class ResourcesFolderTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataPath(mAssets.path());
    }
    void TearDown() override {
        engine::Application::SetDataPath("");
        EngineTest::TearDown();
    }
    // Back to the game's own shipped content.
    void UseShippedAssets() {
        engine::Application::SetDataPath("");
        engine::Resources::Refresh();
    }
    void Write(const std::string& resourceFile, const std::string& content) {
        WriteFile(mAssets.path() + "/Resources/" + resourceFile, content);
        engine::Resources::Refresh();
    }
    // Runs frames until `done` holds, letting real time pass so sockets can deliver.
    bool FramesUntil(const std::function<bool()>& done, double seconds = 10) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < until) {
            Frames(1);
            if (!done()) std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return done();
    }
    testsupport::TempDir mAssets;
};

}  // namespace restest
