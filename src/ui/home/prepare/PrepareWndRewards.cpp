// What playing brings, above the tap area: the win-count reward bar, the skin-offer strip and the ring offer.
// The bar and the strip only display progress; the ring offer unlocks and equips its ring itself.
#include <algorithm>
#include <vector>

#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/tables/RewardData.h"
#include "data/tables/RewardDataManager.h"
#include "data/tables/RingSkinData.h"
#include "data/tables/RingSkinDataManager.h"
#include "engine/core/Random.h"
#include "engine/ui/Slider.h"
#include "game/AdType.h"
#include "game/AdsManager.h"
#include "game/GlobalFunc.h"
#include "ui/home/prepare/PrepareWnd.h"
#include "ui/widgets/EventTriggerListener.h"

namespace e = engine;

namespace {

void SetActive(const e::Ref<e::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

void SetMark(const e::Ref<ToggleCompoent>& mark, bool on) {
    if (mark) mark->SetIsAtive(on);
}

}  // namespace

// ---- Ring offer ----

void PrepareWnd::RandomRingSkin() {
    // A negative id means the offer is spent: OnAdRewarded stores -1, and so does the draw below
    // when no ring is locked. From then on no new ring is drawn here, while an id of zero or more
    // is replaced by a fresh draw.
    if (DataManager::RandomSelectRingSkinId() < 0) return;
    std::vector<int> locked;
    for (const RingSkinData& ring : RingSkinDataManager::Instance()->GetAllItem())
        if (!ring.IsUnlock()) locked.push_back(ring.Id);
    DataManager::SetRandomSelectRingSkinId(
        locked.empty() ? -1 : locked[static_cast<size_t>(e::Random::Range(0, static_cast<int>(locked.size())))]);
}

void PrepareWnd::InitRingOffer() {
    adRing = Need("AdRing");
    adRingBtn = Need("AdRingBtn");
    // Zero and negative ids both count as no offer, here and in the click handler.
    const bool stands = DataManager::RandomSelectRingSkinId() > 0;
    SetActive(adRing, stands);
    if (!adRingBtn) return;
    EventTriggerListener* listener = EventTriggerListener::Get(adRingBtn.get());
    // The old handler goes before the early return, so a button set up earlier with an offer does
    // not stay clickable once the offer is gone.
    listener->onPointerClick = nullptr;
    if (!stands) return;
    listener->onPointerClick = [this](e::GameObject*, e::PointerEventData&) {
        // Withdrawn meanwhile (a ring equipped from the carousel): no ad for an offer that is gone.
        if (DataManager::RandomSelectRingSkinId() <= 0) return;
        if (AdsManager* ads = AdsManager::Instance()) ads->SetAdPosition("ring_ready", "ring_ready");
        // The callback is empty because the ring is granted in OnAdRewarded.
        GlobalFunc::ShowRewardAd(AdType::UnlockEquip, [](const std::string&) {}, this, true);
    };
}

void PrepareWnd::OnAdRewarded() {
    // The id is read again when the reward arrives, so a ring withdrawn during the ad ends in the
    // warning and nothing is equipped.
    RingSkinData* ring = RingSkinDataManager::Instance()->GetItem(DataManager::RandomSelectRingSkinId());
    if (!ring) {
        GameLog::Warn("PrepareWnd: the ring offer's reward came without an offered ring");
        return;
    }
    if (!ring->IsUnlock()) ring->StartUnlock();
    // The offer is cleared before equipping, so the lines below must take the id from the row and
    // not from DataManager.
    DataManager::SetRandomSelectRingSkinId(-1);
    DataManager::SetSelectedRingSkinId(ring->Id);
    GlobalFunc::SwitchRing(ring->Id);
    SetActive(adRing, false);
}

// ---- Reward bar ----

void PrepareWnd::GetRewardData(int& current, int& target, RewardData*& row) {
    // Measures progress within the current step, not from zero. With play values 3, 8, 15 and 5
    // wins, the next row is 8 and the one before it 3, so current is 2 and target 5. Once the wins
    // reach the last row, both stay 0 and row stays null.
    current = 0;
    target = 0;
    row = nullptr;
    const int wins = DataManager::GameWinCount();
    std::vector<RewardData>& rows = RewardDataManager::Instance()->GetAllItem();
    // The search takes the first row above the win count, so the table must be sorted by rising
    // play. The comparison is strict: 3 wins on a row of 3 already start the next step, with
    // current at 0.
    const auto next = std::find_if(rows.begin(), rows.end(), [wins](const RewardData& r) { return wins < r.play; });
    if (next == rows.end()) return;
    const size_t i = static_cast<size_t>(next - rows.begin());
    const int before = i > 0 ? rows[i - 1].play : 0;
    current = wins - before;
    target = rows[i].play - before;
    const int given = DataManager::RewardIndex();
    for (size_t j = i; j < rows.size(); ++j) {
        // Rows up to and including the given index are skipped, as are rewards already unlocked.
        // The row found may therefore lie beyond the step being measured, or be missing although
        // current and target are set.
        if (static_cast<int>(j) <= given || GlobalFunc::IsRewardUnlock(rows[j])) continue;
        row = &rows[j];
        return;
    }
}

void PrepareWnd::RewardInit() {
    // The flag is true while the lookup is still to be done, and turns false with the first call.
    if (mIsRewardInit) {
        mIsRewardInit = false;
        mCount1 = Need("Count1");
        mCount2 = Need("Count2");
        mTiao1 = Need("Tiao1");
        mTiao2 = Need("Tiao2");
        mBack = Need("RewardBack");
    }
    int current = 0;
    int target = 0;
    RewardData* row = nullptr;
    GetRewardData(current, target, row);
    if (row) BuildUI(current, target);
    else SetActive(mBack, false);
}

void PrepareWnd::BuildUI(int current, int target) {
    e::GameObject* back = mBack.get();
    if (!back) return;
    back->SetActive(true);
    // Iterates over a copy, because DestroyImmediate takes children out of the live list.
    const std::vector<e::Transform*> old = back->transform()->children();
    for (e::Transform* child : old) e::Object::DestroyImmediate(child->gameObject());
    if (target < 1) return;
    auto add = [back](const e::Ref<e::GameObject>& original) -> e::GameObject* {
        if (!original) return nullptr;
        e::GameObject* copy = e::Object::Instantiate(original.get(), back->transform());
        copy->SetActive(true);
        return copy;
    };
    // The last win gets no node of its own. With target 5, k = 0 adds Count1 and Tiao1, k = 1 and
    // 2 add Count2 and Tiao1, k = 3 adds Count2 and Tiao2, and k = 4 adds nothing. With current 2,
    // the "Win" marks of the first two nodes light up.
    for (int k = 0; k < target; ++k) {
        e::GameObject* node = nullptr;
        if (k == 0) {
            node = add(mCount1);
            add(mTiao1);
        } else if (k != target - 1) {
            node = add(mCount2);
            add(k == target - 2 ? mTiao2 : mTiao1);
        }
        if (node && k < current)
            if (e::GameObject* win = Control("Win", node)) win->SetActive(true);
    }
}

// ---- Skin-offer strip ----

void PrepareWnd::InitReward() {
    rewardNode = Need("RewardNode");
    e::GameObject* strip = rewardNode.get();
    auto mark = [this, strip](const char* name) -> ToggleCompoent* {
        e::GameObject* go = strip ? Need(name, strip) : nullptr;
        return go ? go->GetComponent<ToggleCompoent>() : nullptr;
    };
    PointToggle1 = mark("Point1");
    PointToggle2 = mark("Point2");
    arrowCompoent1 = mark("ArrowProgressGroup1");
    arrowCompoent2 = mark("ArrowProgressGroup2");
    arrowCompoent3 = mark("ArrowProgressGroup3");
    e::GameObject* slider = strip ? Need("RewardSlider", strip) : nullptr;
    _sliderCompoent = slider ? slider->GetComponent<e::Slider>() : nullptr;

    int unlockType = 0;
    if (!GlobalFunc::GetSkinItemData(unlockType)) {
        SetActive(rewardNode, false);
        return;
    }
    SetActive(rewardNode, true);
    // The points add up while the arrows exclude each other: a count of 2 lights both points but
    // only the third arrow, and from 3 on no arrow is lit.
    const int n = DataManager::SettleThreedStarCount();
    SetMark(PointToggle1, n > 0);
    SetMark(PointToggle2, n > 1);
    SetMark(arrowCompoent1, n == 0);
    SetMark(arrowCompoent2, n == 1);
    SetMark(arrowCompoent3, n == 2);
    // The slider keeps the value within its range.
    if (_sliderCompoent) _sliderCompoent->SetValue(0.25f + static_cast<float>(n - 1) * 0.5f);
}
