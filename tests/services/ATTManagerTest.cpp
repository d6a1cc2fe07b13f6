// The tracking-consent record, the authorisation answer's events and the pre-prompt's buttons.
#include "services/ATTManager.h"

#include <gtest/gtest.h>

#include "AnalyticsFixture.h"
#include "engine/core/SendMessage.h"
#include "engine/ui/Selectable.h"
#include "services/AttManagerUI.h"

namespace {

class ATTManagerTest : public testsupport::AnalyticsTest {
protected:
    // The window must be open, since the button is looked up under its instance. A failed ASSERT
    // leaves only this helper, not the calling test.
    static void Click(const char* name) {
        engine::Transform* child = AttManagerUI::instance->transform()->Find(std::string("frame/") + name);
        ASSERT_NE(child, nullptr) << name;
        child->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    }
};

// The record is year * 100 + day: March 7, 2026 gives 202607. The value -1 means that nothing has
// been recorded.
TEST_F(ATTManagerTest, TheRecordKeepsTheYearAndTheDayOfTheMonthOnly) {
    SetLocalTime(2026, 3, 7);
    EXPECT_EQ(ATTManager::RequestDay(), -1);
    EXPECT_TRUE(ATTManager::CheckRequestAtt()) << "a fresh install";
    ATTManager::RecordRequestAtt();
    EXPECT_EQ(ATTManager::RequestDay(), 202607);
    struct Case {
        int month, day, hour;
        bool ask;
    };
    // April 7 also gives 202607 and counts as already asked, while March 8 gives 202608 and asks
    // again from its first hour.
    const Case cases[] = {{3, 7, 23, false}, {4, 7, 12, false}, {3, 8, 0, true}};
    for (const Case& c : cases) {
        SetLocalTime(2026, c.month, c.day, c.hour);
        EXPECT_EQ(ATTManager::CheckRequestAtt(), c.ask) << c.month << "/" << c.day;
    }
    EXPECT_TRUE(mLog.Contains("[AttManager] Get Record 202608"));
}

// The status arrives as text; "3" is the success, and both "2" and an empty text are reported as
// failures.
TEST_F(ATTManagerTest, TheAnswerFromTheNativeSideIsReported) {
    struct Case {
        std::string status;
        const char* event;
    };
    const Case cases[] = {{"3", "btn_allow_success"}, {"2", "btn_allow_failed"}, {"", "btn_allow_failed"}};
    for (const Case& c : cases) {
        sink->records.clear();
        ATTManager::OnReceiveCallback(c.status);
        EXPECT_EQ(Names("attribution"), std::vector<std::string>{}) << "no attribution copy";
        EXPECT_TRUE(mLog.Contains(std::string("Tracking status at start-2: ") + c.event));
    }
    MakeMain();
    Frames(2);
    sink->records.clear();
    // Here the answer goes by object path and method name, so renaming either breaks the delivery.
    // The object is there only once MakeMain has run.
    engine::SendMessage(engine::GameObject::Find("MainScript/Services"), "OnReceiveCallback", std::string("3"));
    EXPECT_EQ(Names("platform"), (std::vector<std::string>{"btn_allow_success"}));
    EXPECT_EQ(*sink->records.back().params, (nlohmann::ordered_json{{"u", "0"}}));
}

// Closing leaves the day unrecorded, so the prompt may come again; Later records the day without
// asking the system; Allow does both.
TEST_F(ATTManagerTest, ThePrePromptsButtons) {
    SetLocalTime(2026, 3, 7);
    MakeMain();
    Frames(2);
    struct Case {
        const char* button;
        bool recorded;
        bool asked;
    };
    const Case cases[] = {{"BtnClose", false, false}, {"BtnLater", true, false}, {"BtnAllow", true, true}};
    for (const Case& c : cases) {
        ATTManager::SetRequestDay(-1);
        // The scripted answer shows up as the status only if the system is really asked; otherwise
        // the status stays 0.
        authorization->scriptedAnswer = 3;
        sink->records.clear();
        AttManagerUI::ShowPopAttWindow();
        ASSERT_TRUE(AttManagerUI::instance) << c.button;
        // Clicking clears the instance at once, but the object lives until the frame ends. This
        // second reference sees that later destruction, because it turns empty then.
        engine::Ref<AttManagerUI> shown = AttManagerUI::instance;
        AttManagerUI::ShowPopAttWindow();
        EXPECT_EQ(AttManagerUI::instance.get(), shown.get()) << "one at a time";
        Click(c.button);
        EXPECT_FALSE(AttManagerUI::instance) << c.button;
        EXPECT_EQ(ATTManager::CheckRequestAtt(), !c.recorded) << c.button;
        EXPECT_EQ(ATTManager::GetAuthorizationTrackingStatus(), c.asked ? 3 : 0) << c.button;
        EXPECT_EQ(Names("platform"), c.asked ? std::vector<std::string>{"btn_attwnd_allow"} : std::vector<std::string>{});
        Frames(1);
        EXPECT_FALSE(shown) << "destroyed by the frame's end";
        // A new authorization object puts the status back to 0, so one button's answer cannot leak
        // into the next case.
        authorization = std::make_shared<platform::DesktopTrackingAuthorization>();
        Install();
    }
}

}  // namespace
