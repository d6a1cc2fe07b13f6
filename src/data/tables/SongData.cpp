/*
 * Reads and writes the player's progress on one song, and derives its lock state and sort weight.
 * The int values pass through GetStored and SetStored, which build the key from SongId, so SongId
 * must be filled first. LockType falls back on the UnlockType column, and IsUnLock, IsUnUsed and
 * GetSortSettle consult it, so a new lock kind changes their answers too.
 */
#include "data/tables/SongData.h"

#include "core/CryptoPrefs.h"
#include "data/DataManager.h"
#include "data/DateText.h"
#include "data/TableUtil.h"
#include "data/UnlockLinks.h"
#include "engine/core/Log.h"

// A const method can fill in the defaults because both members are mutable. Each is tested alone:
// a row with TryStart 5 and TryEnd 0 plays from 5 to 20. A 0 in the table therefore cannot ask for
// a preview from the very start.
int SongData::Key() const {
    if (TryStart == 0.0f) TryStart = 1.0f;
    if (TryEnd == 0.0f) TryEnd = 20.0f;
    return SongId;
}

int SongData::GetUnlockNum(int index) const {
    if (UnlockNum.empty()) {
        engine::Log::Error("SongData " + std::to_string(SongId) + " has no UnlockNum");
        return kNoUnlockNum;
    }
    return TableUtil::IntAt(UnlockNum, index);
}

// An unlocked DIAMOND song weighs 10000 + 100 = 10100, a locked Level song 1000. The unlocked part
// exceeds any lock-kind part, so unlocked songs outweigh locked ones. OPEN, OnlyDiamond and
// unnamed kinds add nothing.
int SongData::GetSortSettle() const {
    int weight = IsUnLock() == 1 ? 10000 : 0;
    switch (LockType()) {
        case LOCKTYPE::Level:
            weight += 1000;
            break;
        case LOCKTYPE::DIAMOND:
            weight += 100;
            break;
        case LOCKTYPE::OnlyAD:
            weight += 10;
            break;
        default:
            break;
    }
    return weight;
}

int SongData::CompareTo(const SongData& other) const {
    if (SortId != other.SortId) return SortId > other.SortId ? 1 : -1;
    return SongId > other.SongId ? 1 : -1;
}

// Gives false for a song compared with itself, as std::sort requires; CompareTo gives -1 there.
bool SongData::Before(const SongData& a, const SongData& b) {
    if (a.SortId != b.SortId) return a.SortId < b.SortId;
    return a.SongId < b.SongId;
}

std::string SongData::StoreKey(std::string_view suffix) const {
    std::string key = std::to_string(SongId);
    key += suffix;
    return key;
}

int SongData::GetStored(std::string_view suffix, int defaultValue) const {
    return CryptoPrefs::GetInt(StoreKey(suffix), defaultValue);
}

// Const because it changes the store and not the row.
void SongData::SetStored(std::string_view suffix, int value) const { CryptoPrefs::SetInt(StoreKey(suffix), value); }

// The suffixes are part of the saved data: renaming one makes earlier values unreachable, and the
// getter falls back to its default.
int SongData::StarNum() const { return GetStored("_StarNum", 0); }
void SongData::SetStarNum(int value) { SetStored("_StarNum", value); }
int SongData::CrownNum() const { return GetStored("_CrownNum", 0); }
void SongData::SetCrownNum(int value) { SetStored("_CrownNum", value); }
int SongData::ChallengeMode() const { return GetStored("_ChallengeMode", 0); }
void SongData::SetChallengeMode(int value) { SetStored("_ChallengeMode", value); }

// The integer is cast unchecked. A hidden row's 99 gives a LOCKTYPE without a name, so a switch
// over the result needs a default branch.
LOCKTYPE SongData::LockType() const { return static_cast<LOCKTYPE>(GetStored("_LockType", UnlockType)); }
void SongData::SetLockType(LOCKTYPE value) { SetStored("_LockType", static_cast<int>(value)); }

int SongData::IsUnLock() const {
    // With Level 5, a player at level 5 gets 1 whatever is stored; at level 4 the stored flag
    // decides. Nothing is written here, so once LockType is no longer OPEN the stored flag alone
    // counts.
    if (LockType() == LOCKTYPE::OPEN && UnlockLinks::PlayerLevel() >= Level) return 1;
    return GetStored("_IsUnLock", 0);
}
void SongData::SetIsUnLock(int value) { SetStored("_IsUnLock", value); }

int SongData::IsUnUsed() const {
    // Unlike IsUnLock, this ignores the player's level.
    if (LockType() == LOCKTYPE::OPEN) return 1;
    return GetStored("_IsUnUsed", 0);
}
void SongData::SetIsUnUsed(int value) { SetStored("_IsUnUsed", value); }

int SongData::IsOwn() const { return GetStored("_IsOwn", 0); }
void SongData::SetIsOwn(int value) { SetStored("_IsOwn", value); }
int SongData::IsPlayed() const { return GetStored("_IsPlayed", 0); }
void SongData::SetIsPlayed(int value) { SetStored("_IsPlayed", value); }
int SongData::GemNum() const { return GetStored("_GemNum", 0); }
void SongData::SetGemNum(int value) { SetStored("_GemNum", value); }
int SongData::ScoreNum() const { return GetStored("_ScoreNum", 0); }
void SongData::SetScoreNum(int value) { SetStored("_ScoreNum", value); }
int SongData::Fevorite() const { return GetStored("_Fevorite", 0); }
void SongData::SetFevorite(int value) { SetStored("_Fevorite", value); }
// The suffix is "_Hard", not the method's name; this stored value is separate from the Hard
// column.
int SongData::IsHard() const { return GetStored("_Hard", 0); }
void SongData::SetIsHard(int value) { SetStored("_Hard", value); }
int SongData::PlayCount() const { return GetStored("_PlayCount", 0); }
void SongData::SetPlayCount(int value) { SetStored("_PlayCount", value); }
int SongData::hasHardModeToPlay() const { return GetStored("_hasHardModeToPlay", 0); }
void SongData::SethasHardModeToPlay(int value) { SetStored("_hasHardModeToPlay", value); }

engine::DateTime SongData::CollectTime() const {
    // The default is passed as text because the time itself is kept as text.
    return DataManager::GetDate(StoreKey("_CollectTime"), DateText::ToDateTimeString(engine::DateTime::MinValue()),
                                DataManager::DateParse::Strict);
}

void SongData::SetCollectTime(engine::DateTime value) { DataManager::SetDateTime(StoreKey("_CollectTime"), value); }
