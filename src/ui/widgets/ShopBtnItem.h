#pragma once
// The action buttons of the reward pop-ups and shop screens, and the countdown button.
//
// ShopBtnItem: a coloured frame whose sprite tells the kind (red free, green ad, blue diamonds, orange planet
// level; the "_big" sprites with adSpriteFlag, else the "_M" ones), an icon scaled by defaultScale, a label
// no wider than sizeX (when above 0), an optional 0.2 s delay between the tap and the own action
// (IsDelay: the action bound when the delay ends runs; it still runs while the button is hidden, never after
// it is destroyed). An Ad model with key "continue" asks for the reason Continue.
//
// DailyBtnItem: a ShopBtnItem whose Time model shows a countdown to receiveTime in `txt2`, rebuilt every frame
// into one reused text ("01:02:05"; hours are not bounded: "100:00:00").
// Both behave as ButtonItem in everything else. Main thread only.
#include <cstdint>
#include <string>

#include "engine/ui/Layout.h"
#include "ui/widgets/ButtonItem.h"

class ShopBtnItem : public ButtonItem {
public:
    float defaultScale = 1.0f;
    bool adSpriteFlag = false;
    float sizeX = -1.0f;
    bool IsDelay = false;
    static constexpr float kDelaySeconds = 0.2f;

    using ButtonItem::SetData;
    void SetData(std::shared_ptr<BtnData> btnData, SuccessHandler successHandler = {}, Handler failedHandler = {},
                 Handler clickHandler = {}) override;
    void ClickEvent(engine::PointerEventData& data) override;
    // The label (formatted with the cost) into `txt`, its width fitted to the text and bounded by sizeX.
    void UpdateText() override;
    // The ad icon at native size and defaultScale, the Ad frame.
    virtual void SetAdContent();
    // Icon hidden, the Normal frame.
    virtual void SetNormalContent();

protected:
    AdType ContinueReason() const override { return AdType::Continue; }
    // The frame sprite of a kind; empty leaves the frame as it is.
    virtual std::string FrameSprite(BtnType kind) const;
    void SetFrame(BtnType kind);
    // Switches the button's horizontal layout group off and on, so it lays the children out anew.
    void Relayout();

private:
    engine::Ref<engine::HorizontalLayoutGroup> _selfLayout;
    bool mLayoutLooked = false;
};

class DailyBtnItem : public ShopBtnItem {
public:
    engine::Ref<engine::Text> txt2;

    using ButtonItem::SetData;
    void SetData(std::shared_ptr<BtnData> btnData, SuccessHandler successHandler = {}, Handler failedHandler = {},
                 Handler clickHandler = {}) override;
    // Time: the countdown into `txt2`; any other kind: the label into `txt`, width unchanged.
    void UpdateText() override;
    // The countdown text of `seconds` (h:mm:ss with two digits at least per field), in the reused buffer.
    const std::string& GetTime(int64_t seconds);

protected:
    std::string FrameSprite(BtnType kind) const override;
    void Update() override;

private:
    std::string _builder;
};
