#pragma once
// One row of the song table: a playable song of the catalogue, and the player's progress on it.
//
// The columns are plain fields filled by the table parser. The per-song progress (stars, lock state, play
// count, favourite mark ...) lives in the encrypted preference store under the song id's decimal text
// followed by a suffix ("1001_StarNum") and is read and written at every access; nothing is cached here.
#include <string>
#include <string_view>

#include "data/ITableItem.h"
#include "data/TableFields.h"
#include "engine/core/DateTime.h"

// How a song is unlocked (stored as its integer).
enum class LOCKTYPE : int {
    OPEN = 0,         // free: opens by itself once the player reaches the song's level
    DIAMOND = 1,      // bought with diamonds; also given by the full-star unlock
    OnlyAD = 2,       // unlocked by a rewarded advertisement
    Level = 3,        // opened through the player level rewards
    OnlyDiamond = 4,  // bought with diamonds only
};

inline constexpr EnumName<LOCKTYPE> kLockTypeNames[] = {{"OPEN", LOCKTYPE::OPEN},
                                                        {"DIAMOND", LOCKTYPE::DIAMOND},
                                                        {"OnlyAD", LOCKTYPE::OnlyAD},
                                                        {"Level", LOCKTYPE::Level},
                                                        {"OnlyDiamond", LOCKTYPE::OnlyDiamond}};
constexpr TableEnum<LOCKTYPE> DescribeTableEnum(LOCKTYPE) { return {"LOCKTYPE", kLockTypeNames}; }

// Song-list tabs.
enum class SONGTYPE : int { NORMAL = 0, HOT = 2, FAVORITE = 3, DAILY = 4, CUP = 5, XMAS = 6 };

class SongData : public ITableItem {
public:
    // The table's song-detail marker: rows with this UnlockType are drawn without details and skipped by
    // search, suggestions and the first-song choice.
    static constexpr int kHiddenUnlockType = 99;
    // CardType values that list a song under the cup and the Christmas tab.
    static constexpr int kCupCard = 1121;
    static constexpr int kXmasCard = 1225;
    // GetUnlockNum past the end of the list.
    static constexpr int kNoUnlockNum = 2147483647;

    // ---- columns, in table order ----
    int SongId = 0;
    int SortId = 0;
    std::string Name;
    std::string Author;
    int RightUpTag = 0;
    std::string Cover;
    int CoverIndex = 0;
    int CardType = 0;
    int Rank = 0;
    int Level = 0;  // player level that opens the song; 0 or less: none
    int Reward = 0;
    int UnlockType = 0;    // initial LOCKTYPE (the default of LockType()); 99 = hidden row
    std::string UnlockNum;  // numbers separated by "|"
    int Theme = 0;
    std::string Scene;
    std::string Note;  // chart name
    std::string File;  // music clip name
    // Preview window in seconds; Key() turns a 0 into 1 and 20 (the table manager calls it on every row).
    mutable float TryStart = 0.0f;
    mutable float TryEnd = 0.0f;
    int Volume = 0;
    int Version = 0;
    int RunSpeed = 0;
    int Hard = 0;
    std::string Snowflake;
    int EventUnlockNum = 0;
    int SceneOriginalColor = 0;
    int ExistHardLevel = 0;  // 1: the harder chart is Note + "_hard", else Note + "_challenge"
    float BPM = 0.0f;
    std::string MVUrl;
    int HP = 0;
    // Not a column: progress 0..1 of a running download of the song's resources, -1 when none.
    float downLoadProgress = -1.0f;
    int IsThai = 0;  // 1 or more: the song's texts use the Thai font

    // The row key, SongId. Also puts the preview defaults in place (TryStart 0 -> 1, TryEnd 0 -> 20).
    int Key() const override;

    // The number at `index` (from 0) of UnlockNum; a piece that is no number counts as 0; kNoUnlockNum past
    // the end. An empty UnlockNum is logged as an error and counts as an empty list.
    int GetUnlockNum(int index) const;
    // 10000 when unlocked, plus 1000 for LockType Level, 100 for DIAMOND, 10 for OnlyAD.
    int GetSortSettle() const;
    // Catalogue order: SortId, then SongId. 1 when this row comes after `other`, -1 otherwise.
    int CompareTo(const SongData& other) const;
    // The same order as a strict "comes before" (for sorting).
    static bool Before(const SongData& a, const SongData& b);

    // ---- per-song stored values ----
    int StarNum() const;  // "_StarNum", 0: best stars, 0..3
    void SetStarNum(int value);
    int CrownNum() const;  // "_CrownNum", 0
    void SetCrownNum(int value);
    int ChallengeMode() const;  // "_ChallengeMode", 0: 1 plays the harder chart
    void SetChallengeMode(int value);
    LOCKTYPE LockType() const;  // "_LockType", the row's UnlockType
    void SetLockType(LOCKTYPE value);
    // 1 when LockType is OPEN and the player's level has reached Level; otherwise the stored "_IsUnLock"
    // (0 when absent). Callers compare with 1.
    int IsUnLock() const;
    void SetIsUnLock(int value);  // writes the stored flag only
    int IsUnUsed() const;  // "_IsUnUsed", 0; always 1 for a song whose LockType is OPEN
    void SetIsUnUsed(int value);
    int IsOwn() const;  // "_IsOwn", 0
    void SetIsOwn(int value);
    int IsPlayed() const;  // "_IsPlayed", 0
    void SetIsPlayed(int value);
    int GemNum() const;  // "_GemNum", 0
    void SetGemNum(int value);
    int ScoreNum() const;  // "_ScoreNum", 0
    void SetScoreNum(int value);
    int Fevorite() const;  // "_Fevorite", 0: above 0 lists the song under the favourites tab
    void SetFevorite(int value);
    int IsHard() const;  // "_Hard", 0
    void SetIsHard(int value);
    int PlayCount() const;  // "_PlayCount", 0
    void SetPlayCount(int value);
    int hasHardModeToPlay() const;  // "_hasHardModeToPlay", 0
    void SethasHardModeToPlay(int value);
    // "_CollectTime": a date-time kept as its en-US text; MinValue when absent. Text that does not read as a
    // date-time is logged and reads as MinValue.
    engine::DateTime CollectTime() const;
    void SetCollectTime(engine::DateTime value);

    // ---- computed ----
    const std::string& DisplayNote() const { return Note; }
    std::string DisplayHardNote() const { return Note + (ExistHardLevel == 1 ? "_hard" : "_challenge"); }
    int DisplayHard() const { return ChallengeMode() == 1 ? 4 : Hard; }

    // The stored key of one per-song value: the decimal SongId followed by the suffix.
    std::string StoreKey(std::string_view suffix) const;

    template <typename T>
    static void RegisterFields(TableFields<T>& f) {
        f.Add("SongId", &SongData::SongId);
        f.Add("SortId", &SongData::SortId);
        f.Add("Name", &SongData::Name);
        f.Add("Author", &SongData::Author);
        f.Add("RightUpTag", &SongData::RightUpTag);
        f.Add("Cover", &SongData::Cover);
        f.Add("CoverIndex", &SongData::CoverIndex);
        f.Add("CardType", &SongData::CardType);
        f.Add("Rank", &SongData::Rank);
        f.Add("Level", &SongData::Level);
        f.Add("Reward", &SongData::Reward);
        f.Add("UnlockType", &SongData::UnlockType);
        f.Add("UnlockNum", &SongData::UnlockNum);
        f.Add("Theme", &SongData::Theme);
        f.Add("Scene", &SongData::Scene);
        f.Add("Note", &SongData::Note);
        f.Add("File", &SongData::File);
        f.Add("TryStart", &SongData::TryStart);
        f.Add("TryEnd", &SongData::TryEnd);
        f.Add("Volume", &SongData::Volume);
        f.Add("Version", &SongData::Version);
        f.Add("RunSpeed", &SongData::RunSpeed);
        f.Add("Hard", &SongData::Hard);
        f.Add("Snowflake", &SongData::Snowflake);
        f.Add("EventUnlockNum", &SongData::EventUnlockNum);
        f.Add("SceneOriginalColor", &SongData::SceneOriginalColor);
        f.Add("ExistHardLevel", &SongData::ExistHardLevel);
        f.Add("BPM", &SongData::BPM);
        f.Add("MVUrl", &SongData::MVUrl);
        f.Add("HP", &SongData::HP);
        f.Add("IsThai", &SongData::IsThai);
    }

private:
    int GetStored(std::string_view suffix, int defaultValue) const;
    void SetStored(std::string_view suffix, int value) const;
};
