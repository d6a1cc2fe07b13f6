#include "data/tables/UnlockItem.h"

#include <climits>
#include <string_view>

#include "core/AnalyticDataHelper.h"
#include "core/CryptoPrefs.h"
#include "core/Tools.h"
#include "core/log/GameLog.h"
#include "core/log/TextFormat.h"
#include "data/TableCell.h"

namespace {
constexpr int kAttrHeart = 4;
}

int UnlockItem::AdvCount() const { return CryptoPrefs::GetInt(AnalyticDataName() + IdText(), 0); }

void UnlockItem::SetAdvCount(int value) { CryptoPrefs::SetInt(AnalyticDataName() + IdText(), value); }

std::string UnlockItem::BaseLockTypeKey() const { return "Skin_" + IdText() + "_LockType"; }

int UnlockItem::KindLockType() const { return ReadLockType(BaseLockTypeKey()); }

void UnlockItem::SetKindLockType(int value) { WriteLockType(BaseLockTypeKey(), value); }

int UnlockItem::ReadLockType(const std::string& key) const { return CryptoPrefs::GetInt(key, UnlockType); }

void UnlockItem::WriteLockType(const std::string& key, int value) { CryptoPrefs::SetInt(key, value); }

int UnlockItem::GetUnlockNum(int index) const {
    if (index < 0) return INT_MAX;
    std::string_view rest = UnlockNum;
    for (int i = 0;; ++i) {
        const size_t bar = rest.find('|');
        if (i == index) return Tools::ParseInt(rest.substr(0, bar));
        if (bar == std::string_view::npos) return INT_MAX;
        rest.remove_prefix(bar + 1);
    }
}

int UnlockItem::UnLockValuePut() {
    if (UnlockValue != -1) return UnlockValue;
    long long whole = 0;
    if (TableCell::ParseInteger(UnlockNum, whole) && whole >= INT_MIN && whole <= INT_MAX) {
        UnlockValue = static_cast<int>(whole);
    } else {
        const int first = GetUnlockNum(0);
        GameLog::Warn("UnlockItem {0}: UnlockNum \"{1}\" is not one number, using {2}", Id, UnlockNum, first);
        UnlockValue = first;
    }
    return UnlockValue;
}

std::string UnlockItem::FormatSpecialNum() const {
    return TextFormat::Format(Special == kAttrHeart ? "+{0}" : "+{0}%", SpecialNum);
}

std::string UnlockItem::FormatSpecialShopNum() const { return TextFormat::Format("{0}", SpecialNum + 100); }

void UnlockItem::Track() const {
    const std::string kind = AnalyticDataName();
    AnalyticDataHelper::Track("unlock_" + kind, {{kind, Name}});
}
