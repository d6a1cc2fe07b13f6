#pragma once
// The shipped interface root and the back-key overlay over the shipped content, on the fixed 1/60 s step, for
// the loading window and the tip store. Starts in the state of a later loading of the run (the tip panel),
// with the first swallowed hide of the run already gone.
#include <memory>
#include <string>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Object.h"
#include "game/GameWindows.h"
#include "game/GlobalFunc.h"
#include "support/TestSupport.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/UIRoot.h"

namespace loadingtest {

class LoadingFixture : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartInterface();
    }
    void TearDown() override {
        IUIRoot::isFirstLoading = true;
        ILoadingWnd::Pause = false;
        ILoadingWnd::IsLoadingPlanet = false;
        GlobalFunc::LoadShowCount = 0;
        GlobalFunc::isfirst = true;
        EngineTest::TearDown();
    }
    // The interface root and the back-key overlay (again after a Relaunch).
    void StartInterface() {
        auto root = engine::Resources::Load<engine::GameObjectTemplate>("UIRoot");
        ASSERT_TRUE(root);
        engine::Object::Instantiate(root);
        ASSERT_TRUE(UIRoot::Instance());
        BackWnd::Instance()->Open();
        IUIRoot::isFirstLoading = false;
        ILoadingWnd::Pause = false;
        ILoadingWnd::IsLoadingPlanet = false;
        GlobalFunc::LoadShowCount = 0;
        GlobalFunc::isfirst = false;
    }
    // Frames for `seconds` of the fixed step, rounded to the nearest frame.
    void Seconds(float seconds, float fps = 60.0f) { Frames(static_cast<int>(seconds * fps + 0.5f)); }

    // A `w` x `h` texture of one colour.
    static std::shared_ptr<engine::Texture2D> Texture(int w, int h) {
        auto tex = engine::Texture2D::Create(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) tex->SetPixel32(x, y, engine::Color32(30, 200, 90, 255));
        return tex;
    }
    static std::string Png(int w, int h) {
        auto bytes = Texture(w, h)->EncodeToPNG();
        return std::string(bytes.begin(), bytes.end());
    }
};

}  // namespace loadingtest
