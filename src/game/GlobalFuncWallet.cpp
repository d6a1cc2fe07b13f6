#include <string>

#include "core/EMessageType.h"
#include "core/HintBoxWnd.h"
#include "core/log/GameLog.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/UILocalization.h"
#include "data/tables/LevelManager.h"
#include "game/GlobalFunc.h"

namespace {

// Every change of the wallet refreshes the bar's diamond and revive-coin counters (mask 14).
constexpr int kWalletResources = 14;

}  // namespace

bool GlobalFunc::CostGem(int num, bool needShowTips) {
    Account* wallet = DataManager::mAccount.get();
    if (!wallet) {
        GameLog::Warn("CostGem: no wallet yet");
        return false;
    }
    if (wallet->Gem() < num) {
        if (DataManager::TodayReceiveDiamond() > 0) OpenWnd("ThreeRewardWnd");
        if (needShowTips) HintBoxWnd::Show(UILocalization::Name("not_enough_diamond"));
        return false;
    }
    wallet->SetGem(wallet->Gem() - num);
    SendMessage(nullptr, {}, EMessageType::UpdateResource, kWalletResources);
    return true;
}

bool GlobalFunc::CostLevel(int num, bool needShowTips) {
    LevelManager* levels = LevelManager::Instance();
    if (levels->level >= num) return true;
    if (needShowTips) {
        const LevelData* row = levels->GetItem(num);
        const std::string planet = row ? UILocalization::Name(row->PlanetNameKey) : std::to_string(num);
        HintBoxWnd::Show(UILocalization::Name("tips_lv", planet));
    }
    return false;
}
