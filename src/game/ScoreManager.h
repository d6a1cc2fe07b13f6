#pragma once
// The score keeper of a run. The track items report every judgement here (through the judgement sink); each
// one changes the combo, the score, the run's diamonds and the health, vibrates on damage, refreshes the
// in-song display when it exists and sends the messages the display animates:
//
//   judgement    combo        score            health                    then
//   Miss         cleared      -                -50 (-20 in a black hole) vibrate, "PlayerMiss"
//   MissLine     cleared      -                -                         "PlayerMiss"
//   Normal       cleared      +2               -                         "PlayerNormal"
//   Perfect      +1           +5 (+1 past      -                         "PlayerPerfect"
//   PerfectLine  +1           +1  comboCount)  -                         "PlayerPerfect"
//   WrongColor   cleared      -                -100                      vibrate
//   SingleRay    cleared      -                -Damage of "Single"       vibrate
//   FourRay      cleared      -                -Damage of "Cross"        vibrate
//   None         -            -                -                         -
//
// A health loss sends "GameOver" (int 0) first when health fell below 1 (it stays at 0), then "ShakeCamera"
// ("0.2_1") and "RefreshHP" ("<HP>/<RealTotalHp>"). While `noDamage` is set health is never reduced and
// nothing of that is sent; the vibration and "PlayerMiss" follow all the same.
//
// One object for the life of the app: the first Init adds the "Revive" listener (health 50, combo cleared),
// later calls start a new run (ResetData). The results read the Real* values until the next run starts.
#include <any>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "track/CollisionResult.h"
#include "track/IJudgementSink.h"
#include "track/ItemType.h"

class ScoreManager : public Singleton<ScoreManager>, public IJudgementSink {
public:
    // Registers itself as the judgement sink for its whole life.
    ScoreManager();
    ~ScoreManager() override;

    void Init() override;
    // Takes the judgement sink's place again after something stood in it for a while.
    void RegisterAsSink() { IJudgementSink::SetCurrent(this, mLife); }
    // Starts a run: the maximum from DataManager::MaxHp, full health, the counters at 0, the multiplier 1.
    void ResetData();

    void SendResultScore(CollisionResult result, bool blackHole) override;
    void SendResultDiamond(CollisionResult result, ItemType itemType) override;

    void AddScore(int num);
    // One more perfect in a row; past DefineValueSetting::comboCount it is worth a point more.
    void CombineEvent();
    void ReduceHP(int num);
    // The "Revive" listener.
    void ReviveHandle(const std::any& message);

    int TotalHP() const { return mTotalHP; }
    void SetTotalHP(int value) { mTotalHP = value; }
    int HP() const { return mHP; }
    void SetHP(int value) { mHP = value < 0 ? 0 : value; }
    int Score() const { return mScore; }
    void SetScore(int value) { mScore = value; }
    int TurntableMultiple() const { return mTurntableMultiple; }
    void SetTurntableMultiple(int value) { mTurntableMultiple = value; }
    int CombineNum() const { return mCombineNum; }
    void SetCombineNum(int value) { mCombineNum = value; }
    int CombineNumCache() const { return mCombineNumCache; }
    void SetCombineNumCache(int value) { mCombineNumCache = value; }
    // The chart's number of perfect-judged items; the level build writes it, a run never resets it.
    int MaxCombineNum() const { return mMaxCombineNum; }
    void SetMaxCombineNum(int value) { mMaxCombineNum = value; }

    // The maximum with the equipped skins' health bonus added.
    int RealTotalHp() const;
    // The score with the skins' percentage bonus.
    int RealScore() const;
    // The run's diamonds with the skins' percentage bonus.
    int RealDiamond() const;
    // The run's perfect percentage, floor(CombineNumCache / MaxCombineNum x 100) in single precision; 0 for a
    // chart without perfect-judged items.
    int CombineNumRate() const;
    // floor(CombineNumRate / 100 x RealDiamond): the accuracy bonus the results add.
    int RealDiamondCombineCount() const;
    static int hpStatic();

    bool inited = false;
    bool noDamage = false;
    int m_Diamond = 0;

private:
    void Vibrate() const;
    void SendRefreshHP() const;

    int mTotalHP = 0;
    int mHP = 0;
    int mScore = 0;
    int mTurntableMultiple = 1;
    int mCombineNum = 0;
    int mCombineNumCache = 0;
    int mMaxCombineNum = 0;
    int mReviveListener = 0;
    std::shared_ptr<int> mLife = std::make_shared<int>(0);
};
