#pragma once
// Action buttons fitted to particular templates; each behaves as ButtonItem (tap sound, click callback before
// the own action, ad, diamond and revive-coin flows, language refresh) except where noted. In all of them an
// Ad model with key "continue" asks for the reason Continue.
//
//   SongListBtnItem     song cells: frame sprite by kind, the label only where it carries a price or a planet,
//                       icon and label side by side; a song's ad is filed under the placement ("song", "song")
//   LevelBtnItem        planet level cells: an Ad model shows the level's ad progress ("1/3" into its key's text)
//   LevelRewardBtnItem  a plain tap target: every kind runs the success callback, nothing is paid
//   SkinUnlockBtnItem   skin unlock offers
//   TutorialBtnItem     the tutorial window: free kinds only
// Main thread only.
#include <string>

#include "ui/widgets/ButtonItem.h"

class SongListBtnItem : public ButtonItem {
public:
    float sizeX = -1.0f;  // the widest the label may be; 0 or less: no bound

    using ButtonItem::SetData;
    void SetData(std::shared_ptr<BtnData> btnData, SuccessHandler successHandler = {}, Handler failedHandler = {},
                 Handler clickHandler = {}) override;
    // The text, then the label's width fitted to it (bounded by sizeX).
    void SetText(const std::string& str) override;
    void RefreshTxt() override;

protected:
    AdType ContinueReason() const override { return AdType::Continue; }
    void SetAdPlacement(const BtnData& data) override;

private:
    // The label with the cost formatting, its font, and the label's fitter laid out at once.
    void WriteLabel();
};

class LevelBtnItem : public ButtonItem {
public:
    std::string adArgs;  // the level's ad progress: watched "/" needed

    using ButtonItem::SetData;
    void SetData(std::shared_ptr<BtnData> btnData, SuccessHandler successHandler = {}, Handler failedHandler = {},
                 Handler clickHandler = {}) override;
    void RefreshTxt() override;

protected:
    AdType ContinueReason() const override { return AdType::Continue; }

private:
    // The label by the level rules, its font and its width.
    void WriteLabel(bool formatCost);
    bool mHasAdArgs = false;
};

class LevelRewardBtnItem : public ButtonItem {
public:
    using ButtonItem::SetData;
    void SetData(std::shared_ptr<BtnData> btnData, SuccessHandler successHandler = {}, Handler failedHandler = {},
                 Handler clickHandler = {}) override;
};

class SkinUnlockBtnItem : public ButtonItem {
public:
    using ButtonItem::SetData;
    void SetData(std::shared_ptr<BtnData> btnData, SuccessHandler successHandler = {}, Handler failedHandler = {},
                 Handler clickHandler = {}) override;

protected:
    AdType ContinueReason() const override { return AdType::Continue; }
};

class TutorialBtnItem : public ButtonItem {
public:
    using ButtonItem::SetData;
    void SetData(std::shared_ptr<BtnData> btnData, SuccessHandler successHandler = {}, Handler failedHandler = {},
                 Handler clickHandler = {}) override;

protected:
    AdType ContinueReason() const override { return AdType::Continue; }
};
