#pragma once
// The keyed update registry: runs callbacks on later frames without a component of their own, every N frames,
// every period of game or real time, or on every N-th frame across a time window; a number of times or without
// end; optionally only as long as a scene object lives. Also queues one-shot actions for the end of the frame.
//
//   std::string key = UpdateManager::Instance()->AddFrameUpdate([](float) { ... }, 3);  // every 3rd frame
//   UpdateManager::Instance()->TryRemoveUpdate(key);
//
// The callback's argument is a progress value: in frame and period modes the share of runs left, counted before
// the run (1 on the first of N runs, 1/N on the last; always 1 for endless entries); in duration mode the
// elapsed share of the window.
//
// Changes made while the registry runs its pass: an entry added by a callback first runs in the next frame's
// pass; an entry removed by a callback does not run again, also later in the same pass. Actions queued for the
// end of the frame while the queue runs wait for the next frame's end. A duplicate key is refused with a
// logged error; the existing entry stays.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class UpdateManager : public MonoSingleton<UpdateManager> {
public:
    using Action = std::function<void(float)>;

    struct UpdateInfo {
        int totalRepeatCount = -1;
        int repeatCount = -1;       // runs left; negative: without end; 0: finished
        bool useBind = false;
        engine::Ref<engine::GameObject> bindTarget;
        bool useTimeScale = false;  // game (scaled) time, else real time since start-up
        float period = 0;           // period mode: time between runs; duration mode: window length
        float nextUpdateTime = 0;   // period mode: next run; duration mode: window start
        bool useFrame = true;
        int frameCount = 1;
        int curFrame = 0;
        bool useDuration = false;
        Action action;
    };

    // The general form. Returns the entry's key (its own number when `key` is empty), or an empty text when the
    // key is already taken.
    std::string AddUpdate(Action action, bool useFrame = true, int frameCount = 1, bool useTimeScale = false,
                          float period = 0, float delay = 0, int repeatCount = -1,
                          engine::GameObject* bindTarget = nullptr, std::string_view key = {},
                          bool useDuration = false);
    // Every `frameCount` frames, the first run after `delay` more frames.
    std::string AddFrameUpdate(Action action, int frameCount, int delay = 0, int repeatCount = -1,
                               engine::GameObject* bindTarget = nullptr, std::string_view key = {});
    // Every `period` seconds, the first run after `delay` seconds (or after one period when `delay` is 0).
    std::string AddPeriodUpdate(Action action, float period, float delay = 0, int repeatCount = -1,
                                bool useTimeScale = true, engine::GameObject* bindTarget = nullptr,
                                std::string_view key = {});
    // On every `frameCount`-th frame of the window of `duration` seconds that starts after `delay` seconds.
    std::string AddDurationUpdate(Action action, float duration, int frameCount = 1, float delay = 0,
                                  bool useTimeScale = true, engine::GameObject* bindTarget = nullptr,
                                  std::string_view key = {});

    void TryRemoveUpdate(std::string_view key);
    // Ties a present entry to the life of `go`.
    void TryBindTarget(std::string_view key, engine::GameObject* go);
    void ExecuteInLateUpdate(std::function<void()> a);

    bool HasUpdate(std::string_view key) const;
    // Entries after the last pass.
    int UpdateCount() const { return updateCount; }

protected:
    void Update() override;
    void LateUpdate() override;

private:
    struct Entry {
        std::string key;
        UpdateInfo info;
        bool removed = false;
    };
    void Step(Entry& entry, float scaledNow, float realNow);
    void Sweep();

    std::unordered_map<std::string, Entry*> all;   // present entries by key
    std::vector<std::unique_ptr<Entry>> mEntries;  // in the order they were added
    std::vector<std::unique_ptr<Entry>> mAdded;    // added during the pass
    bool mInPass = false;
    UpdateInfo* curUpdate = nullptr;
    float nowTime = 0;
    int keyInt = 0;
    int updateCount = 0;
    std::vector<std::function<void()>> acts;
};
