/*
 * Keeps a gift's received flag and receipt time under per-gift keys, and resets a daily gift's
 * flag lazily while it is being read.
 */
#include "data/tables/GiftData.h"

#include <string>

#include "core/CryptoPrefs.h"
#include "core/Util.h"
#include "data/DataManager.h"

namespace {
std::string GiftKey(int id, const char* suffix) { return "Gift_" + std::to_string(id) + suffix; }
}  // namespace

bool GiftData::IsReceived() const {
    const bool received = CryptoPrefs::GetInt(GiftKey(Id, "_IsReceived"), 0) != 0;
    // This const getter writes to the store. Without a stored time ReceivedTime gives the smallest
    // date, so a daily gift needs SetReceivedTime as well as SetIsReceived(true) to stay received.
    if (IsDailyRefresh == 1 && Util::IsNewerDay(engine::DateTime::Now(), ReceivedTime())) {
        CryptoPrefs::SetInt(GiftKey(Id, "_IsReceived"), 0);
        return false;
    }
    return received;
}

void GiftData::SetIsReceived(bool value) { CryptoPrefs::SetInt(GiftKey(Id, "_IsReceived"), value ? 1 : 0); }

engine::DateTime GiftData::ReceivedTime() const {
    return DataManager::GetDate(GiftKey(Id, "_ReceivedTime"), "", DataManager::DateParse::Tolerant);
}

void GiftData::SetReceivedTime(engine::DateTime value) {
    DataManager::SetDateTime(GiftKey(Id, "_ReceivedTime"), value);
}
