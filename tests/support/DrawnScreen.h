#pragma once
// The interface drawn into an offscreen window (SDL's offscreen driver, no audio device) and read back pixel by
// pixel, as the drawn window tests check what a player sees. Header-only; the test binary links the backend.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/backend/SdlBackend.h"
#include "support/TestSupport.h"

namespace testsupport {

// The interface drawn into an offscreen 270 x 480 window, read back pixel by pixel.
class DrawnScreen {
public:
    // False, with the reason, where no offscreen window can be made.
    bool Open(std::string& error) {
        engine::WindowSettings window;
        window.width = 270;
        window.height = 480;
        return backend.Open(window, error);
    }
    // Runs `frames` frames, then reads the picture back (and writes it to the file the variable names, if set).
    void Take(int frames, const char* pathVariable) {
        for (int i = 0; i < frames; ++i) backend.RunFrame();
        shot = backend.Screenshot();
        ASSERT_TRUE(shot);
        if (const char* path = std::getenv(pathVariable)) {
            std::string error;
            EXPECT_TRUE(backend.WriteScreenshot(path, error)) << error;
        }
    }
    // The pixel at a share of the width and of the height from the top, or at a screen point.
    engine::Color At(float x, float yFromTop) const {
        return shot->GetPixel(static_cast<int>(x * static_cast<float>(shot->width())),
                              static_cast<int>((1.0f - yFromTop) * static_cast<float>(shot->height())));
    }
    engine::Color AtPoint(engine::Vector2 p) const { return shot->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)); }
    static bool Near(engine::Color a, engine::Color b) {
        return std::fabs(a.r - b.r) < 0.04f && std::fabs(a.g - b.g) < 0.04f && std::fabs(a.b - b.b) < 0.04f;
    }

    testsupport::ScopedEnv driver{"SDL_VIDEODRIVER", "offscreen"};
    testsupport::ScopedEnv audio{"SDL_AUDIODRIVER", "dummy"};
    engine::SdlBackend backend;
    std::shared_ptr<engine::Texture2D> shot;
};

}  // namespace testsupport
