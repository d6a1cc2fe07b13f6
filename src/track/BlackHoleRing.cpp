/*
 * Runs a section with two ends from one item, driven by the song clock. Show borrows both objects
 * and builds both runner actions, Calculate switches the mode on, and ShowUpdate then plays the
 * end action, ends the mode and returns the objects. m_IsTirgger is true while the mode runs and
 * gates the first two of those steps.
 */
#include "track/BlackHoleRing.h"

#include "data/DataManager.h"
#include "player/RoleActionManager.h"
#include "rhythm/RingData.h"
#include "track/ISongContext.h"
#include "track/ItemManager.h"

namespace {
// The objects go back once the end time is this far behind the clock.
constexpr float kEndViewAfter = 3.0f;

int TypeValue() { return static_cast<int>(ItemType::BlackHoleRing); }
}  // namespace

float BlackHoleRing::EndTime() const { return m_EndRing ? m_EndRing->Time : CurTime(); }

float BlackHoleRing::TimeAfterEnd() const {
    const float end = EndTime();
    // Takes the first later item in list order, which is the nearest one only while the list is
    // sorted by time.
    for (const auto& item : ItemManager::Instance()->Items())
        if (item->CurTime() > end) return item->CurTime();
    return NextRingTime();
}

void BlackHoleRing::Show() {
    if (m_Obj || m_IsUse) return;
    Item::Show();
    if (!m_Obj) return;
    mIsEndBlackHole = false;
    ItemManager* items = ItemManager::Instance();
    m_EndObj = items->GetObj(m_Type);
    DataInit(m_Obj.get());
    const ISongContext* song = ISongContext::Current();
    const float speed = song ? song->speedOrDis() : 0.0f;
    // Depth is speed times time: with a speed of 10, an end at 20 s lies at z 200.
    if (m_EndObj) m_EndObj->transform()->SetLocalPosition({0.0f, 0.0f, speed * EndTime()});
    m_roleAction = std::make_shared<BlackHoleStartAction>(CurTime(), NextRingTime(), TypeValue());
    _roleEndAction = std::make_shared<BlackHoleEndAction>(EndTime(), TimeAfterEnd(), TypeValue());
}

void BlackHoleRing::Hide() { DropAction(); }

void BlackHoleRing::Calculate() {
    SetIsInUse(true);
    BlackHoleModeStart();
}

void BlackHoleRing::BlackHoleModeStart() {
    m_IsTirgger = true;
    if (ISongContext* song = ISongContext::Current()) song->ShowBlackHole();
}

void BlackHoleRing::BlackHoleModeEnd() {
    m_IsTirgger = false;
    if (ISongContext* song = ISongContext::Current()) song->HideBlackHole();
    if (m_EndRing) DoAction(*m_EndRing);
}

void BlackHoleRing::HideObj() {
    if (!m_Obj) return;
    ItemManager* items = ItemManager::Instance();
    items->ReturnObj(m_Type, m_Obj.get());
    items->ReturnObj(m_Type, m_EndObj.get());
    mIsEndBlackHole = true;
    m_Obj = nullptr;
    m_EndObj = nullptr;
}

void BlackHoleRing::ShowUpdate() {
    Item::ShowUpdate();
    const ISongContext* song = ISongContext::Current();
    if (!song || !m_IsUse) return;
    const float passed = song->PassedTime();
    const float end = EndTime();
    // With an end at 20 s, a delay of 0.3 and a TimeRate of 1, the jump out is due from 19.7 s.
    if (_roleEndAction && _roleEndAction->Active() && m_IsTirgger &&
        passed >= end - _roleEndAction->ActionDelay() * DataManager::TimeRate) {
        RoleActionManager::Instance()->Execute(_roleEndAction);
    }
    // BlackHoleModeEnd clears m_IsTirgger, so the mode ends once although the time test still
    // holds on later frames.
    if (passed >= end && m_IsTirgger) BlackHoleModeEnd();
    if (passed >= end && !song->IsShow(end + kEndViewAfter)) HideObj();
}
