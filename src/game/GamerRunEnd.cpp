// The end of a run on the in-song controller: "GameOver" stops it and opens the revive offer (0) or closes it
// (ShowGameOver: 1 the results, 2 the song list); "Revive" plays on from 1.5 s before the failure;
// "RestartGame" sets the level up again on another scenery.
//
//   "GameOver" 0 -> revive window -> "Revive"            -> latency wait, playing
//                                 -> ShowGameOver(0)     -> results
//   "GameOver" 1 (end animation, pause window's back)    -> results
//   "GameOver" 2 (preparation window's back)             -> song list
//   results / revive window / song list -> "RestartGame" -> ready, new scenery
#include <algorithm>
#include <any>
#include <cmath>

#include "core/GoldFingerManager.h"
#include "core/Tools.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/tables/SceneDataManager.h"
#include "data/tables/SongData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "game/CameraScaleManager.h"
#include "game/GameWindows.h"
#include "game/Gamer.h"
#include "game/GlobalFunc.h"
#include "game/RunEndAds.h"
#include "game/ScoreManager.h"
#include "player/Player.h"
#include "player/PlayerAutoMove.h"
#include "player/PlayerController.h"
#include "player/RoleActionManager.h"
#include "resources/SoundManager.h"
#include "track/RunResult.h"
#include "track/SceneModel.h"

namespace e = engine;

namespace {

// Song time replayed before the failure point at a revive.
constexpr float kReviveRewind = 1.5f;
// Scaled seconds after the revive window opened before the results may show an interstitial.
constexpr float kAdAfterRevive = 15.0f;
// The clock lock is measured after this much of the song.
constexpr float kClockSettleSeconds = 2.0f;

void StopRunner(Player* runner) {
    if (!runner) return;
    runner->Move(false);
    if (PlayerController* controller = runner->Controller(); controller && controller->animator)
        controller->animator->SetSpeed(0.0f);
}

void ReviveRunner(Player* runner) {
    if (!runner) return;
    runner->gameObject()->SetActive(true);
    if (PlayerController* controller = runner->Controller()) controller->ResetToRun();
}

// The first interstitial of a first launch from that channel is skipped (it clears the run's flag).
bool SkipFirstAd() {
    if (!DataManager::IsFirstOpen() || DataManager::OtherChannel() != "1010_adi" || !DataManager::IsFirstAd) return false;
    DataManager::IsFirstAd = false;
    return true;
}

}  // namespace

void Gamer::AddRunEndListeners() {
    auto add = [this](const char* name, void (Gamer::*handler)(const std::any&)) {
        e::Ref<Gamer> self(this);
        mListeners.emplace_back(name, e::Messenger::AddListener(name, [self, handler](const std::any& data) {
                                    if (Gamer* gamer = self.get()) (gamer->*handler)(data);
                                }));
    };
    add("Revive", &Gamer::Revive);
    add("RestartGame", &Gamer::RestartGame);
}

void Gamer::GameOver(const std::any& message) {
    if (GoldFingerManager::Instance()->fastForwardTest) {
        ScoreManager::Instance()->noDamage = false;
        e::Time::SetTimeScale(1);
    }
    SetPlaying(false);
    // The split sweep would go on turning the runners of a stopped run.
    StopRoutine(_mSplitCo);
    _mSplitCo = {};
    StopRunner(player());
    if (mIsShowblackplayer) StopRunner(blackplayer());
    SoundManager::Instance()->StopMusic();
    GlobalFunc::SendMessage(this, "", "InputIsEnable", true);
    const int* value = std::any_cast<int>(&message);
    const int index = value ? *value : 1;
    if (index != 0) {
        ShowGameOver(index);
    } else {
        if (RunResult* run = RunResults::Live()) ++run->reviveOffers;
        DataManager::CumulativeErrorCount();
        if (IIngameWnd* wnd = GameWindows::Ingame.Existing(); wnd && wnd->Visible()) wnd->Hide();
        GlobalFunc::OpenWnd("ReviveWnd");
    }
    PlayerAutoMove::Instance()->ExitAutoMove();
}

void Gamer::ShowGameOver(int index) {
    CloseRun(index == 2 ? RunResult::Ending::Left : hasPassed ? RunResult::Ending::Passed : RunResult::Ending::GaveUp);
    if (Player* runner = player()) runner->ReStartGamePlayer();
    if (Player* black = blackplayer()) black->ReStartGamePlayer();
    SoundManager::Instance()->SetPitch(1);
    ClearTurntable();
    if (IIngameWnd* wnd = GameWindows::Ingame.Existing()) wnd->Close();
    DataManager::SetIsNextSongHard(DataManager::CurSongErrorCount < 1 && DataManager::IsEndAnima);
    RoleActionManager::Instance()->ResetState();
    RunEndAd(index);
    m_EndAnim.ResetAnim();
    DataManager::AddStarNumber(GetCurStarNumber());
    StartRoutine(ShowGameOverDelay(index));
}

void Gamer::RunEndAd(int index) {
    IRunEndAds* ads = runEndAds;
    if (!ads) return;
    ads->SetInInterAd(false);
    if (index == 2) return;
    if (ads->IsInterstitVideoAvailable()) {
        if (SkipFirstAd()) return;
        if (Tools::CheckTime("revive", kAdAfterRevive) || hasPassed)
            ads->ShowIntersAd(true, "SettlementWnd", false, false, false);
    } else if (ads->IsInterRewardAvailable()) {
        if (SkipFirstAd()) return;
        ads->ShowRewardedInterstitialSettlement();
    }
}

e::Routine Gamer::ShowGameOverDelay(int index) {
    if (IRunEndAds* ads = runEndAds) ads->LoadBanner();
    co_await e::NextFrame{};
    if (index == 2) GlobalFunc::OpenWnd("SongListWnd", [] { GlobalFunc::ShowNativeAd(NativeAdShowType::home); });
    else GlobalFunc::OpenWnd(ResultsWindow);
}

void Gamer::Revive(const std::any&) {
    if (RunResult* run = RunResults::Live()) ++run->revives;
    if (IIngameWnd* wnd = GameWindows::Ingame.Existing()) wnd->Show();
    ReviveRunner(player());
    if (mIsShowblackplayer) ReviveRunner(blackplayer());
    const float failedAt = mPassedTime;
    // Not before the song's start: the music cannot start at a negative position.
    mPassedTime = std::max(0.0f, failedAt - kReviveRewind);
    mReviveTime = failedAt;
    ResetPlayerPos({playerOriginalPos.x, playerOriginalPos.y, playerOriginalPos.z + mPassedTime * mSpeedOrDis});
    StartRoutine(ProgressLogicAndMusicDelay(mPassedTime));
}

void Gamer::RestartGame(const std::any& message) {
    // A run still open here was failed and not resumed: the song starts again from its beginning.
    CloseRun(RunResult::Ending::Restarted);
    RestartScene();
    const bool* flag = std::any_cast<bool>(&message);
    InitAll(flag ? *flag : true);
    DataReset();
    if (CameraScaleManager* part = csm.get()) part->ResetCamera();
}

void Gamer::RestartScene() {
    mSelectedSceneID = SceneDataManager::Instance()->GetLevelRangeNextScene(mSelectedSceneID);
    const SceneData* row = SceneDataManager::Instance()->GetItem(mSelectedSceneID);
    if (!row) {
        GameLog::Error("Gamer: no scenery row {0} to restart on", mSelectedSceneID);
        return;
    }
    SceneModel::Instance()->SetSceneMonoData(row->Name);
    _sceneStateData.Time = 0;
    _sceneStateData.name = row->Name;
    e::Messenger::Send("RestartSceneState", SceneStateData(_sceneStateData));
}

// ---- The run's result ----

void Gamer::OpenRun() {
    RunResult run;
    if (const SongData* song = currentSong()) {
        run.songId = song->SongId;
        run.songName = song->Name;
        run.chartMode = song->ChallengeMode() == 1 ? 1 : 0;
        run.chart = run.chartMode == 1 ? song->DisplayHardNote() : song->DisplayNote();
    }
    run.endTime = mEndTime;
    run.lowestHp = ScoreManager::Instance()->HP();
    RunResults::Begin(std::move(run));
}

void Gamer::CloseRun(RunResult::Ending ending) {
    RunResult* run = RunResults::Live();
    if (!run) return;
    const ScoreManager* score = ScoreManager::Instance();
    run->songSeconds = mPassedTime;
    run->realScore = score->RealScore();
    run->stars = GetCurStarNumber();
    run->perfectRate = score->CombineNumRate();
    run->diamonds = score->RealDiamond();
    run->diamondBonus = score->RealDiamondCombineCount();
    run->hp = score->HP();
    run->totalHp = score->RealTotalHp();
    run->passed = hasPassed && ending == RunResult::Ending::Passed;
    RunResults::End(ending);
}

void Gamer::SampleClockLock() {
    RunResult* run = RunResults::Live();
    if (!run || !mIsPlaying || mPassedTime <= kClockSettleSeconds || mPassedTime >= mEndTime) return;
    const e::AudioSource* music = SoundManager::Instance()->audioSource;
    if (!music || !music->isPlaying()) return;
    const double d = mPassedTime - musicDelay - m_gameChangeTime - music->time();
    run->maxClockError = std::max(run->maxClockError, std::abs(d));
    ++run->lockFrames;
    if (e::Time::timeScale() == 1.0f) ++run->lockFramesAtOne;
}
