#pragma once
// LevelRewardWnd: the end of the level-up road. After the planet window lit a planet it shows what the level
// gave (the rewards were granted already): up to four cards, revealed one every 0.7 s with "level_boom"
// after a 0.5 s pause, while the level's diamonds and revive coins fly to the resource bar (only when
// DataManager::FlyStates named the level). A tap first skips the reveal (every card at once); once the
// reveal and the flights are done (`status`) a tap continues to the results window's next song and a card's
// play button (song and skin cards) starts a song with that card at once.
//
//   DataManager::CurShowLevel = 3; DataManager::FlyStates = 3;
//   GlobalFunc::OpenWnd("LevelRewardWnd");
//
// A level with more than four entries shows the first four and logs the others (they were granted all the
// same). The timed steps run on the interface root, check that the window is still open after every wait
// and are stopped at the close. Main thread only.
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "data/tables/LevelUnlockData.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "ui/framework/Window.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine
class LevelUnlockCreator;
enum class EffectType : int;

// One card: a reward cell (LevelUnlockCreator) and a decorative effect chosen by the entry's kind. A card is
// placed off screen when filled and comes back 0.15 s after it becomes active.
class LevelRewardItem : public engine::Behaviour {
public:
    using Action = std::function<void(const std::shared_ptr<LevelUnlockData>&)>;
    static constexpr float kOffScreenX = -10000.0f;
    static constexpr float kBackDelay = 0.15f;

    engine::Ref<LevelUnlockCreator> Creator;
    engine::Ref<engine::Transform> effectNode;
    engine::Ref<engine::GameObject> displayEffect;
    std::shared_ptr<LevelUnlockData> cacheUnlockData;
    Action successAction;

    static inline engine::Vector3 effect_pos;
    static inline engine::Vector3 effect_angle;

    void SetData(std::shared_ptr<LevelUnlockData> entry, Action success);
    void SetTransLocalX();
    // The effect kind of an entry.
    static EffectType EffectOf(const LevelUnlockData& entry);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ReleaseEffect();
    int mEffectType = -1;
};

class LevelRewardWnd : public Window<LevelRewardWnd> {
public:
    RINGBEAT_WINDOW(LevelRewardWnd, "LevelRewardWnd");
    ~LevelRewardWnd() override;

    static constexpr int RewardLen = 4;
    static constexpr int kOpenStyle = 4103;
    static constexpr float kOpenDelay = 0.5f;
    static constexpr float kRevealInterval = 0.7f;
    static constexpr int kFlightIcons = 4;
    static constexpr float kFlightStartAngle = 270.0f;
    static constexpr int kBarRefresh = 14;

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }

    int fly = 0;
    std::vector<std::shared_ptr<LevelUnlockData>> _levelUnlockData;
    std::array<engine::Ref<engine::GameObject>, RewardLen> preloadRewardItems;
    std::deque<std::function<void()>> DealyShowAction;
    bool showStatus = false;
    bool skipStatus = false;
    bool status = false;
    engine::Ref<engine::GameObject> flyDiaObj;
    engine::Ref<engine::GameObject> flyRebornObj;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::GameObject> closeArea;
    engine::Ref<engine::RectTransform> ContentRoot;
    engine::Ref<engine::Transform> TapTrans;
    engine::Ref<engine::RectTransform> TopRect;

    void ShowList(int count);
    void SetListDataCallBack(engine::GameObject* slot, int index);
    void ClickEvent();
    void OnClickData(const std::shared_ptr<LevelUnlockData>& entry);
    void Close() override;

    // The card slot i (0-based), or null.
    engine::GameObject* Slot(int i) const;

protected:
    bool OnOpen() override;
    void OnActive() override;
    void OnDeactive() override;

private:
    void InitVab();
    static engine::Routine DelayShowOpen(std::weak_ptr<LevelRewardWnd> self);
    static engine::Routine WaitShow(std::weak_ptr<LevelRewardWnd> self);
    static engine::Routine ShowOneEffect(std::weak_ptr<LevelRewardWnd> self);
    static LevelRewardWnd* Alive(const std::weak_ptr<LevelRewardWnd>& self);
    void RunFlights(const std::shared_ptr<int>& pending);
    std::vector<LevelUnlockData*> Entries() const;
    engine::Vector3 ContentPos() const;

    engine::RoutineHandle mOpening;
    engine::RoutineHandle mReveal;
    bool mLeaving = false;
};
