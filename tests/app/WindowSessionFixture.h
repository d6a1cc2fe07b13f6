#pragma once
// The game's play session in a window under SDL's offscreen driver (270x480, fixed step, headless audio), for
// tests that play it as a person does. RINGBEAT_SESSION_SHOTS=DIR keeps the pictures a test names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "PlayerRoads.h"
#include "app/PlaySession.h"
#include "engine/audio/AudioSettings.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Loop.h"
#include "support/TestSupport.h"

class WindowSession : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::WindowSettings window;
        window.width = 270;
        window.height = 480;
        std::string error;
        ASSERT_TRUE(mBackend.Open(window, error)) << error;
        engine::AudioSettings::UseHeadless();
        engine::Loop::UseFixedStep(1.0 / 60.0);
    }
    // The session from start-up; frames wait for the background loads, so tests see the same frames.
    void Start(app::PlaySessionOptions o = {}) {
        o.waitForLoads = true;
        mSession = std::make_unique<app::PlaySession>(mBackend, o);
        mSession->Start();
    }
    roads::Step Stepper() {
        return [this] { mSession->Frame(); };
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) mSession->Frame();
    }
    bool Until(const std::function<bool()>& done, int budget) {
        for (int i = 0; i < budget && !done(); ++i) mSession->Frame();
        return done();
    }
    // The picture as DIR/<name>.png when RINGBEAT_SESSION_SHOTS names DIR; false when it is not kept.
    bool WriteShot(const std::string& name) {
        const char* dir = std::getenv("RINGBEAT_SESSION_SHOTS");
        if (!dir) return false;
        std::string error;
        return mBackend.WriteScreenshot(std::string(dir) + "/" + name + ".png", error);
    }

    testsupport::ScopedEnv mDriver{"SDL_VIDEODRIVER", "offscreen"};
    testsupport::ScopedEnv mAudio{"SDL_AUDIODRIVER", "dummy"};
    engine::SdlBackend mBackend;
    std::unique_ptr<app::PlaySession> mSession;
};
