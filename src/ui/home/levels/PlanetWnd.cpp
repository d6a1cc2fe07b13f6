/*
 * Drives the interface over the planet map by fading named controls around the camera moves that
 * PlanetManager makes. InitVariable sets the controls for one of two modes and binds the taps; a
 * tap on the map starts a move and queues the matching interface change with Tools::Invoke for the
 * moment the move ends. Queued steps that touch the window hold a weak pointer and pass through
 * Alive, so they do nothing after a close. Both modes draw their story lines from one counter that
 * outlives the window.
 */
#include "ui/home/levels/PlanetWnd.h"

#include <cmath>

#include "core/AnalyticDataHelper.h"
#include "core/GraphicExtensions.h"
#include "core/Tools.h"
#include "core/log/TextFormat.h"
#include "data/DataManager.h"
#include "data/UILocalization.h"
#include "data/tables/LevelData.h"
#include "data/tables/LevelManager.h"
#include "engine/core/Loop.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/GlobalFunc.h"
#include "player/planets/PlanetManager.h"
#include "resources/SoundManager.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/ResourceTrackMoverManager.h"

namespace e = engine;


namespace {

struct RunState {
    int count = 0;  // story lines shown in this run
};
// The counter is kept outside the window, so a reopened window goes on with the next line instead
// of starting over.
RunState& S() { return e::ResetWithEngine<RunState>(); }

constexpr int kStarKind = 4;

void SetShown(e::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Stops the group's fades and fades it to `alpha`.
void FadeTo(e::CanvasGroup* group, float alpha, float delay = 0.0f) {
    if (!group) return;
    // Without this, an earlier fade still running would write the same alpha as the new one.
    e::DOKill(group);
    e::DOFade(group, alpha, PlanetWnd::kFadeSeconds).SetDelay(delay).SetLink(group->gameObject());
}

// Replaces the tap action instead of adding to it, so binding a control again does not run the
// action twice. Objects without a Button take the tap through an EventTriggerListener.
void Bind(e::GameObject* go, std::function<void()> action) {
    if (!go) return;
    if (auto* button = go->GetComponent<e::Button>()) {
        button->onClick().Clear();
        button->onClick().Add(std::move(action));
        return;
    }
    EventTriggerListener::Get(go)->onPointerClick = [action = std::move(action)](e::GameObject*, e::PointerEventData&) {
        action();
    };
}

int LevelRows() { return static_cast<int>(LevelManager::Instance()->GetAllItem().size()); }

// Both parameters are taken by value because the routine goes on after its caller has returned. It
// uses nothing of the window, so the stars keep coming if the window closes meanwhile.
e::Routine FlyStars(e::Vector3 from, int count) {
    for (int i = 0; i < count; ++i) {
        ResourceTrackMoverManager::Instance()->CreateDiamondOrReviveCoinTrackMover(kStarKind, 1, from, [] {}, 270, {});
        co_await e::Seconds{PlanetWnd::kStarInterval};
    }
}

}  // namespace

PlanetWnd::~PlanetWnd() = default;

int PlanetWnd::PlotCount() { return S().count; }

std::weak_ptr<PlanetWnd> PlanetWnd::Self() { return std::static_pointer_cast<PlanetWnd>(shared_from_this()); }

// The returned pointer does not keep the window alive: the lock ends with this call. Use it within
// the current step and ask again after a delay.
PlanetWnd* PlanetWnd::Alive(const std::weak_ptr<PlanetWnd>& self) {
    std::shared_ptr<PlanetWnd> wnd = self.lock();
    return wnd && wnd->WndObject() ? wnd.get() : nullptr;
}

e::Text* PlanetWnd::TextOf(const char* name) const {
    e::GameObject* go = Control(name);
    return go ? go->GetComponent<e::Text>() : nullptr;
}

// A missing CanvasGroup is added on the spot, so null means that the control itself is missing.
e::CanvasGroup* PlanetWnd::GroupOf(const char* name) const {
    e::GameObject* go = Control(name);
    if (!go) return nullptr;
    auto* group = go->GetComponent<e::CanvasGroup>();
    return group ? group : go->AddComponent<e::CanvasGroup>();
}

int PlanetWnd::StarCount(float lightUpSeconds) {
    // A small tolerance keeps 1.5 / 0.15 at 10 despite the float division.
    return static_cast<int>(std::floor(lightUpSeconds / kStarInterval + 1e-4f));
}

std::string PlanetWnd::NextPlotLine() {
    // The index wraps around the seven keys: count 6 gives "galaxy_7", count 7 gives 7 % 7 = 0 and
    // so "galaxy_1" again.
    const std::string line = UILocalization::Name(plotKeys[static_cast<size_t>(S().count) % plotKeys.size()]);
    ++S().count;
    return line;
}

std::string PlanetWnd::GalaxyTitle() const {
    // The first level counts in neither number: at level 4 of 10 rows the title ends in "3/9".
    return TextFormat::Format("{0} {1}/{2}", UILocalization::Name("galaxy_title"), LevelManager::Instance()->level - 1,
                              LevelRows() - 1);
}

// ---- Opening ----

bool PlanetWnd::OnOpen() {
    InitVariable();
    AnalyticDataHelper::Track("page_show", {{"page", std::string(DataManager::CurPlanetId > 0 ? "lightup" : "galaxy")}});
    return Window::OnOpen();
}

bool PlanetWnd::OnClose() {
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &PlanetWnd::BackIgnored));
    return Window::OnClose();
}

void PlanetWnd::InitVariable() {
    SetShown(Control("bottom"), false);
    SetShown(Control("planet"), false);
    SetShown(Control("btn_small"), false);
    const bool lightUp = DataManager::CurPlanetId > 0;
    e::Text* title = TextOf("txt_planetname");
    // This name stays in light-up mode only; galaxy mode replaces it with the galaxy title further
    // down.
    if (DataManager::CurShowLevel > 0 && title)
        if (const LevelData* row = LevelManager::Instance()->GetItem(DataManager::CurShowLevel))
            title->SetText(UILocalization::Name(row->PlanetNameKey));
    SetShown(Control("plot"), !lightUp);
    SetShown(Control("btn_back"), !lightUp);
    SetShown(Control("btn_lightup"), lightUp);
    SetShown(Control("top"), true);
    if (lightUp) {
        const LevelManager* levels = LevelManager::Instance();
        maxNum = levels->maxExp;
        if (e::Text* stars = TextOf("txt_starnum")) stars->SetText(TextFormat::Format("{0}/{1}", levels->CurExp(), maxNum));
    } else {
        if (e::CanvasGroup* top = GroupOf("top")) {
            // The fade runs from the current alpha, so the group must start at 0 for the fade-in
            // to be seen.
            top->SetAlpha(0);
            FadeTo(top, 1, kFadeInDelay);
        }
        if (title) title->SetText(GalaxyTitle());
        if (e::CanvasGroup* plot = GroupOf("plot")) {
            plot->SetAlpha(0);
            FadeTo(plot, 1, kFadeInDelay);
        }
        if (e::Text* line = TextOf("txt_plot")) line->SetText(NextPlotLine());
    }
    Bind(Control("btn_back"), [this] { OnClickBack(); });
    Bind(Control("btn_lightup"), [this] { OnClickLightUp(); });
    Bind(Control("btn_small"), [this] { OnClickSmall(); });
    if (e::GameObject* bg = Control("bg"))
        EventTriggerListener::Get(bg)->onPointerClick = [this](e::GameObject*, e::PointerEventData& d) { OnClickMap(d); };
    if (e::GameObject* bottom = Control("bottom"))
        EventTriggerListener::Get(bottom)->onPointerClick = [this](e::GameObject*, e::PointerEventData&) { OpenReward(); };
    BackWnd::Instance()->AddBackListen(BackCallback(this, &PlanetWnd::BackIgnored));
}

// ---- Galaxy mode ----

void PlanetWnd::OnClickBack() {
    DataManager::isLoadBack = true;
    std::weak_ptr<PlanetWnd> self = Self();
    GlobalFunc::GoBackGame(
        [self] {
            if (PlanetWnd* wnd = Alive(self)) wnd->Close();
        },
        {});
}

void PlanetWnd::OnClickMap(e::PointerEventData& data) {
    PlanetManager* map = PlanetManager::Instance();
    Planet* planet = map ? map->ClickPlanet(data.position.x, data.position.y) : nullptr;
    // No map or no planet under the tap: the interface stays as it is.
    if (!planet) return;
    FadeTo(GroupOf("top"), 0);
    FadeTo(GroupOf("plot"), 0);
    // The delayed step works from this copy of the name, because the planet pointer need not be
    // valid any more when the camera arrives.
    const std::string name = planet->gameObject()->name();
    std::weak_ptr<PlanetWnd> self = Self();
    Tools::Invoke(
        [self, name] {
            PlanetWnd* wnd = Alive(self);
            if (!wnd || !wnd->Control("btn_small")) return;
            wnd->Control("btn_small")->SetActive(true);
            if (e::CanvasGroup* small = wnd->GroupOf("btn_small")) {
                small->SetAlpha(0);
                FadeTo(small, 1);
            }
            FadeTo(wnd->GroupOf("top"), 1);
            e::Text* title = wnd->TextOf("txt_planetname");
            for (const LevelData& row : LevelManager::Instance()->GetAllItem()) {
                // The prefab name only has to occur somewhere in the object's name, so a suffix
                // added to an instance does no harm, and the first matching row wins. Empty prefab
                // names are skipped because an empty string is found in every name. Without a
                // match the title keeps its text.
                if (row.Level == 1 || row.PlanetPrefabName.empty() || name.find(row.PlanetPrefabName) == std::string::npos)
                    continue;
                if (title) title->SetText(UILocalization::Name(row.PlanetNameKey));
                break;
            }
        },
        map->camMoveTime);
}

void PlanetWnd::OnClickSmall() {
    PlanetManager* map = PlanetManager::Instance();
    // When the map refuses to leave the planet, nothing fades and the button stays.
    if (!map || !map->ExitPlanet()) return;
    FadeTo(GroupOf("top"), 0);
    FadeTo(GroupOf("btn_small"), 0);
    std::weak_ptr<PlanetWnd> self = Self();
    Tools::Invoke(
        [self] {
            PlanetWnd* wnd = Alive(self);
            if (!wnd || !wnd->Control("btn_small")) return;
            // Switched off only after the camera move, so that the fade-out started at the tap has
            // time to show.
            wnd->Control("btn_small")->SetActive(false);
            FadeTo(wnd->GroupOf("top"), 1);
            FadeTo(wnd->GroupOf("plot"), 1);
            if (e::Text* title = wnd->TextOf("txt_planetname")) title->SetText(wnd->GalaxyTitle());
        },
        map->camMoveTime);
}

// ---- Light-up mode ----

void PlanetWnd::OnClickLightUp() {
    SoundManager::Instance()->PlaySound("btn_light", 0.0f, 1.0f);
    // Settled before the map is looked up, so the level is granted even when there is no map to
    // animate.
    LevelManager::Instance()->SettleLevelReward();
    PlanetManager* map = PlanetManager::Instance();
    if (!map) return;
    AnalyticDataHelper::Track("planet_lightup", {{"lv", static_cast<int64_t>(DataManager::CurPlanetId)}});
    // Hiding the button also keeps a second tap from settling again. Its picture, or the button
    // itself if it has none, gives the point the stars start from.
    if (e::GameObject* button = Control("btn_lightup")) {
        button->SetActive(false);
        e::GameObject* image = Control("Image", button);
        btn_lightup_pos = (image ? image : button)->transform()->position();
    }
    const float lightUp = map->GetLightUpDelay();
    if (UIRoot* root = UIRoot::Instance()) root->StartRoutine(FlyStars(btn_lightup_pos, StarCount(lightUp)));

    // All delays count from the tap. With L = 1.5 s, a camera move of 1 s and an effect of 2 s,
    // ten stars fly, the page turns at 2.25 s, the closing step runs at 5.25 s and the reward
    // opens at 9.25 s.
    const float pageAt = lightUp + kLightUpAt;
    const float closingAt = pageAt + map->camMoveTime + map->lightEffectTime;
    std::weak_ptr<PlanetWnd> self = Self();
    // This step belongs to the map, so it runs without the window and looks the manager up again
    // instead of keeping the pointer.
    Tools::Invoke(
        [] {
            if (PlanetManager* m = PlanetManager::Instance()) m->LightUp();
        },
        kLightUpAt);
    Tools::Invoke(
        [self] {
            PlanetWnd* wnd = Alive(self);
            if (!wnd) return;
            SoundManager::Instance()->PlaySound("lightup", 0.0f, 1.0f);
            SetShown(wnd->Control("planet"), false);
            if (e::CanvasGroup* top = wnd->GroupOf("top")) {
                // A fade still running would raise the alpha again after it is set to 0.
                e::DOKill(top);
                top->SetAlpha(0);
            }
            AnalyticDataHelper::Track("page_show", {{"page", std::string("galaxy")}});
        },
        pageAt);
    Tools::Invoke(
        [self] {
            if (PlanetWnd* wnd = Alive(self)) wnd->FinishLightUp();
        },
        closingAt);
    Tools::Invoke(
        [self] {
            if (PlanetWnd* wnd = Alive(self)) wnd->OpenReward();
        },
        closingAt + kRewardAfter);
}

void PlanetWnd::FinishLightUp() {
    FadeTo(GroupOf("top"), 1);
    if (e::Text* title = TextOf("txt_planetname")) title->SetText(GalaxyTitle());
    SetShown(Control("plot"), true);
    if (e::CanvasGroup* plot = GroupOf("plot")) {
        plot->SetAlpha(0);
        FadeTo(plot, 1);
    }
    // At the last level the fixed text is shown and NextPlotLine is not called, so the story
    // counter stays where it is.
    if (e::Text* line = TextOf("txt_plot"))
        line->SetText(LevelManager::Instance()->level == LevelRows() ? UILocalization::Name("galaxy_allunlocked")
                                                                     : NextPlotLine());
    SetShown(Control("bottom"), true);
    if (e::Text* tap = TextOf("txt_tap")) {
        e::DOKill(tap);
        GraphicExtensions::SetAlpha(tap, 0.0f);
        // When IsFirstShowPlanet() is true the hint stays at alpha 0, though "bottom" is active
        // and takes the tap all the same.
        if (!DataManager::IsFirstShowPlanet()) e::DOFade(tap, kTapHintAlpha, kFadeSeconds).SetLink(tap->gameObject());
    }
}

void PlanetWnd::OpenReward() {
    if (!WndObject()) return;
    SoundManager::Instance()->StopMusicFadeOut();
    // With the id back at 0, the next opening starts in galaxy mode unless a new planet is set
    // before it.
    DataManager::CurPlanetId = 0;
    GlobalFunc::OpenWnd("LevelRewardWnd");
    Close();
}
