/*
 * Carries the runner through a song: it moves and turns it, tints it, dresses it with weapon and
 * board, and plays its hit effects. Awake builds the two skin controllers, and Init, run once by
 * Start or earlier by a colour setter, puts the selected skins on them. LoadExploadeEffect sorts
 * the systems of one effect object into sets, from which the Play methods choose by weapon, pose
 * and the host's hit flags. Two routines do the delayed work, one sliding the model and one
 * showing the weapon effect, and each is stopped before a new one of its kind starts. The host is
 * asked for afresh at each use, because it may be absent.
 */
#include "player/Player.h"

#include <algorithm>
#include <cmath>

#include "core/ConstantData.h"
#include "core/DefineValueSetting.h"
#include "core/Util.h"
#include "core/Utils.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/tables/WeaponData.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "player/IPlayerHost.h"
#include "player/PlayerController.h"
#include "player/skins/ColorTarget.h"
#include "player/skins/ShowcaseComponents.h"
#include "player/skins/WeaponController.h"

namespace e = engine;

namespace {

// Without loaded settings the default-constructed ones stand in, so callers need no null check.
const DefineValueSetting& Values() {
    static const DefineValueSetting kDefaults;
    auto values = Utils::DefineValueTools();
    return values ? *values : kDefaults;
}

void SetActiveIfDiffers(e::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

// The first system of a set, with its child systems.
void PlayFirst(const Player::Systems& set) {
    if (!set.empty() && set.front()) set.front()->Play(true);
}

// Every system of the set (the set already holds the children), except the one at `skip` (-1: none).
void PlayAll(const Player::Systems& set, int skip = -1) {
    // Null entries still count as positions, so `skip` keeps pointing at the system it was
    // recorded for.
    for (std::size_t i = 0; i < set.size(); ++i)
        if (static_cast<int>(i) != skip && set[i]) set[i]->Play(false);
}

void ClearAll(const Player::Systems& set) {
    for (auto& system : set)
        if (system) system->Clear(false);
}

}  // namespace

float Player::showWeaponTimeOffest() { return Values().ShowWeaponTime; }

void Player::Awake() {
    // The rest position has to be taken before SetTrail runs, since SetTrail overwrites the tail's
    // local position with a scaled copy. Reading it later would scale an already scaled offset.
    if (tail) tailPos = tail->transform()->localPosition();
    controller = GetComponent<PlayerController>();
    weaponController = std::make_unique<WeaponController>(weaponPos.get(), "Default", this);
    skateController = std::make_unique<SkateController>(skatePos.get(), "Default");
    _avatarController = GetComponentInChildren<AvatarController>(true);
}

void Player::OnEnable() {
    if (modifyColorrrrrs.empty()) GetModifyColors();
}

void Player::Start() { Init(); }

// The rest position is stored in the same step as the pointer, so later movement of the follow
// point doesn't change it. While the child isn't found, each call searches again.
e::Transform* Player::followRoot() {
    if (!_follow) {
        _follow = transform()->Find("cameraFrontPos1");
        if (_follow) _followRest = _follow->localPosition();
    }
    return _follow.get();
}

e::Vector3 Player::followRest() {
    followRoot();
    return _followRest;
}

void Player::Init() {
    if (hasInited) return;
    // Set before the work below, so a call that comes back here during set-up returns at once.
    hasInited = true;
    GetModifyColors();
    if (controller) controller->PlayIdleNormal();
    SwitchWeapon(DataManager::SelectedWeaponId());
    SwitchSkate(DataManager::SelectedCircleSkinId());
    IPlayerHost* host = IPlayerHost::Current();
    // Update then leaves the runner in place until Move(true) clears the flag.
    if (!host || !host->isPlaying()) isStop = true;
}

void Player::GetModifyColors() { ColorTarget::CollectModifiers(gameObject(), modifyColorrrrrs, modifyColorrrrrs2); }

void Player::SetOriginalData(int colorIndex) {
    // Init comes first because it puts on the weapon and board skins that SetColor then tints. If
    // Start has not run yet, this call does its work and Start's own Init returns early.
    Init();
    playerInfo.colorIndex = colorIndex;
    SetColor(colorIndex);
    SetTrail();
}

void Player::SetOriginalColor(int colorIndex) {
    Init();
    // Stored before SetColor, which takes the weapon's and board's colour from this field and not
    // from its argument.
    playerInfo.colorIndex = colorIndex;
    SetColor(colorIndex);
}

void Player::TestColor() {
    Init();
    SetColor(playerInfo.colorIndex);
}

void Player::SetColor(int index) {
    for (auto& m : modifyColorrrrrs)
        if (m) m->SetColor(index);
    for (auto& m : modifyColorrrrrs2)
        if (m) m->SetColor(index);
    nColorIndex = index;
    for (auto& s : _colorSchemes)
        if (s) s->SetColor(index);
    if (weaponController) weaponController->ChangeColor(playerInfo.colorIndex);
    if (skateController) skateController->ChangeColor(playerInfo.colorIndex);
}

void Player::SetWeaponColor(int i) {
    if (weaponController) weaponController->ChangeColor(i);
}
void Player::SetSkateColor(int i) {
    if (skateController) skateController->ChangeColor(i);
}
void Player::SwitchWeapon(int skinId) {
    if (weaponController) weaponController->ChangeSkin(skinId);
}
void Player::SwitchSkate(int skinId) {
    if (skateController) skateController->ChangeSkin(skinId);
}
void Player::ResetShowSelectSkin() {
    SwitchWeapon(DataManager::SelectedWeaponId());
    SwitchSkate(DataManager::SelectedCircleSkinId());
}
void Player::ResetShowTempSkin() {
    SwitchWeapon(DataManager::SelectedTempShowWeaponId());
    SwitchSkate(DataManager::SelectedTempShowCircleSkinId());
}
void Player::ReleaseSkin() {
    if (weaponController) weaponController->Clear();
    if (skateController) skateController->Clear();
}
void Player::ClearPlayerSkin() {
    if (skateController) skateController->Clear();
    if (weaponController) weaponController->Clear();
}

void Player::SetTail(bool on) {
    if (!tail) return;
    // Switching on also needs the player's trail setting; switching off works whatever the setting
    // is.
    SetActiveIfDiffers(tail->gameObject(), on && DataManager::PlayerTrailActive());
}

void Player::SetTrail() {
    if (!tail) return;
    IPlayerHost* host = IPlayerHost::Current();
    const float v = host ? host->speedOrDis() : speed;
    // The template's offset holds for a speed of 15. At 30 the tail sits twice as far from the
    // parent's origin, at 7.5 half as far.
    const e::Vector3 pos = tailPos * (v / 15.0f);
    tail->transform()->SetLocalPosition(pos);
    for (auto& emitter : tempTails) {
        if (!emitter) continue;
        // The emitters' z velocity follows the speed as well: at 15 the range is given as 10 and
        // 8.
        emitter->velocityOverLifetime.zRange = e::ParticleValue(v - 5, v - 7);
        emitter->transform()->SetLocalPosition(pos);
    }
}

void Player::ClearTrail() {
    if (tail) tail->Clear();
}

void Player::Update() {
    if (isStop) return;
    transform()->Translate(direction * (speed * e::Time::deltaTime()));
}

float Player::CurAngle() const {
    // fmod keeps the sign of its input, so negative angles need the extra turn: 370 becomes 10,
    // while -90 stays -90 here and becomes 270 below.
    float z = std::fmod(transform()->localEulerAngles().z, 360.0f);
    if (z < 0) z += 360.0f;
    return z;
}

// Turns relative to the present angle. An amount of 0.25 at a rate of 1 is 90 degrees; the rate is
// read again on each call, so a changed sensitivity applies from the next drag.
void Player::Roate(float amount) {
    if (IsLock) return;
    const float sensitivity = ConstantData::RoateRate();
    if (sensitivity != rate) rate = sensitivity;
    transform()->Rotate(rotateAxis * (amount * 360.0f * rate));
}

void Player::SetRoate(float angle) {
    if (IsLock) return;
    // Replaces all three local angles; with the default axis x and y become 0.
    transform()->SetLocalEulerAngles(rotateAxis * angle);
}

void Player::SetPosX(float x) {
    if (!ModelTs) return;
    e::Vector3 p = ModelTs->localPosition();
    p.x = x;
    ModelTs->SetLocalPosition(p);
}

void Player::DelayPos(float x) {
    // Two slides at once would both write the model's x and pull it toward different targets.
    StopRoutine(delayCo);
    delayCo = StartRoutine(DelaySetPos(x));
}

e::Routine Player::DelaySetPos(float x) {
    IPlayerHost* host = IPlayerHost::Current();
    if (!host || !ModelTs) co_return;
    startTimer = host->PassedTime();
    float last = startTimer;
    for (bool first = true;; first = false) {
        // The host and the model may disappear while the routine is suspended, so both are checked
        // again after each wait.
        host = IPlayerHost::Current();
        if (!host || !ModelTs) co_return;
        const float now = host->PassedTime();
        if (now >= startTimer + 1) co_return;  // no final snap: the last frame's blend stands
        // Each step blends from where the model stands, so a frame without song time (a paused song) must
        // not blend again: the slide freezes until the song goes on.
        if (first || now != last) {
            // The fraction grows with song time, but it is applied to the distance still left, so
            // the slide runs ahead of a linear one. From 0 to 1 with steps at 0.1 s and 0.2 s, x
            // becomes 0.1 and then 0.1 + 0.9 * 0.2 = 0.28.
            const float f = std::clamp(now - startTimer, 0.0f, 1.0f);
            e::Vector3 p = ModelTs->localPosition();
            p.x = p.x + (x - p.x) * f;
            ModelTs->SetLocalPosition(p);
        }
        last = now;
        co_await e::NextFrame{};
    }
}

void Player::SetState(std::string_view name) {
    if (controller) controller->PlayAnim(name);
}
void Player::SmoothToTurnRun() {
    if (controller) controller->PlayAnim("turnaround");
}
void Player::SetAtkNormal(bool state) {
    // Kept even without a controller, because the hit-effect methods read it to choose their sets.
    savePlayerState = state;
    if (controller) controller->PlayAttackNormal(state);
}
void Player::SetPlayAnimation(std::string_view name) {
    if (controller) controller->PlayAnimation(name);
}
void Player::SetAtkSpeed(float v) {
    if (controller && controller->animator) controller->animator->SetFloat("atkSpeed", v);
}
void Player::SetAttackInter(float v) {
    if (controller && controller->animator) controller->animator->SetFloat(PlayerController::_atkInter, v);
}

// Everything taken from the previous object is dropped first, so passing null leaves empty sets
// and the Play methods then do nothing. The colouring components are the exception: their lists
// only grow.
void Player::LoadExploadeEffect(e::GameObject* obj) {
    explodeObj = obj;
    for (Systems* set : {&m_HitEffectLst, &m_CheckEffectLst, &m_StarEffectNormalLst, &m_StarEffectLst,
                         &m_SpecHitEffectLst, &m_HitNormalEffectLst, &m_KnifeHitEffectLst,
                         &m_KnifeHitFlareEffectLst, &m_KnifeHitFlareEffectLst2, &m_DiamondHitEffectLst})
        set->clear();
    m_LineEffect.Reset();
    m_WeaponHitEffectDefault.Reset();
    needSkipEffect = 0;
    if (!obj) return;

    e::Transform* root = obj->transform();
    // Looks at direct children only and takes the first with exactly this name. A missing one is
    // logged and leaves its set empty; loading goes on with the others.
    auto child = [&](const char* name) -> e::GameObject* {
        for (e::Transform* c : root->children())
            if (c->gameObject()->name() == name) return c->gameObject();
        GameLog::Warn("The hit-effect object '{0}' has no child '{1}'", obj->name(), name);
        return nullptr;
    };
    auto fill = [&](const char* name, Systems& set, bool findSkip) {
        e::GameObject* c = child(name);
        if (!c) return;
        for (e::ParticleSystem* ps : c->GetComponentsInChildren<e::ParticleSystem>(false)) {
            // The size before the append is the index this system is about to get: with two
            // systems stored, "quan" becomes index 2. Both hit sets share this one field and the
            // later fill wins, so "quan" must stand at the same position in both branches.
            if (findSkip && ps->gameObject()->name() == "quan") needSkipEffect = static_cast<int>(set.size());
            set.emplace_back(ps);
        }
    };
    m_LineEffect = child("SE_ligature");
    // Stays hidden until ShowLineEffect.
    SetActiveIfDiffers(m_LineEffect.get(), false);
    fill("SE_ZY_daoguang", m_CheckEffectLst, false);
    fill("SE_ZY_yuan", m_SpecHitEffectLst, false);
    fill("SE_strike_stars", m_StarEffectLst, false);
    fill("SE_strike_stars_ruo", m_StarEffectNormalLst, false);
    fill("SE_strike_yuan", m_HitEffectLst, true);
    fill("SE_strike_yuan_ruo", m_HitNormalEffectLst, true);
    fill("SE_strike_daoguang", m_KnifeHitEffectLst, false);
    fill("SE_daoguang", m_KnifeHitFlareEffectLst, false);
    fill("SE_daoguang2", m_KnifeHitFlareEffectLst2, false);
    fill("SE_strike_zuan", m_DiamondHitEffectLst, false);
    m_WeaponHitEffectDefault = child("SE_xuanzhuan");

    // A pooled runner gets the same effect object every song: keep each colouring component once.
    for (ColorTarget* target : obj->GetComponentsInChildren<ColorTarget>(true))
        if (target->kind() == ColorTargetKind::SecondModifier) ColorTarget::AppendOnce(modifyColorrrrrs2, target);
    if (ModelTs)
        if (ColorTarget* scheme = ColorTarget::SchemeOf(ModelTs->gameObject()))
            ColorTarget::AppendOnce(_colorSchemes, scheme);
}

void Player::ExplodeResetLayer() {
    if (explodeObj) Util::ChangeChildrenLayer(explodeObj->transform(), 0);
}

void Player::ReStartGamePlayer() {
    // Computed from the fixed explodePos and not from the current position, so repeated restarts
    // don't add up. With a lineHeight of 1.5 and the default explodePos, x is 0.753 + 0.5 = 1.253.
    if (explodeParent)
        explodeParent->SetLocalPosition(explodePos + e::Vector3{1, 0, 0} * (Values().lineHeight - 1));
    // Stopped before hiding; a routine still waiting would switch the effect on again after the
    // restart.
    StopRoutine(showEffectCo);
    SetActiveIfDiffers(m_WeaponHitEffectDefault.get(), false);
}

// Looks up the selected weapon on each call, so a change of weapon counts from the next hit. No
// weapon data counts as no knife.
bool Player::KnifeWeapon() {
    WeaponData* weapon = DataManager::SelectedWeaponData();
    return weapon && weapon->IsKnife();
}

void Player::PlayExplodeEffect() {
    // In the attack-normal pose a knife uses the ordinary sets below, since PlayKnifeEffect
    // refuses to play in that pose.
    if (KnifeWeapon() && !savePlayerState) {
        PlayKnifeEffect(1, true);
        return;
    }
    IPlayerHost* host = IPlayerHost::Current();
    // A star hit wins over a check hit when both flags are set. Only the plain set leaves out
    // "quan", and only in the attack-normal pose.
    if (host && host->IsStar()) PlayFirst(m_StarEffectLst);
    else if (host && host->IsCheck()) PlayFirst(m_SpecHitEffectLst);
    else PlayAll(m_HitEffectLst, savePlayerState ? needSkipEffect : -1);
}

void Player::PlayExplodeNormalEffect() {
    if (KnifeWeapon() && !savePlayerState) {
        PlayKnifeEffect(1, false);
        return;
    }
    IPlayerHost* host = IPlayerHost::Current();
    if (host && host->IsStar()) PlayFirst(m_StarEffectNormalLst);
    else PlayAll(m_HitNormalEffectLst, savePlayerState ? needSkipEffect : -1);
}

// Type 1 plays the strike, 2 the first flare set, 3 the second, and 0 all of them. `isPerfect`
// matters only for star hits, where it picks the strong or the weak stars.
void Player::PlayKnifeEffect(int type, bool isPerfect) {
    if (!KnifeWeapon() || savePlayerState) return;
    IPlayerHost* host = IPlayerHost::Current();
    if (type == 0 || type == 1) {
        if (host && host->IsStar()) {
            PlayFirst(isPerfect ? m_StarEffectLst : m_StarEffectNormalLst);
        } else {
            PlayAll(m_KnifeHitEffectLst);
            if (host && host->IsCheck()) PlayFirst(m_CheckEffectLst);
        }
    }
    // Once song time has passed the end time, flares still on screen are cleared and no new ones
    // start. The strike above has already been played by then.
    if (host && host->PassedTime() - host->EndTime() > 0) {
        ClearAll(m_KnifeHitFlareEffectLst);
        ClearAll(m_KnifeHitFlareEffectLst2);
        return;
    }
    if (type == 0 || type == 2) PlayAll(m_KnifeHitFlareEffectLst);
    if (type == 0 || type == 3) PlayAll(m_KnifeHitFlareEffectLst2);
}

void Player::PlayDiamondExplodeEffect() { PlayAll(m_DiamondHitEffectLst); }

void Player::ShowLineEffect() { SetActiveIfDiffers(m_LineEffect.get(), true); }
void Player::HideLineEffect() { SetActiveIfDiffers(m_LineEffect.get(), false); }

void Player::PlayWeaponEffect(bool on) {
    // A show that is still waiting is cancelled in both cases: off must not be undone by it later,
    // and a repeated on starts the wait again.
    StopRoutine(showEffectCo);
    showEffectCo = {};
    if (on) showEffectCo = StartRoutine(DelayShowWeaponEffect());
    else SetActiveIfDiffers(m_WeaponHitEffectDefault.get(), false);
}

e::Routine Player::DelayShowWeaponEffect() {
    startTimer2 = 0;
    const float wait = Values().ShowWeaponTime;
    // Counts frame time, not song time. With a wait of 0.05 s and frames of 0.02 s the sum goes
    // 0.02, 0.04, 0.06, so the effect appears after three frames; a wait of 0 shows it at once.
    while (startTimer2 < wait) {
        startTimer2 += e::Time::deltaTime();
        co_await e::NextFrame{};
    }
    SetActiveIfDiffers(m_WeaponHitEffectDefault.get(), true);
}
