#pragma once
// The interface root and chrome of the game with the developer tools registered, their shipped templates,
// the shipped song and weapon tables and a wallet: what the developer panel's tests open their windows over.
#include <string>

#include "data/Account.h"
#include "data/DataManager.h"
#include "devtools/panel/CheatWnd2.h"
#include "devtools/panel/DevPanel.h"
#include "engine/assets/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "game/GlobalFunc.h"
#include "support/TestSupport.h"
#include "ui/framework/ChromeFixture.h"
#include "ui/framework/WindowOpener.h"
#include "ui/widgets/EventTriggerListener.h"

namespace devpaneltest {

class DevPanelTest : public chrometest::ChromeTest {
protected:
    void SetUp() override {
        ChromeTest::SetUp();
        for (const char* name : {"CheatWnd2", "SongDataTableChangeWnd", "UIRZT"}) Copy(std::string(name) + ".prefab");
        for (const char* table : {"Tables/WeaponData.txt", "Tables/SongData_Orvel2.txt", "LocalData/Tables.json"})
            Copy(table);
        engine::Resources::Refresh();
        DevPanel::Register();
        DataManager::mAccount = std::make_shared<Account>();
    }
    // A shipped resource copied into the test's own folder.
    void Copy(const std::string& relative) {
        Write(relative, testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + relative));
    }
    CheatWnd2& OpenPanel() {
        GlobalFunc::OpenWnd<CheatWnd2>();
        EXPECT_TRUE(CheatWnd2::Exist()) << testing::PrintToString(mLog.Lines(engine::LogLevel::Error))
                                        << testing::PrintToString(mLog.Lines(engine::LogLevel::Warning));
        return *CheatWnd2::Instance();
    }
    static void Click(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        engine::PointerEventData data;
        EventTriggerListener::Get(go)->onPointerClick(go, data);
    }
    // Types `text` into the command field and taps "Button".
    static void Command(CheatWnd2& panel, const std::string& text) {
        ASSERT_NE(panel.Input(), nullptr);
        panel.Input()->SetText(text);
        Click(panel.Control("Button"));
    }
    static engine::InputField* Field(CheatWnd2& panel, const std::string& name) {
        engine::GameObject* go = panel.Control(name);
        return go ? go->GetComponent<engine::InputField>() : nullptr;
    }
    static bool Active(engine::GameObject* go) { return go && go->activeSelf(); }
};

}  // namespace devpaneltest
