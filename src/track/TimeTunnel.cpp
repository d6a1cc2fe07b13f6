/*
 * Drives a tunnel section from song time. Each ShowUpdate switches the tunnel mode on and off,
 * decides whether the object is in view and, once, triggers the move to the next scenery through
 * Calculate. Show and EndPosition derive the tunnel's size and place from the start time, the end
 * time and the run speed. The flags hasShow, tunnelEnd and m_IsUse keep these steps from
 * repeating.
 */
#include "track/TimeTunnel.h"

#include "core/log/GameLog.h"
#include "data/tables/SceneDataManager.h"
#include "engine/core/Messages.h"
#include "rhythm/RingData.h"
#include "track/ISongContext.h"
#include "track/SceneModel.h"

namespace {
// The tunnel mode begins this share of the tunnel's duration before its start time.
constexpr float kLeadShare = 0.45f;
// The scenery changes this share of the way through.
constexpr float kSwitchShare = 0.25f;
// The object stays this long after the end time.
constexpr float kViewAfter = 3.0f;
}  // namespace

// Without an end note the tunnel has zero duration, and so zero length.
float TimeTunnel::EndTime() const { return m_EndRing ? m_EndRing->Time : CurTime(); }

void TimeTunnel::Init(ItemType type, RingData* ring) { Item::Init(type, ring); }

void TimeTunnel::Show() {
    if (m_Obj || m_IsUse) return;
    Item::Show();
    if (!m_Obj) return;
    const ISongContext* song = ISongContext::Current();
    const float speed = song ? song->speedOrDis() : 0.0f;
    const float t = CurTime();
    const float duration = EndTime() - t;
    const float L = duration * speed;
    engine::Transform* tr = m_Obj->transform();
    // With speed 10, start 20 s, end 23 s and m_length 60, L is 30: the scale is 0.5 and the
    // position 200 - 15 = 185. EndPosition gives 200 - 30 + 0.5 x 3 = 171.5 for the same tunnel.
    tr->SetLocalScale({1.0f, 1.0f, L / m_length});
    tr->SetLocalPosition({0.0f, 0.0f, speed * t - (m_length - L) / 2.0f});
    tunnelEnd = false;
    endPos = EndPosition();
}

float TimeTunnel::EndPosition() const {
    const ISongContext* song = ISongContext::Current();
    const float speed = song ? song->speedOrDis() : 0.0f;
    const float t = CurTime();
    const float duration = EndTime() - t;
    const float L = duration * speed;
    return speed * t - (m_length - L) + (L / m_length) * duration;
}

void TimeTunnel::Hide() { Item::Hide(); }

void TimeTunnel::TimeTunnelStart() { SceneModel::Instance()->SetBlackHoleScene(false); }

void TimeTunnel::TimeTunnelEnd() { SceneModel::Instance()->SetBlackHoleScene(true); }

void TimeTunnel::ShowUpdate() {
    ISongContext* song = ISongContext::Current();
    if (!song || !m_Ring) return;
    const float t = CurTime();
    const float e = EndTime();
    const float passed = song->PassedTime();
    // Handled before the view test, so the mode still ends when the object is out of view. For a
    // tunnel from 20 s to 30 s it begins at 15.5 s and ends at 30 s.
    if (!tunnelEnd) {
        if (!hasShow && passed >= t - kLeadShare * (e - t)) {
            hasShow = true;
            TimeTunnelStart();
        }
        if (hasShow && passed >= e) {
            hasShow = false;
            TimeTunnelEnd();
            tunnelEnd = true;
        }
    }
    // Keeps a long tunnel shown while the runner is in it, even if both tested times lie outside
    // the view window.
    const bool inside = t <= passed && passed <= e;
    if (!song->IsShow(t) && !song->IsShow(e + kViewAfter) && !inside) {
        Hide();
        return;
    }
    m_SwitchTime = t + kSwitchShare * (e - t);
    if (!m_IsUse && passed >= m_SwitchTime) {
        // Set before the call, so the change is tried once, even if Calculate finds no next
        // scenery.
        m_IsUse = true;
        Calculate();
    }
    Show();
}

void TimeTunnel::Calculate() {
    Item::Calculate();
    ISongContext* song = ISongContext::Current();
    if (!song) return;
    SceneDataManager* scenes = SceneDataManager::Instance();
    // An id of 0 means there is no next scenery, and an id without a row is treated the same way.
    // Both leave before anything about the scenery is changed.
    const int next = scenes->GetLevelNextScene(song->m_SelectedSceneID());
    const SceneData* row = next != 0 ? scenes->GetItem(next) : nullptr;
    if (!row) {
        GameLog::Error("TimeTunnel: no scenery after {0} in the scene table; the scenery stays", song->m_SelectedSceneID());
        return;
    }
    song->SetSelectedSceneID(next);
    song->TimeTunnelScene(row->Name);
    endPos = EndPosition();
    _sceneStateData.name = row->Name;
    // Despite its name, the Time field carries a track position here, worked out again with the
    // current run speed.
    _sceneStateData.Time = endPos;
    engine::Messenger::Send("ChangeSceneState", _sceneStateData);
}
