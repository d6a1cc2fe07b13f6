/*
 * Binds the controls of the reward pop-up as it opens, fills its cell and title from a row, and
 * leads each button, tap area and the back key to one of two endings: PlaySong runs continueEvent
 * and closes, Dismiss drops continueEvent and closes. While open, the window is registered in
 * GameWindows through mView, whose calls set the window's fields and actions. The delayed decline
 * label and the calls that cancel it share the window's address as their key.
 */
#include "ui/rewards/GetRewardWnd.h"

#include "core/ConstantData.h"
#include "data/DataManager.h"
#include "data/tables/ActorData.h"
#include "data/tables/ChestData.h"
#include "data/tables/CircleData.h"
#include "engine/tween/Tween.h"
#include "game/AdsManager.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/WindowOpener.h"
#include "ui/rewards/RewardShared.h"



using rewards::SetShown;

GetRewardWnd::GetRewardWnd() { popUpConfigID = 6007; }

// Repeats the tween and registry clean-up of OnClose, so that a window destroyed without being
// closed leaves no pending call under its address and no pointer to mView behind.
GetRewardWnd::~GetRewardWnd() {
    engine::Tween::KillTarget(static_cast<const void*>(this));
    GameWindows::GetReward.Unregister(&mView);
}

bool GetRewardWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::KeepOriginal;
    // Both actions belong to one opening; whatever an earlier opening left here must not run for
    // this one. needAd is not reset and keeps its value.
    continueEvent = nullptr;
    clickEvent = nullptr;
    InitVab();
    // Registered after InitVab, so that a caller reaching the window through the view finds its
    // controls bound.
    GameWindows::GetReward.Register(&mView);
    return Window::OnOpen();
}

void GetRewardWnd::InitVab() {
    tips = Control("tipsss");
    closeRaycast = Control("CloseRaycast");
    noThanksRaycaster = Control("noThanksRaycaster");
    for (engine::GameObject* go : {noThanksRaycaster.get(), closeRaycast.get()}) rewards::OnTap(go, [this] { Dismiss(); });
    engine::GameObject* button = Control("CommonBtnItem");
    continueBtn = button ? button->GetComponent<ButtonItem>() : nullptr;
    SetupContinueButton();

    nothanks = button ? Control("noTxt", button) : nullptr;
    SetShown(nothanks.get(), false);
    engine::Ref<engine::GameObject> decline = nothanks;
    // The lambda holds a handle to the label and not the window, and does nothing if the handle is
    // empty after the delay. The window's address is only the target by which OnDeactive, OnClose
    // and the destructor cancel the call.
    engine::Tween::DelayedCall(kDeclineDelaySeconds, [decline] {
        if (engine::GameObject* go = decline.get()) go->SetActive(true);
    })
        .SetTarget(static_cast<const void*>(this))
        .SetLink(WndObject());
    freeRewardText = Control("freeRewardText");
    SetShown(freeRewardText.get(), false);

    engine::GameObject* cell = Control("ChestItem");
    chestItem = cell ? cell->GetComponent<ChestItem>() : nullptr;
    engine::GameObject* title = Control("TitleTxt");
    titleLocal = title ? title->GetComponent<LocalizationText>() : nullptr;
    BackWnd::Instance()->AddBackListen(BackCallback(this, &GetRewardWnd::BackBtn));
}

// Runs on opening and again from View::SetNeedAd. A run that finds the button uses up the ad
// position: both strings go into the model and are then cleared, so the next run has empty ones
// unless they are set again first.
void GetRewardWnd::SetupContinueButton() {
    SetShown(tips.get(), needAd);
    ButtonItem* button = continueBtn.get();
    if (!button) return;
    auto model = std::make_shared<BtnData>("continue", needAd ? BtnType::Ad : BtnType::Normal, ConstantData::BlueBtn, 0);
    model->SetADPos(ad_pos, ad_pos_type);
    button->SetData(
        model, [this](BtnData& data) { PlaySong(data); }, {},
        [this] {
            if (!clickEvent) return;
            // Called through a copy, because the action may itself replace or clear clickEvent,
            // which would destroy the function while it is running.
            std::function<void()> copy = clickEvent;
            copy();
        });
    ad_pos.clear();
    ad_pos_type.clear();
}

bool GetRewardWnd::OnClose() {
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &GetRewardWnd::BackBtn));
    engine::Tween::KillTarget(static_cast<const void*>(this));
    GameWindows::GetReward.Unregister(&mView);
    return Window::OnClose();
}

void GetRewardWnd::OnActive() {
    if (AdsManager* ads = AdsManager::Existing()) ads->ShowBanner();
    Window::OnActive();
}

void GetRewardWnd::OnDeactive() {
    // Only this window's own delayed calls: other owners' pending calls must still run.
    engine::Tween::KillTarget(static_cast<const void*>(this));
    if (AdsManager* ads = AdsManager::Existing()) ads->HideBanner(false);
    Window::OnDeactive();
}

void GetRewardWnd::SetTitle(const std::string& key) {
    if (LocalizationText* title = titleLocal.get()) title->ChangeKey(key);
}

// sData keeps a bare pointer, so the row has to outlive its use here. Only types 1 and 3 set a
// title; a row of type 2 fills the cell and leaves the title as it was.
void GetRewardWnd::SetChestData(ChestData& row) {
    sData = &row;
    if (ChestItem* cell = chestItem.get()) cell->SetData(std::make_shared<ListItemData>(row));
    if (row.RewardType == 3) SetTitle("skin");
    if (row.RewardType == 1) SetTitle("diamonds");
}

// The type is checked before the cell is touched, so a row of another kind returns with both title
// and cell unchanged.
void GetRewardWnd::SetShopData(std::shared_ptr<ListItemData> data) {
    if (!data) return;
    if (data->type == ListItemDataType::actor)
        SetTitle("skin");
    else if (data->type == ListItemDataType::circle)
        SetTitle("circles");
    else
        return;
    if (ChestItem* cell = chestItem.get()) cell->SetData(std::move(data));
}

void GetRewardWnd::ShowFreeRewartText(bool show) { SetShown(freeRewardText.get(), show); }

void GetRewardWnd::PlaySong(BtnData&) {
    std::function<void()> action = std::move(continueEvent);
    // A moved-from std::function is in an unspecified state, so the member is emptied explicitly.
    // Doing it before the call means a second success cannot repeat the action, and an action that
    // sets a new continueEvent does not overwrite itself.
    continueEvent = nullptr;
    if (action) action();
    Close();
}

void GetRewardWnd::Dismiss() {
    continueEvent = nullptr;
    Close();
}

void GetRewardWnd::CloseEvent(engine::PointerEventData&) { Dismiss(); }

void GetRewardWnd::BackBtn() { Dismiss(); }

// The casts rely on the type alone: tableItem must be a non-null row of the table that the type
// names. The same holds for UnLockShopData.
void GetRewardWnd::EquipData(const ListItemData& data) {
    if (data.type == ListItemDataType::actor)
        DataManager::SetSelectedPlayerId(static_cast<ActorData*>(data.tableItem)->Id);
    else if (data.type == ListItemDataType::circle)
        DataManager::SetSelectedCircleSkinId(static_cast<CircleData*>(data.tableItem)->Id);
}

void GetRewardWnd::UnLockShopData(const ListItemData& data) {
    if (data.type == ListItemDataType::actor)
        static_cast<ActorData*>(data.tableItem)->SetIsUnlock(1);
    else if (data.type == ListItemDataType::circle)
        static_cast<CircleData*>(data.tableItem)->SetIsUnlock(1);
}

bool GetRewardWnd::IsUnlock(const ListItemData& data) { return data.IsUnlock(); }

// Before the window object exists only the flag is stored, and InitVab reads it on opening.
// Afterwards the button and the ad tip are rebuilt at once.
void GetRewardWnd::View::SetNeedAd(bool value) {
    mWnd.needAd = value;
    if (mWnd.WndObject()) mWnd.SetupContinueButton();
}

void GetRewardWnd::View::SetActor(ActorData* actor) {
    if (actor) mWnd.SetShopData(std::make_shared<ListItemData>(*actor));
}

void GetRewardWnd::View::SetBoard(CircleData* board) {
    if (board) mWnd.SetShopData(std::make_shared<ListItemData>(*board));
}
