/*
 * Carries one note through its time on the track by comparing the song clock with the note's time
 * in each frame step. A step may start the runner action, run the early step and judge, in that
 * order, so one late frame can do all three. m_IsUse marks the judgement as done and stops further
 * borrowing, while an object already held stays until the item leaves the view.
 */
#include "track/Item.h"

#include <any>
#include <string_view>

#include "core/DefineValueSetting.h"
#include "core/MeshGeneratorSetting.h"
#include "core/Utils.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/MissionManager.h"
#include "engine/core/Messages.h"
#include "player/RoleActionManager.h"
#include "rhythm/RingData.h"
#include "track/ISongContext.h"
#include "track/ItemManager.h"
#include "track/RingSceneEVManager.h"
#include "track/RunResult.h"

namespace {
// An item stays in view this long after its time.
constexpr float kViewAfter = 3.0f;
}  // namespace

// Fetches the asset on each call and keeps it alive in the static pointer. A later call may put
// another asset there, so use the reference at once and don't store it.
const DefineValueSetting& Item::Tuning() {
    static const DefineValueSetting kDefaults;
    static std::shared_ptr<DefineValueSetting> asset;
    asset = Utils::DefineValueTools();
    return asset ? *asset : kDefaults;
}

const MeshGeneratorSetting& Item::MeshTuning() {
    static const MeshGeneratorSetting kDefaults;
    static std::shared_ptr<MeshGeneratorSetting> asset;
    asset = Utils::MeshGeneratorSetting();
    return asset ? *asset : kDefaults;
}

float Item::GetAngle() const { return m_Ring ? m_Ring->MidAngle : 0.0f; }

float Item::CurTime() const { return m_Ring ? m_Ring->Time : 0.0f; }

void Item::Init(ItemType type, RingData* ring) {
    m_IsUse = false;
    m_Ring = ring;
    m_Type = type;
}

// When the manager has no object for this kind, m_Obj stays empty and the next frame step tries
// again.
void Item::Show() {
    if (m_Obj || m_IsUse) return;
    engine::GameObject* obj = ItemManager::Instance()->GetObj(m_Type);
    if (!obj) return;
    obj->SetName(ItemTypeName(m_Type));
    m_Obj = obj;
}

void Item::DropAction() {
    if (!m_roleAction) return;
    m_roleAction->OnDestroyAction();
    m_roleAction = nullptr;
}

// Without a loaded account the wallet step is skipped, but the run's count, the message and the
// mission step still happen.
void Item::AwardChestKey() {
    if (DataManager::mAccount) DataManager::mAccount->AddChestKeyNum(1);
    RunResults::CountChestKey();
    engine::Messenger::Send("GetChestKey");
    MissionManager::Instance()->DoMission(MissionType::KeyMission, 1);
}

// The runner action ends before the object goes back. An item that holds no object returns early
// and leaves its action untouched.
void Item::Hide() {
    if (!m_Obj) return;
    DropAction();
    ItemManager::Instance()->ReturnObj(m_Type, m_Obj.get());
    m_Obj = nullptr;
}

// With a show length of 5 s and a note at 10 s, the first test holds from 5 to 10 and the second
// from 8 to 13. The two spans join as long as the show length is at least kViewAfter.
bool Item::InView() const {
    const ISongContext* song = ISongContext::Current();
    if (!song) return false;
    const float t = CurTime();
    return song->IsShow(t) || song->IsShow(t + kViewAfter);
}

void Item::ShowUpdate() {
    const ISongContext* song = ISongContext::Current();
    if (!song || !m_Ring) return;
    const float t = CurTime();
    const float passed = song->PassedTime();
    // After a revive the notes up to the failure point stay hidden. Before any revive (ReviveTime 0) a note at
    // the very start of the song is played like any other.
    const bool beforeRevive = song->ReviveTime() > 0 && t <= song->ReviveTime();
    if (beforeRevive || !InView()) {
        Hide();
        return;
    }
    // From the delay point on, Execute is called in each step until the note is used, as long as
    // the action stays active.
    if (m_roleAction && m_roleAction->Active() && !m_IsUse &&
        passed >= t - m_roleAction->ActionDelay() * DataManager::TimeRate) {
        RoleActionManager::Instance()->Execute(m_roleAction);
    }
    if (!hasPreCalc && passed >= t - preCalcTime) PreCalculate();
    if (!m_IsUse && passed >= t) {
        // Set before the message and the judgement, so their receivers see the item as used and
        // the Show below borrows nothing new.
        m_IsUse = true;
        Item* next = ItemManager::Instance()->GetIndexItem(m_Ring->DataIndex + 1);
        engine::Messenger::Send("AttachRing", AttachRingMessage{this, next});
        Calculate();
        DoAction(*m_Ring);
    }
    Show();
}

void Item::TriggerArea() {
    if (attacked) return;
    attacked = true;
    engine::Messenger::Send("TriggerArea");
}

void Item::PreCalculate() { hasPreCalc = true; }

void Item::Calculate() { SetIsInUse(true); }

// At 20 units per second a note at 3 s lies at z 60; without a running song it lies at 0.
void Item::DataInit(engine::GameObject* obj) {
    if (obj) {
        const ISongContext* song = ISongContext::Current();
        const float speed = song ? song->speedOrDis() : 0.0f;
        obj->transform()->SetLocalPosition({0.0f, 0.0f, speed * CurTime()});
    }
    SetIsInUse(false);
    hasPreCalc = false;
}

// At most one flash message goes out, the first match winning. Colour rings stop after it, so
// their tokens reach no scene event.
void Item::DoAction(const RingData& note) {
    const auto& tokens = note.partObjNames;
    if (tokens.count("flicker")) {
        engine::Messenger::Send("FlashEffect", note.Index);
    } else if (tokens.count("flicker_start")) {
        engine::Messenger::Send("FlashStart", note.Index);
    } else if (tokens.count("flicker_end")) {
        engine::Messenger::Send("FlashEnd", note.Index);
    }
    if (note.Type == static_cast<int>(ItemType::ColorRing)) return;
    RingSceneEVManager* events = RingSceneEVManager::Instance();
    for (const auto& [key, value] : tokens) events->InvokeEvent(key, note.Index);
}

bool Item::IsCheckPoint() const {
    return m_Ring && !m_Ring->Action.empty() && m_Ring->Action.find("hitA") != std::string::npos;
}

// Compares whole tokens: "hitA|s" matches on its second round, "star|hitA" never does. After the
// last bar, substr takes all that is left.
bool Item::IsStarPoint() const {
    if (!m_Ring || m_Ring->Action.empty()) return false;
    std::string_view rest = m_Ring->Action;
    while (true) {
        const auto bar = rest.find('|');
        if (rest.substr(0, bar) == "s") return true;
        if (bar == std::string_view::npos) return false;
        rest.remove_prefix(bar + 1);
    }
}

const std::map<ItemType, bool>& Item::_drawPerfectPoint() {
    static const std::map<ItemType, bool> kinds = {
        {ItemType::Ring2DRingforge, true}, {ItemType::RotateRing, true},      {ItemType::FlexRing, true},
        {ItemType::RangeRotateRing, true}, {ItemType::LineRing, true},        {ItemType::LineRingEnd, true},
        {ItemType::LineRingNew, true},     {ItemType::LineRingNewEnd, true},
    };
    return kinds;
}
