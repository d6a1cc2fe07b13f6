/*
 * Show borrows diamonds from the pool and keeps each object and its angle at the same index of two
 * parallel lists. PreCalculate only tests the angles and may play the sound early; Calculate takes
 * caught diamonds out of both lists and sends the results and effects. A fan's first Calculate
 * also registers a frame update that calls Calculate again, and the in-use flag tells those
 * repeats from the first call. Hide returns whatever is left.
 */
#include "track/DiamondRing.h"

#include <cmath>

#include "core/ConstantData.h"
#include "core/UpdateManager.h"
#include "core/DefineValueSetting.h"
#include "core/Vibration.h"
#include "data/DataManager.h"
#include "engine/core/Messages.h"
#include "resources/SoundManager.h"
#include "rhythm/RingData.h"
#include "track/IJudgementSink.h"
#include "track/ISongContext.h"
#include "track/ItemManager.h"

namespace {
// Catch half width of a single diamond, degrees.
constexpr float kSingleWidth = 20.0f;
// Scale of a single diamond; a fan's diamonds take DiamondSize.
constexpr float kSingleSize = 0.3f;

// Shifts by one turn at most, so the input must lie from -360 up to below 720: -30 gives 330 and
// 400 gives 40, but 800 gives only 440.
float Normalised(float angle) {
    if (angle < 0.0f) return angle + 360.0f;
    if (angle >= 360.0f) return angle - 360.0f;
    return angle;
}

void PlaceDiamond(engine::GameObject* obj, float depth, float angle, float size) {
    obj->SetName("Diamond");
    obj->transform()->SetLocalPosition({0.0f, 0.0f, depth});
    obj->transform()->SetLocalEulerAngles({0.0f, 0.0f, angle});
    // The diamond itself is the first child of the object's first child.
    engine::Transform* t = obj->transform();
    if (t->childCount() > 0 && t->GetChild(0)->childCount() > 0)
        t->GetChild(0)->GetChild(0)->SetLocalScale({size, size, size});
}
}  // namespace

// A missing ring counts as no fan, which keeps CatchWidth from reading a null m_Ring.
bool DiamondRing::IsFan() const { return m_Ring && m_Ring->SupplyNum > 0.0f; }

float DiamondRing::CatchWidth() const { return IsFan() ? m_Ring->AngleArea : kSingleWidth; }

void DiamondRing::PlayCollectSound() const { SoundManager::Instance()->PlaySound(ConstantData::Fly_fly, 0.09f, 1.0f); }

void DiamondRing::DataInit(engine::GameObject* obj) {
    Item::DataInit(obj);
    hasPlaySound = false;
    preCalcTime = 0.1f;
}

void DiamondRing::Show() {
    // m_IsUse matters besides m_Obj: collecting the middle diamond clears m_Obj, and without the
    // flag the ring would be shown a second time.
    if (m_Obj || m_IsUse || !m_Ring) return;
    ItemManager* items = ItemManager::Instance();
    engine::GameObject* middle = items->GetObj(ItemType::Diamond);
    if (!middle) return;
    const ISongContext* song = ISongContext::Current();
    const float depth = (song ? song->speedOrDis() : 0.0f) * CurTime();
    const float size = IsFan() ? Tuning().DiamondSize : kSingleSize;

    m_Obj = middle;
    DataInit(middle);
    PlaceDiamond(middle, depth, m_Ring->MidAngle, size);
    if (!items->IsInLineRingNew(*m_Ring))
        m_roleAction = RoleAction::CreateAtkAC(PreRingTime(), CurTime(), NextRingTime(),
                                               static_cast<int>(ItemType::Diamond));
    objList.emplace_back(middle);
    angleList.push_back(m_Ring->MidAngle);
    for (int i = 0; static_cast<float>(i) < m_Ring->SupplyNum; ++i) {
        engine::GameObject* extra = items->GetObj(ItemType::Diamond);
        // When no further diamond is available the fan is simply shorter; both lists still have
        // equal length.
        if (!extra) break;
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        // The integer division gives each right and left pair the same distance. With MidAngle 90
        // and SupplySpace 30 the angles are 120, 60, 150, 30.
        const float angle = m_Ring->MidAngle + side * m_Ring->SupplySpace * static_cast<float>(i / 2 + 1);
        PlaceDiamond(extra, depth, angle, size);
        objList.emplace_back(extra);
        angleList.push_back(angle);
    }
}

void DiamondRing::Hide() {
    if (objList.empty()) return;
    DropAction();
    ItemManager* items = ItemManager::Instance();
    for (auto& obj : objList) items->ReturnObj(ItemType::Diamond, obj.get());
    objList.clear();
    angleList.clear();
    m_Obj = nullptr;
}

// Measures the shorter way round: cur 350 and midAngle 10 differ by 340, which becomes 20, so a
// width of 40 gives 0.5. A distance equal to the width already gives 0, and a width of 0 or less
// gives 0 without dividing.
float DiamondRing::IsInArea(float cur, float midAngle, float Angle) const {
    if (Angle >= 360.0f) return 1.0f;
    float d = std::fabs(Normalised(cur) - Normalised(midAngle));
    if (d > 180.0f) d = 360.0f - d;
    return d < Angle ? 1.0f - d / Angle : 0.0f;
}

void DiamondRing::PreCalculate() {
    if (const ISongContext* song = ISongContext::Current()) {
        const float a = song->RunnerAngle();
        const float w = CatchWidth();
        for (std::size_t i = angleList.size(); i-- > 0;) {
            if (IsInArea(a, angleList[i], w) > 0.0f) {
                // Remembered so that the first Calculate does not play the same sound again. One
                // hit is enough, hence the break.
                hasPlaySound = true;
                PlayCollectSound();
                break;
            }
        }
    }
    hasPreCalc = true;
}

void DiamondRing::Calculate() {
    const ISongContext* song = ISongContext::Current();
    // Must be read before SetIsInUse(true) at the end, or the first call would look like a repeat
    // and never register the fan's updates.
    const bool repeat = IsInUse();  // a fan's calls after the first
    int collected = 0;
    if (song) {
        const float a = song->RunnerAngle();
        const float w = CatchWidth();
        ItemManager* items = ItemManager::Instance();
        // Runs backwards because erasing shifts only the later entries, which have already been
        // tested.
        for (std::size_t i = angleList.size(); i-- > 0;) {
            if (IsInArea(a, angleList[i], w) <= 0.0f) continue;
            engine::GameObject* obj = objList[i].get();
            // Dropped before the object goes back, so that m_Obj does not keep pointing at a
            // diamond the pool may lend to another item.
            if (obj == m_Obj.get()) m_Obj = nullptr;
            items->ReturnObj(ItemType::Diamond, obj);
            objList.erase(objList.begin() + static_cast<std::ptrdiff_t>(i));
            angleList.erase(angleList.begin() + static_cast<std::ptrdiff_t>(i));
            ++collected;
            if (IJudgementSink* sink = IJudgementSink::Current())
                sink->SendResultDiamond(CollisionResult::Perfect, ItemType::Diamond);
        }
    }
    if (collected > 0) {
        // A repeat catches diamonds that PreCalculate's sound did not cover, so it plays its own.
        if (!hasPlaySound || repeat) PlayCollectSound();
        engine::Messenger::Send("DiamondHitCrush");
        Vibration::Vibrate(ConstantData::Vibrate_Time_Fierce);
        AwardChestKey();
    }
    // A single diamond is finished after one call and sends one score result if caught; a fan
    // sends only the per-diamond results above.
    if (!IsFan()) {
        if (collected > 0)
            if (IJudgementSink* sink = IJudgementSink::Current())
                sink->SendResultScore(CollisionResult::Perfect, false);
        SetIsInUse(true);
        return;
    }
    // Registered even when the first call caught nothing, since the runner may still reach a
    // diamond in the following frames.
    if (!repeat) {
        // The repeats hold the item weakly: once a rebuild drops it they do nothing and leave the registry.
        static int sRepeatKeys = 0;
        // The counter gives each fan its own key, so removing one fan's update cannot hit
        // another's.
        const std::string key = "DiamondFan" + std::to_string(++sRepeatKeys);
        std::weak_ptr<Item> self = weak_from_this();
        UpdateManager::Instance()->AddFrameUpdate(
            [self, key](float) {
                // The locked pointer keeps the item alive until its Calculate returns.
                if (auto item = self.lock()) {
                    item->Calculate();
                } else {
                    UpdateManager::Instance()->TryRemoveUpdate(key);
                }
            },
            1, 1, kFanRepeats, ItemManager::Instance()->RootObj(), key);
    }
    SetIsInUse(true);
}
