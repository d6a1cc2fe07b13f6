#pragma once
// An engine test with a scripted song and a recording judgement sink, the item manager built on demand and
// chart notes made in code. The end-of-level diamonds are switched off (GroupCount 0) unless a test asks.
#include <memory>
#include <string>
#include <vector>

#include "SongFakes.h"
#include "core/DefineValueSetting.h"
#include "core/Utils.h"
#include "rhythm/RingData.h"
#include "support/TestSupport.h"
#include "track/ItemManager.h"
#include "track/ItemType.h"

namespace trackfakes {

inline RingData Note(ItemType type, float time, float midAngle = 0.0f, const std::string& action = {}) {
    RingData note;
    note.Type = static_cast<int>(type);
    note.Time = time;
    note.MidAngle = midAngle;
    note.Action = action;
    note.ProcessAction();
    return note;
}

inline RingData Fan(float time, float midAngle, float extra, float space, float area) {
    RingData note = Note(ItemType::Diamond, time, midAngle);
    note.SupplyNum = extra;
    note.SupplySpace = space;
    note.AngleArea = area;
    return note;
}

// `Base` is the engine fixture: testsupport::EngineTest (the shipped content) or AssetsFolderTest (a content
// folder of the test's own).
template <typename Base>
class TrackTestOn : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        Content();
        song = std::make_unique<FakeSong>();
        sink = std::make_unique<RecordingSink>();
        setting = Utils::DefineValueTools();
        savedGroupCount = setting->GroupCount;
        setting->GroupCount = 0;
        ItemManager::diamondType = 0;
    }
    void TearDown() override {
        setting->GroupCount = savedGroupCount;
        sink.reset();
        song.reset();
        Base::TearDown();
    }
    // Runs before anything is read: a content folder of the test's own is written here.
    virtual void Content() {}
    ItemManager* items() { return ItemManager::Instance(); }
    void Build() { items()->BuildItem(chart); }
    // One frame of the item manager at song time `t`.
    void At(float t) {
        song->passed = t;
        items()->ShowUpdate();
    }
    Item* ItemAt(int i) { return items()->GetIndexItem(i); }

    std::unique_ptr<FakeSong> song;
    std::unique_ptr<RecordingSink> sink;
    std::shared_ptr<DefineValueSetting> setting;
    int savedGroupCount = 0;
    std::vector<RingData> chart;
};

class TrackTest : public TrackTestOn<testsupport::EngineTest> {};

}  // namespace trackfakes
