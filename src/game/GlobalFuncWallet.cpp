/*
 * Spends and grants the player's diamonds and revive coins, and decides which reward, gift and
 * rating windows to queue. Successful spending goes through a balance check, the change itself and
 * a refresh of the resource bar, in that order. Offers are queued on the song list with a callback
 * that fills the window when it is run, so their contents are chosen then. Balances, dates and
 * counts live in DataManager, which the functions here share.
 */
#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/AnalyticHelper.h"
#include "core/HintBoxWnd.h"
#include "core/Util.h"
#include "core/log/GameLog.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/DateText.h"
#include "data/UILocalization.h"
#include "data/tables/ActorData.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/CircleData.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/LevelManager.h"
#include "data/tables/RewardData.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "game/GameWindows.h"
#include "game/GlobalFunc.h"
#include "game/ScoreManager.h"

namespace {

// Every change of the wallet refreshes the bar's diamond and revive-coin counters (mask 14).
constexpr int kWalletResources = 14;

}  // namespace

// Returns true only when the diamonds were taken. On false nothing was spent, but the
// free-resources window may have been opened, and that does not depend on needShowTips.
bool GlobalFunc::CostGem(int num, bool needShowTips) {
    Account* wallet = DataManager::mAccount.get();
    if (!wallet) {
        GameLog::Warn("CostGem: no wallet yet");
        return false;
    }
    // A balance equal to the price is enough: 50 diamonds pay for 50 and leave 0.
    if (wallet->Gem() < num) {
        if (DataManager::TodayReceiveDiamond() > 0) OpenWnd("ThreeRewardWnd");
        if (needShowTips) HintBoxWnd::Show(UILocalization::Name("not_enough_diamond"));
        return false;
    }
    // Widened before the sign is changed, so even the lowest int can be negated without overflow.
    wallet->AddGem(-static_cast<std::int64_t>(num));
    UpdateResourceBar(kWalletResources);
    return true;
}

// Spends nothing: it only tests that the player has reached level num, and can name the planet to
// reach.
bool GlobalFunc::CostLevel(int num, bool needShowTips) {
    LevelManager* levels = LevelManager::Instance();
    if (levels->level >= num) return true;
    if (needShowTips) {
        // Without a table row for that level, the tip shows the bare number in place of the
        // planet's name.
        const LevelData* row = levels->GetItem(num);
        const std::string planet = row ? UILocalization::Name(row->PlanetNameKey) : std::to_string(num);
        HintBoxWnd::Show(UILocalization::Name("tips_lv", planet));
    }
    return false;
}

// ---- Revive coins, run diamonds, rewards and offers ----

namespace {

// One diamond is earned per minute, so the cap is reached after three hours away.
constexpr int kOfflineDiamondCap = 180;
constexpr int kRewardConfigId = 6007;

// The characters a daily offer may give: locked, with a reward place, in reward order.
std::vector<ActorData*> RewardableActors() {
    // Points at the table's own rows; the list owns none of them.
    std::vector<ActorData*> actors;
    for (ActorData& actor : ActorDataManager::Instance()->GetAllItem())
        if (!actor.PrepareUnlock() && actor.RewardSort > 0) actors.push_back(&actor);
    // Stable, so characters that compare equal keep their table order and the front one is
    // predictable.
    std::stable_sort(actors.begin(), actors.end(),
                     [](const ActorData* a, const ActorData* b) { return a->CompareTo(*b) < 0; });
    return actors;
}

bool IsOfferDay() { return Util::IsNewerDay(engine::DateTime::Now(), DataManager::LastAutoPopActorWndTime()); }

void FireSkinEvent(std::string_view name, platform::AnalyticsParams params) {
    AnalyticHelper::FireEvent(name, std::move(params), true, false);
}

// The stored rating-prompt record: the day of the last prompt and how many came that day. A text that does
// not read as "<short date>#<count>" counts as no prompt yet.
struct RateUsRecord {
    // These defaults stand for no prompt yet: a count of 0 lets the daily limit pass whatever the
    // date.
    engine::DateTime date{1970, 1, 1};
    int count = 0;
};

RateUsRecord ReadRateUsRecord() {
    const std::string text = DataManager::PopRateUsDateAndTimes();
    const size_t mark = text.find('#');
    if (mark != std::string::npos) {
        const std::optional<engine::DateTime> date = DateText::Parse(std::string_view(text).substr(0, mark));
        const std::string countText = text.substr(mark + 1);
        int count = 0;
        const auto [end, error] = std::from_chars(countText.data(), countText.data() + countText.size(), count);
        // The number must use up the whole text after the mark: "2" is accepted, while "2x" or
        // nothing at all falls through to the empty record.
        if (date && error == std::errc() && end == countText.data() + countText.size() && !countText.empty())
            return {*date, count};
    }
    GameLog::Warn("PopRateUsDateAndTimes '{0}' does not read as a date and a count: no prompt counted", text);
    return {};
}

}  // namespace

// Fails without a tip or a window, unlike CostGem; the caller has to tell the player.
bool GlobalFunc::CostResCoin(int num) {
    const int coins = DataManager::ResCoin();
    if (coins < num) return false;
    DataManager::AddResCoin(-static_cast<std::int64_t>(num));
    UpdateResourceBar(kWalletResources);
    return true;
}

int GlobalFunc::CalculateDiamond(int times) {
    if (times <= 0) return 0;
    // The division comes first and drops the remainder: a score of 999 with times 3 gives 4 * 3 =
    // 12, not 2997 / 200 = 14.
    return times * (ScoreManager::Instance()->RealScore() / 200);
}

int GlobalFunc::CalculateSongDiamond() { return ScoreManager::Instance()->RealDiamond(); }

// Credits whole minutes since the last heartbeat. After 5 minutes 40 seconds, 5 are added; with
// 178 already stored, the total stops at 180.
void GlobalFunc::CalculateOfflineReward() {
    const engine::DateTime now = engine::DateTime::Now();
    const engine::DateTime heartbeat = DataManager::LastHeartbeatTime();
    // A clock that was set back earns nothing and leaves the heartbeat where it was, so the same
    // stretch of time is not paid twice.
    if (now <= heartbeat) return;
    const int64_t elapsed = now.Ticks() - heartbeat.Ticks();
    if (elapsed > engine::DateTime::TicksPerMinute) {
        // Summed in 64 bits and capped before the cast, so a very long absence cannot overflow the
        // int.
        const int64_t total = DataManager::OfflineDiamond() + elapsed / engine::DateTime::TicksPerMinute;
        DataManager::SetOfflineDiamond(static_cast<int>(std::min<int64_t>(total, kOfflineDiamondCap)));
    }
    // Moved on even when nothing was credited; each call measures from the previous one.
    DataManager::SetLastHeartbeatTime(now);
}

void GlobalFunc::GatherOfflineReward() {
    if (DataManager::IsStartOffline() != 0) CalculateOfflineReward();
}

// The upper bounds are exclusive: 99 gives the first icon, 100 the second and 500 the third.
std::string GlobalFunc::GetDiamondIconName(int amount) {
    if (amount < 100) return "icon_Diamonds";
    return amount < 500 ? "icon_Diamonds2" : "icon_Diamonds3";
}

std::string GlobalFunc::GetReviveIconName(int amount) {
    if (amount < 10) return "icon_Resurrection";
    return amount < 50 ? "icon_Resurrection2" : "icon_Resurrection3";
}

// Type 1 looks the id up among characters and type 2 among boards. A missing row or another type
// gives an empty name, which the caller must handle.
std::string GlobalFunc::GetRewardImage(const RewardData& reward) {
    if (reward.reward_type == 1) {
        const ActorData* actor = ActorDataManager::Instance()->GetItem(reward.reward_id);
        return actor ? actor->IconImage : std::string();
    }
    if (reward.reward_type == 2) {
        const CircleData* board = CircleDataManager::Instance()->GetItem(reward.reward_id);
        return board ? board->IconImage : std::string();
    }
    return {};
}

// A reward whose row is missing counts as locked.
bool GlobalFunc::IsRewardUnlock(const RewardData& reward) {
    if (reward.reward_type == 1) {
        const ActorData* actor = ActorDataManager::Instance()->GetItem(reward.reward_id);
        return actor && actor->PrepareUnlock();
    }
    const CircleData* board = CircleDataManager::Instance()->GetItem(reward.reward_id);
    return board && board->IsUnlock();
}

// Out-of-range positions take the nearest end of the table: -1 gives the first rank, and anything
// past the end the last.
int GlobalFunc::FormatRank(int index) {
    constexpr int last = static_cast<int>(std::size(ranks)) - 1;
    return ranks[std::clamp(index, 0, last)];
}

// Keeps the progress values as they are at the call, so it must run before the level data changes.
void GlobalFunc::RecordLevelUpCache() {
    const LevelManager* levels = LevelManager::Instance();
    DataManager::RecordLevelUpBeforeStar = levels->CurExp();
    DataManager::RecordLevelUpBeforeMaxExp = levels->maxExp;
}

// Queues the once-a-day window with three rewards. The day is stamped inside the callback, not on
// queuing, so an offer whose callback never runs does not use up the day.
void GlobalFunc::TryAddActorPopWndThree() {
    if (!IsOfferDay()) return;
    GameInterface::Get()->AddSongListPopWnd("ThreeRewardWnd", 0, [] {
        DataManager::SetLastAutoPopActorWndTime(engine::DateTime::Now());
        SignRewardData diamonds;
        diamonds.RewardType = 1;
        // The upper bound is exclusive, as the index draw below also relies on, so this gives 400
        // to 500.
        diamonds.Amount = engine::Random::Range(400, 501);
        std::vector<ThreeRewardItem> items{diamonds};
        const std::vector<ActorData*> actors = RewardableActors();
        // Diamonds fill the place of a missing character, and below of a missing song, so the
        // window gets three items in every case.
        if (actors.empty())
            items.emplace_back(diamonds);
        else
            items.emplace_back(actors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(actors.size())))]);
        if (SongData* song = GetLockRewardMusic())
            items.emplace_back(song);
        else
            items.emplace_back(diamonds);
        if (IThreeRewardWnd* wnd = GameWindows::ThreeReward.Existing())
            wnd->SetItemsData(items);
        else
            GameLog::Warn("TryAddActorPopWndThree: the free-resources window is not open");
    });
}

// Offers the first character in reward order, not a random one, for watching an ad. Nothing is
// queued when every character with a reward place is already unlocked.
void GlobalFunc::TryAddActorPopWnd() {
    if (!IsOfferDay()) return;
    const std::vector<ActorData*> actors = RewardableActors();
    if (actors.empty()) return;
    // The callbacks keep the id and look the row up again when they run, rather than holding a
    // pointer into the table.
    const int id = actors.front()->Id;
    GameInterface::Get()->AddSongListPopWnd("GetRewardWnd", kRewardConfigId, [id] {
        IGetRewardWnd* wnd = GameWindows::GetReward.Existing();
        ActorData* actor = ActorDataManager::Instance()->GetItem(id);
        // Leaves before the day is stamped, so a failed attempt can be repeated the same day.
        if (!wnd || !actor) {
            GameLog::Warn("TryAddActorPopWnd: no reward window or no character {0}", id);
            return;
        }
        wnd->SetNeedAd(true);
        wnd->SetContinueAction([id] {
            if (ActorData* unlocked = ActorDataManager::Instance()->GetItem(id)) unlocked->StartUnlock();
            DataManager::SetSelectedPlayerId(id);
            FireSkinEvent("adv_show_success",
                          {{"ad_position", "bonusball_skin_" + std::to_string(id)}, {"ad_position_type", "skin"}});
        });
        wnd->SetClickAction([id] { FireSkinEvent("btn_bonusball_unlock", {{"itemid", id}}); });
        wnd->SetActor(actor);
        DataManager::SetLastAutoPopActorWndTime(engine::DateTime::Now());
        FireSkinEvent("show_bonusball", {{"itemid", id}});
    });
}

// More than a query: on a newer day than the last showing it also resets the gift state, so
// yesterday's Received does not block today's gift. On the same day it answers true until the gift
// is received.
bool GlobalFunc::NeedPopGiveSongWnd() {
    if (Util::IsNewerDay(engine::DateTime::Now(), DataManager::LastShowGiveSongTime())) {
        DataManager::SetGiveSongState(GiveSongState::Not_Show);
        return true;
    }
    return DataManager::giveSongState() != GiveSongState::Received;
}

// Queues the rating window only if all three limits allow it: fewer than two prompts recorded for
// the day, none yet in this run, and the player has not already gone to rate.
void GlobalFunc::JudgePopRateUs() {
    const RateUsRecord record = ReadRateUsRecord();
    const bool dayAllows = record.count < 2 || record.date.Day() != engine::DateTime::Now().Day();
    if (dayAllows && DataManager::PopRateUsTimesDuringThisRunning < 1 && DataManager::RateUsIsAlready() != 1)
        GameInterface::Get()->AddSongListPopWnd("RateUsWnd", 0, {});
}

void GlobalFunc::RateUs() {
    // Set before the address is checked, so the prompt stops coming back even when no page can be
    // opened.
    DataManager::SetRateUsIsAlready(1);
    const std::string url = GetAppUrl();
    if (url.empty()) {
        GameLog::Info("no store address is set: the store page is not opened");
        return;
    }
    engine::Application::OpenURL(url);
}

std::string GlobalFunc::GetAppUrl() {
    if (StoreAddress.empty()) return {};
    // Trailing slashes are trimmed from a copy so that the join below yields exactly one;
    // StoreAddress itself is unchanged.
    std::string base = StoreAddress;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/store/apps/details?id=" + engine::Application::identifier();
}
