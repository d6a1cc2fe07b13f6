#include "core/UpdateManager.h"

#include <algorithm>

#include "core/log/GameLog.h"
#include "engine/core/Time.h"

std::string UpdateManager::AddUpdate(Action action, bool useFrame, int frameCount, bool useTimeScale, float period,
                                     float delay, int repeatCount, engine::GameObject* bindTarget,
                                     std::string_view key, bool useDuration) {
    std::string name(key);
    if (name.empty()) {
        // Own numbers skip keys a caller chose, so that a numbered entry is never refused.
        do {
            name = std::to_string(keyInt++);
        } while (all.count(name) != 0);
    } else if (all.count(name) != 0) {
        GameLog::Error("UpdateManager: an update with the key \"{0}\" already exists; the new one is ignored", name);
        return {};
    }
    auto entry = std::make_unique<Entry>();
    entry->key = name;
    UpdateInfo& u = entry->info;
    u.totalRepeatCount = repeatCount;
    u.repeatCount = repeatCount;
    u.useBind = bindTarget != nullptr;
    u.bindTarget = bindTarget;
    u.useTimeScale = useTimeScale;
    u.period = period;
    float now = useTimeScale ? engine::Time::time() : engine::Time::realtimeSinceStartup();
    u.nextUpdateTime = now + (delay > 0 ? delay : period);
    u.useFrame = useFrame;
    u.frameCount = frameCount;
    u.curFrame = frameCount + static_cast<int>(delay);
    u.useDuration = useDuration;
    u.action = std::move(action);
    all.emplace(name, entry.get());
    (mInPass ? mAdded : mEntries).push_back(std::move(entry));
    if (!mInPass) updateCount = static_cast<int>(all.size());
    return name;
}

std::string UpdateManager::AddFrameUpdate(Action action, int frameCount, int delay, int repeatCount,
                                          engine::GameObject* bindTarget, std::string_view key) {
    return AddUpdate(std::move(action), true, frameCount, false, 0, static_cast<float>(delay), repeatCount,
                     bindTarget, key, false);
}

std::string UpdateManager::AddPeriodUpdate(Action action, float period, float delay, int repeatCount,
                                           bool useTimeScale, engine::GameObject* bindTarget, std::string_view key) {
    return AddUpdate(std::move(action), false, 0, useTimeScale, period, delay, repeatCount, bindTarget, key, false);
}

std::string UpdateManager::AddDurationUpdate(Action action, float duration, int frameCount, float delay,
                                             bool useTimeScale, engine::GameObject* bindTarget,
                                             std::string_view key) {
    return AddUpdate(std::move(action), false, frameCount, useTimeScale, duration, delay, -1, bindTarget, key, true);
}

void UpdateManager::TryRemoveUpdate(std::string_view key) {
    auto it = all.find(std::string(key));
    if (it == all.end()) return;
    it->second->removed = true;
    all.erase(it);
    if (!mInPass) {
        Sweep();
        updateCount = static_cast<int>(all.size());
    }
}

void UpdateManager::TryBindTarget(std::string_view key, engine::GameObject* go) {
    auto it = all.find(std::string(key));
    if (it == all.end()) return;
    it->second->info.useBind = true;
    it->second->info.bindTarget = go;
}

bool UpdateManager::HasUpdate(std::string_view key) const { return all.count(std::string(key)) != 0; }

void UpdateManager::ExecuteInLateUpdate(std::function<void()> a) { acts.push_back(std::move(a)); }

void UpdateManager::Step(Entry& entry, float scaledNow, float realNow) {
    UpdateInfo& u = entry.info;
    curUpdate = &u;
    if ((u.useBind && !u.bindTarget) || u.repeatCount == 0) {
        if (!entry.removed) {
            entry.removed = true;
            all.erase(entry.key);
        }
        return;
    }
    if (u.useFrame) {
        if (--u.curFrame == 0) {
            float progress = static_cast<float>(u.repeatCount) / static_cast<float>(u.totalRepeatCount);
            if (u.action) u.action(progress);
            u.curFrame = u.frameCount;
            if (u.repeatCount >= 1) --u.repeatCount;
        }
        return;
    }
    nowTime = u.useTimeScale ? scaledNow : realNow;
    if (u.useDuration) {
        float end = u.nextUpdateTime + u.period;
        if (nowTime >= u.nextUpdateTime && nowTime <= end) {
            int frame = u.curFrame++;
            int every = u.frameCount > 0 ? u.frameCount : 1;
            if (frame % every == 0 && u.action)
                u.action(u.period > 0 ? (nowTime - u.nextUpdateTime) / u.period : 1.0f);
        } else if (nowTime > end) {
            u.repeatCount = 0;
        }
        return;
    }
    if (nowTime >= u.nextUpdateTime) {
        float progress = static_cast<float>(u.repeatCount) / static_cast<float>(u.totalRepeatCount);
        if (u.action) u.action(progress);
        u.nextUpdateTime += u.period;
        if (u.repeatCount >= 1) --u.repeatCount;
    }
}

void UpdateManager::Sweep() {
    std::erase_if(mEntries, [](const std::unique_ptr<Entry>& e) { return e->removed; });
}

void UpdateManager::Update() {
    const float scaledNow = engine::Time::time();
    const float realNow = engine::Time::realtimeSinceStartup();
    mInPass = true;
    bool anyRemoved = false;
    for (size_t i = 0; i < mEntries.size(); ++i) {
        Entry& entry = *mEntries[i];
        if (!entry.removed) Step(entry, scaledNow, realNow);
        anyRemoved = anyRemoved || entry.removed;
    }
    curUpdate = nullptr;
    mInPass = false;
    if (anyRemoved) Sweep();
    for (auto& added : mAdded)
        if (!added->removed) mEntries.push_back(std::move(added));
    mAdded.clear();
    updateCount = static_cast<int>(all.size());
}

void UpdateManager::LateUpdate() {
    if (acts.empty()) return;
    auto run = std::move(acts);
    acts.clear();
    for (auto& a : run)
        if (a) a();
}
