/*
 * Offers three gifts, diamonds, a song and revive coins: one can be taken for free, and the ad
 * button grants the rest. What has been taken is kept as bits in DataManager's record, not in the
 * window; cells, button and tap handlers read it from there. Once something is taken, a routine
 * counts down to the next midnight and then fills the window again from the record as it stands.
 */
#include "ui/rewards/DailyRewardWndNew.h"

#include <cstdio>

#include "core/AnalyticHelper.h"
#include "core/log/GameLog.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/FontManager.h"
#include "data/UILocalization.h"
#include "data/tables/SignRewardData.h"
#include "data/tables/SignRewardDataManager.h"
#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"
#include "game/GlobalFunc.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"
#include "ui/rewards/RewardShared.h"



namespace {

using rewards::kBarRefresh;
using rewards::SetShown;
constexpr int kHotTab = 2;
const engine::Color kGetAllColor{1, 0.92156863f, 0.015686275f, 1};

RewardItem* CellOf(engine::GameObject* go) { return go ? go->GetComponent<RewardItem>() : nullptr; }

void Place(RewardItem* cell, float x, float y) {
    if (cell) cell->gameObject()->rectTransform()->SetAnchoredPosition({x, y});
}

int64_t SecondsLeft(engine::DateTime target) {
    // The division cuts toward zero: half a second past the target still gives 0, and a negative
    // value first appears a full second after it.
    return (target.Ticks() - engine::DateTime::Now().Ticks()) / engine::DateTime::TicksPerSecond;
}

}  // namespace

DailyRewardWndNew::DailyRewardWndNew() { popUpConfigID = 6001; }

DailyRewardWndNew::~DailyRewardWndNew() = default;

bool DailyRewardWndNew::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::KeepOriginal;
    InitVab();
    SetItemsData();
    ResetBtnState();
    DataManager::SetLastDailyRewardPopTime(engine::DateTime::Now());
    return Window::OnOpen();
}

bool DailyRewardWndNew::OnClose() {
    StopCountdown();
    return Window::OnClose();
}

void DailyRewardWndNew::StopCountdown() {
    // UpdateTips runs on the UI root and uses this window's members, so it has to be stopped on
    // closing, and also before another countdown starts. An empty handle means none is running.
    if (!UpdateTipsTxtIEnumerator) return;
    if (UIRoot* root = UIRoot::Instance()) root->StopRoutine(UpdateTipsTxtIEnumerator);
    UpdateTipsTxtIEnumerator = {};
}

void DailyRewardWndNew::InitVab() {
    closeRaycast = Control("CloseRaycast");
    rewards::OnTap(closeRaycast.get(), [this] { CloseEvent(); });
    diamondItem = CellOf(Control("DiamondItem"));
    songItem = CellOf(Control("SongItem"));
    reviveItem = CellOf(Control("ReviveCoinItem"));
    engine::GameObject* tip = Control("tipTxt");
    tipsTxt = tip ? tip->GetComponent<engine::Text>() : nullptr;
    if (engine::Text* text = tipsTxt.get())
        if (auto font = FontManager::GetFont(DataManager::SystemLanguage(), 0)) text->SetFont(font);
    engine::GameObject* button = Control("CommonBtnItem");
    btn = button ? button->GetComponent<ButtonItem>() : nullptr;
}

std::string DailyRewardWndNew::FormatTimeLeft(int64_t seconds) { return rewards::FormatTimeLeft(seconds); }

SignRewardData* DailyRewardWndNew::Row(int id) {
    SignRewardData* row = SignRewardDataManager::Instance()->GetItem(id);
    if (!row) GameLog::Error("DailyRewardWndNew: no sign-in reward row {0}", id);
    return row;
}

SongData* DailyRewardWndNew::ChooseSong() {
    SongDataManager* songs = SongDataManager::Instance();
    // The song given earlier stays on show. StartGame has unlocked it, so the searches below would
    // pass over it.
    if (const int given = DataManager::LastReceiveSongId(); given != 0) return songs->GetItem(given);
    for (SongData* song : songs->GetTabSongs(kHotTab))
        if (song && !song->IsUnLock()) return song;
    // Reached when the hot tab has no locked song. If this search finds none either, the null
    // result leads to the layout with two cells.
    for (SongData& song : songs->GetAllItem())
        if (!song.IsUnLock() && song.UnlockType != SongData::kHiddenUnlockType) return &song;
    return nullptr;
}

void DailyRewardWndNew::SetItemsData() {
    const int record = DataManager::LastReceiveRewardRecord();
    SignRewardData* diamonds = Row(kDiamondRow);
    if (RewardItem* cell = diamondItem.get(); cell && diamonds) cell->SetData(std::make_shared<ListItemData>(*diamonds));
    if (record != 0) {
        // The midnight that ends today: at 22:30 the countdown starts from 5400 seconds.
        const engine::DateTime target = engine::DateTime::Now().Date().AddDays(1);
        if (engine::Text* text = tipsTxt.get())
            text->SetText(UILocalization::Name("refresh_after", FormatTimeLeft(SecondsLeft(target))));
        StopCountdown();
        if (UIRoot* root = UIRoot::Instance()) UpdateTipsTxtIEnumerator = root->StartRoutine(UpdateTips(target));
    }
    if ((record & kDiamondBit) && diamondItem) diamondItem->SetReceived();
    SignRewardData* coins = Row(kReviveCoinRow);
    if (RewardItem* cell = reviveItem.get(); cell && coins) cell->SetData(std::make_shared<ListItemData>(*coins));
    if ((record & kReviveCoinBit) && reviveItem) reviveItem->SetReceived();

    SongData* song = ChooseSong();
    if (song) {
        if (RewardItem* cell = songItem.get()) {
            SetShown(cell, true);
            cell->SetData(std::make_shared<ListItemData>(*song));
        }
        // Three cells stand 314 apart around x = -10. Without the song the other two go to -204
        // and 184, which is again centred on -10.
        Place(diamondItem.get(), -324, 5);
        Place(songItem.get(), -10, 5);
        Place(reviveItem.get(), 304, 5);
    } else {
        SetShown(songItem.get(), false);
        Place(diamondItem.get(), -204, 5);
        Place(reviveItem.get(), 184, 5);
    }
    if ((record & kSongBit) && songItem) songItem->SetReceived();
    // Kept so that PickSong and GrantRest hand out the song the cell shows. When it is null, both
    // leave the song out.
    rewardSong = song;

    for (auto [cell, pick] : {std::pair{diamondItem.get(), &DailyRewardWndNew::PickDiamond},
                              std::pair{songItem.get(), &DailyRewardWndNew::PickSong},
                              std::pair{reviveItem.get(), &DailyRewardWndNew::PickReviveCoin}})
        if (cell) rewards::OnTap(cell->gameObject(), [this, pick = pick] { (this->*pick)(); });
}

void DailyRewardWndNew::ResetBtnState() {
    ButtonItem* button = btn.get();
    if (!button) return;
    auto model = std::make_shared<BtnData>("get_all", BtnType::Ad, kGetAllColor, 0, false);
    model->SetADPos("songlistwnd_dailyreward", "dailyreward");
    button->SetData(
        model, [this](BtnData&) { GrantRest(); }, {},
        [] { AnalyticHelper::FireEvent("btn_dailyreward_getall", nullptr, true, false); });
    SetShown(button, DataManager::LastReceiveRewardRecord() != kAllTaken);
}

engine::Routine DailyRewardWndNew::UpdateTips(engine::DateTime target) {
    int64_t left = SecondsLeft(target);
    // The loop goes on at 0 and ends at -1, so the refill comes at least a full second after
    // midnight. The negative time written in the last turn is replaced below with no wait in
    // between.
    while (left >= 0) {
        co_await engine::Seconds{1};
        left = SecondsLeft(target);
        if (engine::Text* text = tipsTxt.get())
            text->SetText(UILocalization::Name("refresh_after", FormatTimeLeft(left)));
    }
    if (engine::Text* text = tipsTxt.get()) text->SetText(UILocalization::Name("pick_a_reward"));
    // With the handle still set, StopCountdown inside SetItemsData would try to stop this very
    // routine.
    UpdateTipsTxtIEnumerator = {};  // ends here: the refill below may start the next one
    SetItemsData();
    ResetBtnState();
}

// Replaces the whole record with one bit, which loses nothing as long as the record is 0; the
// three pick methods check that first.
void DailyRewardWndNew::StoreClaim(int bit) {
    DataManager::SetLastDailyRewardReceiveDate(engine::DateTime::Now());
    DataManager::SetLastReceiveRewardRecord(bit);
}

std::function<void()> DailyRewardWndNew::CloseWhenLanded() {
    // The flight can land after the player has closed the window, so the callback holds it weakly.
    // The bar is refreshed either way.
    std::weak_ptr<WindowBase> self = weak_from_this();
    return [self] {
        GlobalFunc::UpdateResourceBar(kBarRefresh);
        if (auto wnd = self.lock(); wnd && wnd->WndObject()) wnd->Close();
    };
}

void DailyRewardWndNew::PickDiamond() {
    if (DataManager::LastReceiveRewardRecord() != 0) return;
    GetDiamond();
    rewards::FlyToBar(0, rewards::PositionOf(diamondItem ? diamondItem->gameObject() : nullptr), CloseWhenLanded());
    // Stored right away and not at the landing, so a second tap during the flight finds a record
    // other than 0 and gives nothing.
    StoreClaim(kDiamondBit);
}

void DailyRewardWndNew::PickSong() {
    if (DataManager::LastReceiveRewardRecord() != 0 || !rewardSong) return;
    StartGame();
    StoreClaim(kSongBit);
    Close();
}

void DailyRewardWndNew::PickReviveCoin() {
    if (DataManager::LastReceiveRewardRecord() != 0) return;
    GetReviveCoin();
    rewards::FlyToBar(1, rewards::PositionOf(reviveItem ? reviveItem->gameObject() : nullptr), CloseWhenLanded());
    StoreClaim(kReviveCoinBit);
}

void DailyRewardWndNew::GrantRest() {
    // Read once, before the grants. With just kSongBit set, coins and diamonds are paid; with 0
    // all three gifts are given. The song comes last because it loads the game scene.
    const int record = DataManager::LastReceiveRewardRecord();
    if (!(record & kReviveCoinBit)) GetReviveCoin();
    if (!(record & kDiamondBit)) GetDiamond();
    if (rewardSong && !(record & kSongBit)) StartGame();
    // Written when the stored date is from an earlier day, so a free pick made today keeps its own
    // time.
    if (DataManager::LastDailyRewardReceiveDate().Date() < engine::DateTime::Now().Date())
        DataManager::SetLastDailyRewardReceiveDate(engine::DateTime::Now());
    DataManager::SetLastReceiveRewardRecord(kAllTaken);
    Close();
}

void DailyRewardWndNew::StartGame() {
    SongData* song = rewardSong;
    if (!song) return;
    DataManager::PlaySong = song;
    song->SetIsUnLock(1);
    DataManager::SetLastReceiveSongId(song->SongId);
    GlobalFunc::LoadScene("Game", false);
}

void DailyRewardWndNew::GetDiamond() {
    // A missing row pays nothing and leaves the bar alone; Row has already logged it.
    if (SignRewardData* row = Row(kDiamondRow)) {
        DataManager::mAccount->AddGem(row->Amount);
        GlobalFunc::UpdateResourceBar(kBarRefresh);
    }
}

void DailyRewardWndNew::GetReviveCoin() {
    if (SignRewardData* row = Row(kReviveCoinRow)) {
        DataManager::AddResCoin(row->Amount);
        GlobalFunc::UpdateResourceBar(kBarRefresh);
    }
}

void DailyRewardWndNew::CloseEvent() { Close(); }
