#pragma once
// PlanetWnd: the interface over the planet map (scene "planet", PlanetManager). Opened by the facade's
// planet loader (GlobalFunc::GotoPlanet); its mode follows DataManager::CurPlanetId at opening:
//
//  - Galaxy mode (CurPlanetId below 1, from the level window's galaxy entry): the title counts the lit
//    planets ("galaxy_title level-1/rows-1"), a story line shows (one of "galaxy_1" .. "galaxy_7", the next
//    one at every visit of the run). A tap on a lit planet flies the camera to it and names it; "btn_small"
//    flies back; "btn_back" returns to the game scene with the remembered main-menu tab.
//  - Light-up mode (CurPlanetId above 0, after a song that completed a level): the planet's name, the stars
//    collected against the stars needed and "btn_lightup". The button grants the level (SettleLevelReward),
//    lets stars fly into the planet and, measured from the tap: at 0.75 s the planet lights up; at L + 0.75 s
//    (L = PlanetManager::GetLightUpDelay) the page turns to the galaxy; camMoveTime + lightEffectTime later
//    the title and a story line come back with the tap area "bottom"; 4 s after that, or at the first tap on
//    "bottom", the level reward window opens and this window closes.
//
// The delayed steps are not cancelled at a close: each one that touches the window first checks that it is
// still open, so the reward window opens once. The back key is swallowed while the window is open. Main
// thread only.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "ui/framework/Window.h"

namespace engine {
class CanvasGroup;
class Text;
struct PointerEventData;
}  // namespace engine

class PlanetWnd : public Window<PlanetWnd> {
public:
    RINGBEAT_WINDOW(PlanetWnd, "PlanetWnd");
    ~PlanetWnd() override;

    static constexpr float kFadeSeconds = 0.6f;
    static constexpr float kFadeInDelay = 0.25f;
    static constexpr float kLightUpAt = 0.75f;
    static constexpr float kRewardAfter = 4.0f;
    static constexpr float kStarInterval = 0.15f;
    static constexpr float kTapHintAlpha = 76.0f / 255.0f;

    std::array<std::string, 7> plotKeys{"galaxy_1", "galaxy_2", "galaxy_3", "galaxy_4",
                                        "galaxy_5", "galaxy_6", "galaxy_7"};
    int maxNum = 3;
    engine::Vector3 btn_lightup_pos;

    // The story-line counter of the run (0 after every engine reset).
    static int PlotCount();

    // ---- Operations ----
    void OnClickBack();
    void OnClickLightUp();
    void OnClickMap(engine::PointerEventData& data);
    void OnClickSmall();
    // Fades the music, opens the level reward window and closes this one; nothing once closed.
    void OpenReward();
    // The text of the next story line; the run's counter moves on.
    std::string NextPlotLine();
    std::string GalaxyTitle() const;
    // The stars that fly into the planet: the whole part of L / 0.15 s.
    static int StarCount(float lightUpSeconds);

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    void InitVariable();
    void BackIgnored() {}
    // The closing step of the light-up.
    void FinishLightUp();
    // The window while it is open.
    static PlanetWnd* Alive(const std::weak_ptr<PlanetWnd>& self);
    std::weak_ptr<PlanetWnd> Self();
    engine::Text* TextOf(const char* name) const;
    engine::CanvasGroup* GroupOf(const char* name) const;
};
