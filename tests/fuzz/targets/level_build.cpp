// A chart as the level is built from it: parsed as a table of rings, its notes prepared as the level scene
// prepares them, built into the track's items, and the items run over the song's time.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/TableParser.h"
#include "engine/core/Loop.h"
#include "fuzz/FuzzTarget.h"
#include "game/LevelScene.h"
#include "rhythm/RingData.h"
#include "track/ISongContext.h"
#include "track/ItemManager.h"
#include "track/SectionCheck.h"

namespace {

// A song whose clock the target moves; everything else answers as at rest.
class FuzzSong : public ISongContext {
public:
    float passed = 0.0f;
    FuzzSong() { ISongContext::SetCurrent(this, mLife); }
    ~FuzzSong() override { ISongContext::ClearCurrent(this); }
    FuzzSong(const FuzzSong&) = delete;
    FuzzSong& operator=(const FuzzSong&) = delete;

    float PassedTime() const override { return passed; }
    float ReviveTime() const override { return 0.0f; }
    bool IsShow(float time) const override { return passed <= time && time <= passed + 5.0f; }
    float speedOrDis() const override { return 10.0f; }
    bool IsShowblackplayer() const override { return false; }
    float RunnerAngle() const override { return 270.0f; }
    float RunnerDepth() const override { return 0.0f; }
    RingData* WrongRingData() const override { return mWrong; }
    void SetWrongRingData(RingData* note) override { mWrong = note; }
    int m_SelectedSceneID() const override { return mScene; }
    void SetSelectedSceneID(int id) override { mScene = id; }
    engine::MaterialPtr colors(int) const override { return nullptr; }
    void ForceSwitchRing(const RingSkinData&) override {}
    void ShowBlackHole() override {}
    void HideBlackHole() override {}
    void TimeTunnelScene(const std::string&) override {}
    void SetSpeedCameraFollow(engine::Transform*) override {}
    void SetCameraScaling(bool) override {}

private:
    RingData* mWrong = nullptr;
    int mScene = 0;
    std::shared_ptr<int> mLife = std::make_shared<int>(0);
};

}  // namespace

RINGBEAT_FUZZ_TARGET(level_build) {
    std::optional<std::vector<RingData>> rows = TableParser::ParseValue<RingData>(fuzz::Text(data, size), "chart");
    if (!rows || rows->empty()) return 0;
    FuzzSong song;
    // As the level scene keeps them: rows whose numbers are past their bounds removed, then the paired notes,
    // coloured in turn and numbered from 1.
    std::erase_if(*rows, [](const RingData& note) { return !note.RangeProblem().empty(); });
    if (rows->empty()) return 0;
    const std::vector<bool> paired = SectionCheck::Paired(*rows);
    std::vector<RingData> notes;
    int color = 0;
    for (size_t i = 0; i < rows->size(); ++i) {
        if (!paired[i]) continue;
        LevelScene::InitRingData((*rows)[i], color);
        notes.push_back(std::move((*rows)[i]));
        notes.back().Index = static_cast<int>(notes.size());
    }
    LevelScene::PlaceStars(notes);
    ItemManager* items = ItemManager::Instance();
    items->BuildItem(notes);
    float last = 0.0f;
    for (const RingData& row : notes)
        if (row.Time > last && row.Time < 1.0e6f) last = row.Time;
    for (int step = 0; step <= 16; ++step) {
        song.passed = last * static_cast<float>(step) / 16.0f;
        items->ShowUpdate();
    }
    // The next build drops these items; the frame lets the destroyed objects go.
    std::vector<RingData> none;
    items->BuildItem(none);
    engine::Loop::Step();
    return 0;
}
