/*
 * Turns each judgement of a run into combo, score, health and messages, and derives the figures
 * the results show. SendResultScore is the entry: it changes the raw counters through
 * CombineEvent, AddScore and ReduceHP, then hands the outcome to RunResults. The counters hold raw
 * values; the attribute bonuses are added only when a Real* method reads them, so a bonus must
 * never be written back into a counter.
 */
#include "game/ScoreManager.h"

#include <cmath>

#include "core/DefineValueSetting.h"
#include "core/EMessageType.h"
#include "core/Utils.h"
#include "core/Vibration.h"
#include "data/AttrType.h"
#include "data/AttributeManager.h"
#include "data/DataManager.h"
#include "data/tables/BlockerDataManager.h"
#include "engine/core/Messages.h"
#include "game/GameWindows.h"
#include "track/RunResult.h"

ScoreManager::ScoreManager() { IJudgementSink::SetCurrent(this, mLife); }

ScoreManager::~ScoreManager() {
    IJudgementSink::ClearCurrent(this);
    if (mReviveListener != 0) engine::Messenger::RemoveListener(EMessageType::Revive, mReviveListener);
}

void ScoreManager::Init() {
    if (inited) {
        ResetData();
        return;
    }
    // The callback captures this object, so the id is kept for the destructor to remove it; the
    // inited check above keeps a second listener from being added.
    mReviveListener =
        engine::Messenger::AddListener(EMessageType::Revive, [this](const std::any& message) { ReviveHandle(message); });
    inited = true;
    Singleton::Init();
}

void ScoreManager::ResetData() {
    mTotalHP = DataManager::MaxHp();
    mScore = 0;
    mTurntableMultiple = 1;
    mCombineNum = 0;
    mCombineNumCache = 0;
    m_Diamond = 0;
    // mTotalHP has to be set before this line, because RealTotalHp adds the heart bonus to it. The
    // run thus starts at the boosted maximum, while mTotalHP stays raw.
    SetHP(RealTotalHp());
    SendRefreshHP();
    if (IIngameWnd* wnd = GameWindows::Ingame.Existing()) wnd->RefreshScore(RealScore());
}

void ScoreManager::SendResultScore(CollisionResult result, bool blackHole) {
    switch (result) {
        case CollisionResult::Miss:
            mCombineNum = 0;
            ReduceHP(blackHole ? 20 : 50);
            Vibrate();
            engine::Messenger::Send(EMessageType::PlayerMiss);
            break;
        case CollisionResult::MissLine:
            mCombineNum = 0;
            engine::Messenger::Send(EMessageType::PlayerMiss);
            break;
        case CollisionResult::Normal:
            mCombineNum = 0;
            AddScore(2);
            engine::Messenger::Send(EMessageType::PlayerNormal);
            break;
        case CollisionResult::Perfect:
            // The combo grows before the points are added: with a comboCount of 10, the tenth
            // perfect in a row gives 5 points and the eleventh 1 + 5 = 6.
            CombineEvent();
            AddScore(5);
            engine::Messenger::Send(EMessageType::PlayerPerfect);
            break;
        case CollisionResult::PerfectLine:
            CombineEvent();
            AddScore(1);
            engine::Messenger::Send(EMessageType::PlayerPerfect);
            break;
        case CollisionResult::WrongColor:
            mCombineNum = 0;
            ReduceHP(100);
            Vibrate();
            break;
        case CollisionResult::SingleRay:
            mCombineNum = 0;
            ReduceHP(BlockerDataManager::Instance()->GetDamage(BlockerType::Single));
            Vibrate();
            break;
        case CollisionResult::FourRay:
            mCombineNum = 0;
            ReduceHP(BlockerDataManager::Instance()->GetDamage(BlockerType::Cross));
            Vibrate();
            break;
        case CollisionResult::None:
            break;
    }
    // Runs after the switch so that the combo and health passed on already include this judgement;
    // a Miss, for example, is counted with a combo of 0.
    RunResults::CountJudgement(result, mCombineNum, mHP);
}

void ScoreManager::SendResultDiamond(CollisionResult result, ItemType itemType) {
    if (result == CollisionResult::Normal || result == CollisionResult::Perfect) m_Diamond += 2;
    IIngameWnd* wnd = GameWindows::Ingame.Existing();
    if (!wnd) return;
    if (itemType != ItemType::Diamond) wnd->HideResourceBar();
    // Hiding may have closed the display.
    if ((wnd = GameWindows::Ingame.Existing())) wnd->ChangeScoreDiamond(RealScore(), RealDiamond());
}

void ScoreManager::AddScore(int num) {
    mScore += num;
    if (IIngameWnd* wnd = GameWindows::Ingame.Existing()) wnd->ChangeScoreDiamond(RealScore(), RealDiamond());
}

void ScoreManager::CombineEvent() {
    ++mCombineNum;
    // Unlike mCombineNum, this count survives a miss or a revive. It is the run's total of
    // perfects, from which CombineNumRate works out the percentage.
    ++mCombineNumCache;
    auto values = Utils::DefineValueTools();
    if (values && mCombineNum > values->comboCount) AddScore(1);
}

void ScoreManager::ReduceHP(int num) {
    if (noDamage) return;
    mHP -= num;
    // With 30 health, a loss of 50 gives -20, which is set to 0 before any message goes out, so
    // listeners never read a negative value.
    if (mHP < 1) {
        mHP = 0;
        engine::Messenger::Send(EMessageType::GameOver, 0);
    }
    engine::Messenger::Send(EMessageType::ShakeCamera, std::string("0.2_1"));
    SendRefreshHP();
}

void ScoreManager::ReviveHandle(const std::any&) {
    // A revive gives a fixed 50 whatever the maximum is, and leaves score, diamonds and the total
    // of perfects as they were.
    mHP = 50;
    mCombineNum = 0;
    SendRefreshHP();
}

int ScoreManager::RealTotalHp() const { return AttributeManager::Instance()->GetAttrAddAfter(mTotalHP, AttrType::Heart); }

int ScoreManager::RealScore() const { return AttributeManager::Instance()->GetAttrAddAfter(mScore, AttrType::Score); }

int ScoreManager::RealDiamond() const {
    return AttributeManager::Instance()->GetAttrAddAfter(m_Diamond, AttrType::Diamond);
}

int ScoreManager::CombineNumRate() const {
    if (mMaxCombineNum <= 0) return 0;
    // The casts come before the division, since dividing the integers would give 0 for every run
    // short of the full count. 45 perfects of 60 give 0.75 and so 75.
    return static_cast<int>(std::floor(static_cast<float>(mCombineNumCache) / static_cast<float>(mMaxCombineNum) * 100.0f));
}

int ScoreManager::RealDiamondCombineCount() const {
    // Works on the already floored percentage: a rate of 75 with 30 diamonds gives 22.5, so 22.
    return static_cast<int>(std::floor(static_cast<float>(CombineNumRate()) / 100.0f * static_cast<float>(RealDiamond())));
}

int ScoreManager::hpStatic() { return DataManager::MaxHp(); }

void ScoreManager::Vibrate() const { Vibration::Vibrate(DataManager::VibrationStrength()); }

void ScoreManager::SendRefreshHP() const {
    engine::Messenger::Send(EMessageType::RefreshHP, std::to_string(mHP) + "/" + std::to_string(RealTotalHp()));
}
