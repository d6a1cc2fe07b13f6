#pragma once
// Track tests of the mesh-built rings: ring notes made in code, the messages a judgement sends, the sounds
// played (no clip ships under the hit sounds' names, so each play logs the missing name) and the vibrations.
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "engine/core/Messages.h"
#include "platform/AndroidBridge.h"
#include "track/Ringforge.h"

namespace trackfakes {

inline RingData Ring(ItemType type, float time, float mid, float width, float supplies = 0.0f, float space = 0.0f,
                     int color = 0, const std::string& action = {}) {
    RingData note = Note(type, time, mid, action);
    note.AngleArea = width;
    note.SupplyNum = supplies;
    note.SupplySpace = space;
    note.Color = color;
    return note;
}

class RingTest : public TrackTest {
protected:
    void SetUp() override {
        TrackTest::SetUp();
        DataManager::mAccount = std::make_shared<Account>();
        DataManager::PlaySong = nullptr;
        for (const char* name : {"HitCrush", "HitKnifeCrush", "HitStarCrush", "GetChestKey", "PlayerModifyColor"})
            engine::Messenger::AddListener(name, [this, name](const std::any& data) {
                messages.push_back(name);
                if (const auto* p = std::any_cast<engine::Vector3>(&data)) starAt = *p;
                if (const auto* i = std::any_cast<int>(&data)) messages.back() += " " + std::to_string(*i);
                if (const auto* r = std::any_cast<CollisionResult>(&data))
                    messages.back() += " " + std::to_string(static_cast<int>(*r));
            });
    }
    void TearDown() override {
        DataManager::PlaySong = nullptr;
        DataManager::mAccount = nullptr;
        TrackTest::TearDown();
    }
    Ringforge* RingAt(int i) { return dynamic_cast<Ringforge*>(ItemAt(i)); }
    // Builds the chart, shows it a second before `time` and judges it there with the runner at `angle`.
    CollisionResult Judge(float time, float angle) {
        At(time - 1.0f);
        song->angle = angle;
        const std::size_t before = sink->results.size();
        At(time);
        EXPECT_EQ(sink->results.size(), before + 2) << "a score and a diamond report";
        return sink->results.size() >= before + 2 ? sink->results[before].result : CollisionResult::None;
    }
    int Sounds(const std::string& name) { return mLog.Count("Fail to found sound: <color=orange>[" + name + "]"); }
    std::vector<long long> Vibrations() {
        return platform::AndroidBridge::currentActivity()->getSystemService("vibrator")->history();
    }
    std::size_t IdleRings() { return items()->IdleList("Ring")->size(); }

    std::vector<std::string> messages;
    engine::Vector3 starAt;
};

}  // namespace trackfakes
