/*
 * Keeps the wallet values in PlayerPrefs, falling back for a key not yet stored on a default from
 * mData or a constant. Init must run before the getters are relied on, since until then mData
 * holds only zeros and empty text. The Add methods widen amounts to 64 bits, saturate them and go
 * through the setters, which carry the side effects: a rise in diamonds lifts the gained total,
 * and a new star total recalculates the level.
 */
#include "data/Account.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <nlohmann/json.hpp>

#include "core/Saturating.h"
#include "core/log/GameLog.h"
#include "data/ShippedText.h"
#include "data/UnlockLinks.h"
#include "data/tables/SongDataManager.h"
#include "engine/core/Prefs.h"

using engine::PlayerPrefs;

namespace {
// A JSON null counts as absent and passes without a warning; a value of another type is logged.
// Either way `out` keeps what it held.
void ReadMember(const nlohmann::json& j, const char* name, std::string& out) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    if (it->is_string())
        out = it->get<std::string>();
    else
        GameLog::Warn(std::string("Account defaults: ") + name + " is not a text");
}

void ReadMember(const nlohmann::json& j, const char* name, int& out) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    // The range is checked in long long before narrowing: 3000000000 exceeds INT32_MAX, so it is
    // logged and the field keeps its value. 2.0 is refused too, because it parses as floating
    // point.
    if (it->is_number_integer() && it->get<long long>() >= INT32_MIN && it->get<long long>() <= INT32_MAX)
        out = it->get<int>();
    else
        GameLog::Warn(std::string("Account defaults: ") + name + " is not a 32-bit integer");
}
}  // namespace

AccountData AccountData::FromJson(std::string_view json, bool* ok) {
    AccountData data;
    // The false turns parse exceptions off; malformed text comes back as a discarded value, which
    // the next line tests.
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    const bool isObject = !j.is_discarded() && j.is_object();
    if (ok) *ok = isObject;
    if (!isObject) return data;
    ReadMember(j, "Name", data.Name);
    ReadMember(j, "AvatarUrl", data.AvatarUrl);
    ReadMember(j, "Gem", data.Gem);
    ReadMember(j, "CostGem", data.CostGem);
    ReadMember(j, "TotalGem", data.TotalGem);
    ReadMember(j, "TotalStar", data.TotalStar);
    ReadMember(j, "Level", data.Level);
    return data;
}

void Account::Init() {
    std::optional<std::string> text = ShippedText::Load(kDefaultsResource);
    if (!text) {
        GameLog::Error("Account defaults " + std::string(kDefaultsResource) + ".json are missing: every default is 0");
        // Assigned afresh so that a repeated Init keeps no defaults from an earlier one.
        mData = AccountData{};
    } else {
        GameLog::Debug("Account Json Data {0}", *text);
        bool ok = false;
        mData = AccountData::FromJson(*text, &ok);
        if (!ok)
            GameLog::Error("Account defaults " + std::string(kDefaultsResource) +
                           ".json are no JSON object: every default is 0");
    }
    UpdateStars();
    UpdateCrowns();
    if (!UnlockLinks::UnlockShopSkin(defaultSkinId))
        GameLog::Warn("Account: the shop-skin table has no default skin {0} to mark owned", defaultSkinId);
}

std::string Account::Name() const { return PlayerPrefs::GetString("Name", mData.Name); }
void Account::SetName(std::string_view value) { PlayerPrefs::SetString("Name", value); }

int Account::Gem() const { return PlayerPrefs::GetInt("Gem", mData.Gem); }
// The rise must be measured before "Gem" is overwritten. With 100 diamonds and a total of 500,
// SetGem(130) makes the total 530, while SetGem(70) leaves it at 500.
void Account::SetGem(int value) {
    // In 64 bits: a huge stored balance or total must not overflow the rise or the new total.
    const std::int64_t rise = static_cast<std::int64_t>(value) - Gem();
    if (rise > 0) {
        const std::int64_t total = static_cast<std::int64_t>(TotalGem()) + rise;
        SetTotalGem(static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max())));
    }
    PlayerPrefs::SetInt("Gem", value);
}

// A debit lowers only the balance: -30 on 100 stores 70, and CostGem has to be set separately.
void Account::AddGem(std::int64_t amount) { SetGem(Saturating::Add(Gem(), amount)); }

int Account::TotalGem() const { return PlayerPrefs::GetInt("TotalGem", mData.TotalGem); }
void Account::SetTotalGem(int value) { PlayerPrefs::SetInt("TotalGem", value); }
int Account::CostGem() const { return PlayerPrefs::GetInt("CostGem", mData.CostGem); }
void Account::SetCostGem(int value) { PlayerPrefs::SetInt("CostGem", value); }

int Account::TotalStar() const { return PlayerPrefs::GetInt("TotalStar", mData.TotalStar); }
void Account::SetTotalStar(int value) {
    PlayerPrefs::SetInt("TotalStar", value);
    UnlockLinks::RecalculateLevel();
}

void Account::AddTotalStar(std::int64_t amount) { SetTotalStar(Saturating::Add(TotalStar(), amount)); }

int Account::TotalCrown() const { return PlayerPrefs::GetInt("TotalCrown", mData.TotalStar); }
void Account::SetTotalCrown(int value) { PlayerPrefs::SetInt("TotalCrown", value); }
// The stored key is "PlayerLevel", though the shipped default comes from the JSON member "Level".
int Account::Level() const { return PlayerPrefs::GetInt("PlayerLevel", mData.Level); }
void Account::SetLevel(int value) { PlayerPrefs::SetInt("PlayerLevel", value); }

int Account::ChestKeyNum() const { return PlayerPrefs::GetInt("ChestKeyNum", 0); }
void Account::SetChestKeyNum(int value) { PlayerPrefs::SetInt("ChestKeyNum", std::min(value, kMaxChestKeys)); }

// With 2 keys, adding 5 saturates to 7 here and is then cut to 3 by the setter.
void Account::AddChestKeyNum(std::int64_t amount) { SetChestKeyNum(Saturating::Add(ChestKeyNum(), amount)); }

int Account::FreeReviveTimes() const { return PlayerPrefs::GetInt("FreeReviveTimes", 0); }
void Account::SetFreeReviveTimes(int value) { PlayerPrefs::SetInt("FreeReviveTimes", value); }

int Account::GetUnlockStarOrCrownNum() const {
    const int crowns = TotalCrown();
    const int stars = TotalStar();
    return crowns > stars ? crowns : stars;
}

std::array<int, 2> Account::GetSelectedSkinId() const {
    return {PlayerPrefs::GetInt("SelectedSkin_0", defaultSkinId), PlayerPrefs::GetInt("SelectedSkin_1", 0)};
}

// The key must match those in GetSelectedSkinId, which reads back indexes 0 and 1 only.
void Account::SetSelectedSkinId(int value, int index) {
    PlayerPrefs::SetInt("SelectedSkin_" + std::to_string(index), value);
}

int Account::GetStar(int songId) const { return PlayerPrefs::GetInt(std::to_string(songId), 0); }
void Account::SetStar(int songId, int stars) { PlayerPrefs::SetInt(std::to_string(songId), stars); }

void Account::UpdateStars() const {
    // StarNum is called for its side effect, so the call must stay although its result is dropped.
    for (const SongData& song : SongDataManager::Instance()->GetAllItem()) (void)song.StarNum();
}

void Account::UpdateCrowns() const {
    for (const SongData& song : SongDataManager::Instance()->GetAllItem()) (void)song.CrownNum();
}
