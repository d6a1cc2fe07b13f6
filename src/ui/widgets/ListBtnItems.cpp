/*
 * Fits the shared button behaviour to particular templates. Each SetData hands the model and
 * callbacks to StoreData, sets up the look where the template needs it, picks `selfClickEvent` by
 * the model's kind and ends by binding the frame. The action comes from the base's builders
 * (success, ad, diamond, level, revive coin), so the classes differ mainly in sprites, label rules
 * and the kinds they accept. A null model is allowed: it leaves no own action, and the frame is
 * still bound. RefreshTxt rewrites the label alone and keeps the sprites and the action.
 */
#include "ui/widgets/ListBtnItems.h"

#include <utility>

#include "core/GoTools.h"
#include "core/log/GameLog.h"
#include "core/log/TextFormat.h"
#include "data/UILocalization.h"
#include "data/tables/LevelData.h"
#include "engine/ui/Layout.h"
#include "game/AdsManager.h"
#include "resources/ImageUtil.h"

namespace {

// The null check has to come first because the text's object is needed to switch it; templates may
// lack a label.
void SetLabelShown(engine::Text* text, bool shown) {
    if (text) GoTools::SetActive(text->gameObject(), shown);
}

}  // namespace

// ---- SongListBtnItem ----

void SongListBtnItem::SetText(const std::string& str) {
    // The base writes the text first, so the fit measures the new string. WriteLabel goes through
    // here too.
    ButtonItem::SetText(str);
    FitLabelWidth(sizeX);
}

void SongListBtnItem::WriteLabel() {
    // Needs a model: `mBtnData` is dereferenced unchecked, and both callers test it beforehand.
    SetText(mBtnData->Label(true));
    ApplyFont(txt.get());
    if (txt) {
        // Lays the label out now, ahead of the FitLabelWidth call both callers make next. That
        // second fit is needed because the font is applied only after SetText has done its own.
        if (auto* fitter = txt->GetComponent<engine::ContentSizeFitter>()) fitter->SetLayoutHorizontal();
    }
}

void SongListBtnItem::SetAdPlacement(const BtnData& data) {
    // The base goes first so that, for a song or a "play" model, the song placement is the last
    // one set. Other models keep what the base chose.
    ButtonItem::SetAdPlacement(data);
    if (data.localizationKey == "play" || data.IsSong) AdsManager::Instance()->SetAdPosition("song", "song");
}

void SongListBtnItem::SetData(std::shared_ptr<BtnData> btnData, SuccessHandler successHandler,
                              Handler failedHandler, Handler clickHandler) {
    // The arguments are moved away here, so everything below must read `mBtnData`, not `btnData`.
    StoreData(std::move(btnData), std::move(successHandler), std::move(failedHandler), std::move(clickHandler));
    // Undoes what an earlier model may have left: Level and Endless hide `icon`, and Endless shows
    // `icon2`.
    GoTools::SetActive(icon, true);
    GoTools::SetActive(icon2, false);
    // Cleared before the switch, so a kind without a case of its own action cannot keep the
    // previous model's.
    selfClickEvent = nullptr;
    if (mBtnData) {
        WriteLabel();
        SetScale(icon.get(), 1.0f);
        FitLabelWidth(sizeX);
        switch (mBtnData->btnType) {
            case BtnType::Normal:
                ImageUtil::SetImageNativeSize("icon_btn_red", frame.get());
                ImageUtil::SetImageNativeSize(icon_play, icon.get());
                SetLabelShown(txt.get(), false);
                selfClickEvent = SuccessAction(mBtnData);
                break;
            case BtnType::Ad:
                ImageUtil::SetImageNativeSize("icon_btn_green", frame.get());
                ImageUtil::SetImageNativeSize(icon_ad, icon.get());
                SetLabelShown(txt.get(), false);
                selfClickEvent = AdAction(mBtnData);
                break;
            case BtnType::Diamond:
                ImageUtil::SetImageNativeSize("icon_btn_blue", frame.get());
                ImageUtil::SetImageNativeSize(icon_diamond, icon.get());
                SetLabelShown(txt.get(), true);
                selfClickEvent = DiamondAction(mBtnData);
                break;
            case BtnType::Level:
                ImageUtil::SetImageNativeSize("icon_btn_orange", frame.get());
                GoTools::SetActive(icon, false);
                SetLabelShown(txt.get(), true);
                selfClickEvent = LevelAction(mBtnData);
                break;
            case BtnType::ReviveCoin:
                ImageUtil::SetImageNativeSize(icon_revive_coin, icon.get());
                selfClickEvent = ReviveCoinAction(mBtnData);
                break;
            case BtnType::Endless:
                GoTools::SetActive(icon, false);
                GoTools::SetActive(icon2, true);
                selfClickEvent = SuccessAction(mBtnData);
                break;
            // These kinds have no action here; they get the label and the default icon visibility
            // set above.
            case BtnType::Time:
            case BtnType::UnlockWithDefaultAvatar:
                break;
        }
        SetScale(icon.get(), 1.0f);
    }
    BindFrame();
    // Comes last, once the label's text and visibility and the icon's sprite are settled.
    ReBuildIconAndText();
}

void SongListBtnItem::RefreshTxt() {
    if (!mBtnData) return;
    WriteLabel();
    SetScale(icon.get(), 1.0f);
    FitLabelWidth(sizeX);
    UpdateText();
}

// ---- LevelBtnItem ----

void LevelBtnItem::WriteLabel(bool formatCost) {
    // Needs a model; both callers check for one. The label has three sources, tried in order: the
    // plain `btnTxt` when there is no key, the key's text filled with the ad progress, and
    // otherwise the model's own label.
    const BtnData& data = *mBtnData;
    std::string label;
    if (data.localizationKey.empty()) {
        label = data.btnTxt;
    } else if (data.btnType == BtnType::Ad && mHasAdArgs) {
        label = UILocalization::Name(data.localizationKey, adArgs);
    } else {
        label = data.Label(formatCost);
    }
    SetText(label);
    ApplyFont(txt.get());
    // A negative width means no bound, unlike the song button with its `sizeX`.
    FitLabelWidth(-1.0f);
}

void LevelBtnItem::SetData(std::shared_ptr<BtnData> btnData, SuccessHandler successHandler, Handler failedHandler,
                           Handler clickHandler) {
    StoreData(std::move(btnData), std::move(successHandler), std::move(failedHandler), std::move(clickHandler));
    selfClickEvent = nullptr;
    // Reset for every model, so a button that showed an ad level before does not carry its
    // progress over to the next one.
    mHasAdArgs = false;
    adArgs.clear();
    if (mBtnData) {
        if (mBtnData->btnType == BtnType::Ad && !mBtnData->localizationKey.empty()) {
            if (const LevelData* level = mBtnData->Catch<LevelData>()) {
                // `haveAdvCount()` is treated as the ads still to watch: with `AdvNum` 3 and a
                // count of 2, the text is "1/3".
                adArgs = TextFormat::Format("{0}/{1}", level->AdvNum - level->haveAdvCount(), level->AdvNum);
                mHasAdArgs = true;
            } else {
                // Only the progress is lost: `mHasAdArgs` stays false, the label falls back to the
                // model's own, and the ad action is still bound below.
                GameLog::Warn("LevelBtnItem: an ad model with key '{0}' carries no level row; its progress is not shown",
                              mBtnData->localizationKey);
            }
        }
        // Must follow the block above, since the label reads `adArgs` and `mHasAdArgs`.
        WriteLabel(true);
        switch (mBtnData->btnType) {
            case BtnType::Normal:
                GoTools::SetActive(icon, false);
                ImageUtil::SetImageNativeSize("level_icon_normal", frame.get());
                selfClickEvent = SuccessAction(mBtnData);
                break;
            case BtnType::Ad:
                GoTools::SetActive(icon, true);
                // Shown explicitly because an Endless model hides the whole frame object.
                if (frame) GoTools::SetActive(frame->gameObject(), true);
                ImageUtil::SetImageNativeSize(icon_ad, icon.get());
                ImageUtil::SetImageNativeSize("level_icon_ad", frame.get());
                selfClickEvent = AdAction(mBtnData);
                break;
            case BtnType::Endless:
                if (frame) GoTools::SetActive(frame->gameObject(), false);
                selfClickEvent = SuccessAction(mBtnData);
                break;
            default:
                break;
        }
    }
    BindFrame();
}

void LevelBtnItem::RefreshTxt() {
    if (!mBtnData) return;
    // Reuses the progress stored by the last SetData; a changed ad count needs a new SetData to
    // appear.
    WriteLabel(false);
}

// ---- LevelRewardBtnItem ----

void LevelRewardBtnItem::SetData(std::shared_ptr<BtnData> btnData, SuccessHandler successHandler,
                                 Handler failedHandler, Handler clickHandler) {
    StoreData(std::move(btnData), std::move(successHandler), std::move(failedHandler), std::move(clickHandler));
    // The kind is not looked at, and this method writes no label or sprite, so the template's look
    // stays.
    selfClickEvent = mBtnData ? SuccessAction(mBtnData) : nullptr;
    BindFrame();
}

// ---- SkinUnlockBtnItem ----

void SkinUnlockBtnItem::SetData(std::shared_ptr<BtnData> btnData, SuccessHandler successHandler,
                                Handler failedHandler, Handler clickHandler) {
    StoreData(std::move(btnData), std::move(successHandler), std::move(failedHandler), std::move(clickHandler));
    ResetIcons();
    SetScale(icon.get(), 1.0f);
    // A null model writes an empty label, so the previous offer's text does not stay on screen.
    SetText(mBtnData ? mBtnData->Label(true) : std::string());
    ApplyFont(txt.get());
    selfClickEvent = nullptr;
    if (mBtnData) {
        switch (mBtnData->btnType) {
            case BtnType::Normal:
                ImageUtil::SetImageNativeSize(icon_play, icon.get());
                // A free offer shows its label without an icon.
                GoTools::SetActive(icon, false);
                selfClickEvent = SuccessAction(mBtnData);
                break;
            case BtnType::Ad:
                ImageUtil::SetImageNativeSize(icon_ad, icon.get());
                selfClickEvent = AdAction(mBtnData);
                break;
            case BtnType::Diamond:
                ImageUtil::SetImageNativeSize(icon_diamond, icon.get());
                // Runs after the diamond sprite has its native size, so icon and label are
                // arranged with the final picture.
                ReBuildIconAndText();
                selfClickEvent = DiamondAction(mBtnData);
                break;
            case BtnType::ReviveCoin:
                ImageUtil::SetImageNativeSize(icon_revive_coin, icon.get());
                selfClickEvent = ReviveCoinAction(mBtnData);
                break;
            case BtnType::Endless:
                GoTools::SetActive(icon, false);
                GoTools::SetActive(icon2, true);
                selfClickEvent = SuccessAction(mBtnData);
                break;
            // Other kinds, such as Level or Time, show their label but get no own action.
            default:
                break;
        }
        SetScale(icon.get(), 1.0f);
    }
    BindFrame();
    // Always passes false, whichever icon is showing; the tutorial button passes the icons' real
    // state instead.
    if (lgAutoAdjust) PlaceLabel(false);
}

// ---- TutorialBtnItem ----

void TutorialBtnItem::SetData(std::shared_ptr<BtnData> btnData, SuccessHandler successHandler, Handler failedHandler,
                              Handler clickHandler) {
    StoreData(std::move(btnData), std::move(successHandler), std::move(failedHandler), std::move(clickHandler));
    ResetIcons();
    SetText(mBtnData ? mBtnData->Label(true) : std::string());
    ApplyFont(txt.get());
    selfClickEvent = nullptr;
    if (mBtnData) {
        switch (mBtnData->btnType) {
            case BtnType::Normal:
                GoTools::SetActive(icon, false);
                selfClickEvent = SuccessAction(mBtnData);
                break;
            case BtnType::Endless:
                GoTools::SetActive(icon, false);
                GoTools::SetActive(icon2, false);
                selfClickEvent = SuccessAction(mBtnData);
                break;
            // Paid kinds such as Ad and Diamond end here: the label is written, but there is no
            // own action.
            default:
                break;
        }
    }
    BindFrame();
    // Read after the switch, which may have hidden the icons: an Endless model hides both, so it
    // passes false.
    if (lgAutoAdjust) PlaceLabel(ActiveSelf(icon.get()) || ActiveSelf(icon2.get()));
}
