/*
 * Runs the windows that give or offer songs: a gift that is previewed first and granted at a later
 * opening, two network song rewards built from one template, an ad-paid unlock, and the window
 * that unlocks the whole song table. Each finds its controls and binds its taps while opening. The
 * gift and the table unlock pick their own song, while the others get theirs through SetSongItem,
 * which must follow the opening. Play begins either as a routine on the interface root or by
 * setting DataManager::PlaySong and loading the Game scene.
 */
#include "ui/rewards/SongOfferWnds.h"

#include <algorithm>

#include "core/AnalyticDataHelper.h"
#include "core/AnalyticHelper.h"
#include "core/ConstantData.h"
#include "core/HintBoxWnd.h"
#include "core/log/GameLog.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/UILocalization.h"
#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/DateTime.h"
#include "engine/core/Messages.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GlobalFunc.h"
#include "platform/AndroidActivity.h"
#include "platform/AndroidBridge.h"
#include "resources/ImageUtil.h"
#include "resources/SoundManager.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"
#include "ui/rewards/RewardShared.h"
#include "ui/rewards/XmasMissionWnd.h"



using rewards::SetShown;

namespace {

// A null song counts as not unlocked, so callers that go on to use the song test the pointer as
// well.
bool Unlocked(const SongData* song) { return song && song->IsUnLock() == 1; }

// The flag is written only when it changes, so calling this for an owned song has no effect.
void UnlockSong(SongData* song) {
    if (song && !Unlocked(song)) song->SetIsUnLock(1);
}

void StartSong(SongData* song) {
    if (!song) return;
    if (UIRoot* root = UIRoot::Instance())
        root->StartRoutine(GlobalFunc::GotoPlaySong(song));
    else
        GameLog::Warn("song offers: no interface root to start song {0} on", song->SongId);
}

void Fire(std::string_view name, platform::AnalyticsParams params) {
    AnalyticHelper::FireEvent(name, std::move(params), true, false);
}

ButtonItem* ButtonOf(engine::GameObject* go) { return go ? go->GetComponent<ButtonItem>() : nullptr; }

// Looks for the text on the named child, not on the parent itself, and gives null when the parent,
// the child or its text is missing.
engine::Text* TextOf(engine::GameObject* parent, const char* child) {
    engine::Transform* t = parent ? parent->transform()->Find(child) : nullptr;
    return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

namespace offers {

// Reuses the first child that carries a ComListItem and makes a cell only when there is none, so
// showing another song refills the same cell and does not stack a second one. A null song leaves
// the cell's content alone but still returns the cell.
ComListItem* ShowSong(engine::GameObject* holder, SongData* song) {
    if (!holder) return nullptr;
    ComListItem* cell = nullptr;
    for (int i = 0; i < holder->transform()->childCount() && !cell; ++i)
        cell = holder->transform()->GetChild(i)->gameObject()->GetComponent<ComListItem>();
    if (!cell) {
        auto made = engine::Resources::Load<engine::GameObjectTemplate>(CellTemplate);
        engine::GameObject* copy = made ? engine::Object::Instantiate(made, holder->transform()) : nullptr;
        cell = copy ? copy->GetComponent<ComListItem>() : nullptr;
        if (!cell) {
            GameLog::Warn("song offers: no song cell '{0}'; the song is not shown", CellTemplate);
            return nullptr;
        }
        // Centred in its holder, whatever corner the list cell is laid out from.
        if (engine::RectTransform* rt = copy->rectTransform()) {
            rt->SetAnchorMin({0.5f, 0.5f});
            rt->SetAnchorMax({0.5f, 0.5f});
            rt->SetPivot({0.5f, 0.5f});
            rt->SetAnchoredPosition({0, 0});
        }
        copy->SetActive(true);
    }
    if (song) cell->SetData(std::make_shared<ListItemData>(*song));
    return cell;
}

}  // namespace offers

// ---- GiveSongWnd ----

GiveSongWnd::~GiveSongWnd() { engine::Tween::KillTarget(static_cast<const void*>(this)); }

bool GiveSongWnd::OnOpen() {
    DataManager::SetLastShowGiveSongTime(engine::DateTime::Now());
    // The state moves on before SetItemsData reads it. The first opening turns Not_Show into Shown
    // and gives the preview; the second turns Shown into Received and grants the gift; later
    // openings stay at Received.
    switch (DataManager::giveSongState()) {
        case GiveSongState::Not_Show: DataManager::SetGiveSongState(GiveSongState::Shown); break;
        case GiveSongState::Shown: DataManager::SetGiveSongState(GiveSongState::Received); break;
        case GiveSongState::Received: break;
    }
    mWindowStyle = mWindowStyle + WindowStyle::KeepOriginal + WindowStyle::ShowResources;
    InitVab();
    SetItemsData();
    DataManager::SetLastDailyRewardPopTime(engine::DateTime::Now());
    return Window::OnOpen();
}

bool GiveSongWnd::OnClose() {
    // The close area's fade carries this window as its target, so killing by that pointer also
    // drops the pending wake, which would otherwise run on a closed window.
    engine::Tween::KillTarget(static_cast<const void*>(this));
    return Window::OnClose();
}

void GiveSongWnd::InitVab() {
    closeRaycast = Control("CloseRaycast");
    diamondItem = Control("DiamondItem");
    songItem = Control("SongItem");
    reviveItem = Control("ReviveCoinItem");
    tipsTxt = Control("tipTxt");
    btn = ButtonOf(Control("CommonBtnItem11"));
    // Set again at each opening, because the fade below starts over and the area must be inert
    // until it ends.
    closeAwake = false;
    engine::GameObject* area = closeRaycast.get();
    if (!area) {
        GameLog::Warn("GiveSongWnd: no close area");
        return;
    }
    // The area stays inert until it has faded in: its alpha group when it has one, else its image.
    auto wake = [this, area] {
        // The tap handler is bound only now, at the end of the fade, so earlier taps on the area
        // do not close the window.
        closeAwake = true;
        rewards::OnTap(area, [this] { CloseByArea(); });
    };
    engine::Tween fade;
    if (auto* group = area->GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(0);
        fade = engine::DOFade(group, 1, kCloseFade);
    } else if (auto* image = area->GetComponent<engine::Image>()) {
        const engine::Color c = image->color();
        // Only the alpha is set to 0; the image keeps its own colour while it fades in.
        image->SetColor({c.r, c.g, c.b, 0});
        fade = engine::DOFade(image, 1, kCloseFade);
    } else {
        GameLog::Warn("GiveSongWnd: the close area has nothing to fade; it wakes without showing");
        // An empty delayed call stands in for the fade, so the wake comes at the same time as in
        // the other two cases.
        fade = engine::Tween::DelayedCall(kCloseFade, [] {});
    }
    // The three cases share this ending: the area wakes after kCloseDelay plus kCloseFade seconds.
    // The link ties the tween to the window object and the target lets OnClose kill it.
    fade.SetDelay(kCloseDelay).SetTarget(static_cast<const void*>(this)).SetLink(WndObject()).OnComplete(wake);
}

void GiveSongWnd::CloseByArea() {
    // closeEventStr says which face of the window was left: "exit1" for the preview, "exit2" for a
    // granted song, "exit3" for diamonds.
    Fire("btn_songrewards_exit", {{"songexit", closeEventStr}});
    Close();
}

void GiveSongWnd::SetLabel(const std::string& value) {
    if (engine::Text* num = TextOf(diamondItem.get(), "numTxt")) num->SetText(value);
}

// All three faces of the window use the same yellow button; only the key and the action differ.
// The action is stored in the button's handler, so a captured window must live as long as the
// button.
void GiveSongWnd::Bind(const std::string& key, std::function<void()> onTap) {
    ButtonItem* button = btn.get();
    if (!button) {
        GameLog::Warn("GiveSongWnd: no button");
        return;
    }
    button->SetData(std::make_shared<BtnData>(key, BtnType::Normal, ConstantData::YellowBtn, 0),
                    [onTap = std::move(onTap)](BtnData&) { onTap(); });
}

void GiveSongWnd::SetItemsData() {
    giftSong = GlobalFunc::GetRecommendedMusic();
    // Both items start hidden so that just the one chosen below appears, whatever the template had
    // active.
    SetShown(songItem.get(), false);
    SetShown(diamondItem.get(), false);
    if (DataManager::giveSongState() != GiveSongState::Received) {
        ShowPreview();
        return;
    }
    if (giftSong && !Unlocked(giftSong))
        GrantSong(giftSong);
    else
        GrantDiamonds();
    // The revive coin comes with either gift. It is credited here, at opening, as are the
    // diamonds, so the flying icons are only a display and leaving by the close area loses
    // nothing.
    DataManager::AddResCoin(1);
    SetShown(tipsTxt.get(), false);
}

// Shows what is coming without granting it. The diamond item serves both cases: for a locked song
// its icon is swapped and it reads "+1", otherwise it shows the diamond amount.
void GiveSongWnd::ShowPreview() {
    SetShown(diamondItem.get(), true);
    if (giftSong && !Unlocked(giftSong)) {
        engine::Transform* icon = diamondItem ? diamondItem->transform()->Find("ItemImg") : nullptr;
        if (engine::Image* img = icon ? icon->gameObject()->GetComponent<engine::Image>() : nullptr)
            ImageUtil::SetImage("icon_songge", img);
        SetLabel("+1");
    } else {
        SetLabel("+" + std::to_string(kGiftDiamonds));
    }
    closeEventStr = "exit1";
    Bind("play", [] {
        Fire("btn_songrewards", {{"songplay", std::string("play1")}});
        DataManager::PlaySong = GlobalFunc::GetNextSong(DataManager::PlaySong);
        GlobalFunc::LoadScene("Game");
    });
}

void GiveSongWnd::GrantSong(SongData* song) {
    // Unlocked before the cell is filled, so the cell is given a row that already counts as owned.
    UnlockSong(song);
    SetShown(songItem.get(), true);
    offers::ShowSong(songItem.get(), song);
    // The song cell takes the whole row: the revive coin goes below it.
    if (engine::GameObject* coin = reviveItem.get()) coin->rectTransform()->SetAnchoredPosition(kCoinBelowSong);
    closeEventStr = "exit2";
    Bind("play", [this, song] {
        Fire("btn_songrewards", {{"songplay", std::string("play2")}});
        // The window stays open while the icons fly, so the button is disabled at once; a second
        // tap would start another flight and another scene load.
        if (ButtonItem* button = btn.get()) button->BtnSetDisable();
        // The landing step captures the song and not the window, so it does not depend on the
        // window still being there. The scene loads only after the last icon has landed.
        rewards::FlyToBar(1, rewards::PositionOf(reviveItem.get()), [song] {
            GlobalFunc::UpdateResourceBar(rewards::kBarRefresh);
            DataManager::PlaySong = song;
            GlobalFunc::LoadScene("Game");
        });
    });
}

void GiveSongWnd::GrantDiamonds() {
    // The recommended song is missing or already owned here, so it is dropped and diamonds take
    // its place.
    giftSong = nullptr;
    Account& wallet = *DataManager::mAccount;
    wallet.AddGem(kGiftDiamonds);
    SetShown(diamondItem.get(), true);
    SetLabel("+" + std::to_string(kGiftDiamonds));
    closeEventStr = "exit3";
    Bind("receive", [this] {
        Fire("btn_songrewards", {{"songplay", std::string("play3")}});
        // Captures nothing because Close runs before the icons land. Both flights use it, so the
        // bar is refreshed once for the diamonds and once for the revive coin.
        auto refresh = [] { GlobalFunc::UpdateResourceBar(rewards::kBarRefresh); };
        rewards::FlyToBar(0, rewards::PositionOf(diamondItem.get()), refresh);
        rewards::FlyToBar(1, rewards::PositionOf(reviveItem.get()), refresh);
        Close();
    });
}

void GiveSongWnd::EventSubmit(platform::AnalyticsParams* data) {
    if (data) {
        AnalyticHelper::FireEvent("show_songrewards", data, true, false);
        return;
    }
    platform::AnalyticsParams params = PageParams();
    std::string show = closeEventStr;
    // The event name reuses the exit label: "exit2" has its four letters "exit" replaced and
    // becomes "show2". The exit label itself is not changed, as the work is done on a copy.
    if (const size_t at = show.find("exit"); at != std::string::npos) show.replace(at, 4, "show");
    params.emplace_back("songshow", show);
    AnalyticHelper::FireEvent("show_songrewards", &params, true, false);
}

// ---- SongRewardWnd, NetworkRewardWnd ----

template <typename T>
SongRewardWndBase<T>::~SongRewardWndBase() {
    // Repeats the step of OnClose for a window destroyed without being closed, so the slot does
    // not keep a view of a dead window.
    T::Slot().Unregister(&mView);
}

template <typename T>
bool SongRewardWndBase<T>::OnOpen() {
    this->mWindowStyle = this->mWindowStyle + WindowStyle::KeepOriginal;
    noThanksRaycaster = this->Control("noThanksRaycaster");
    closeRaycast = this->Control("CloseRaycast");
    continueBtn = this->Control("CommonBtnItem11");
    _songItem = this->Control("SongItem");
    rewards::OnTap(continueBtn.get(), [this] { ContinueEvent(); });
    rewards::OnTap(noThanksRaycaster.get(), [this] { ConnectOffline(); });
    rewards::OnTap(closeRaycast.get(), [this] { this->Close(); });
    // The cast gives the callback the template base as its object type, matching BackBtn's class.
    // OnClose must build it the same way to remove this listener.
    BackWnd::Instance()->AddBackListen(BackCallback(static_cast<SongRewardWndBase*>(this), &SongRewardWndBase::BackBtn));
    // Registered after the controls are found, so a caller that reaches the window through the
    // slot can already set its song.
    T::Slot().Register(&mView);
    return Window<T>::OnOpen();
}

template <typename T>
bool SongRewardWndBase<T>::OnClose() {
    if (BackWnd::Exist())
        BackWnd::Instance()->RemoveBackListen(
            BackCallback(static_cast<SongRewardWndBase*>(this), &SongRewardWndBase::BackBtn));
    T::Slot().Unregister(&mView);
    return Window<T>::OnClose();
}

template <typename T>
void SongRewardWndBase<T>::OnActive() {
    Window<T>::OnActive();
    rewards::ShowBanner();
}

template <typename T>
void SongRewardWndBase<T>::OnDeactive() {
    rewards::HideBanner();
    Window<T>::OnDeactive();
}

template <typename T>
void SongRewardWndBase<T>::SetSongItem(SongData* song) {
    // The song is kept for ContinueEvent. Before OnOpen there is no holder yet, so an early call
    // would store the song but show nothing.
    sData = song;
    offers::ShowSong(_songItem.get(), song);
}

template <typename T>
void SongRewardWndBase<T>::ContinueEvent() {
    // The connection is tested at each tap and tracked as 1 or 0 before the offline case returns,
    // so failed attempts are counted too. Offline, the window stays open and the player can try
    // again.
    const bool online = GlobalFunc::InternetReachability();
    AnalyticDataHelper::Track("click_network_collect", {{"online", int64_t{online ? 1 : 0}}});
    if (!online) {
        HintBoxWnd::Show(UILocalization::Name("net_connection_failed"));
        return;
    }
    if (!sData) {
        GameLog::Warn("{0}: no song to play", this->ClassName());
        return;
    }
    // The unlock comes before the start, so the song is already owned when its play routine
    // begins.
    UnlockSong(sData);
    StartSong(sData);
}

template <typename T>
void SongRewardWndBase<T>::ConnectOffline() {
    AnalyticDataHelper::Track("click_network_settings");
    // The activity's method is called by name, so this text must match the method on the Android
    // side exactly.
    if (platform::AndroidActivity* activity = platform::AndroidBridge::currentActivity())
        activity->Call("RequestNetworkSet");
    else
        GameLog::Warn("{0}: no activity to open the network settings", this->ClassName());
}

// The template's bodies are in this source file, so both windows are instantiated here for other
// files to link against. A further window built on the base needs its own line.
template class SongRewardWndBase<SongRewardWnd>;
template class SongRewardWndBase<NetworkRewardWnd>;

// ---- NotEnoughDiamondWnd ----

NotEnoughDiamondWnd::~NotEnoughDiamondWnd() = default;

bool NotEnoughDiamondWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::KeepOriginal;
    InitVab();
    AddBack();
    return Window::OnOpen();
}

void NotEnoughDiamondWnd::InitVab() {
    noThanksRaycaster = Control("noThanksRaycaster");
    closeRaycast = Control("CloseRaycast");
    _songItem = Control("SongItem");
    // Both areas hide the window instead of closing it, so its controls and song remain for the
    // next OnShow.
    rewards::OnTap(noThanksRaycaster.get(), [this] { Hide(); });
    rewards::OnTap(closeRaycast.get(), [this] { Hide(); });
    continueBtn = ButtonOf(Control("CommonBtnItem11"));
    ButtonItem* button = continueBtn.get();
    if (!button) {
        GameLog::Warn("NotEnoughDiamondWnd: no ad button");
        return;
    }
    auto model = std::make_shared<BtnData>("continue", BtnType::Ad, ConstantData::PurpleBtn, 0);
    model->IsSong = true;
    button->SetData(
        model, [this](BtnData&) { PlaySong(); }, {},
        [this] {
            // sData is read when the event fires, not when the button is set up, because
            // SetSongItem comes after opening. An id of 0 means no song was set.
            Fire("btn_nodiamonds_adunlock", {{"sid", static_cast<int32_t>(sData ? sData->SongId : 0)}});
        });
}

bool NotEnoughDiamondWnd::OnClose() {
    RemoveBack();
    return Window::OnClose();
}

bool NotEnoughDiamondWnd::OnShow() {
    // Hiding took the listener out, so showing has to put it back; otherwise the back key would
    // not reach this window.
    AddBack();
    return Window::OnShow();
}

bool NotEnoughDiamondWnd::OnHide() {
    RemoveBack();
    return Window::OnHide();
}

void NotEnoughDiamondWnd::AddBack() {
    BackWnd::Instance()->AddBackListen(BackCallback(this, &NotEnoughDiamondWnd::BackBtn));
    mBackAdded = true;
}

void NotEnoughDiamondWnd::RemoveBack() {
    // The flag makes removal a one-time step: when a hidden window is closed, OnHide has already
    // removed the listener and OnClose does nothing more here.
    if (!mBackAdded) return;
    mBackAdded = false;
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &NotEnoughDiamondWnd::BackBtn));
}

void NotEnoughDiamondWnd::OnActive() {
    Window::OnActive();
    rewards::ShowBanner();
}

void NotEnoughDiamondWnd::OnDeactive() {
    rewards::HideBanner();
    Window::OnDeactive();
}

void NotEnoughDiamondWnd::SetSongItem(SongData* song) {
    sData = song;
    offers::ShowSong(_songItem.get(), song);
    // Sent here and not at opening because the song's id is first known now.
    Fire("show_nodiamonds", {{"sid", static_cast<int32_t>(song ? song->SongId : 0)}});
}

void NotEnoughDiamondWnd::PlaySong() {
    // Hiding keeps the object and sData, so the song can still be read below.
    Hide();
    SongData* song = sData;
    if (!song) {
        GameLog::Warn("NotEnoughDiamondWnd: the ad paid for no song");
        return;
    }
    // Both values come from the song: id 12 gives the position "nodiamonds_song_12" and the type
    // 12.
    Fire("adv_show_success", {{"ad_position", "nodiamonds_song_" + std::to_string(song->SongId)},
                              {"ad_position_type", static_cast<int32_t>(song->SongId)}});
    UnlockSong(song);
    StartSong(song);
}

// ---- AllSongUnlockWnd ----

AllSongUnlockWnd::~AllSongUnlockWnd() = default;

bool AllSongUnlockWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::KeepOriginal;
    InitVab();
    SoundManager::Instance()->PlaySound(ConstantData::Level_Up_Sound, 0, 1);
    BackWnd::Instance()->AddBackListen(BackCallback(this, &AllSongUnlockWnd::CloseAction));
    SetSongData();
    return Window::OnOpen();
}

// The close area is bound before the button is looked for, so a template without the button can
// still be closed.
void AllSongUnlockWnd::InitVab() {
    closeRaycast = Control("CloseRaycast");
    rewards::OnTap(closeRaycast.get(), [this] { CloseAction(); });
    nextBtn = ButtonOf(Control("CommonBtnItem"));
    if (ButtonItem* button = nextBtn.get()) {
        button->SetData(std::make_shared<BtnData>("next", BtnType::Normal, ConstantData::YellowBtn, 0),
                        [this](BtnData&) { PlaySong(); });
        button->SetAnimation();
    } else {
        GameLog::Warn("AllSongUnlockWnd: no button");
    }
}

void AllSongUnlockWnd::SetSongData() {
    // The next locked song must be picked before the loop; once all rows are unlocked there is no
    // locked song left to find.
    nextSong = GlobalFunc::GetNextLockMusic(nullptr);
    for (SongData& song : SongDataManager::Instance()->GetAllItem()) song.SetIsUnLock(1);
}

bool AllSongUnlockWnd::OnClose() {
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &AllSongUnlockWnd::CloseAction));
    // Sent from OnClose so that mission listeners hear of the unlocks whichever way the window is
    // closed.
    engine::Messenger::Send("UpdateMission");
    return Window::OnClose();
}

// The back key and the close area both end here, so the quit event is sent for either; PlaySong
// closes the window without it.
void AllSongUnlockWnd::CloseAction() {
    AnalyticHelper::FireEvent(Event_Type::btn_xmas_quit2, nullptr, true, false);
    Close();
}

void AllSongUnlockWnd::PlaySong() {
    // Read before any window is closed, since the mission window that holds the flag may be closed
    // below. Without a mission window the results path is taken.
    const bool fromSongList = XmasMissionWnd::Exist() && XmasMissionWnd::Instance()->isFromSongList;
    if (fromSongList) {
        // With no locked song left at opening nextSong is null; nothing starts then, but the
        // window still closes.
        if (nextSong) StartSong(nextSong);
    } else {
        if (ResultsHome) {
            // A copy is called so that the running function stays alive even if the action
            // replaces or clears ResultsHome.
            std::function<void()> home = ResultsHome;
            home();
        } else if (ISettlementWnd* results = GameWindows::Settlement.Existing()) {
            GameLog::Warn("AllSongUnlockWnd: no results home action installed; the results window only closes");
            results->Close();
        }
        if (XmasMissionWnd::Exist()) XmasMissionWnd::Instance()->Close();
    }
    Close();
    AnalyticHelper::FireEvent(Event_Type::btn_xmas_next, nullptr, true, false);
}
