#pragma once
// Player: the runner the player steers through a song, a scene component on the root of every character
// template ("NewPlayer/<Model>" and its "_BlackHole" mirror). It runs forward along its local z at `speed`,
// turns about that axis on drags (Roate) or absolute angles (SetRoate), slides its visible model sideways for
// hold-lines (DelayPos, following song time), wears the current colour index on body, effects, weapon and
// board, scales its trail to the run speed and plays the hit effects of the attached hit-effect object
// ("SceneObj/ExploreNormal", handed to LoadExploadeEffect).
//
// It sends and hears no messages: the in-song controller forwards them ("TriggerArea" -> SetState,
// "AttachRing" -> SetAttackInter, "AttackSpeed" -> SetAtkSpeed, "LineTrigger" -> DelayPos, "JumpTrigger" and
// "TrialSetState" -> SetTail, the hit messages -> the Play...Effect calls, "PlayerModifyColor" ->
// SetOriginalColor). What it reads of the in-song controller and the item manager's hit flags comes through
// IPlayerHost::Current(); without one the runner stays stopped and song-time work does nothing.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "player/skins/AvatarController.h"
#include "player/skins/ISkinController.h"

namespace engine {
class ParticleSystem;
}
class ColorTarget;
class PlayerController;
class TailController;

struct PlayerInfo {
    int colorIndex = 0;  // the colour index the runner wears
};

class Player : public engine::Behaviour, public IEffectHide, public IAvatarGet {
public:
    using Systems = std::vector<engine::Ref<engine::ParticleSystem>>;

    PlayerInfo playerInfo;
    engine::Ref<TailController> tail;  // template-set; may be absent
    Systems tempTails;                 // template-set trail emitters
    engine::Ref<engine::Transform> explodeParent;
    engine::Ref<engine::GameObject> explodeObj;
    engine::Ref<engine::GameObject> m_WeaponHitEffectDefault;  // "SE_xuanzhuan"
    Systems m_HitEffectLst, m_CheckEffectLst, m_StarEffectNormalLst, m_StarEffectLst, m_SpecHitEffectLst,
        m_HitNormalEffectLst, m_KnifeHitEffectLst, m_KnifeHitFlareEffectLst, m_KnifeHitFlareEffectLst2,
        m_DiamondHitEffectLst;
    engine::Ref<engine::GameObject> m_LineEffect;  // "SE_ligature"
    // The colouring components: the first and second gradient modifiers and the colour schemes.
    std::vector<engine::Ref<ColorTarget>> modifyColorrrrrs, modifyColorrrrrs2, _colorSchemes;
    engine::Vector3 tailPos{};
    engine::Ref<engine::Transform> ModelTs;  // template-set visible model; its local x is the lateral offset
    engine::Ref<engine::Transform> weaponPos, skatePos;
    int nColorIndex = 0;
    engine::Ref<PlayerController> controller;
    std::unique_ptr<ISkinController> weaponController, skateController;
    engine::Ref<AvatarController> _avatarController;
    engine::Vector3 explodePos{0.753f, 0.241f, 4.824f};
    bool hasInited = false;
    int needSkipEffect = 0;  // index of "quan" in the perfect and normal hit sets
    bool savePlayerState = false;  // in the attack-normal pose
    float startTimer2 = 0;
    float speed = 0;
    engine::Vector3 direction{0, 0, 1};
    bool isStop = false;
    engine::Vector3 rotateAxis{0, 0, 1};
    float rate = 1;
    bool IsLock = false;
    float startTimer = 0;

    // The camera follow point: the child "cameraFrontPos1", looked up once.
    engine::Transform* followRoot();
    // Where the follow point rests under the runner: its local position when it was looked up (the
    // template's). A camera shake puts it back there.
    engine::Vector3 followRest();
    IAvatarChange* GetAvatar() override { return _avatarController.get(); }
    bool IsShowHideEffect() const override { return false; }
    PlayerController* Controller() const { return controller.get(); }
    engine::GameObject* m_WeaponHitEffect() const { return m_WeaponHitEffectDefault.get(); }
    static float showWeaponTimeOffest();

    void Init();
    void GetModifyColors();
    void SetOriginalData(int colorIndex);
    void SetOriginalColor(int colorIndex);
    void TestColor();
    void SetColor(int index);
    void SetWeaponColor(int i);
    void SetSkateColor(int i);
    void SwitchWeapon(int skinId);
    void SwitchSkate(int skinId);
    void ResetShowSelectSkin();
    void ResetShowTempSkin();
    void ReleaseSkin();
    void ClearPlayerSkin();

    void SetTail(bool on);
    void SetTrail();
    void ClearTrail();

    void SetSpeed(float s) { speed = s; }
    void Move(bool needMove) { isStop = !needMove; }
    float CurAngle() const;  // local rotation about z, 0..360
    void Roate(float amount);
    void SetRoate(float angle);
    void SetPosX(float x);
    void DelayPos(float x);

    void SetState(std::string_view name);
    void SmoothToTurnRun();
    void SetAtkNormal(bool state);
    void SetPlayAnimation(std::string_view name);
    void SetAtkSpeed(float v);
    void SetAttackInter(float v);

    void LoadExploadeEffect(engine::GameObject* obj);
    void ExplodeResetLayer();
    void ReStartGamePlayer();
    void PlayExplodeEffect();
    void PlayExplodeNormalEffect();
    void PlayKnifeEffect(int type, bool isPerfect);
    void PlayKnifeEffectUE() { PlayKnifeEffect(1, false); }
    void PlayDiamondExplodeEffect();
    void ShowLineEffect();
    void HideLineEffect();
    void PlayWeaponEffect(bool on);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine DelaySetPos(float x);
    engine::Routine DelayShowWeaponEffect();
    static bool KnifeWeapon();

    engine::Ref<engine::Transform> _follow;
    engine::Vector3 _followRest;
    engine::RoutineHandle showEffectCo;
    engine::RoutineHandle delayCo;
};
