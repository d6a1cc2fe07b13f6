#pragma once
// Fixed names shared across the game: resource versions and groups, and sound names.
#include <string>

#include "engine/core/Math.h"

class Const {
public:
    static inline const std::string ResTables = "tables";
    // Resource version suffix.
    static inline const std::string RES_VER = "-111";
    // The main resource group.
    static inline const std::string RES_GROUP = "game-111";
    static inline const std::string RES_GROUP3 = "resources";
    static inline const std::string RES_BASE = "config";
    static constexpr float UI_Fade_Time = 1.0f;
    // The skin shop's selection code is section x ShopMul + row id (DataManager::ShopSelect).
    static constexpr int ShopMul = 10000;
    // Song id and name of the story guide song.
    static constexpr int PlotMusicId = 789987;
    static inline const std::string PlotMusicName = "plot_guide";

    // File name of the version catalogue: "allver-111.ver.txt".
    static std::string FILE_VERSION() { return "allver" + RES_VER + ".ver.txt"; }
    // The group of sound and note assets (RES_GROUP3).
    static const std::string& RES_GROUP1() { return RES_GROUP3; }
    // "#FF5353".
    static engine::Color RedColor();

    // Sound names.
    static inline const std::string Sound_Loading = "loading";
    static inline const std::string Sound_Die = "die-explosion";
    static inline const std::string Sound_Win = "Bonus_Win";
    static inline const std::string Sound_Buy = "buy_sound";
    static inline const std::string Sound_Click = "click";
    static inline const std::string Sound_Mistery_Open = "mystery_open_2";
    static inline const std::string Sound_Popup_Open = "popup_open";
    static inline const std::string Sound_LevelUp = "upgrade";
    static inline const std::string Sound_Revive = "revive";
    static inline const std::string Sound_Miss = "miss";
    static inline const std::string Sound_Fever = "fever02";
    static inline const std::string Sound_StarActive = "star";
    static inline const std::string Sound_SettlementWhenFailed = "SettlementFailed";
    static inline const std::string Sound_SettlementWhenSuccess = "cheer";
    static inline const std::string Sound_Diamond = "diamond";
    static inline const std::string Sound_HighestScore = "newrecord";
    static inline const std::string Sound_Unlock = "Unlock";
    static inline const std::string Sound_Firework1 = "fireworks1";
    static inline const std::string Sound_Firework2 = "fireworks2";
    static inline const std::string Sound_Hit = "hit";
    static inline const std::string Sound_HitDiamond = "hitdiamond";
    static inline const std::string Sound_HitStar = "hitstar";
    static inline const std::string Sound_Count = "count";
};
