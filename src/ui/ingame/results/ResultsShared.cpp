/*
 * Holds the steps the results windows share. One group settles a run: it adds up the score,
 * credits new stars, counts the result and preloads the next level's song. Others report the
 * opening, time the star pops around an interstitial, fill the song card, and queue reward
 * pop-ups. The functions keep no window of their own: they work on the one passed in, while the
 * run, account and counters come from shared managers. The timed routines hold a weak pointer and
 * check it again after each wait, because the window can close in between.
 */
#include "ui/ingame/results/ResultsShared.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/AnalyticHelper.h"
#include "core/ConstantData.h"
#include "core/Saturating.h"
#include "core/log/GameLog.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/FontManager.h"
#include "data/LanguagesManager.h"
#include "data/MissionManager.h"
#include "data/tables/CircleData.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/SongData.h"
#include "engine/animation/Animator.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/text/SystemLanguage.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/AdsManager.h"
#include "game/GameWindows.h"
#include "game/Gamer.h"
#include "game/GlobalFunc.h"
#include "resources/SoundAssetManager.h"
#include "resources/SoundManager.h"
#include "track/RunResult.h"
#include "ui/framework/Window.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowOpener.h"
#include "ui/widgets/ComToggle.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/RandomGroupCircularScrollView.h"

namespace e = engine;

namespace results_detail {

namespace {

// The star-total milestones the results windows report once each.
constexpr int kStarMilestones[] = {5, 10, 15, 20, 30, 40, 50, 100, 150, 200, 250, 300, 350, 400};
// The results counts reported once each.
constexpr int kSettlementMilestones[] = {3, 6, 11, 15, 20};
// Seconds an interstitial holds the sequence: after the first the buttons work again, after the second the
// sequence stops waiting.
constexpr double kInterstitialRelease = 5.0;
constexpr double kInterstitialLimit = 30.0;
// The reward pop-up's configuration for a board unlocked by stars.
constexpr int kRingRewardConfig = 6005;
// The class is found by this name at run time, so the reward window's own header is not needed
// here.
constexpr const char* kRewardWindow = "GetRewardWnd";

// An animator without a controller has no states to play, so it is skipped like a missing one.
void PlayState(e::GameObject* go, const char* state) {
    if (e::Animator* animator = ComponentOf<e::Animator>(go); animator && animator->runtimeAnimatorController())
        animator->Play(state);
}

}  // namespace

void SetActive(e::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

void SetText(e::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void OnClick(e::GameObject* go, std::function<void()> action) {
    if (!go) return;
    // The handler is assigned, not added, so a second call on the same listener replaces the first
    // action.
    EventTriggerListener::Get(go)->onPointerClick = [action = std::move(action)](e::GameObject*,
                                                                                e::PointerEventData&) { action(); };
}

void SetAlpha(e::Image* image, float alpha) {
    if (!image) return;
    e::Color color = image->color();
    color.a = alpha;
    image->SetColor(color);
}

// A missing song and ids below 1 share the name "mysong", here and in SongNameText.
std::string SongIdText(const SongData* song) {
    return !song || song->SongId < 1 ? "mysong" : std::to_string(song->SongId);
}

std::string SongNameText(const SongData* song) { return !song || song->SongId < 1 ? "mysong" : song->Name; }

// Through the ad facade, which keeps the banner's state and its cap; a window never makes the facade.
void ResultsAds::ShowBanner() {
    if (AdsManager* ads = AdsManager::Existing()) ads->ShowBanner();
}

void ResultsAds::HideBanner() {
    if (AdsManager* ads = AdsManager::Existing()) ads->HideBanner();
}

void ResultsAds::HideMREC() {
    if (AdsManager* ads = AdsManager::Existing()) ads->HideMREC();
}

void ResultsSounds::Play(const std::string& sound) {
    // A hook that is set takes the sound instead of the sound manager, so nothing is played
    // through the manager then.
    if (hook) hook(sound);
    else SoundManager::Instance()->PlaySound(sound, 0.0f, 1.0f);
}

// The returned pointer does not keep the window alive. Use it at once and ask again after every
// co_await.
WindowBase* Alive(const std::weak_ptr<WindowBase>& self) {
    std::shared_ptr<WindowBase> wnd = self.lock();
    return wnd && wnd->WndObject() ? wnd.get() : nullptr;
}

// ---- Settling ----

std::string AccumulatedScore(const std::string& stored, long long score) {
    long long total = 0;
    const char* first = stored.data();
    const char* last = first + stored.size();
    auto [end, error] = std::from_chars(first, last, total);
    // The whole text must be a number. "12a" parses to 12 but stops before the end, so it counts
    // as 0, as do an empty text and one out of range.
    if (error != std::errc() || end != last) total = 0;
    constexpr long long kMax = std::numeric_limits<long long>::max();
    constexpr long long kMin = std::numeric_limits<long long>::min();
    // The limit is compared before adding, because signed overflow is undefined. With 10 left
    // below the maximum, a score of 11 gives the maximum itself.
    if (score > 0 && total > kMax - score) total = kMax;
    else if (score < 0 && total < kMin - score) total = kMin;
    else total += score;
    return std::to_string(total);
}

int CreditImprovedStars(SongData* song, int runStars) {
    if (!song) return 0;
    // Only the gain over the stored best counts: a best of 1 and a run of 3 credit 2. It has to be
    // worked out before SetStarNum below, after which the same run would add 0.
    const int added = runStars - song->StarNum();
    if (added <= 0) return 0;
    // Songs with an id below 2 still store their new best, but add nothing to the account or the
    // star mission, and the function returns 0 for them.
    if (song->SongId >= 2) {
        if (Account* wallet = DataManager::mAccount.get()) wallet->AddTotalStar(added);
        MissionManager::Instance()->DoMission(MissionType::StarMission, added);
    }
    song->SetStarNum(runStars);
    RunSettlement credited;
    credited.starsCredited = song->SongId >= 2 ? added : 0;
    credited.bestStars = runStars;
    RunResults::Credit(credited);
    return credited.starsCredited;
}

void CountResult(int runStars) {
    DataManager::PlayTimes += 1;
    // FireOpeningEvents compares this count with its milestones, so whether the current result is
    // included depends on calling CountResult first.
    DataManager::SetSettlementTimes(Saturating::Add(DataManager::SettlementTimes(), 1));
    if (runStars != 3) return;
    DataManager::AchieveThreeStarTimesDuringThisRunning += 1;
    // The rating prompt is considered from the second three-star result of this running on, never
    // at the first.
    if (DataManager::AchieveThreeStarTimesDuringThisRunning > 1) GlobalFunc::JudgePopRateUs();
    MissionManager::Instance()->DoMission(MissionType::SongMission, 1);
}

SongData* PreloadLevelSong(const SongData* song, int runStars) {
    if (runStars != 3 || !song || song->Level < 1) return nullptr;
    // Three stars on a song of level 4 try level 5. A null answer leaves NextUnlockLevelSongData
    // as it was and preloads nothing.
    SongData* next = GlobalFunc::TryUnlockLevelSong(song->Level + 1);
    if (!next) return nullptr;
    DataManager::NextUnlockLevelSongData = next;
    SoundAssetManager::Instance()->Preload({next->File}, [](int) {});
    return next;
}

// ---- The opening's analytics ----

platform::AnalyticsParams ResultParams(int runStars) {
    Gamer* gamer = Gamer::Instance();
    const float progress = gamer ? gamer->GetProgress() : 0.0f;
    // The percentage is cut, not rounded, and capped: progress 0.857 reports 85 and 1.2 reports
    // 100. Without a Gamer it is 0.
    return {{"user_new", std::string(DataManager::IsFirstPlayTime ? "1" : "0")},
            {"song_id", SongIdText(DataManager::PlaySong)},
            {"scene_id", DataManager::SelectedScene()},
            {"percent", std::min(100, static_cast<int>(progress * 100.0f))},
            {"stars", runStars}};
}

void FireOpeningEvents(const std::string& windowName, int runStars, int lastMilestone) {
    auto show = ResultParams(runStars);
    AnalyticHelper::FireEvent("show_" + windowName, &show, true, true);
    if (DataManager::IsTutorialGame) {
        auto guide = ResultParams(runStars);
        AnalyticHelper::FireEvent("show_settlement_guide", &guide, true, false);
    }
    const int total = DataManager::mAccount ? DataManager::mAccount->TotalStar() : 0;
    // The stored number is the highest milestone reported so far. With 16 stars and 5 stored, 10
    // and 15 are sent and 15 is stored. The table must stay ascending, both for the break and
    // because a larger stored number silences the smaller ones.
    for (int n : kStarMilestones) {
        if (n > lastMilestone) break;
        if (total < n || DataManager::StarUpEventNum() >= n) continue;
        AnalyticHelper::FireEvent("star_" + std::to_string(n), nullptr, true, true);
        DataManager::SetStarUpEventNum(n);
        if (n == 50) AnalyticHelper::FireEvent(Event_Type::star50, nullptr, true, true);
    }
    const int times = DataManager::SettlementTimes();
    // This is an exact match, unlike the star milestones: a count that jumps from 5 to 7 never
    // reports 6.
    for (int n : kSettlementMilestones)
        if (times == n) AnalyticHelper::FireEvent("show_settlement_" + std::to_string(n), nullptr, true, true);
}

void ReportPlay(const std::string& method, const std::string& fallbackTemplate) {
    IWindow* active = WindowManager::ActiveWindow();
    // The position is built from the active window's prefab name, or the caller's template when no
    // window is active, and ends like "_song_12" or "_song_mysong".
    const std::string position =
        (active ? active->PrefabName() : fallbackTemplate) + "_song_" + SongIdText(DataManager::PlaySong);
    platform::AnalyticsParams params{{"btn_position", position},
                                     {"btn_position_type", std::string("song")},
                                     {"method", method}};
    AnalyticHelper::FireEvent(Event_Type::gt_button_play, &params, true, false);
}

// ---- The timed sequence ----

double WallSecondsSince(const e::DateTime& start) {
    // The subtraction is done on the ticks, before the conversion to double, so the large absolute
    // values cost no precision.
    return static_cast<double>(e::DateTime::Now().Ticks() - start.Ticks()) /
           static_cast<double>(e::DateTime::TicksPerSecond);
}

// Polls about once a second while an interstitial is up. Past the first limit release runs on
// every pass, not once, so it must bear repeated calls; if the ad ends sooner it is not called at
// all.
e::Routine WaitOutInterstitial(std::weak_ptr<WindowBase> self, e::DateTime start, std::function<void()> release) {
    while (AdsManager::Instance() && AdsManager::Instance()->isInInterAd) {
        // This check comes before release, which may reach into the window.
        if (!Alive(self)) co_return;
        const double waited = WallSecondsSince(start);
        if (waited > kInterstitialRelease && release) release();
        if (waited > kInterstitialLimit) co_return;
        co_await e::Seconds{1.0f};
    }
}

e::Routine PopStars(std::weak_ptr<WindowBase> self, int runStars, std::array<e::Ref<e::GameObject>, 3>* starList) {
    for (int i = 0; i < 3; ++i) {
        WindowBase* wnd = Alive(self);
        if (!wnd) co_return;
        // The array is written only after the window was found alive, so it may be a member of
        // that window.
        e::GameObject* star = wnd->Control("star_" + std::to_string(i));
        (*starList)[static_cast<size_t>(i)] = star;
        // Stars not earned are still stored, but without sound or wait. A run of 2 waits after
        // stars 0 and 1, then stores star 2 and ends.
        if (i >= runStars) continue;
        ResultsSounds::Play(ConstantData::Settlement_Star_Sound);
        PlayState(star, "SettlementWndStar");
        co_await e::Seconds{ConstantData::Settlement_Star_Interval};
    }
}

// ---- The song card ----

void ShowProgress(WindowBase& wnd) {
    Gamer* gamer = Gamer::Instance();
    const float progress = gamer ? gamer->GetProgress() : 0.0f;
    e::Slider* slider = ComponentOf<e::Slider>(wnd.Control("progress"));
    if (slider) slider->SetValue(progress);
    // The value is read back from the slider so that the text agrees with the bar if the slider
    // limits what it was given.
    const float shown = slider ? slider->value() : progress;
    SetText(ComponentOf<e::Text>(wnd.Control("progressValue")), std::to_string(static_cast<int>(shown * 100.0f)) + "%");
}

void ShowMusicName(e::Text* text, const SongData* song) {
    if (!text || !song) return;
    text->SetText(song->Name);
    // A song marked Thai needs the Thai font whatever the system language is; other names use the
    // font of that language.
    text->SetFont(song->IsThai >= 1 ? FontManager::GetFont(e::SystemLanguage::Thai, 0)
                                    : FontManager::GetFont(DataManager::SystemLanguage(), 0));
}

void ShowDifficulty(WindowBase& wnd, int hard) {
    struct Mark {
        e::Color color;
        const char* key;
    };
    // Indexed by hard - 1, so 1 is easy and 4 is challenge. The range test below guards the
    // access.
    static const Mark kMarks[] = {{ConstantData::EasyColor, "easy"},
                                  {ConstantData::HardColor, "hard"},
                                  {ConstantData::ExpertColor, "expert"},
                                  {ConstantData::ChallengeColor, "challenge"}};
    e::Image* frame = ComponentOf<e::Image>(wnd.Control("diffFrame"));
    e::Text* text = ComponentOf<e::Text>(wnd.Control("diffTxt"));
    // 0 hides the mark. A value outside 0 to 4 leaves the frame and the wording as they were,
    // though the text's alpha and font are still set below.
    if (hard == 0) {
        SetAlpha(frame, 0.0f);
        SetText(text, "");
    } else if (hard >= 1 && hard <= 4) {
        const Mark& mark = kMarks[hard - 1];
        if (frame) frame->SetColor(mark.color);
        if (text) {
            text->SetColor(mark.color);
            text->SetText(LanguagesManager::Instance()->Name(mark.key));
        }
    }
    if (!text) return;
    // This must follow SetColor, which would overwrite the alpha with that of the mark's colour.
    text->SetAlpha(0.7f);
    text->SetFont(FontManager::GetFont(DataManager::SystemLanguage(), 0));
}

void ShowChestKeys(WindowBase& wnd, std::array<e::Ref<ComToggle>, 3>& keyList) {
    const int keys = DataManager::mAccount ? DataManager::mAccount->ChestKeyNum() : 0;
    for (int i = 0; i < 3; ++i) {
        keyList[static_cast<size_t>(i)] = ComponentOf<ComToggle>(wnd.Control("Key" + std::to_string(i)));
        // Keys light from the left: with 2 keys, Key0 and Key1 are on and Key2 is off.
        if (ComToggle* key = keyList[static_cast<size_t>(i)].get()) key->SetIsAtive(i < keys);
    }
    // With no keys the whole row goes, through the parent of the first key. Without that key there
    // is no parent to reach.
    if (keys != 0 || !keyList[0]) return;
    if (e::Transform* parent = keyList[0]->transform()->parent()) parent->gameObject()->SetActive(false);
}

// ---- Follow-up rewards ----

CircleData* UnlockStarRing() {
    const int total = DataManager::mAccount ? DataManager::mAccount->TotalStar() : 0;
    for (CircleData& ring : CircleDataManager::Instance()->GetAllItem()) {
        // Rings of type LEVEL are the ones measured against the star total here; others and those
        // already unlocked are passed over.
        if (ring.UnlockType != ToInt(SkinLockType::LEVEL) || ring.IsUnlock()) continue;
        // The total only has to reach the value: a ring asking for 30 unlocks at 30, not at 29.
        // One ring at most is unlocked per call, the first match in table order.
        if (ring.UnLockValuePut() > total) continue;
        ring.StartUnlock();
        return &ring;
    }
    return nullptr;
}

bool QueueReward(int popUpConfigId, std::function<void()> openEvent) {
    // The factory is looked up before anything is queued, so an unregistered class leaves the list
    // unchanged and returns false.
    const window_opener::PopWindowFactory* factory = window_opener::FindPopWindowFactory(kRewardWindow);
    if (!factory) {
        GameLog::Warn("results: no window class named '{0}'; the reward is not shown", std::string(kRewardWindow));
        return false;
    }
    WindowManager::AddPopWnd((*factory)(popUpConfigId), PopListType::settlementWnd, std::move(openEvent));
    return true;
}

void QueueRingReward(CircleData* ring, std::function<SongData*(const SongData*)> next,
                     const std::string& fallbackTemplate) {
    if (!ring) return;
    const int id = ring->Id;
    // The id is captured instead of the pointer, and the ring is looked up again when the event
    // runs. If the reward window or the ring is missing by then, nothing is selected and no
    // continue action is set.
    QueueReward(kRingRewardConfig, [id, next = std::move(next), fallbackTemplate] {
        IGetRewardWnd* wnd = GameWindows::GetReward.Existing();
        CircleData* board = CircleDataManager::Instance()->GetItem(id);
        if (!wnd || !board) return;
        wnd->SetBoard(board);
        DataManager::SetSelectedCircleSkinId(id);
        wnd->SetContinueAction([next, fallbackTemplate] {
            ReportPlay("circles", fallbackTemplate);
            // When next finds no song, PlaySong stays and the Game scene loads with the current
            // one. The report above goes first, so it names the song just played.
            if (SongData* song = next(DataManager::PlaySong)) DataManager::PlaySong = song;
            GlobalFunc::LoadScene("Game");
        });
    });
}

// Draws on the same list QueueReward fills; false means no window was handed out and the caller
// can go on.
bool OpenNextPopUp() { return WindowManager::GetPopWnd(PopListType::settlementWnd) != nullptr; }

bool EnsureListCell(e::GameObject* list, RandomGroupCircularScrollViewPlus& view, const std::string& cellTemplate) {
    // A cell is made only for a list that is neither initialised nor has one, so repeated calls do
    // not add more.
    if (!view.m_isInited && view.m_CellGameObject.empty()) {
        auto cell = e::Resources::Load<e::GameObjectTemplate>(cellTemplate);
        e::ScrollRect* rect = list ? list->GetComponent<e::ScrollRect>() : nullptr;
        e::RectTransform* content = rect ? rect->content() : nullptr;
        if (cell && content) {
            e::GameObject* made = e::Object::Instantiate(cell, content);
            // The cell is the pattern for the list's entries, so it is kept hidden itself.
            made->SetActive(false);
            view.m_CellGameObject.emplace_back(made);
        } else {
            GameLog::Warn("results: no song cell template '{0}'; the list stays empty", cellTemplate);
        }
    }
    // False tells the caller there is no cell to build the list from.
    return !view.m_CellGameObject.empty();
}

void BackToSongList(WindowBase& wnd) {
    wnd.Close();
    if (Gamer* gamer = Gamer::Instance())
        if (e::Camera* camera = gamer->MainCamera()) camera->SetEnabled(false);
    GlobalFunc::OpenWnd("SongListWnd", [] {
        // The song list is found by class name among the open windows; the cast is needed because
        // FadeShow is called on WindowBase.
        for (const auto& open : WindowManager::AllWindows())
            if (open->ClassName() == "SongListWnd")
                if (auto* list = dynamic_cast<WindowBase*>(open.get())) list->FadeShow();
    });
}

}  // namespace results_detail
