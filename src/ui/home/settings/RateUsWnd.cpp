/*
 * Collects a star rating and sends the player to the store page. OnOpen resets the buttons and
 * stars, OnClickStar lights the stars, and RateEvent counts them. showRateBtn picks the mode and
 * is static, so it can be set before the window exists; hasShowBtn belongs to one opening and
 * locks the stars after the first tap in rate-button mode.
 */
#include "ui/home/settings/RateUsWnd.h"

#include <charconv>

#include "core/AnalyticHelper.h"
#include "data/DataManager.h"
#include "data/DateText.h"
#include "data/UILocalization.h"
#include "engine/ui/Text.h"
#include "game/GlobalFunc.h"
#include "ui/framework/BackWnd.h"
#include "ui/widgets/ComToggle.h"
#include "ui/widgets/EventTriggerListener.h"

namespace e = engine;

namespace {

void SetY(e::GameObject* go, float y) {
    if (!go) return;
    if (auto* rect = go->GetComponent<e::RectTransform>()) rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}

}  // namespace

void RateUsWnd::CountOpening() {
    const std::string text = DataManager::PopRateUsDateAndTimes();
    int count = 0;
    const size_t mark = text.find('#');
    // A text ending in "#2" is written back with today's date and "#3"; a text without "#" gives
    // "#1". The count carries on when the date changes.
    if (mark != std::string::npos) {
        const char* first = text.data() + mark + 1;
        const char* last = text.data() + text.size();
        if (std::from_chars(first, last, count).ec != std::errc()) count = 0;
    }
    DataManager::SetPopRateUsDateAndTimes(DateText::ToShortDateString(e::DateTime::Now()) + "#" +
                                          std::to_string(count + 1));
    ++DataManager::PopRateUsTimesDuringThisRunning;
}

void RateUsWnd::ShowRateBtn() {
    showRateBtn = true;
    // With no window yet, the flag alone is enough, because OnOpen calls PlaceFrame itself.
    if (Exist()) Instance()->PlaceFrame();
}

bool RateUsWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::KeepOriginal;
    hasShowBtn = false;
    if (e::GameObject* frame = Control("frame")) mFrame = frame->GetComponent<e::RectTransform>();
    mClose = Control("Close");
    mRateBtn = Control("CommonBtnItem");
    if (e::GameObject* info = Control("InfoTxt")) mInfo = info->GetComponent<e::Text>();
    for (e::GameObject* closer : {Control("CloseRaycast"), mClose.get()})
        if (closer)
            EventTriggerListener::Get(closer)->onPointerClick = [this](e::GameObject*, e::PointerEventData&) {
                Close();
            };
    if (mRateBtn)
        EventTriggerListener::Get(mRateBtn.get())->onPointerClick = [this](e::GameObject*, e::PointerEventData&) {
            RateEvent();
        };
    if (mRateBtn) mRateBtn->SetActive(false);
    if (mClose) mClose->SetActive(false);
    stars.clear();
    for (int i = 0; i < 5; ++i) {
        e::GameObject* star = Control("Star" + std::to_string(i));
        ComToggle* toggle = star ? star->GetComponent<ComToggle>() : nullptr;
        // A star without a toggle is left out, so positions in stars count the stars found, not
        // the numbers in their names.
        if (!toggle) continue;
        toggle->SetIsAtive(false);
        EventTriggerListener::Get(star)->onPointerClick = [this](e::GameObject* tapped, e::PointerEventData&) {
            OnClickStar(tapped);
        };
        stars.emplace_back(toggle);
    }
    BackWnd::Instance()->AddBackListen(BackCallback(this, &RateUsWnd::BackBtn));
    if (mInfo) mInfo->SetText(UILocalization::Name("rating_2"));
    PlaceFrame();
    const bool opened = Window::OnOpen();
    CountOpening();
    return opened;
}

bool RateUsWnd::OnClose() {
    // The flag is static, so without this reset the next plain opening would start in rate-button
    // mode.
    showRateBtn = false;
    mRateCall.Kill();
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &RateUsWnd::BackBtn));
    return Window::OnClose();
}

void RateUsWnd::PlaceFrame() {
    if (e::RectTransform* frame = mFrame.get())
        frame->SetAnchoredPosition({frame->anchoredPosition().x, showRateBtn ? kFrameRateButton : kFramePlain});
}

void RateUsWnd::OnClickStar(e::GameObject* star) {
    if (showRateBtn && hasShowBtn) return;
    // Index is zero-based: tapping the third star gives 2, lights three stars and later scores 3.
    // An object that is not in the list counts as the first star.
    size_t index = 0;
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i] && stars[i]->gameObject() == star) index = i;
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetIsAtive(i <= index);
    if (mInfo) mInfo->SetText(UILocalization::Name("rate_feedback"));
    if (showRateBtn) {
        hasShowBtn = true;
        // Up to three stars leave the rate button hidden, so the dialog can only be closed; four
        // or five also offer the store page.
        if (index <= 2) {
            SetY(mClose.get(), kCloseLowStars);
        } else {
            SetY(mClose.get(), kCloseHighStars);
            if (mRateBtn) mRateBtn->SetActive(true);
        }
        if (mClose) mClose->SetActive(true);
        return;
    }
    // A new tap replaces the waiting call: three stars and then five within 0.4 s rate once, with
    // 5.
    mRateCall.Kill();
    mRateCall = e::Tween::DelayedCall(kRateDelay, [this] { RateEvent(); }, true).SetLink(WndObject());
}

void RateUsWnd::RateEvent() {
    // Counted before Close, so the score does not depend on what closing does to the stars.
    int score = 0;
    for (const auto& star : stars)
        if (star && star->IsAtive()) ++score;
    Close();
    GlobalFunc::RateUs();
    AnalyticHelper::FireEvent("btn_rate", platform::AnalyticsParams{{"score", static_cast<int32_t>(score)}}, true,
                              false);
}
