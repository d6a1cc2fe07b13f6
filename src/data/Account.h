#pragma once
// The wallet: diamonds with the totals gained and spent, the star and crown totals that unlock songs and
// level the player up, chest keys and the selected shop skins.
//
// Unlike the rest of the player data the wallet uses the engine's plain preferences (keys and values in the
// clear), with defaults from the shipped "LocalData/Account.json". No value is cached: every getter reads
// the store and every setter writes it. One Account exists per run, made by the data start-up and kept in
// DataManager::mAccount.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The shipped defaults: one JSON object with these members; a member that is absent (or of another type)
// leaves its field at 0 or empty, other members are ignored.
struct AccountData {
    std::string Name;
    std::string AvatarUrl;
    int Gem = 0;
    int CostGem = 0;
    int TotalGem = 0;
    int TotalStar = 0;
    int Level = 0;

    // The defaults in a JSON text. Text that is no JSON object gives the all-zero defaults and sets *ok to
    // false; a member of the wrong type is logged and left at 0 or empty.
    static AccountData FromJson(std::string_view json, bool* ok = nullptr);
};

class Account {
public:
    static constexpr std::string_view kDefaultsResource = "LocalData/Account";
    // Product id of the default shop skin, owned from the start.
    static constexpr int defaultSkinId = 8956;
    static constexpr int kMaxChestKeys = 3;

    // Loads the shipped defaults, moves per-song star and crown counts into the encrypted store and marks the
    // default shop skin unlocked and owned. Missing or unreadable defaults are logged as errors and leave
    // every default at 0 or empty.
    void Init();

    std::string Name() const;  // "Name"
    void SetName(std::string_view value);
    int Gem() const;  // "Gem": current diamonds
    // Stores the diamonds; a rise is also added to TotalGem.
    void SetGem(int value);
    // Credits (or, negative, debits) diamonds; the balance stops at the edge of int rather than wrapping.
    void AddGem(std::int64_t amount);
    int TotalGem() const;  // "TotalGem": every diamond ever gained
    void SetTotalGem(int value);
    int CostGem() const;  // "CostGem": diamonds spent
    void SetCostGem(int value);
    int TotalStar() const;  // "TotalStar"
    // Stores the stars, then has the player level recomputed from the new total.
    void SetTotalStar(int value);
    // As SetTotalStar(TotalStar() + amount), saturating.
    void AddTotalStar(std::int64_t amount);
    int TotalCrown() const;  // "TotalCrown" (defaults to the shipped TotalStar)
    void SetTotalCrown(int value);
    int Level() const;  // "PlayerLevel"
    void SetLevel(int value);
    int ChestKeyNum() const;  // "ChestKeyNum", 0
    // Stores at most kMaxChestKeys (values below 0 as they come).
    void SetChestKeyNum(int value);
    // As SetChestKeyNum(ChestKeyNum() + amount), saturating.
    void AddChestKeyNum(std::int64_t amount);
    int FreeReviveTimes() const;  // "FreeReviveTimes", 0
    void SetFreeReviveTimes(int value);

    // The greater of TotalCrown and TotalStar.
    int GetUnlockStarOrCrownNum() const;
    // {"SelectedSkin_0" (8956), "SelectedSkin_1" (0)}.
    std::array<int, 2> GetSelectedSkinId() const;
    void SetSelectedSkinId(int value, int index);
    // Stars of a song kept under the song id's decimal text.
    int GetStar(int songId) const;
    void SetStar(int songId, int stars);

    // Read every song's stored stars (crowns), so that plain entries of those keys move into the encrypted
    // form; the values are not used.
    void UpdateStars() const;
    void UpdateCrowns() const;

    const AccountData& data() const { return mData; }

private:
    AccountData mData;
};
