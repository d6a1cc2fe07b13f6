#pragma once
// The reward cells: RewardItem shows one reward (a sign-in reward row, a character, a board, a scene or a
// song) on a plate with its icon, amount and day; ChestItem is the chest of the chest window, closed until a
// chest prize is shown in it, and the picture of the reward pop-up.
//
//   cell->SetData(std::make_shared<ListItemData>(*signRow));   // "x50", "Day3", the diamond icon by amount
//   chest->InitChest();                                         // closed; taps reach the handler
//   chest->SetSelected([this](engine::PointerEventData& e) { Pick(e); });
//   chest->SetData(std::make_shared<ListItemData>(*chestRow));  // opened: later taps are ignored
//
// A row whose kind the cell does not know leaves the cell as it was. Images are set by name through
// ImageUtil (a missing icon shows the fallback). All template fields may be missing; a missing control is
// skipped. Main thread only.
#include <functional>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "track/AnimatorDelayer.h"
#include "ui/widgets/ComListItem.h"

class ActorData;
class CircleData;
class SceneData;
class SongData;
class SignRewardData;

class RewardItem : public ComListItem {
public:
    static constexpr const char* kPlateSmall = "img_qiandao1";  // diamonds and revive coins
    static constexpr const char* kPlateLarge = "img_qiandao2";  // characters and boards

    engine::Ref<engine::Image> itemBg;
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<AnimatorDelayer> starEff;
    engine::Ref<engine::Image> receivedFlag;
    engine::Ref<engine::Text> sceneNameTxt;
    engine::Ref<engine::GameObject> sceneNameObj;
    engine::Ref<engine::Text> numTxt;
    engine::Ref<engine::Text> dayTxt;
    // The reward-table row shown, when the cell shows one (the list data is ComListItem::mData).
    SignRewardData* mRewardData = nullptr;
    engine::Ref<engine::GameObject> selectedFlag;

    // Shows the list data's row; the received mark is hidden first.
    void SetData(std::shared_ptr<ListItemData> data) override;
    virtual void CommonSetting();
    virtual void ShowDiamond();
    virtual void ShowReviveCoin();
    virtual void ShowActor(ActorData& actor);
    virtual void ShowScene(SceneData& scene);
    virtual void ShowCircle(CircleData& board);
    virtual void ShowSong(SongData& song);
    void SetReceived();

    static void Register();

protected:
    // The reward row's look by its RewardType (1 diamonds, 2 revive coins, 3 character, 4 scene).
    void ShowRewardRow(SignRewardData& row);
    // The twinkle's delay in [0.5, 2] s and speed in [0.6, 1.1], then shown.
    void StartTwinkle();
    void PlaceIcon(float x, float y);
};

class ChestItem : public RewardItem {
public:
    static constexpr const char* kClosedChest = "icon_bx";
    static constexpr const char* kIdleState = "ItemIcon";
    static constexpr const char* kOpenState = "ItemIcon2";

    // A closed chest that still answers taps.
    bool isLocked = false;
    // The chest picture; its parent holds the animator of the opening animation.
    engine::Ref<engine::Image> chestIcon;
    // The animator of the idle animation.
    engine::Ref<engine::Animator> chestAnimator;

    // Closed: the chest picture, no amount, no twinkle.
    void InitChest();
    // A tap on the cell's object reaches `handler` while the chest is closed.
    void SetSelected(std::function<void(engine::PointerEventData&)> handler);
    // The animator of the opening animation (on the chest picture's parent), or null.
    engine::Animator* OpenAnimator() const;

    void SetData(std::shared_ptr<ListItemData> data) override;
    void CommonSetting() override;
    void ShowDiamond() override;
    void ShowActor(ActorData& actor) override;
    void ShowCircle(CircleData& board) override;
};
