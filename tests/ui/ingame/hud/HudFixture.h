#pragma once
// The interface root with its shared parts and the back-key overlay, the shipped display template and the
// flying icons, an in-song controller for the run's star count and the pause, and a runner host whose runner's
// colour index a test sets.
#include <memory>
#include <string>
#include <vector>

#include "data/Account.h"
#include "data/DataManager.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "game/Gamer.h"
#include "game/WindowRegistry.h"
#include "player/IPlayerHost.h"
#include "player/Player.h"
#include "player/PlayerTestSupport.h"
#include "support/TestSupport.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/ChromeFixture.h"
#include "ui/ingame/hud/IngameWnd.h"

namespace hudtest {

// Windows the display opens by name; each opening is counted.
inline std::vector<std::string>& Opened() { return chrometest::OpenedByName(); }

class HudTest : public chrometest::ChromeTest {
protected:
    void SetUp() override {
        ChromeTest::SetUp();
        chrometest::StandInByName("PauseWnd");
        Opened().clear();
        for (const char* name : {"ReceivedFX1", "ReceivedFX2", "ReceivedFX3", "ReceivedFX4", "ReceivedFX5",
                                 "ReceivedReviveCoinFX"})
            CopyShipped(std::string("Effect/") + name + ".prefab");
        CopyShipped("IngameWnd.prefab");
        DataManager::mAccount = std::make_shared<Account>();
        BackWnd::Instance()->Open();
        CreateSharedParts();
        mGamer = engine::GameObject::Create("GameManager")->AddComponent<Gamer>();
        mRunner = engine::GameObject::Create("Runner")->AddComponent<Player>();
        mHost.runner = mRunner.get();
        IPlayerHost::SetCurrent(&mHost, mHostLife);
    }
    void TearDown() override {
        IPlayerHost::ClearCurrent(&mHost);
        DataManager::mAccount.reset();
        ChromeTest::TearDown();
    }
    void CopyShipped(const std::string& relative) {
        Write(relative, testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + relative));
    }
    // Opens the display with these star times.
    IngameWnd& Open(std::vector<float> starValues = {0.3f, 0.6f, 0.9f}) {
        mGamer->starValues = std::move(starValues);
        GlobalFunc::OpenWnd<IngameWnd>();
        EXPECT_TRUE(IngameWnd::Exist());
        return *IngameWnd::Instance();
    }
    IngameWnd& Wnd() { return *IngameWnd::Instance(); }
    engine::GameObject* Child(const std::string& name) { return Wnd().Control(name); }
    template <typename T>
    T* Part(const std::string& name) {
        engine::GameObject* go = Child(name);
        return go ? go->GetComponent<T>() : nullptr;
    }

    engine::Ref<Gamer> mGamer;
    engine::Ref<Player> mRunner;
    playertest::ScriptedHost mHost;
    std::shared_ptr<int> mHostLife = std::make_shared<int>(0);
};

}  // namespace hudtest
