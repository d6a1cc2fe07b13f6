#pragma once
// ButtonItem: the component behind every action button. A window finds it on a child of its template, builds a
// BtnData and binds it; the button shows the label and icon of the model's kind and, when its frame is
// tapped, carries the model out:
//
//   button->SetData(model, onSuccess, onFailed, onClick);   // any callback may be empty
//
// A tap plays "tap_normal", runs the click callback, then the button's own action for the model's kind:
//   Normal, Endless   the success callback with the model
//   Ad                three analytics events, the placement recorded, a rewarded video asked for; its reward
//                     runs the success callback (OnAdRewarded), a video that never comes the failure callback
//   Diamond           GlobalFunc::CostGem; success or failure, then "gt_button_diamondunlock" with the result
//   ReviveCoin        success when the cost is at most 9, else failure; the wallet is not touched
//   Level, Time, UnlockWithDefaultAvatar   no own action (the one of an earlier model is cleared)
// The windows never pay or show ads for these buttons; they only react in the callbacks.
//
// Template controls: `txt`, `icon` and `frame` must exist; `icon2` and `btnAnimation` may be missing. The
// label follows language changes from the button's start to its destruction. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "data/LanguageSubscription.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/AdType.h"
#include "game/IAdRewarded.h"
#include "ui/widgets/BtnData.h"

class ButtonItem : public engine::Behaviour, public IAdRewarded {
public:
    using SuccessHandler = std::function<void(BtnData&)>;
    using Handler = std::function<void()>;

    static constexpr const char* icon_diamond = "icon_diamond";
    static constexpr const char* icon_play = "icon_play";
    static constexpr const char* icon_ad = "icon_ad";
    static constexpr const char* icon_revive_coin = "icon_revive_coin";

    engine::Ref<engine::Text> txt;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> icon2;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::GameObject> btnAnimation;
    bool useNativeSize = true;  // the ad icon takes its sprite's native size
    Handler selfClickEvent;     // the own action of the current model
    bool lgAutoAdjust = true;   // place and size the label after SetData
    std::shared_ptr<BtnData> mBtnData;
    SuccessHandler SuccessCallBack;
    Handler FailedCallBack;
    Handler ClickCallBack;

    // Binds a model and its callbacks (empty ones clear earlier ones).
    virtual void SetData(std::shared_ptr<BtnData> btnData, SuccessHandler successHandler = {},
                         Handler failedHandler = {}, Handler clickHandler = {});
    // The same for a model built in place.
    void SetData(BtnData btnData, SuccessHandler successHandler = {}, Handler failedHandler = {},
                 Handler clickHandler = {}) {
        SetData(std::make_shared<BtnData>(std::move(btnData)), std::move(successHandler), std::move(failedHandler),
                std::move(clickHandler));
    }
    void SetClickCallback(Handler clickHandler) { ClickCallBack = std::move(clickHandler); }

    // The tap handler SetData puts on `frame`.
    virtual void ClickEvent(engine::PointerEventData& data);
    // A tap without pointer data (keys, tests of the owning window).
    void Click();

    // The reward of the video this button asked for: the success callback with the model.
    void OnAdRewarded() override;

    // Rebuilds the label from the model (the key's text is not formatted with the cost here); also run on a
    // language change.
    virtual void RefreshTxt();
    virtual void SetText(const std::string& str);
    // Run at the end of RefreshTxt; empty here.
    virtual void UpdateText() {}

    // Shows `btnAnimation` and tints every image in it with the model's colour.
    void SetAnimation();
    // The frame stops taking taps for good.
    void BtnSetDisable();
    // Drops the click callback and the own action.
    void RemoveAllClickEvent();
    // Icon and label side by side, each 20 units from the centre (one alone is centred).
    void ReBuildIconAndText();

    // The ad reason of an Ad model: key "play" or IsSong: UnlockSong; key "continue": the button's continue
    // reason (blood here, Continue in the variants); any other key: UnlockEquip.
    AdType AdReason(const BtnData& data) const;

protected:
    void Start() override;
    void OnDestroy() override;

    // The reason a key "continue" asks for.
    virtual AdType ContinueReason() const { return AdType::blood; }
    // Records the model's placement with the ad facade before the ad is asked for.
    virtual void SetAdPlacement(const BtnData& data);

    // Runs a copy, so a handler that re-binds the button while it runs does not end its own life.
    template <typename Fn, typename... Args>
    static void RunCopy(const Fn& fn, Args&... args) {
        if (!fn) return;
        Fn copy = fn;
        copy(args...);
    }
    static bool ActiveSelf(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static void SetScale(engine::Component* c, float scale) {
        if (c) c->transform()->SetLocalScale(engine::Vector3::one() * scale);
    }

    // Hides the highlight and the second icon, shows the icon.
    void ResetIcons();
    // The label beside an icon at (34, -4), 133 x 80; alone at (12, -4), 180 x 80.
    void PlaceLabel(bool besideIcon);
    // Stores the model and the callbacks.
    void StoreData(std::shared_ptr<BtnData> btnData, SuccessHandler successHandler, Handler failedHandler,
                   Handler clickHandler);
    // Makes ClickEvent the frame's click handler.
    void BindFrame();
    // Own actions, each keeping the model it was made for.
    Handler SuccessAction(std::shared_ptr<BtnData> data);
    Handler AdAction(std::shared_ptr<BtnData> data);
    Handler DiamondAction(std::shared_ptr<BtnData> data);
    Handler ReviveCoinAction(std::shared_ptr<BtnData> data);
    Handler LevelAction(std::shared_ptr<BtnData> data);
    // The label's font: the current language's, style 1.
    void ApplyFont(engine::Text* text) const;
    // Sets the label's width to its preferred width, bounded by `maxWidth` when that is above 0.
    void FitLabelWidth(float maxWidth);

    engine::RectTransform* TxtRect();
    engine::RectTransform* IconRect();

private:
    LanguageSubscription mLanguage;
    engine::Ref<engine::RectTransform> _txtRectTransform;
    engine::Ref<engine::RectTransform> _iconRectTransform;
};
