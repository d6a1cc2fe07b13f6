/*
 * Covers the screen during a load with a bar that advances by time and speed up to a cap set from
 * outside, not by measured work. Show picks the start picture or the tip panel by
 * IUIRoot::isFirstLoading and restarts PlayProgress, the routine that moves the bar each frame and
 * at its end runs the done action. Routines live on the interface root and hold the window weakly,
 * so they end by themselves once it is gone. What OnOpen hooks up (back key, language change, the
 * registered view) is undone in Close.
 */
#include "ui/home/loading/LoadingWnd.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/AnalyticHelper.h"
#include "core/CryptoPrefs.h"
#include "core/Saturating.h"
#include "core/Tools.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/DateText.h"
#include "data/LanguagesManager.h"
#include "data/UILocalization.h"
#include "data/tables/SongData.h"
#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/AdsManager.h"
#include "game/GlobalFunc.h"
#include "game/LevelScene.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"
#include "ui/home/GuideManager.h"
#include "ui/widgets/ComSlider.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/UIMainMenu.h"

namespace e = engine;



namespace {

constexpr int kCoverStyle = WindowStyle::KeepOriginal | WindowStyle::HideResources | WindowStyle::InRootLayer;
constexpr const char* kBackground = "bg_2048";
constexpr const char* kLogo = "img_logowords";
// A speed-up is skipped when the fill would end within this long of the activation anyway.
constexpr float kSpeedUpWindow = 2.3f;
constexpr float kFastSpeed = 2.0f;
// Speeds are shares of the bar per second: at 0.5 an empty bar needs 2 s to fill, at 2.0 half a
// second.
constexpr float kStartSpeed = 0.5f;
constexpr int kTopBandFrames = 10;
constexpr float kTopBandHeight = 600.0f;
constexpr float kSpinnerStep = 0.15f;
// Eight steps of 45 degrees make a full turn, which takes 8 x 0.15 = 1.2 s.
constexpr float kSpinnerDegrees = -45.0f;

// isFirst is static and would outlast an engine reset, so a hook sets it back. The constant exists
// only to have the hook added during static initialisation.
[[maybe_unused]] const bool kResetHooked = [] {
    e::Engine::AddResetHook([] { LoadingWnd::isFirst = true; });
    return true;
}();

template <typename T>
T* ComponentOf(e::GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}

void SetActive(e::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

// Compares calendar days and ignores the time of day: two openings a few minutes apart across
// midnight count as different days.
bool SameDay(e::DateTime a, e::DateTime b) { return a.Year() == b.Year() && a.DayOfYear() == b.DayOfYear(); }

// The return-day event of one day after the first opening, once per install and day.
void FireVisit(const char* name, int day, e::DateTime first, e::DateTime today, int reported) {
    // Only the exact day counts: for a first opening on a Monday, day 3 is reported on Thursday,
    // and not at all if the app stays closed that day.
    if (!SameDay(first.AddDays(day), today) || reported == day) return;
    AnalyticHelper::FireEvent(name, platform::AnalyticsParams{}, true, true);
    CryptoPrefs::SetInt("alreadyEventDay", day);
}

}  // namespace

// The style is set before the first opening: the window's place (the layer canvas itself) depends on it.
LoadingWnd::LoadingWnd() { mWindowStyle = mWindowStyle + kCoverStyle; }
FakeLoadingWnd::FakeLoadingWnd() { mWindowStyle = mWindowStyle + kCoverStyle; }

LoadingWnd::~LoadingWnd() {
    // Repeats the undoing of Close for a window destroyed without it. After a Close the flag is
    // false, so the token is not removed twice.
    GameWindows::Loading.Unregister(&mView);
    if (mLanguageHooked) LanguagesManager::Instance()->RemoveLanguageChange(mLanguageToken);
}

std::weak_ptr<LoadingWnd> LoadingWnd::Self() {
    // weak_from_this yields an empty pointer when no shared pointer owns the window, where
    // shared_from_this would throw.
    return std::dynamic_pointer_cast<LoadingWnd>(weak_from_this().lock());
}

// ---- Opening, showing, hiding, closing ----

bool LoadingWnd::OnOpen() {
    // Must come before Show, which works on the controls found here.
    FindControls();
    // One above the window's own canvas, so the group draws over it; without a canvas the order is
    // 1.
    if (e::GameObject* rt = Control("sorting_rt"))
        if (auto* group = rt->GetComponent<e::SortingGroup>())
            group->SetSortingOrder((OwnCanvas() ? OwnCanvas()->sortingOrder() : 0) + 1);
    if (backBtn)
        EventTriggerListener::Get(backBtn.get())->onPointerClick = [this](e::GameObject*, e::PointerEventData&) {
            OnClickReturn();
        };
    BackWnd::Instance()->AddBackListen(BackCallback(this, &LoadingWnd::BackBtn));
    GameWindows::Loading.Register(&mView);

    SendReturnEvents();
    Show();
    // The flag keeps a repeated opening from adding a second listener, whose token would overwrite
    // the first.
    if (!mLanguageHooked) {
        mLanguageToken = LanguagesManager::Instance()->AddLanguageChange([this] { RefreshLanguage(); });
        mLanguageHooked = true;
    }
    return Window::OnOpen();
}

void LoadingWnd::FindControls() {
    // Controls may be absent from the template, so the code that uses these fields checks them for
    // null.
    startImage = Control("StartImage");
    colorBg2 = ComponentOf<e::Image>(Control("ColorBg2"));
    if (e::GameObject* top = Control("ColorBg2 (1)")) colorBg2Top = top->rectTransform();
    logo = ComponentOf<e::Image>(Control("Logo"));
    guide = Control("Guide");
    guideIcon = ComponentOf<e::Image>(Control("GuideIcon"));
    guideLoadingTxt = ComponentOf<e::Text>(Control("GuideLoadingTxt"));
    backBtn = Control("backBtn");
    planet = Control("planet");
    if (e::GameObject* spinner = Control("points_p")) pointsP = spinner->rectTransform();
    progressTxt = ComponentOf<e::Text>(Control("Progress"));
    progressP = ComponentOf<e::Text>(Control("progress_p"));
}

void LoadingWnd::SendReturnEvents() {
    const e::DateTime today = e::DateTime::Now();
    // The first opening only stores its date; there is no return to report yet.
    if (IsFirstShow() == 1) {
        CryptoPrefs::SetString("FirstPlayTime", DateText::ToShortDateString(today));
        DataManager::IsFirstPlayTime = true;
        return;
    }
    // Read once, before FireVisit overwrites the stored day. On day 1 both second-day events
    // therefore go out at the first opening, and neither at a later one that day.
    const int reported = CryptoPrefs::GetInt("alreadyEventDay", 0);
    // A missing or damaged date counts as the first day of 2000, as the stored default does.
    const e::DateTime first =
        DateText::Parse(CryptoPrefs::GetString("FirstPlayTime")).value_or(e::DateTime(2000, 1, 1));
    DataManager::IsFirstPlayTime = SameDay(first, today);
    if (SameDay(first.AddDays(1), today) && reported != 1)
        AnalyticHelper::FireEvent("get_open_2nd", platform::AnalyticsParams{{"user_new", 0}}, true, true);
    FireVisit("user_homevisit_2nd", 1, first, today, reported);
    FireVisit("user_homevisit_3rd", 3, first, today, reported);
    FireVisit("user_homevisit_7th", 7, first, today, reported);
}

void LoadingWnd::Show() {
    UIRoot* root = UIRoot::Instance();
    OpenTime = e::Time::time();
    // An earlier fill must stop first, or two routines would advance the same bar and it would run
    // at double speed.
    if (root && ctx) root->StopRoutine(ctx);
    ctx = {};
    if (IUIRoot::isFirstLoading) {
        SetActive(startImage.get(), true);
        SetActive(guide.get(), false);
        currentProgress = 0.0f;
        _loadingDone = true;  // the fill routine clears it a frame later
        if (root) ctx = root->StartRoutine(PlayProgress(Self()));
        // The pictures are fetched only when the image has none, so repeated shows during the
        // first loading reuse them.
        if (colorBg2 && !colorBg2->sprite()) {
            colorBg2->SetSprite(Tools::GetBigSprite(kBackground));
            colorBg2->SetPreserveAspect(true);
            if (logo) logo->SetSprite(Tools::GetBigSprite(kLogo));
        }
        // A value not above 0 switches off the minimum display time in PlayProgress.
        maxTime = -1.0f;
    } else {
        // The images let go of their sprites before the textures behind them are unloaded.
        if (colorBg2) colorBg2->SetSprite(nullptr);
        if (logo) logo->SetSprite(nullptr);
        Tools::UnloadBigTexture(kBackground);
        Tools::UnloadBigTexture(kLogo);
        SetActive(startImage.get(), false);
        currentProgress = 0.0f;
        maxTime = kTipMinSeconds;
        _loadingDone = false;
        if (root) ctx = root->StartRoutine(PlayProgress(Self()));
        SetActive(guide.get(), true);
        UpdateGuide();
    }
    // Drops a speed left over from the previous load. PlayProgress waits a frame before it reads
    // the speed, so setting it after the start is early enough. The cap and the done action are
    // left as they are.
    speed = kStartSpeed;
    Window::Show();
}

void LoadingWnd::Hide() {
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &LoadingWnd::BackBtn));
    Window::Hide();
    // Moves on to the next tip, so the following show does not repeat this one.
    GuideManager::SetGuideIndex(Saturating::Add(GuideManager::GuideIndex(), 1));
}

void LoadingWnd::Close() {
    // Needs the name in guideTex, so the name is cleared only afterwards; with an empty name a
    // further call does nothing.
    ClearGuideTexture();
    guideTex.clear();
    if (mLanguageHooked) {
        LanguagesManager::Instance()->RemoveLanguageChange(mLanguageToken);
        mLanguageHooked = false;
    }
    // The handler holds this window: a closed window must not be reached by the back key.
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &LoadingWnd::BackBtn));
    GameWindows::Loading.Unregister(&mView);
    Window::Close();
}

// ---- Activation ----

void LoadingWnd::OnActive() {
    SetAsLastSibling();
    BindSlider();
    // Hidden at each activation; ShowReturn can bring it back once kReturnDelaySeconds have
    // passed.
    SetActive(backBtn.get(), false);
    if (!IUIRoot::isFirstLoading)
        if (AdsManager* ads = AdsManager::Existing()) ads->ShowBanner();
    Window::OnActive();
    preloadUIParticle = Control("PreloadUIParticle");
    // The preload particles are on only for the first activation after a start or an engine reset.
    SetActive(preloadUIParticle.get(), isFirst);
    isFirst = false;
    // SpeedUp and ShowReturn measure their time from here, not from OpenTime.
    activeTime = e::Time::time();
    UIRoot* root = UIRoot::Instance();
    if (root) root->StartRoutine(FitTopBand(Self()));
    SetActive(planet.get(), ILoadingWnd::IsLoadingPlanet);
    if (ILoadingWnd::IsLoadingPlanet) {
        // Show may have switched the start picture on, so it is put away again for the planet
        // page.
        SetActive(startImage.get(), false);
        if (root) {
            root->StartRoutine(MirrorPlanetProgress(Self()));
            root->StartRoutine(TurnSpinner(Self()));
        }
    }
}

void LoadingWnd::OnDeactive() {
    // The loops of MirrorPlanetProgress and TurnSpinner run on this flag, so clearing it ends
    // them.
    ILoadingWnd::IsLoadingPlanet = false;
    if (AdsManager* ads = AdsManager::Existing()) ads->HideBanner(false);
    Window::OnDeactive();
    if (e::Camera* camera = e::Camera::main())
        camera->SetBackgroundColor(DataManager::LvMuConst() == 1 ? e::Color(0.0f, 0.5f, 0.0f, 0.5f)
                                                                 : e::Color(0.0f, 0.0f, 0.0f, 1.0f));
}

// ---- The bar ----

void LoadingWnd::SetMaxProgress(int percent) { targetprogress = static_cast<float>(percent) / 100.0f; }

// The action is kept until the bar finishes and then runs once; setting another before that
// replaces it.
void LoadingWnd::SetSpeedAndDoneAction(float newSpeed, std::function<void()> action) {
    speed = newSpeed;
    doneAction = std::move(action);
}

void LoadingWnd::SpeedUp() {
    if (guide && guide->activeSelf()) {
        // With the bar at 0.5 and speed 0.5, 1 s is left. One second after the activation the
        // window is still 1.3 s, so nothing changes; at 1.5 s it is 0.8 s and the speed goes up. A
        // speed of 0 counts as endless, so the speed-up applies.
        const float left = speed > 0.0f ? (1.0f - currentProgress) / speed : std::numeric_limits<float>::infinity();
        if (left <= kSpeedUpWindow - (e::Time::time() - activeTime)) return;
    }
    speed = kFastSpeed;
}

void LoadingWnd::ShowReturn(bool show) {
    // Early calls are ignored for showing and hiding alike; OnActive has already hidden the button
    // by then.
    if (e::Time::time() - activeTime < kReturnDelaySeconds) return;
    SetActive(backBtn.get(), show);
}

// The argument is not used: the bar's value comes from PlayProgress, and this call only makes sure
// that the slider has been looked up.
void LoadingWnd::UpdateProgress(int) { BindSlider(); }

void LoadingWnd::BindSlider() {
    if (!progressSlider) progressSlider = ComponentOf<ComSlider>(Control("ProgressSlider"));
}

void LoadingWnd::UpdateProgressValue() {
    BindSlider();
    if (!progressSlider) return;
    e::GameObject* bar = progressSlider->gameObject();
    if (currentProgress > 0.0f && !bar->activeSelf()) bar->SetActive(true);
    // A pause freezes only the drawn bar; currentProgress goes on counting, so the bar jumps to
    // the current value afterwards.
    if (!ILoadingWnd::Pause) progressSlider->SetValue(currentProgress);
}

e::Routine LoadingWnd::PlayProgress(std::weak_ptr<LoadingWnd> self) {
    co_await e::NextFrame{};
    if (auto wnd = self.lock())
        wnd->_loadingDone = false;
    else
        co_return;
    bool last = false;
    while (!last) {
        {
            // The lock sits in an inner block so that it is released before the wait; held across
            // it, the suspended routine would keep the window alive.
            auto wnd = self.lock();
            // A negative progress ends the loop at once, and the done action below still runs.
            if (!wnd || wnd->currentProgress < 0.0f) break;
            const float p = wnd->currentProgress + e::Time::deltaTime() * wnd->speed;
            wnd->currentProgress = p;
            bool wait = false;
            if (p >= 1.0f) {
                // The tip panel stays at least maxTime: the sum runs on, the bar is not redrawn.
                if (wnd->maxTime > 0.0f && e::Time::time() - wnd->OpenTime < wnd->maxTime)
                    wait = true;
                else
                    last = true;
            }
            if (!wait) {
                // The cap holds the bar until SetMaxProgress raises it: with a target of 0.9,
                // speed 0.5 and a frame of 0.02 s, p becomes 0.91 and falls back to 0.9.
                wnd->currentProgress = std::max(0.0f, std::min(p, wnd->targetprogress));
                wnd->UpdateProgressValue();
            }
        }
        co_await e::NextFrame{};
    }
    // This lock is kept to the end, so the window outlives its own hiding and the action.
    auto wnd = self.lock();
    if (!wnd) co_return;
    wnd->_loadingDone = true;
    if (wnd->doneAction) {
        // Moved out and cleared before the call, so the action can set a new one without losing
        // it. The loading cover goes first, so an action that shows it again is not undone.
        std::function<void()> action = std::move(wnd->doneAction);
        wnd->doneAction = nullptr;
        GlobalFunc::ShowLoading(false);
        action();
    }
}

// ---- Tips ----

void LoadingWnd::ClearGuideTexture() {
    if (guideTex.empty()) return;
    // The icon drops its sprite before the texture under it is unloaded.
    if (guideIcon) guideIcon->SetSprite(nullptr);
    Tools::UnloadBigTexture(guideTex);
}

void LoadingWnd::UpdateGuide() {
    ClearGuideTexture();
    GuideData tip = GuideManager::GetCurrentData();
    // If the tip's picture cannot be loaded, the index itself moves on by one, so RefreshLanguage
    // later reads the same tip that is on show. The www_pic entry skips this check.
    if (tip.gSpriteIcon != www_pic && !Tools::LoadBigTexture(tip.gSpriteIcon)) {
        GuideManager::SetGuideIndex(Saturating::Add(GuideManager::GuideIndex(), 1));
        tip = GuideManager::GetCurrentData();
    }
    guideTex = tip.gSpriteIcon;
    if (guideIcon) guideIcon->SetSprite(Tools::GetBigSprite(guideTex, true));
    if (guideLoadingTxt) guideLoadingTxt->SetText(UILocalization::Name(tip.gText));
    // Fetches the other tips' pictures ahead of time. The callback holds only a copy of the name,
    // so it can finish after the window has closed.
    for (const GuideData& other : GuideManager::GuideData2s()) {
        if (other.gSpriteIcon == www_pic) continue;
        const std::string name = other.gSpriteIcon;
        GuideManager::GetSpriteAsync(
            name,
            [name](std::shared_ptr<e::Sprite> sprite) {
                if (sprite) Tools::PreLoadBigTexture(name, sprite->texture());
            },
            GuideManager::kTipBorder);
    }
}

void LoadingWnd::RefreshLanguage() {
    if (guideLoadingTxt) guideLoadingTxt->SetText(UILocalization::Name(GuideManager::GetCurrentData().gText));
}

// ---- The back button ----

void LoadingWnd::OnClickReturn() {
    if (UIRoot* root = UIRoot::Instance())
        if (UIMainMenu* menu = root->MainMenu()) menu->Hide();
    // Stands as the last played song if no fallback song is found; otherwise the fallback's id
    // replaces it below.
    DataManager::SetLastPlaySongId(DataManager::PrePlaySongId);
    DataManager::isLoadBack = true;
    ShowReturn(false);
    GlobalFunc::ShowLoading(false);
    SongData* song = LevelScene::RandomFallBackSong();
    if (!song) {
        GameLog::Error("LoadingWnd: no song of sort id 1 to go back to");
        return;
    }
    DataManager::PlaySong = song;
    DataManager::SetLastPlaySongId(song->SongId);
    GlobalFunc::LoadScene("Game", false);
}

// ---- Routines on the interface root ----

e::Routine LoadingWnd::FitTopBand(std::weak_ptr<LoadingWnd> self) {
    // The size is taken anew in each of the ten frames, so the band follows a layout that settles
    // shortly after the activation.
    for (int i = 0; i < kTopBandFrames; ++i) {
        {
            auto wnd = self.lock();
            if (!wnd || !wnd->WndObject()) co_return;
            if (wnd->colorBg2 && wnd->colorBg2Top) {
                const float width = std::fabs(wnd->colorBg2->rectTransform()->rect().y);
                wnd->colorBg2Top->SetSizeDelta({width, kTopBandHeight});
            }
        }
        co_await e::NextFrame{};
    }
}

e::Routine LoadingWnd::MirrorPlanetProgress(std::weak_ptr<LoadingWnd> self) {
    while (ILoadingWnd::IsLoadingPlanet) {
        {
            auto wnd = self.lock();
            if (!wnd || !wnd->WndObject()) co_return;
            // Copies the text already on the normal bar, so the planet page shows the same
            // progress without working it out again.
            if (wnd->progressP && wnd->progressTxt) wnd->progressP->SetText(wnd->progressTxt->text());
        }
        co_await e::NextFrame{};
    }
}

e::Routine LoadingWnd::TurnSpinner(std::weak_ptr<LoadingWnd> self) {
    while (ILoadingWnd::IsLoadingPlanet) {
        co_await e::Seconds{kSpinnerStep};
        // The flag may have been cleared during the wait, so it is checked again before the window
        // is touched.
        if (!ILoadingWnd::IsLoadingPlanet) co_return;
        auto wnd = self.lock();
        if (!wnd || !wnd->WndObject()) co_return;
        if (wnd->pointsP) wnd->pointsP->Rotate({0.0f, 0.0f, kSpinnerDegrees});
    }
}
