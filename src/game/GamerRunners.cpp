// The in-song controller's runners: steering, the mirrored runner of black-hole sections and the equipment
// preview of the windows.
//
// A black-hole section opens in two steps of song time: after BlackHoleDelayTime the runner vanishes (scale 0)
// while the mirrored runner is dressed; BlackHoleDelayShowTime later both reappear side by side. Unless the
// auto-move setting steers, a split sweep then turns the runner from SplitStartAngle + 90 by SplitOffestAngle
// over SplitTime with the mirrored runner opposite (the mirror of a is 540 - a), until the first drag.
#include <memory>
#include <string>

#include "core/ColorActionTime.h"
#include "core/Utils.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/tables/ActorDataManager.h"
#include "engine/core/Time.h"
#include "engine/pool/ObjectPool.h"
#include "game/Gamer.h"
#include "game/GlobalFunc.h"
#include "player/Player.h"
#include "player/PlayerAutoMove.h"

namespace e = engine;

namespace {

// Within this much engine time a second "EquipNewActor" for the same character is the same tap.
constexpr float kEquipRepeatSeconds = 0.3f;

float Mirror(float angle) { return 540.0f - angle; }

const ActorData* Actor(int id) { return ActorDataManager::Instance()->GetItem(id); }

}  // namespace

// ---- Steering ----

void Gamer::DragHandlePlay(float rate) {
    StopRoutine(_mSplitCo);
    _mSplitCo = {};
    Player* runner = player();
    if (!runner) return;
    runner->Roate(rate);
    if (Player* black = BothRunners()[1]) black->SetRoate(Mirror(runner->CurAngle()));
}

void Gamer::AIDragHandlePlay(float angle) {
    StopRoutine(_mSplitCo);
    _mSplitCo = {};
    Player* runner = player();
    if (!runner) return;
    runner->SetRoate(angle);
    if (Player* black = BothRunners()[1]) black->SetRoate(Mirror(runner->CurAngle()));
}

// ---- The mirrored runner ----

void Gamer::ShowBlackHole() {
    Player* runner = player();
    if (!runner) return;
    StopBlackHoleRoutines();
    const int selected = DataManager::SelectedPlayerId();
    const ActorData* actor = Actor(selected);
    if (!mBlackPlayer || blackPlayerId != selected) {
        // A mirrored runner of another character goes back to its pool; a missing template then leaves none,
        // so every later section of this character reports it again.
        if (Player* old = blackplayer()) e::ObjectPool::Recycle(old->gameObject());
        mBlackPlayer.Reset();
        blackPlayerId = selected;
        const std::string name = (actor ? actor->Model : std::string()) + "_BlackHole";
        auto found = DataManager::allPlayers.find(name);
        if (found == DataManager::allPlayers.end() || !found->second) {
            GameLog::Error("{0} is not found!", name);
            return;
        }
        e::GameObject* go = e::ObjectPool::Spawn(found->second.get());
        mBlackPlayer = go ? go->GetComponent<Player>() : nullptr;
        if (!mBlackPlayer) {
            GameLog::Error("Gamer: mirrored runner template {0} has no Player", name);
            return;
        }
        go->SetName(name);
    }
    Player* black = blackplayer();
    // Recycled with the other hit effects since the last section: take a fresh one.
    if (!_blackHoleEff && DataManager::ExploreNormalPool) {
        _blackHoleEff = e::ObjectPool::Spawn(DataManager::ExploreNormalPool.get());
        SetEffect(black, _blackHoleEff.get());
    }
    PlayerAutoMove::Instance()->isPause = true;
    if (actor) GlobalFunc::SetAvatar(black, *actor, false);
    black->SetPosX(kRideHeight);
    black->transform()->SetLocalPosition(runner->transform()->localPosition());
    black->speed = runner->speed;
    black->Move(true);
    black->SetOriginalColor(runner->playerInfo.colorIndex);
    runner->transform()->SetLocalEulerAngles({0, 0, ActionTiming()->SplitStartAngle + 90});
    black->SetRoate(Mirror(runner->CurAngle()));
    black->transform()->SetLocalScale({0, 0, 0});
    black->gameObject()->SetActive(true);
    mIsShowblackplayer = true;
    blackHoleCo = StartRoutine(StartBlackHole());
}

e::Routine Gamer::StartBlackHole() {
    startTimer = mPassedTime;
    StopRoutine(breakCo);
    breakCo = {};
    for (Player* runner : BothRunners())
        if (runner) runner->SetTail(false);

    if (mPassedTime < startTimer + ActionTiming()->BlackHoleDelayTime) {
        e::Until opened{[this] { return mPassedTime >= startTimer + ActionTiming()->BlackHoleDelayTime; }};
        co_await opened;
    }
    Player* runner = player();
    Player* black = BothRunners()[1];
    if (!runner || !black) co_return;
    black->SwitchWeapon(DataManager::SelectedWeaponId());
    black->SwitchSkate(DataManager::SelectedCircleSkinId());
    black->SetOriginalData(runner->playerInfo.colorIndex);
    runner->transform()->SetLocalScale({0, 0, 0});
    runner->SetPlayAnimation("Run");
    black->SetPlayAnimation("Run");
    startTimer = mPassedTime;

    if (mPassedTime < startTimer + ActionTiming()->BlackHoleDelayShowTime) {
        e::Until shown{[this] { return mPassedTime >= startTimer + ActionTiming()->BlackHoleDelayShowTime; }};
        co_await shown;
    }
    runner = player();
    black = BothRunners()[1];
    if (!runner || !black) co_return;
    black->transform()->SetLocalPosition(runner->transform()->localPosition());
    runner->transform()->SetLocalScale({1, 1, 1});
    black->transform()->SetLocalScale({1, 1, 1});
    runner->ClearTrail();
    runner->SetTail(true);
    black->SetTail(true);
    black->ClearTrail();
    _mSplitCo = StartRoutine(StartDelaySplitBlack());
    blackHoleCo = {};
}

e::Routine Gamer::StartDelaySplitBlack() {
    if (DataManager::AutoMoveSetting()) {
        PlayerAutoMove::Instance()->isPause = false;
        co_return;
    }
    if (Player* runner = player(); runner && BothRunners()[1])
        BothRunners()[1]->transform()->SetLocalPosition(runner->transform()->localPosition());
    startTimer = mPassedTime;
    while (mPassedTime < startTimer + ActionTiming()->SplitTime) {
        Player* runner = player();
        Player* black = BothRunners()[1];
        if (!runner || !black) co_return;
        const auto timing = ActionTiming();
        const float angle =
            timing->SplitStartAngle + 90 + (mPassedTime - startTimer) / timing->SplitTime * timing->SplitOffestAngle;
        runner->transform()->SetLocalEulerAngles({0, 0, angle});
        black->SetRoate(Mirror(runner->CurAngle()));
        black->transform()->SetLocalPosition(runner->transform()->localPosition());
        co_await e::NextFrame{};
    }
    _mSplitCo = {};
}

void Gamer::HideBlackHole() {
    if (mIsShowblackplayer && mBlackPlayer) mBlackPlayer->gameObject()->SetActive(false);
    mIsShowblackplayer = false;
}

void Gamer::StopBlackHoleRoutines() {
    StopRoutine(blackHoleCo);
    blackHoleCo = {};
    StopRoutine(_mSplitCo);
    _mSplitCo = {};
}

// ---- Equipment preview ----

void Gamer::RecycleHitEffects() {
    if (DataManager::ExploreNormalPool) e::ObjectPool::RecycleAll(DataManager::ExploreNormalPool.get());
    // Recycled copies may be handed out again: the runners take fresh ones on their next attach.
    effect_player.Reset();
    _blackHoleEff.Reset();
}

void Gamer::EquipNewPlayer(const std::any& message) {
    const int* id = MessageData<int>(message, "EquipNewActor");
    if (!id) return;
    const float now = e::Time::time();
    if (*id == lastPlayerId && now - lastEquipTime < kEquipRepeatSeconds) return;
    lastPlayerId = *id;
    lastEquipTime = now;
    EquipShowPlayer(*id, false);
}

void Gamer::EquipNewWeapon(const std::any& message) {
    const int* id = MessageData<int>(message, "EquipNewWeapon");
    if (!id) return;
    if (Player* runner = player()) runner->SwitchWeapon(*id);
}

void Gamer::EquipNewSkate(const std::any& message) {
    const int* id = MessageData<int>(message, "EquipNewCircle");
    if (!id) return;
    if (Player* runner = player()) runner->SwitchSkate(*id);
}

void Gamer::ExitEquip(const std::any&) {
    if (player()) EquipShowPlayer(DataManager::SelectedPlayerId(), true);
}

void Gamer::ResetEquip(const std::any&) {
    if (player()) EquipShowPlayer(DataManager::SelectedTempShowPlayerId(), false);
}

void Gamer::ClearPlayerSkin(const std::any&) {
    for (Player* runner : {player(), blackplayer()})
        if (runner) runner->ClearPlayerSkin();
}

void Gamer::EquipShowPlayer(int playerId, bool isExit) {
    const ActorData* row = Actor(playerId);
    if (isExit && playerId == DataManager::SelectedTempShowPlayerId()) {
        // The previewed character is the owned one: only the skins and the avatar go back.
        if (Player* runner = player()) {
            runner->ResetShowSelectSkin();
            if (row) GlobalFunc::SetAvatar(runner, *row, false);
        }
        return;
    }
    if (Player* runner = player()) {
        runner->ReleaseSkin();
        runner->Move(false);
    }
    if (!row) {
        GameLog::Error("Gamer: no actor row for character {0}", playerId);
        return;
    }
    if (isExit) {
        RecycleHitEffects();
        LoadPlayer(row->Model, false);
        InitPlayer();
        if (Player* runner = player()) GlobalFunc::SetAvatar(runner, *row, false);
        return;
    }
    if (!player() || row->Model != player()->gameObject()->name()) {
        RecycleHitEffects();
        LoadPlayer(row->Model, true);
    }
    InitPlayer();
    if (Player* runner = player()) {
        runner->ResetShowTempSkin();
        GlobalFunc::SetAvatar(runner, *row, true);
    }
}
