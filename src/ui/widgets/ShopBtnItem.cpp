/*
 * Fills a shop or daily button from its BtnData and runs the matching action on a click. SetData
 * stores the data and handlers, resets the icons, writes the label, then chooses look and
 * selfClickEvent by btnType. ClickEvent later runs ClickCallBack followed by that stored action,
 * at once or after a delay. The daily variant adds a second label for a countdown and rewrites its
 * text every frame. The handlers must be stored before the switch, because the actions are built
 * there.
 */
#include "ui/widgets/ShopBtnItem.h"

#include <utility>

#include "core/ConstantData.h"
#include "core/GoTools.h"
#include "core/Utils.h"
#include "engine/core/DateTime.h"
#include "engine/tween/Tween.h"
#include "resources/ImageUtil.h"
#include "resources/SoundManager.h"

namespace {

// Appends `value` with two digits at least (a negative one after its sign).
void AppendTwoDigits(std::string& out, int64_t value) {
    if (value < 0) {
        out.push_back('-');
        value = -value;
    }
    if (value < 10) out.push_back('0');
    // Enough for the 19 digits of the largest int64_t.
    char digits[20];
    int n = 0;
    // Digits come out lowest first and are appended in reverse. The body runs at least once, so 0
    // gives \"00\" with its padding; 7 gives \"07\" and 125 stays \"125\".
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (n > 0) out.push_back(digits[--n]);
}

}  // namespace

std::string ShopBtnItem::FrameSprite(BtnType kind) const {
    switch (kind) {
        case BtnType::Normal: return adSpriteFlag ? "icon_btn_red_big" : "icon_btn_red_M";
        case BtnType::Ad: return adSpriteFlag ? "icon_btn_green_big" : "icon_btn_green_M";
        case BtnType::Diamond: return adSpriteFlag ? "icon_btn_blue_big" : "icon_btn_blue_M";
        case BtnType::Level: return "icon_btn_orange_M";
        // Kinds without a frame of their own return an empty name, which SetFrame takes as keeping
        // the present sprite.
        default: return {};
    }
}

std::string DailyBtnItem::FrameSprite(BtnType kind) const {
    switch (kind) {
        case BtnType::Normal: return "icon_btn_selected_M";
        case BtnType::Time: return adSpriteFlag ? "icon_btn_blue_big" : "icon_btn_blue_M";
        // Ad, Diamond and Level keep the shop button's frames; only Normal and Time differ here.
        default: return ShopBtnItem::FrameSprite(kind);
    }
}

void ShopBtnItem::SetFrame(BtnType kind) {
    const std::string sprite = FrameSprite(kind);
    if (!sprite.empty()) ImageUtil::SetImage(sprite, frame.get());
}

void ShopBtnItem::Relayout() {
    // The flag records that the lookup was done, so a button without a layout group is not
    // searched again on each call.
    if (!mLayoutLooked) {
        _selfLayout = GetComponent<engine::HorizontalLayoutGroup>();
        mLayoutLooked = true;
    }
    if (!_selfLayout) return;
    // Switching the group off and on makes it arrange its children again after the icon's size has
    // changed.
    _selfLayout->SetEnabled(false);
    _selfLayout->SetEnabled(true);
}

void ShopBtnItem::SetNormalContent() {
    GoTools::SetActive(icon, false);
    SetFrame(BtnType::Normal);
}

void ShopBtnItem::SetAdContent() {
    SetScale(icon.get(), defaultScale);
    ImageUtil::SetImageNativeSize(icon_ad, icon.get());
    SetFrame(BtnType::Ad);
}

void ShopBtnItem::SetData(std::shared_ptr<BtnData> btnData, SuccessHandler successHandler, Handler failedHandler,
                          Handler clickHandler) {
    StoreData(std::move(btnData), std::move(successHandler), std::move(failedHandler), std::move(clickHandler));
    ResetIcons();
    UpdateText();
    ApplyFont(txt.get());
    // Depends on UpdateText having run: an empty label is hidden so that it takes no room beside
    // the icon.
    if (txt) GoTools::SetActive(txt->gameObject(), !txt->text().empty());
    SetScale(icon.get(), defaultScale);

    // Cleared first, so a reused button does not keep the previous action when the new data is
    // null or its kind sets none.
    selfClickEvent = nullptr;
    if (mBtnData) {
        switch (mBtnData->btnType) {
            case BtnType::Normal:
                SetNormalContent();
                selfClickEvent = SuccessAction(mBtnData);
                break;
            case BtnType::Ad:
                SetAdContent();
                selfClickEvent = AdAction(mBtnData);
                break;
            case BtnType::Diamond:
                ImageUtil::SetImageNativeSize(icon_diamond, icon.get());
                // The diamond icon is shown at its native size, overriding the defaultScale set
                // above.
                SetScale(icon.get(), 1.0f);
                SetFrame(BtnType::Diamond);
                Relayout();
                selfClickEvent = DiamondAction(mBtnData);
                break;
            case BtnType::Level:
                GoTools::SetActive(icon, false);
                SetFrame(BtnType::Level);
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
            // No action is assigned for this kind, so a click only plays the sound and runs
            // ClickCallBack.
            case BtnType::Time:
                GoTools::SetActive(icon2, true);
                GoTools::SetActive(icon, false);
                break;
            case BtnType::UnlockWithDefaultAvatar:
                break;
        }
    }
    BindFrame();
}

void ShopBtnItem::ClickEvent(engine::PointerEventData&) {
    SoundManager::Instance()->PlaySound(ConstantData::Tap_Normal_Sound, 0, 1);
    // Runs before selfClickEvent is read, so if this callback calls SetData, the action of the new
    // data is the one that follows.
    RunCopy(ClickCallBack);
    if (!IsDelay) {
        RunCopy(selfClickEvent);
        return;
    }
    // Linked to the button's object: it runs while the button is hidden and dies with the object.
    engine::Tween::DelayedCall(kDelaySeconds, [this] { RunCopy(selfClickEvent); }).SetLink(gameObject());
}

void ShopBtnItem::UpdateText() {
    // Null data writes an empty label, which SetData then hides.
    SetText(mBtnData ? mBtnData->Label(true) : std::string());
    FitLabelWidth(sizeX);
}

// Follows the shop button's steps with a second label, txt2, hidden before the switch so that only
// the Time kind shows it. The label width is fitted here, once per SetData, because this class's
// UpdateText runs every frame and leaves the width alone.
void DailyBtnItem::SetData(std::shared_ptr<BtnData> btnData, SuccessHandler successHandler, Handler failedHandler,
                           Handler clickHandler) {
    StoreData(std::move(btnData), std::move(successHandler), std::move(failedHandler), std::move(clickHandler));
    ResetIcons();
    UpdateText();
    FitLabelWidth(-1.0f);
    if (txt) GoTools::SetActive(txt->gameObject(), !txt->text().empty());
    ApplyFont(txt.get());
    ApplyFont(txt2.get());
    if (txt2) GoTools::SetActive(txt2->gameObject(), false);
    SetScale(icon.get(), defaultScale);

    selfClickEvent = nullptr;
    if (mBtnData) {
        switch (mBtnData->btnType) {
            case BtnType::Normal:
                SetNormalContent();
                selfClickEvent = SuccessAction(mBtnData);
                break;
            case BtnType::Ad:
                SetAdContent();
                selfClickEvent = AdAction(mBtnData);
                break;
            case BtnType::Diamond:
                ImageUtil::SetImageNativeSize(icon_diamond, icon.get());
                SetScale(icon.get(), 1.0f);
                SetFrame(BtnType::Diamond);
                Relayout();
                selfClickEvent = DiamondAction(mBtnData);
                break;
            case BtnType::Level:
                GoTools::SetActive(icon, false);
                SetFrame(BtnType::Level);
                selfClickEvent = LevelAction(mBtnData);
                break;
            case BtnType::ReviveCoin:
                ImageUtil::SetImageNativeSize(icon_revive_coin, icon.get());
                selfClickEvent = ReviveCoinAction(mBtnData);
                break;
            case BtnType::Endless:
                GoTools::SetActive(icon, false);
                SetScale(icon2.get(), defaultScale);
                GoTools::SetActive(icon2, true);
                selfClickEvent = SuccessAction(mBtnData);
                break;
            case BtnType::Time:
                SetScale(icon2.get(), defaultScale);
                GoTools::SetActive(icon2, true);
                // The countdown in txt2 replaces the ordinary label; this must come after the
                // general rule above, which shows txt whenever it holds text.
                if (txt) GoTools::SetActive(txt->gameObject(), false);
                if (txt2) GoTools::SetActive(txt2->gameObject(), true);
                GoTools::SetActive(icon, false);
                SetFrame(BtnType::Time);
                Relayout();
                break;
            case BtnType::UnlockWithDefaultAvatar:
                break;
        }
    }
    BindFrame();
}

void DailyBtnItem::Update() { UpdateText(); }

void DailyBtnItem::UpdateText() {
    // Update may run before the first SetData, when there is no data to read.
    if (!mBtnData) return;
    if (mBtnData->btnType == BtnType::Time) {
        const int64_t now = Utils::ConvertDateTimep(engine::DateTime::UtcNow());
        // The difference turns negative once receiveTime has passed, and GetTime accepts that.
        if (txt2) txt2->SetText(GetTime(mBtnData->receiveTime - now));
        return;
    }
    SetText(mBtnData->Label(true));
}

// Formats seconds as hours, minutes and seconds: 3725 gives \"01:02:05\". Hours are not wrapped
// into days, so 100000 gives \"27:46:40\". The result refers to _builder and is overwritten by the
// next call, so copy it to keep it.
const std::string& DailyBtnItem::GetTime(int64_t seconds) {
    // Negative values round the hours down, which keeps minutes and seconds within 0 to 59: -5
    // gives h = -1, m = 59, s = 55, written \"-01:59:55\".
    const int64_t h = seconds >= 0 ? seconds / 3600 : -((-seconds + 3599) / 3600);
    const int64_t m = (seconds - 3600 * h) / 60;
    const int64_t s = seconds - 60 * m - 3600 * h;
    _builder.clear();
    AppendTwoDigits(_builder, h);
    _builder.push_back(':');
    AppendTwoDigits(_builder, m);
    _builder.push_back(':');
    AppendTwoDigits(_builder, s);
    return _builder;
}
