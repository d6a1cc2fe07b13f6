#pragma once
// An earlier reminder component kept as a stub (template component "DailyPush"; on no shipped scene): when it
// starts it reads the Android version of the operating system; unless that is 7.x it asks for the
// notification permission, logs "DailyPush Notification Init" and survives scene loads. It schedules
// nothing: its CheckAndPush answers the id it is given.
#include <string>
#include <vector>

#include "engine/core/Object.h"

class DailyPush : public engine::Behaviour {
public:
    std::vector<int> ids{1, 2, 3, 4};
    std::vector<std::string> titles;
    std::vector<std::string> contents;
    std::vector<int> hours{12, 18, 12, 18};
    std::vector<int> days{0, 0, 1, 1};
    bool IsAndroid7 = false;
    float lastCheckTime = -6000.0f;

    DailyPush();

    int CheckAndPush(int id, const std::string& title, const std::string& content, int hour, int day) { return id; }

    static void Register();

protected:
    void Start() override;
};
