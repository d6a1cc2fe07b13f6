#pragma once
// Game-wide constants: design resolution, frame rate, button and difficulty colours, limits, sound names,
// the eight-colour palette and the rotation sensitivity preference.
#include <memory>
#include <string>

#include "engine/assets/Gradient.h"
#include "engine/core/Math.h"

class ConstantData {
public:
    // Design resolution (portrait).
    static constexpr float Width = 1080;
    static constexpr float Height = 1920;
    static constexpr float UI_Fade_Time = 1.0f;
    // The developer panel's game speed (15 at start; nothing else reads it). A run value: Engine::Reset puts
    // it back, with the two vibration lengths below.
    static inline float gameSpeed = 15;

    static constexpr engine::Color YellowBtn{255 / 255.0f, 225 / 255.0f, 27 / 255.0f, 1};
    static constexpr engine::Color PurpleBtn{255 / 255.0f, 0 / 255.0f, 206 / 255.0f, 1};
    static constexpr engine::Color BlueBtn{0 / 255.0f, 226 / 255.0f, 255 / 255.0f, 1};
    static constexpr engine::Color WhiteBtn{1, 1, 1, 1};
    static constexpr engine::Color EasyColor{63 / 255.0f, 255 / 255.0f, 53 / 255.0f, 1};
    static constexpr engine::Color HardColor{15 / 255.0f, 224 / 255.0f, 255 / 255.0f, 1};
    static constexpr engine::Color ExpertColor{255 / 255.0f, 90 / 255.0f, 46 / 255.0f, 1};
    static constexpr engine::Color ChallengeColor{255 / 255.0f, 205 / 255.0f, 52 / 255.0f, 1};

    // The colour-ring gradient; none until the scenery sets one.
    static inline std::shared_ptr<engine::Gradient> colorRingGradient;

    // Target frame rate.
    static constexpr int Frame_Setting = 60;
    // Vibration lengths in milliseconds (20 and 80 at start); the developer commands change them for the run.
    static inline int Vibrate_Time_Fierce = 20;
    static inline int Vibrate_Time_Fierce2 = 80;
    static constexpr float Settlement_Star_Interval = 0.4f;
    static constexpr int ScoreToAddDiamondView = 2000;
    static constexpr int AddDiamondNumView = 10;
    static constexpr int MaxDailyRewardNum = 7;
    static constexpr int MaxPopWndCount = 2;
    static constexpr int offlineStartNeedPlayTimes = 1;
    static constexpr float WaitAttackAnimTime = 0.25f;
    // True while the sensitivity calibration started from the settings window runs.
    static inline bool isSettingScene = false;

    // Sound names.
    static inline const std::string Settlement_Star_Sound = "settlement_star";
    static inline const std::string Ring_Hit_Sound = "hit";
    static inline const std::string Tap_MainMenu_Sound = "tap_mainmenu";
    static inline const std::string Add_Diamond_Sound = "add_diamond";
    static inline const std::string Tap_Normal_Sound = "tap_normal";
    static inline const std::string Diamond_Unlock_Sound = "diamond_unlock";
    static inline const std::string Level_Up_Sound = "upgrade";
    static inline const std::string Level_Bling_Sound = "level_bling";
    static inline const std::string Revive_Count_Sound = "count";
    static inline const std::string Ring_Hit_Bomb = "bomb";
    static inline const std::string Finish = "finish";
    static inline const std::string cheer_Level = "cheerlevel";
    static inline const std::string cheer = "cheerlevel";
    static inline const std::string Settlement_Fail = "SettlementFailed";
    static inline const std::string Fly_fly = "diamondfly";
    static inline const std::string Star_Fly_fly = "diamondfly_settle";
    static inline const std::string Level_boom = "level_boom";
    static inline const std::string Hit_Normal = "hit_normal";
    static inline const std::string Hit_Color = "hit_color";
    static inline const std::string btn_light = "btn_light";
    static inline const std::string lightup = "lightup";
    static inline const std::string Game_Ending = "game_ending";

    // The player's rotation sensitivity: the encrypted preference "RotateSensitive", 1.5 by default.
    static float RoateRate();
    static void SetRoateRate(float value);

    // A colour of the eight-colour palette for `index` in a sequence of `len`: positions run up to len - 1
    // and mirror back for indices of len and above; positions outside 0 .. 7 give white.
    static engine::Color GetColor(int index, int len);
};
