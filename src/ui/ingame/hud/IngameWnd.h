#pragma once
// IngameWnd: the display laid over the level while a song plays. It shows the score, the health bar with its
// now/max text and floating losses, the song progress with up to three star markers and the goal icon, the
// judgement pops, the diamond counter, the chest keys, the edge flashes in the runner's colour, the red hit
// flash and the full-screen miss flash, and holds the pause button.
//
// The game drives it: the in-song controller and the score keeper call it through the game's view of it
// (game/GameWindows.h, registered while the window is open), and it follows the in-song messages from the
// moment it opens until it closes:
//
//   "RefreshHP" (text now/max)  health bar, loss text and red flash      "HitStarCrush" (world point)  star
//   "PlayerPerfect" / "PlayerNormal" / "PlayerMiss"  judgement pops      "DiamondHitCrush"  flying diamond
//   "GetChestKey"  key row         "FlashEffect" / "FlashStart" / "FlashEnd"  edge flash
//   "PlayerModifyColor"  edge-flash colour at the end of the frame       "GamePassed"  bar to its end
//
// Its one rule of play: passing a star ring sets the run's star count (Gamer::starCount) to the index + 1 of
// the first unlit star whose threshold the progress has passed. Closing sends "GameClear".
//
// Health texts that are not two integers joined by "/" are logged and ignored; a shown text that does not
// parse counts as no loss, and a maximum of 0 selects the low bar state.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/GameWindows.h"
#include "ui/framework/GameWindowView.h"
#include "ui/framework/Window.h"

namespace engine {
class CanvasGroup;
class Image;
class ParticleSystem;
class Slider;
class Text;
}  // namespace engine
class ComSlider;
class ComStar;
class ComToggle;
class MulToggleItem;
class SliderCompoent;

class IngameWnd : public Window<IngameWnd> {
public:
    RINGBEAT_WINDOW(IngameWnd, "IngameWnd");
    IngameWnd();
    ~IngameWnd() override;

    static constexpr float maxVal = 0.8f;       // share of the bar reached at the song's end; stars use it too
    static constexpr float maxSize = 1.5f;      // scale a judgement pop grows to
    static constexpr float zoomInTime = 0.2f;   // time to grow to maxSize
    static constexpr float zoomOutTime = 0.3f;  // time to shrink back to 0.8
    static constexpr float delayTime = 0.5f;    // wait before a pop fades
    static constexpr float fadeTime = 0.5f;     // fade of a pop and of the miss flash
    static constexpr float flashAlpha = 1.0f;   // alpha of the lit edge flash
    static constexpr float kLossRise = 50.0f;   // local y a loss text rises to
    static constexpr float kLossStagger = 0.03f;
    // Edge-flash colour by the runner's colour index 0 to 4.
    static const std::array<engine::Color, 5>& flashColor();

    // ---- What the game calls ----
    void RefreshScore(int score);
    void ChangeScoreDiamond(int score, int diamond);
    void HideResourceBar();
    // Lays the markers out by the in-song controller's star times (none without a controller).
    void SetStarPos();
    void SetStarPos(const std::vector<float>& starValues);
    void RefreshProgress(float rate);
    void Cheer();
    // The first star not lit, or the first star when all are; null without stars.
    engine::Transform* GetCurrentStarTransform() const;
    void Show() override;

    // ---- Message handlers ----
    void RefreshHp(const std::string& text);
    void PerfectEvent();
    void NormalEvent();
    void MissEvent();
    void StarAnima(engine::Vector3 worldPos);
    void DiamondHitCrush();
    void GetKeyEvent();
    void DoFlashEffect();
    void FlashStart();
    void FlashEnd();
    void SetFlashColor();
    void UpdateColor();
    void GamePassed();
    // The back key and the pause button: the run pauses (the pause window opens).
    void BackBtn();
    void OnPauseClick();

    // ---- State ----
    std::array<engine::Ref<ComStar>, 3> comStars;
    std::array<engine::Ref<engine::RectTransform>, 3> starMask;
    std::array<engine::Ref<ComToggle>, 3> keyList;
    float tempRate = 0.0f;
    bool hasGamePassed = false;
    // The floating loss texts in flight.
    std::vector<engine::Ref<engine::GameObject>> addScoreLists;
    engine::Sequence popTweeners;
    engine::Sequence sq;
    engine::Tween missScreenTweener;
    engine::Ref<engine::GameObject> preEffect;
    // The goal icon at the end of the bar: "icon_box" with two three-star results stored, else "icon_key".
    engine::Ref<engine::GameObject> goalIcon;

protected:
    bool OnOpen() override;
    bool OnClose() override;
    void EventSubmit(platform::AnalyticsParams* data = nullptr) override;

private:
    class View : public GameWindowView<IngameWnd, IIngameWnd> {
    public:
        using GameWindowView::GameWindowView;
        void RefreshProgress(float rate) override { mWnd.RefreshProgress(rate); }
        void SetStarPos(const std::vector<float>& starValues) override { mWnd.SetStarPos(starValues); }
        void RefreshScore(int score) override { mWnd.RefreshScore(score); }
        void ChangeScoreDiamond(int score, int diamonds) override { mWnd.ChangeScoreDiamond(score, diamonds); }
        void HideResourceBar() override { mWnd.HideResourceBar(); }
        void Cheer() override { mWnd.Cheer(); }
        engine::Transform* GetCurrentStarTransform() override { return mWnd.GetCurrentStarTransform(); }
    };

    void AddListeners();
    void RemoveListeners();
    void FindChildren();
    void DoHitEffect();
    void AddLossText(int value);
    void ShowASync(engine::GameObject* effect);
    engine::Routine ShowEffect(std::weak_ptr<IngameWnd> self, engine::Ref<engine::GameObject> effect);
    void PlayTextAnimation(engine::Text* txt, const std::string& value);
    void SetJudgementLook(engine::Color background, bool ornaments);
    void SetProgressValue(float value);
    // The first star whose threshold the progress has passed and that is not lit; -1 when none.
    int FirstReachedUnlitStar() const;
    void ActiveStarEff();
    std::weak_ptr<IngameWnd> Self();

    View mView{*this};
    std::vector<std::pair<std::string, int>> mListeners;
    engine::RoutineHandle mEffectRoutine;
    engine::Sequence mHitSeq;
    engine::Tween mPassTween;
    float mPassValue = maxVal;  // the bar's value while it runs to its end
    engine::Sequence mGoalSeq;

    // Children found at open.
    engine::Ref<engine::GameObject> mPauseBtn, mUIPosPoint, mReduce, mGemRoot, mCheerEffect;
    engine::Ref<engine::GameObject> mEvalLeft, mEvalRight;
    engine::Ref<engine::GameObject> mPerfect, mPerfectCombo, mGood, mMiss;
    engine::Ref<engine::Text> mScoreTxt, mEvaluateText, mHpText, mHpReduceTxt, mNewScore, mNewDiamond, mGemValue;
    engine::Ref<engine::Text> mPerfectTxt, mPerfectComboTxt, mGoodTxt, mMissTxt;
    engine::Ref<engine::Image> mEvalBg, mHitEffect, mMissAllScreen, mFlashLeft, mFlashRight;
    engine::Ref<engine::ParticleSystem> mFlashLeftParticle, mFlashRightParticle;
    engine::Ref<engine::CanvasGroup> mFlashEffect;
    engine::Ref<SliderCompoent> mHpSlider;
    engine::Ref<MulToggleItem> mHpState;
    engine::Ref<engine::Slider> mProgressBar;
    engine::Ref<ComSlider> mProgressCom;
};
