/*
 * Decides whether a holiday runs now from its switch and its two date texts, parsed afresh on each
 * call.
 */
#include "data/tables/HolidayDataManager.h"

#include "data/TableManagerFactory.h"

#include <optional>

#include "data/DateText.h"
#include "engine/core/DateTime.h"

bool HolidayDataManager::IsHolidayOpen(int Id) const {
    const HolidayData* row = GetItem(Id);
    // A missing or switched-off row returns before its dates are parsed, so bad texts there log
    // nothing.
    if (!row || !row->IsOpen()) return false;
    std::optional<engine::DateTime> open = DateText::Parse(row->OpenTime);
    std::optional<engine::DateTime> close = DateText::Parse(row->CloseTime);
    if (!open || !close) {
        GameLog::Error("HolidayData {0}: OpenTime '{1}' or CloseTime '{2}' is no date", Id, row->OpenTime,
                       row->CloseTime);
        return false;
    }
    const engine::DateTime now = engine::DateTime::Now();
    // A CloseTime earlier than OpenTime leaves no moment that passes.
    return *open <= now && now <= *close;
}

RINGBEAT_TABLE_MANAGER(HolidayDataManager)
