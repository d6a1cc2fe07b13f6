#pragma once
// The reminder tests' world: shipped assets of their own with a language table of the reminder texts
// ("push_3_title" reads "T3", "push_3_des" "D3"), a fixed time zone and wall clock, and the desktop
// notification schedule behind the activity and the notification client, read back from its file.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/DataTestSupport.h"
#include "data/LanguagesManager.h"
#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "platform/AndroidBridge.h"
#include "services/DesktopNotifications.h"
#include "services/EngagementServices.h"
#include "support/TestSupport.h"

namespace testsupport {

class ReminderTest : public datatest::ShippedTest {
protected:
    struct Scheduled {
        int id = 0;
        bool fromActivity = false;
        std::string title;
        std::string text;
        engine::DateTime fire;  // local
        bool delivered = false;
    };

    void SetUp() override {
        ShippedTest::SetUp();
        std::string languages = "display\tkey\tenglish\nKey\tEnglish\nlanguage_name\tEnglish\n";
        for (int i = 1; i <= 6; ++i)
            languages += "push_" + std::to_string(i) + "_title\tT" + std::to_string(i) + "\npush_" + std::to_string(i) +
                         "_des\tD" + std::to_string(i) + "\n";
        Ship("Tables/Languages.txt", languages);
        LanguagesManager::SetStoredLanguageSource([] { return std::string("English"); });
        LanguagesManager::Instance()->InitLanguage();
        notifications = std::make_shared<DesktopNotifications>();
        platform::AndroidBridge::currentActivity()->SetNotifications(notifications);
        EngagementServices::SetClients({nullptr, nullptr, notifications});
        SetLocalNow(2026, 6, 7, 10, 0, 0);
    }
    void TearDown() override {
        LanguagesManager::SetStoredLanguageSource(nullptr);
        ShippedTest::TearDown();
    }

    // The wall clock stands at this local time until set again.
    void SetLocalNow(int year, int month, int day, int hour, int minute, int second) {
        nowUtcTicks = datatest::LocalToUtcTicks(engine::DateTime(year, month, day, hour, minute, second));
        engine::DateTime::SetClock([this] { return nowUtcTicks; });
    }
    void AddWallSeconds(double seconds) { nowUtcTicks += static_cast<int64_t>(seconds * engine::DateTime::TicksPerSecond); }
    // Runs frames for `seconds` of game time (faster when `scale` > 1).
    void GameSeconds(double seconds, float scale = 1.0f) {
        engine::Time::SetTimeScale(scale);
        Frames(static_cast<int>(seconds * 60.0 / scale) + 1);
        engine::Time::SetTimeScale(1.0f);
    }

    // The schedule as its file holds it.
    std::vector<Scheduled> ReadSchedule(bool activity) const {
        std::vector<Scheduled> out;
        const nlohmann::json json = nlohmann::json::parse(ReadText(DesktopNotifications::FilePath()), nullptr, false);
        if (!json.is_object() || !json.contains("entries")) return out;
        for (const nlohmann::json& e : json["entries"]) {
            if (e.value("fromActivity", false) != activity) continue;
            Scheduled s;
            s.id = e.value("id", 0);
            s.fromActivity = activity;
            s.title = e.value("title", std::string());
            s.text = e.value("text", std::string());
            const int64_t ms = e.value("fireTime", int64_t{0});
            s.fire = engine::DateTime(engine::DateTime::UnixEpochTicks + ms * engine::DateTime::TicksPerMillisecond,
                                      engine::DateTimeKind::Utc)
                         .ToLocalTime();
            s.delivered = e.value("delivered", false);
            out.push_back(s);
        }
        return out;
    }
    // "<id> <title> <d>/<h>:<mm>:<ss>.<ms>" per entry: the day of the month and the local time of day.
    static std::string Describe(const Scheduled& s) {
        char when[48];
        std::snprintf(when, sizeof when, "%d/%02d:%02d:%02d.%03d", s.fire.Day(), s.fire.Hour(), s.fire.Minute(),
                      s.fire.Second(), s.fire.Millisecond());
        return std::to_string(s.id) + " " + s.title + " " + when;
    }
    std::vector<std::string> Described(bool activity) const {
        std::vector<std::string> out;
        for (const Scheduled& s : ReadSchedule(activity)) out.push_back(Describe(s));
        return out;
    }

    ScopedEnv tz{"TZ", "UTC"};
    int64_t nowUtcTicks = 0;
    std::shared_ptr<DesktopNotifications> notifications;
};

}  // namespace testsupport
