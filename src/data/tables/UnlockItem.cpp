/*
 * Keeps the saved state of unlockable rows in CryptoPrefs and turns their number columns into
 * values and display text. The keys come from virtual methods and the Id, so each kind reaches its
 * own entries through this shared code.
 */
#include "data/tables/UnlockItem.h"

#include "core/AnalyticDataHelper.h"
#include "core/CryptoPrefs.h"
#include "core/log/GameLog.h"
#include "core/log/TextFormat.h"
#include "data/AttrType.h"
#include "data/TableUtil.h"

int UnlockItem::AdvCount() const { return CryptoPrefs::GetInt(AnalyticDataName() + IdText(), 0); }

void UnlockItem::SetAdvCount(int value) { CryptoPrefs::SetInt(AnalyticDataName() + IdText(), value); }

std::string UnlockItem::LockTypeKey() const { return "Skin_" + IdText() + "_LockType"; }

bool UnlockItem::IsUnlock() const { return CryptoPrefs::GetInt(UnlockKey(), 0) == 1; }

void UnlockItem::SetIsUnlock(int value) { CryptoPrefs::SetInt(UnlockKey(), value); }

// Until a lock kind has been stored, the row's table column answers.
int UnlockItem::ReadLockType(const std::string& key) const { return CryptoPrefs::GetInt(key, UnlockType); }

void UnlockItem::WriteLockType(const std::string& key, int value) { CryptoPrefs::SetInt(key, value); }

int UnlockItem::GetUnlockNum(int index) const { return TableUtil::IntAt(UnlockNum, index); }

int UnlockItem::UnLockValuePut() {
    // Here -1 means not read yet. "300" gives 300; "5|10" is not one integer, so it logs a warning
    // and gives 5, and later calls return the cached number without logging.
    if (UnlockValue != -1) return UnlockValue;
    int whole = 0;
    if (TextFormat::TryParseInt(UnlockNum, whole)) {
        UnlockValue = whole;
    } else {
        const int first = GetUnlockNum(0);
        GameLog::Warn("UnlockItem {0}: UnlockNum \"{1}\" is not one number, using {2}", Id, UnlockNum, first);
        UnlockValue = first;
    }
    return UnlockValue;
}

std::string UnlockItem::FormatSpecialNum() const {
    return TextFormat::Format(Special == static_cast<int>(AttrType::Heart) ? "+{0}" : "+{0}%", SpecialNum);
}

// A SpecialNum of 20 gives "120".
std::string UnlockItem::FormatSpecialShopNum() const { return TextFormat::Format("{0}", SpecialNum + 100); }

void UnlockItem::Track() const {
    const std::string kind = AnalyticDataName();
    // For the kind "board" the event is "unlock_board", with the property "board" set to Name.
    AnalyticDataHelper::Track("unlock_" + kind, {{kind, Name}});
}
