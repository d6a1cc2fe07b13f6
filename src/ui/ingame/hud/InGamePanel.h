#pragma once
// InGamePanel: an in-song panel of its own, for a host that drives it: health hearts with a health text, a
// judgement pop with perfect, good and miss backgrounds and a full-screen miss flash, floating texts for lost
// health, added score and combo hits, a score text, a fever meter with a double-score tip, star markers along
// a progress bar, a 3-2-1 countdown and a pause button. Its template sets every reference below; the game's
// own in-song display is IngameWnd, and nothing in the game creates or drives this panel.
//
//   panel->RefreshHp("2/3");          // health now "/" total: hearts, frame colour, a floating loss
//   panel->ShowText("5_PERFECT");     // count "_" kind: PERFECT, GOOD, MISS or a label of its own
//   panel->ShowSurplusTxt("12s");     // combo hits; an "s" emphasises the text
//   panel->SetAddScoreText("S_+20");  // kind "_" label: D and S cyan, N white
//   panel->UpdateFever(100);          // percent; falling from 100 ends the fever's tip
//   panel->SetStarPos(0, 0.4f);       // a star marker at that share of the bar
//   panel->ShowCountDown();           // 3, 2, 1 a second apart, then hidden
//
// Texts that do not fit their form are logged and change nothing; so is a health text whose loss would start
// at a heart that is not there (now above total). The hearts are made on demand from the heart template and
// kept for the panel's life; floating texts come from the object pool and go back when their move ends.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
class Slider;
class Text;
}  // namespace engine
class ComStar;

class InGamePanel : public engine::Behaviour {
public:
    // ---- References set by the template ----
    engine::Ref<engine::Slider> processBar;
    engine::Ref<engine::Text> popText;
    engine::Ref<engine::Text> bossSurplusTimesTxt;
    engine::Ref<engine::Image> perfectBG, missBG, goodBG;
    engine::Ref<engine::Image> missAllScreen;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> ferverText;
    engine::Ref<engine::Image> feverTimeImg;
    engine::Ref<engine::ParticleSystem> feverEnergyEffect;
    engine::Ref<engine::Button> pauseBtn;
    engine::Ref<engine::GameObject> countDownPanel;
    engine::Ref<engine::Text> countDownText;
    engine::Ref<engine::Image> doubleScoreTips;
    engine::Ref<engine::GameObject> notMissLine, notGoodObj;
    engine::Ref<engine::Text> diamondAddScoreTxt;
    engine::Ref<engine::Text> hpTxt;
    std::vector<engine::Ref<ComStar>> stars;
    engine::Ref<engine::GameObject> hpTemplate;
    engine::Ref<engine::Transform> hpParent;
    engine::Ref<engine::Text> hpTxtView;
    engine::Ref<engine::Image> hpBg, hpBgRightBottom;
    engine::Ref<engine::Text> hpReduceTxt;

    // ---- Own state ----
    engine::Ref<engine::GameObject> notGoodLine;  // the child "NotGoodLine" of notGoodObj, found on start
    // Floating texts in flight: score and lost-health texts, and combo-hit texts.
    std::vector<engine::Ref<engine::GameObject>> addScoreLists, hitLists;
    // The heart images made so far (never fewer).
    std::vector<engine::Ref<engine::GameObject>> hpObjs;
    engine::Sequence popTweeners;
    engine::Tween missScreenTweener;
    bool isFevering = false;

    float maxSize = 1.2f;
    float zoomInTime = 0.2f;
    float zoomOutTime = 0.3f;
    float delayTime = 0.5f;
    float fadeTime = 1.0f;
    static constexpr engine::Color hpBlue{0.105882354f, 0.9607843f, 0.96862745f, 1.0f};
    static constexpr engine::Color hpRed{0.96862745f, 0.2901961f, 0.3882353f, 1.0f};
    static constexpr engine::Color hpGray{1.0f, 1.0f, 1.0f, 0.3f};
    static constexpr engine::Color kScoreCyan{0.17254902f, 0.94509804f, 1.0f, 1.0f};
    // Seconds between the starts of floating texts made together.
    static constexpr float kScoreStagger = 0.03f;
    static constexpr float kHitStagger = 0.01f;

    static void Register();

    // ---- The display ----
    void RefreshHp(const std::string& text);
    void ShowText(const std::string& text);
    void PlayTextAnimation(engine::Text* text, const std::string& value);
    void ShowSurplusTxt(const std::string& text);
    void ShowNotMissLine();
    void ShowNotGood();
    void UpdateScoreText(const std::string& text);
    void SetAddScoreText(const std::string& text);
    void UpdateFever(int percent);
    void FeverStart() {}
    void FeverEnd();
    void StopFever(bool isOver);
    void PauseFever();
    void ResumeFever();
    void DoubleScoreTipsAnimation() {}
    void SetStarPos(int index, float value);
    void ShowCountDown();
    void OnResume();
    void PauseEvent();
    void HideObjsInTutorial();
    void HideAllScreen();
    void YouTubeXGProcess();
    void DestroyEvent() {}

protected:
    void Start() override;

private:
    void AddLossText(int value, engine::GameObject* heart);
    // Rises and fades a floating text, then leaves `list` and goes back to the pool.
    void Float(engine::GameObject* copy, engine::Text* text, float rise, float fade, float move,
               std::vector<engine::Ref<engine::GameObject>>& list, float stagger);
    void PopLabel(const std::string& label);
    engine::Routine CountDown();

    engine::RoutineHandle mCountDown;
};
