/*
 * Runs the cooldown, claim and pick-one logic of a window with two reward cells. A table with one
 * Slot per reward tells UpdateButton where to read the stored claim time and which handler a
 * finished ad calls; the handler credits the wallet, stores the new time and refreshes both
 * buttons. While the window is open, a per-frame routine compares the stored times with the clock
 * and refreshes again once a cooldown has run out. In an offer, BindOffer puts its own taps on the
 * same buttons after each refresh, and ReceiveItem does the granting.
 */
#include "ui/rewards/ThreeRewardWnd.h"

#include <variant>

#include "core/Utils.h"
#include "core/log/GameLog.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/UILocalization.h"
#include "data/tables/ActorData.h"
#include "data/tables/SongData.h"
#include "engine/core/DateTime.h"
#include "game/AdsManager.h"
#include "game/GlobalFunc.h"
#include "ui/framework/MaskWnd.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"
#include "ui/rewards/RewardShared.h"
#include "ui/widgets/UIResourceBar.h"



namespace {

using rewards::kBarRefresh;
constexpr float kButtonScale = 1.6f;
const engine::Color kButtonColor{0, 0, 0, 1};

int64_t NowSeconds() { return Utils::ConvertDateTimep(engine::DateTime::Now()); }

// Does nothing while the interface root or its resource bar is missing, so closing and flight
// callbacks may call it at any time.
void SetBarHiddenPart(bool shown) {
    if (UIRoot* root = UIRoot::Instance())
        if (UIResourceBar* bar = root->ResourceBar()) bar->SetAllState(shown);
}

// The label of an offered reward in its cell.
std::string OfferText(const ThreeRewardItem& item) {
    if (const auto* row = std::get_if<SignRewardData>(&item)) return "+" + std::to_string(row->Amount);
    if (const auto* actor = std::get_if<ActorData*>(&item)) return *actor ? UILocalization::Name((*actor)->Name) : "";
    if (const auto* song = std::get_if<SongData*>(&item)) return *song ? (*song)->Name : "";
    return {};
}

}  // namespace

// Uses member pointers rather than objects, so one static table serves whichever window instance
// is passed through `this`. `index` is the reward's place in NextDateTime and must agree with the
// fixed 0 and 1 in OnUpdateContent.
struct ThreeRewardWnd::Slot {
    engine::Ref<ShopBtnItem> ThreeRewardWnd::*button;
    int (*available)();
    int64_t (*claimedAt)();
    const char* adPosition;
    const char* adPositionType;
    void (ThreeRewardWnd::*onSuccess)(BtnData&);
    size_t index;
};

namespace {
const ThreeRewardWnd::Slot* Slots();
}

ThreeRewardWnd::ThreeRewardWnd() { popUpConfigID = 6001; }

ThreeRewardWnd::~ThreeRewardWnd() {
    // Both calls also cover a window that is destroyed without passing through OnClose.
    EndAdRewards();
    GameWindows::ThreeReward.Unregister(&mView);
}

bool ThreeRewardWnd::OnOpen() {
    // Reset before InitVab, which fills both entries again through UpdateVab.
    NextDateTime = {-1, -1};
    listRewardItems.clear();
    // No dimmed background and no back-key listener: the window's own background closes it on a tap.
    mWindowStyle = mWindowStyle + WindowStyle::ShowResources + WindowStyle::ShowResourcesAfter;
    GameWindows::ThreeReward.Register(&mView);
    InitVab();
    // Ends a routine left from an earlier opening, so that one refresh loop at most runs for this
    // window.
    StopRefresh();
    if (UIRoot* root = UIRoot::Instance()) co = root->StartRoutine(DelayUpdateTime());
    return Window::OnOpen();
}

bool ThreeRewardWnd::OnClose() {
    StopRefresh();
    SetBarHiddenPart(true);
    GameWindows::ThreeReward.Unregister(&mView);
    return Window::OnClose();
}

void ThreeRewardWnd::StopRefresh() {
    if (!co) return;
    if (UIRoot* root = UIRoot::Instance()) root->StopRoutine(co);
    co = {};
}

// Has no exit of its own: it uses `this` every frame and ends only when StopRefresh stops it
// through `co`.
engine::Routine ThreeRewardWnd::DelayUpdateTime() {
    while (true) {
        co_await engine::NextFrame{};
        OnUpdateContent();
    }
}

void ThreeRewardWnd::InitVab() {
    closeRaycast = Control("CloseRaycast");
    rewards::OnTap(closeRaycast.get(), [this] { CloseEvent(); });
    rewardItem_1 = Control("RewardItem0");
    rewardItem_2 = Control("RewardItem1");
    auto buttonIn = [this](engine::GameObject* cell) -> ShopBtnItem* {
        engine::GameObject* go = cell ? Control("CommonBtnItem", cell) : nullptr;
        ShopBtnItem* button = go ? go->GetComponent<ShopBtnItem>() : nullptr;
        if (cell && !button) GameLog::Error("ThreeRewardWnd: {0} has no shop button", cell->name());
        return button;
    };
    auto textIn = [this](engine::GameObject* cell) -> engine::Text* {
        engine::GameObject* go = cell ? Control("numTxt", cell) : nullptr;
        return go ? go->GetComponent<engine::Text>() : nullptr;
    };
    rewardBtn0 = buttonIn(rewardItem_1.get());
    rewardBtn1 = buttonIn(rewardItem_2.get());
    Num1Text = textIn(rewardItem_1.get());
    Num2Text = textIn(rewardItem_2.get());
    for (ShopBtnItem* button : {rewardBtn0.get(), rewardBtn1.get()}) {
        if (!button) continue;
        button->adSpriteFlag = true;
        button->defaultScale = kButtonScale;
    }
    if (engine::Text* text = Num1Text.get()) text->SetText("+" + std::to_string(kDiamonds));
    if (engine::Text* text = Num2Text.get()) text->SetText("+" + std::to_string(kReviveCoins));
    // Comes last because it needs the button references found above.
    UpdateVab();
}

void ThreeRewardWnd::UpdateVab() {
    for (size_t i = 0; i < 2; ++i) UpdateButton(Slots()[i]);
    // Must follow the loop: UpdateButton gives a button its ad or countdown data, and the offer's
    // tap has to be put on after that. Without an offer this returns at once.
    BindOffer();
}

void ThreeRewardWnd::UpdateButton(const Slot& slot) {
    ShopBtnItem* button = (this->*slot.button).get();
    if (!slot.available()) {
        const int64_t claimedAt = slot.claimedAt();
        auto model = std::make_shared<BtnData>("", BtnType::Time, kButtonColor, 0, false);
        // The end of the countdown in Unix seconds: a claim at 1000 gives 1000 + 10800 = 11800.
        model->receiveTime = claimedAt + kCooldownSeconds;
        if (button) button->SetData(model);
        // Recorded even when the button is missing, so the per-frame check still sees this
        // cooldown.
        NextDateTime[slot.index] = claimedAt;
        checkUpdate = true;
        return;
    }
    auto model = std::make_shared<BtnData>("free", BtnType::Ad, kButtonColor, 1, false);
    model->SetADPos(slot.adPosition, slot.adPositionType);
    const auto onSuccess = slot.onSuccess;
    if (button) button->SetData(model, [this, onSuccess](BtnData& data) { (this->*onSuccess)(data); });
    // Zero fails the "> 0" test in OnUpdateContent, so an available reward triggers no refresh.
    NextDateTime[slot.index] = 0;
}

void ThreeRewardWnd::OnUpdateContent() {
    if (!checkUpdate) return;
    const int64_t now = NowSeconds();
    // The comparison is strict: a claim at 1000 is refreshed from 11801 on, not at 11800. One
    // UpdateVab renews both cells, hence the return before the second check.
    if (NextDateTime[0] > 0 && DataManager::DiamondReceiveLog() + kCooldownSeconds < now) {
        UpdateVab();
        return;
    }
    if (NextDateTime[1] > 0 && DataManager::RebornReceiveLog() + kCooldownSeconds < now) UpdateVab();
}

void ThreeRewardWnd::OnAdSuccessDia(BtnData&) {
    // Credited before the flight starts, so the diamonds don't depend on the animation finishing.
    DataManager::mAccount->AddGem(kDiamonds);
    if (!(MaskWnd::Exist() && MaskWnd::Instance()->Visible())) MaskWnd::Instance()->Open();
    SetBarHiddenPart(true);
    rewards::FlyToBar(0, rewards::PositionOf(rewardItem_1.get()), [] {
        GlobalFunc::UpdateResourceBar(kBarRefresh);
        if (MaskWnd::Exist() && MaskWnd::Instance()->Visible()) MaskWnd::Instance()->Close();
        SetBarHiddenPart(false);
    });
    // The time has to be stored before UpdateVab, which reads it back to build the countdown.
    DataManager::SetDiamondReceiveLog(NowSeconds());
    UpdateVab();
}

void ThreeRewardWnd::OnAdSuccessReborn(BtnData&) {
    DataManager::AddResCoin(kReviveCoins);
    DataManager::SetRebornReceiveLog(NowSeconds());
    SetBarHiddenPart(true);
    // The flight can outlast the window. The weak pointer lets the callback refresh the bar
    // regardless, but change the bar's state only if the window still exists and shows; otherwise
    // the state set by OnClose stays.
    std::weak_ptr<WindowBase> self = weak_from_this();
    rewards::FlyToBar(1, rewards::PositionOf(rewardItem_2.get()), [self] {
        GlobalFunc::UpdateResourceBar(kBarRefresh);
        auto wnd = self.lock();
        if (wnd && wnd->WndObject() && wnd->Visible()) SetBarHiddenPart(false);
    });
    UpdateVab();
}

void ThreeRewardWnd::SetItemsData(const std::vector<ThreeRewardItem>& items) {
    if (items.size() < 2) {
        GameLog::Warn("ThreeRewardWnd: an offer needs two rewards, got {0}", items.size());
        return;
    }
    // Emptied first so that the BindOffer inside InitVab does not bind taps to a previous offer.
    listRewardItems.clear();
    InitVab();
    // Exactly two are kept: of three offered rewards the third is dropped, and OnAdRewarded won't
    // grant it either. The labels set next replace the fixed amounts InitVab wrote.
    listRewardItems.assign(items.begin(), items.begin() + 2);
    if (engine::Text* text = Num1Text.get()) text->SetText(OfferText(listRewardItems[0]));
    if (engine::Text* text = Num2Text.get()) text->SetText(OfferText(listRewardItems[1]));
    BindOffer();
}

void ThreeRewardWnd::BindOffer() {
    if (listRewardItems.size() < 2) return;
    ShopBtnItem* buttons[2] = {rewardBtn0.get(), rewardBtn1.get()};
    for (size_t i = 0; i < 2; ++i) {
        if (!buttons[i] || !buttons[i]->frame) continue;
        rewards::OnTap(buttons[i]->frame->gameObject(), [this, i] {
            const ThreeRewardItem item = listRewardItems[i];
            ReceiveItem(item);
            Close();
        });
    }
}

// Returns false only for a diamond row (RewardType 1); null songs and actors are skipped with
// true. Both callers here ignore the result.
bool ThreeRewardWnd::ReceiveItem(const ThreeRewardItem& item) {
    if (const auto* row = std::get_if<SignRewardData>(&item)) {
        if (row->RewardType != 1) return true;
        GetDiamond(row->Amount);
        return false;
    }
    if (const auto* song = std::get_if<SongData*>(&item)) {
        if (!*song) return true;
        (*song)->SetIsUnLock(1);
        // If an offer holding two songs is granted whole, the second one remains as PlaySong.
        DataManager::PlaySong = *song;
        return true;
    }
    if (const auto* actor = std::get_if<ActorData*>(&item)) {
        if (!*actor) return true;
        // The actor becomes the selected player as well as being unlocked.
        DataManager::SetSelectedPlayerId((*actor)->Id);
        (*actor)->SetIsUnlock(1);
        return true;
    }
    return true;
}

void ThreeRewardWnd::GetDiamond(int amount) {
    DataManager::mAccount->AddGem(amount);
    GlobalFunc::UpdateResourceBar(kBarRefresh);
}

void ThreeRewardWnd::GetReviveCoin() { GlobalFunc::UpdateResourceBar(kBarRefresh); }

void ThreeRewardWnd::OnAdRewarded() {
    // Loops over a copy, so a change to listRewardItems during a grant can't invalidate the
    // iteration.
    const std::vector<ThreeRewardItem> items = listRewardItems;
    for (const ThreeRewardItem& item : items) ReceiveItem(item);
}

void ThreeRewardWnd::OnReceiveAll() {
    AdsManager::Instance()->SetAdPosition("three", "three");
    // The callback is empty because the grant is made in OnAdRewarded, reached through the `this`
    // passed as IAdRewarded.
    GlobalFunc::ShowRewardAd(AdType::three, [](const std::string&) {}, this, true);
}

void ThreeRewardWnd::CloseEvent() { Close(); }

namespace {
const ThreeRewardWnd::Slot* Slots() {
    // Entry order matters: UpdateVab walks the table by position, and each entry's last field
    // repeats that position.
    static const ThreeRewardWnd::Slot slots[2] = {
        {&ThreeRewardWnd::rewardBtn0, &DataManager::TodayReceiveDiamond, &DataManager::DiamondReceiveLog,
         "main_diamond", "diamond", &ThreeRewardWnd::OnAdSuccessDia, 0},
        {&ThreeRewardWnd::rewardBtn1, &DataManager::TodayReceiveReborn, &DataManager::RebornReceiveLog, "main_coin",
         "coin", &ThreeRewardWnd::OnAdSuccessReborn, 1},
    };
    return slots;
}
}  // namespace
