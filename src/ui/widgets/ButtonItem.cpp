/*
 * Binds a button model to a label, icon and frame, and turns a tap into a payment and a callback.
 * SetData stores the model and callbacks, resets the icons, then chooses the icon and the tap
 * action by button kind. A tap plays a sound, runs the click callback and then that action. Most
 * actions settle during the tap, but a video ad answers later: the reward arrives through
 * OnAdRewarded and a failure through a handler guarded by a lifetime token. A language change
 * writes the label again from the stored model.
 */
#include "ui/widgets/ButtonItem.h"

#include <algorithm>
#include <utility>

#include "core/AnalyticHelper.h"
#include "core/ConstantData.h"
#include "core/GoTools.h"
#include "data/DataManager.h"
#include "data/FontManager.h"
#include "game/AdsManager.h"
#include "game/GlobalFunc.h"
#include "resources/ImageUtil.h"
#include "resources/SoundManager.h"
#include "ui/widgets/EventTriggerListener.h"

// Text is resolved when it is set, so a language switch needs this subscription to update a button
// that is already bound.
void ButtonItem::Start() {
    mLanguage.Subscribe([this] { RefreshTxt(); });
}

void ButtonItem::OnDestroy() {
    mLanguage.Unsubscribe();
    // Ends this button's part in ad rewards, since a video may still be pending when the button
    // goes away.
    EndAdRewards();
}

void ButtonItem::StoreData(std::shared_ptr<BtnData> btnData, SuccessHandler successHandler, Handler failedHandler,
                           Handler clickHandler) {
    // Model and callbacks are replaced together, so an empty callback clears the one from the
    // previous binding.
    mBtnData = std::move(btnData);
    SuccessCallBack = std::move(successHandler);
    FailedCallBack = std::move(failedHandler);
    ClickCallBack = std::move(clickHandler);
}

void ButtonItem::SetData(std::shared_ptr<BtnData> btnData, SuccessHandler successHandler, Handler failedHandler,
                         Handler clickHandler) {
    StoreData(std::move(btnData), std::move(successHandler), std::move(failedHandler), std::move(clickHandler));
    // Buttons are bound repeatedly, so whatever the last kind switched on or off is undone before
    // the new kind is applied.
    ResetIcons();
    if (icon) icon->transform()->SetLocalScale(engine::Vector3::one());
    SetText(mBtnData ? mBtnData->Label(true) : std::string());
    ApplyFont(txt.get());

    // Cleared first so that a null model, or a kind without an action, cannot keep the previous
    // model's action.
    selfClickEvent = nullptr;
    if (mBtnData) {
        switch (mBtnData->btnType) {
            case BtnType::Normal:
                ImageUtil::SetImageNativeSize(icon_play, icon.get());
                selfClickEvent = SuccessAction(mBtnData);
                break;
            case BtnType::Ad:
                if (useNativeSize) ImageUtil::SetImageNativeSize(icon_ad, icon.get());
                else ImageUtil::SetImage(icon_ad, icon.get());
                selfClickEvent = AdAction(mBtnData);
                break;
            case BtnType::Diamond:
                ImageUtil::SetImageNativeSize(icon_diamond, icon.get());
                if (icon) icon->transform()->SetLocalScale(engine::Vector3::one());
                selfClickEvent = DiamondAction(mBtnData);
                break;
            case BtnType::ReviveCoin:
                ImageUtil::SetImageNativeSize(icon_revive_coin, icon.get());
                selfClickEvent = ReviveCoinAction(mBtnData);
                break;
            case BtnType::Endless:
                // The planet level entry swaps to the second icon; ResetIcons swaps back on the
                // next binding.
                GoTools::SetActive(icon, false);
                GoTools::SetActive(icon2, true);
                selfClickEvent = SuccessAction(mBtnData);
                break;
            // These kinds get no action of their own. A tap still plays the sound and runs the
            // click callback.
            case BtnType::Level:
            case BtnType::Time:
            case BtnType::UnlockWithDefaultAvatar:
                break;
        }
    }
    BindFrame();
    // Must come after the switch, because the Endless case changes which icon is active.
    if (lgAutoAdjust) PlaceLabel(ActiveSelf(icon.get()) || ActiveSelf(icon2.get()));
}

void ButtonItem::ResetIcons() {
    // The highlight goes off with every binding, so SetAnimation has to be called after SetData.
    GoTools::SetActive(btnAnimation, false);
    GoTools::SetActive(icon, true);
    GoTools::SetActive(icon2, false);
}

void ButtonItem::PlaceLabel(bool besideIcon) {
    engine::RectTransform* rect = TxtRect();
    if (!rect) return;
    // Beside an icon the label moves right and narrows to 133; alone it may use a width of 180.
    rect->SetAnchoredPosition(besideIcon ? engine::Vector2{34, -4} : engine::Vector2{12, -4});
    rect->SetSizeDelta(besideIcon ? engine::Vector2{133, 80} : engine::Vector2{180, 80});
}

void ButtonItem::BindFrame() {
    if (!frame) return;
    // Assigning replaces the earlier handler, so binding again does not make one tap fire twice.
    // Without a frame the button reacts only to Click.
    EventTriggerListener::Get(frame->gameObject())->onPointerClick =
        [this](engine::GameObject*, engine::PointerEventData& data) { ClickEvent(data); };
}

void ButtonItem::ClickEvent(engine::PointerEventData&) {
    SoundManager::Instance()->PlaySound(ConstantData::Tap_Normal_Sound, 0, 1);
    // The click callback runs before the action, so it is called even when the payment then fails.
    RunCopy(ClickCallBack);
    RunCopy(selfClickEvent);
}

// Triggers the button from code along the same path as a tap, sound included, with default event
// data.
void ButtonItem::Click() {
    engine::PointerEventData data;
    ClickEvent(data);
}

void ButtonItem::OnAdRewarded() {
    if (!mBtnData) return;
    // The local pointer keeps the model alive if the callback binds the button to another one. The
    // model used is the one bound when the reward arrives.
    std::shared_ptr<BtnData> data = mBtnData;
    RunCopy(SuccessCallBack, *data);
}

ButtonItem::Handler ButtonItem::SuccessAction(std::shared_ptr<BtnData> data) {
    return [this, data] { RunCopy(SuccessCallBack, *data); };
}

ButtonItem::Handler ButtonItem::ReviveCoinAction(std::shared_ptr<BtnData> data) {
    return [this, data] {
        // Up to 9 succeeds and 10 fails. Nothing is deducted here; that is left to the callbacks.
        if (data->cost <= 9) RunCopy(SuccessCallBack, *data);
        else RunCopy(FailedCallBack);
    };
}

ButtonItem::Handler ButtonItem::LevelAction(std::shared_ptr<BtnData> data) {
    return [this, data] {
        if (GlobalFunc::CostLevel(data->cost, data->needShowDiamondNotEnoughTips)) RunCopy(SuccessCallBack, *data);
        else RunCopy(FailedCallBack);
    };
}

ButtonItem::Handler ButtonItem::DiamondAction(std::shared_ptr<BtnData> data) {
    return [this, data] {
        // The payment is attempted exactly once and its result kept, as both the choice of
        // callback and the event below need it.
        const bool ok = GlobalFunc::CostGem(data->cost, data->needShowDiamondNotEnoughTips);
        if (ok) RunCopy(SuccessCallBack, *data);
        else RunCopy(FailedCallBack);
        // Sent after the callback for both outcomes, with result 1 for paid and 0 for refused. It
        // reads only the captured model, not the button's current one.
        AnalyticHelper::FireEvent("gt_button_diamondunlock",
                                  {{"btn_position", data->ad_position},
                                   {"btn_position_type", data->ad_position_type},
                                   {"result", ok ? 1 : 0}},
                                  true, false);
    };
}

AdType ButtonItem::AdReason(const BtnData& data) const {
    // The order matters: a song model counts as a song unlock even if its key is "continue".
    // Models with a cleared key, such as table rows paid by video, end up as UnlockEquip unless
    // marked as a song.
    if (data.localizationKey == "play" || data.IsSong) return AdType::UnlockSong;
    if (data.localizationKey == "continue") return ContinueReason();
    return AdType::UnlockEquip;
}

void ButtonItem::SetAdPlacement(const BtnData& data) {
    AdsManager::Instance()->SetAdPosition(data.ad_position, data.ad_position_type);
}

ButtonItem::Handler ButtonItem::AdAction(std::shared_ptr<BtnData> data) {
    return [this, data] {
        AnalyticHelper::FireEvent("gt_ad_button_click",
                                  {{"ad_type", std::string("adv")},
                                   {"ad_position", data->ad_position},
                                   {"ad_position_type", data->ad_position_type}},
                                  true, false);
        AnalyticHelper::FireEvent(
            "adv_button_click", {{"ad_position", data->ad_position}, {"ad_position_type", data->ad_position_type}},
            true, false);
        AnalyticHelper::FireEvent(
            "gt_button_adunlock",
            {{"btn_position", data->ad_position}, {"btn_position_type", data->ad_position_type}}, true, false);
        // The placement is set before the ad is requested, from the same model that the click
        // events reported.
        SetAdPlacement(*data);
        // The answer may come seconds later, when this button can be gone.
        auto onFail = [this, life = AdRewardedLife()](const std::string&) {
            if (!life.expired()) RunCopy(FailedCallBack);
        };
        // Success does not go through a lambda: the button passes itself as the receiver, and the
        // reward comes back to OnAdRewarded.
        GlobalFunc::ShowRewardAd(AdReason(*data), std::move(onFail), this, true);
    };
}

void ButtonItem::RefreshTxt() {
    if (!mBtnData) return;
    SetText(mBtnData->Label(false));
    // The font depends on the language, so it is applied again together with the text.
    ApplyFont(txt.get());
    UpdateText();
}

void ButtonItem::SetText(const std::string& str) {
    if (txt) txt->SetText(str);
}

void ButtonItem::SetAnimation() {
    if (!btnAnimation) return;
    GoTools::SetActive(btnAnimation, true);
    // Without a model the tint is fully transparent.
    const engine::Color tint = mBtnData ? mBtnData->btnColor : engine::Color{0, 0, 0, 0};
    for (engine::Image* image : btnAnimation->GetComponentsInChildren<engine::Image>(true)) image->SetColor(tint);
}

void ButtonItem::BtnSetDisable() {
    // Stops pointer input on the frame only; Click still works from code. SetData does not switch
    // the input back on itself.
    if (frame) frame->SetRaycastTarget(false);
}

void ButtonItem::RemoveAllClickEvent() {
    // The success and failure callbacks stay, so a video already requested can still deliver its
    // result. The frame also keeps its handler, and a tap still plays the sound.
    ClickCallBack = nullptr;
    selfClickEvent = nullptr;
}

void ButtonItem::ReBuildIconAndText() {
    engine::RectTransform* txtRect = TxtRect();
    engine::RectTransform* iconRect = IconRect();
    const bool iconOn = ActiveSelf(icon.get());
    const bool txtOn = ActiveSelf(txt.get());
    if (iconOn && iconRect) {
        engine::Vector2 p = iconRect->anchoredPosition();
        if (txtOn && txtRect) {
            engine::Vector2 t = txtRect->anchoredPosition();
            // Places text and icon on either side of the centre. With a text 100 wide and an icon
            // 40 wide, the text goes to x = 70 and the icon to x = -40, which leaves a gap of 40
            // between them if both pivots are centred.
            t.x = 20 + txtRect->rect().width / 2;
            txtRect->SetAnchoredPosition(t);
            p.x = -(20 + iconRect->rect().width / 2);
        } else {
            // An icon without visible text is centred.
            p.x = 0;
        }
        iconRect->SetAnchoredPosition(p);
    } else if (!iconOn && txtRect) {
        engine::Vector2 t = txtRect->anchoredPosition();
        // A label without an icon is centred, undoing the offset of an earlier layout; y is kept
        // in each case.
        t.x = 0;
        txtRect->SetAnchoredPosition(t);
    }
}

void ButtonItem::ApplyFont(engine::Text* text) const {
    if (text) text->SetFont(FontManager::GetFont(DataManager::SystemLanguage(), 1));
}

void ButtonItem::FitLabelWidth(float maxWidth) {
    engine::RectTransform* rect = TxtRect();
    if (!rect) return;
    float width = txt->preferredWidth();
    // Zero or a negative limit means no limit: a preferred width of 210 becomes 180 with a limit
    // of 180, and stays 210 with a limit of 0.
    if (maxWidth > 0) width = std::clamp(width, 0.0f, maxWidth);
    rect->SetSizeWithCurrentAnchors(0, width);
}

engine::RectTransform* ButtonItem::TxtRect() {
    // Looked up on first use and cached. The result is null while no text is wired, so callers
    // must check it.
    if (!_txtRectTransform && txt) _txtRectTransform = txt->GetComponent<engine::RectTransform>();
    return _txtRectTransform.get();
}

engine::RectTransform* ButtonItem::IconRect() {
    if (!_iconRectTransform && icon) _iconRectTransform = icon->GetComponent<engine::RectTransform>();
    return _iconRectTransform.get();
}
