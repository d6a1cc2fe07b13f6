/*
 * Gives senders and listeners shared string constants as message keys, so a mistyped constant name
 * fails to compile, where a mistyped literal would just be a different key. The strings are inline
 * statics: the program has one object of each, however many source files include the header. All()
 * gathers copies of them into one list for code that has to walk the complete set. What data
 * accompanies a message is not recorded here, so senders and listeners have to agree on it
 * themselves.
 */
#pragma once
// The message types of the string-keyed message dispatcher (engine::Messenger): each constant's text is its
// own name.
#include <string>
#include <vector>

// A new message takes two edits, the constant and its entry in All(); the compiler does not tie
// them together, and a constant left out of the list is missed by code that walks it. Texts must
// stay distinct, because two constants with equal text would be one and the same key.
class EMessageType {
public:
    static inline const std::string PlayerModifyColor = "PlayerModifyColor";
    static inline const std::string PlayerUVMoverColor = "PlayerUVMoverColor";
    static inline const std::string PlayerMiss = "PlayerMiss";
    static inline const std::string PlayerNormal = "PlayerNormal";
    static inline const std::string PlayerPerfect = "PlayerPerfect";
    static inline const std::string AttackSpeed = "AttackSpeed";
    static inline const std::string TriggerArea = "TriggerArea";
    static inline const std::string AttachRing = "AttachRing";
    // This text also ends DiamondHitCrush, so keys have to be compared whole, not searched for a
    // part.
    static inline const std::string HitCrush = "HitCrush";
    static inline const std::string HitKnifeCrush = "HitKnifeCrush";
    static inline const std::string DiamondHitCrush = "DiamondHitCrush";
    static inline const std::string GetChestKey = "GetChestKey";
    static inline const std::string HitStarCrush = "HitStarCrush";
    static inline const std::string ResourceChanged = "ResourceChanged";
    static inline const std::string UpdateStar = "UpdateStar";
    static inline const std::string UpdateResource = "UpdateResource";
    // The spelling is part of the key: code that writes the text out instead of using the constant
    // must repeat it letter for letter.
    static inline const std::string LanguagleChangeUI = "LanguagleChangeUI";
    static inline const std::string RefreshHP = "RefreshHP";
    static inline const std::string ModifySongLikeState = "ModifySongLikeState";
    static inline const std::string GameClear = "GameClear";
    static inline const std::string GamePassed = "GamePassed";
    static inline const std::string GameOver = "GameOver";
    static inline const std::string StartGame = "StartGame";
    static inline const std::string Revive = "Revive";
    static inline const std::string RestartGame = "RestartGame";
    static inline const std::string GameContinue = "GameContinue";
    static inline const std::string ShowInterstitialVideoSuccess = "ShowInterstitialVideoSuccess";
    // The shop keys run ring, weapon, actor, circle, scene, but the EquipNew keys run actor,
    // weapon, ring, circle and have no scene, so a position in one group does not carry over to
    // the other.
    static inline const std::string RefreshShopRing = "RefreshShopRing";
    static inline const std::string RefreshShopWeapon = "RefreshShopWeapon";
    static inline const std::string RefreshShopActor = "RefreshShopActor";
    static inline const std::string RefreshShopCircle = "RefreshShopCircle";
    static inline const std::string RefreshShopScene = "RefreshShopScene";
    static inline const std::string EquipNewActor = "EquipNewActor";
    static inline const std::string EquipNewWeapon = "EquipNewWeapon";
    static inline const std::string EquipNewRing = "EquipNewRing";
    static inline const std::string EquipNewCircle = "EquipNewCircle";
    static inline const std::string ExitEquipSkin = "ExitEquipSkin";
    static inline const std::string ResetEquipSkin = "ResetEquipSkin";
    static inline const std::string RefreshSkinActor = "RefreshSkinActor";
    static inline const std::string SetStarActive = "SetStarActive";
    // A prefix of StartTryMusicDIY, as CamMotion is of CamMotionPlayer; a starts-with test would
    // mix up the two.
    static inline const std::string StartTryMusic = "StartTryMusic";
    static inline const std::string StartTryMusicDIY = "StartTryMusicDIY";
    static inline const std::string CamMotionPlayer = "CamMotionPlayer";
    static inline const std::string CamMotion = "CamMotion";
    static inline const std::string InputIsEnable = "InputIsEnable";
    static inline const std::string UpdateMission = "UpdateMission";
    static inline const std::string StartCamScale = "StartCamScale";
    static inline const std::string CameraSmooth = "CameraSmooth";
    static inline const std::string ShowPlayLineEff = "ShowPlayLineEff";
    static inline const std::string HidePlayLineEff = "HidePlayLineEff";
    static inline const std::string LineTrigger = "LineTrigger";
    static inline const std::string LineMissRefresh = "LineMissRefresh";
    static inline const std::string JumpTrigger = "JumpTrigger";
    static inline const std::string TrialSetState = "TrialSetState";
    static inline const std::string HidePlayerAnima = "HidePlayerAnima";
    static inline const std::string ChangeSceneState = "ChangeSceneState";
    static inline const std::string RestartSceneState = "RestartSceneState";
    static inline const std::string ShakeCamera = "ShakeCamera";
    static inline const std::string FlashEffect = "FlashEffect";
    static inline const std::string FlashStart = "FlashStart";
    static inline const std::string FlashEnd = "FlashEnd";

    // Every message type, in declaration order.
    static const std::vector<std::string>& All() {
        // Filled on the first call, not at program start, so calls made once main is running find
        // the constants constructed. The vector holds its own copies of the strings.
        static const std::vector<std::string> all = {
            PlayerModifyColor, PlayerUVMoverColor, PlayerMiss, PlayerNormal, PlayerPerfect, AttackSpeed, TriggerArea,
            AttachRing, HitCrush, HitKnifeCrush, DiamondHitCrush, GetChestKey, HitStarCrush, ResourceChanged,
            UpdateStar, UpdateResource, LanguagleChangeUI, RefreshHP, ModifySongLikeState, GameClear, GamePassed,
            GameOver, StartGame, Revive, RestartGame, GameContinue, ShowInterstitialVideoSuccess, RefreshShopRing,
            RefreshShopWeapon, RefreshShopActor, RefreshShopCircle, RefreshShopScene, EquipNewActor, EquipNewWeapon,
            EquipNewRing, EquipNewCircle, ExitEquipSkin, ResetEquipSkin, RefreshSkinActor, SetStarActive,
            StartTryMusic, StartTryMusicDIY, CamMotionPlayer, CamMotion, InputIsEnable, UpdateMission, StartCamScale,
            CameraSmooth, ShowPlayLineEff, HidePlayLineEff, LineTrigger, LineMissRefresh, JumpTrigger, TrialSetState,
            HidePlayerAnima, ChangeSceneState, RestartSceneState, ShakeCamera, FlashEffect, FlashStart, FlashEnd
        };
        // The list lives until the program ends, so callers may keep the reference.
        return all;
    }
};
