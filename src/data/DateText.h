#pragma once
// Date texts of the player data in the en-US form, whatever the process locale:
//   short date     "M/d/yyyy"              1/1/1970
//   date and time  "M/d/yyyy h:mm:ss tt"   1/1/2000 12:00:00 AM
//
// Parse reads either form (a short date is midnight of that day). Around the parts it allows blanks; the
// time may leave out its seconds, and without an AM/PM mark it is read as a 24-hour time. The year has four
// digits. Anything else, or a day that does not exist (2/30/2024), does not parse. The value read has no kind
// (neither local nor UTC), as the stored text does not say.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

class DateText {
public:
    static std::string ToShortDateString(engine::DateTime value);
    static std::string ToDateTimeString(engine::DateTime value);
    static std::optional<engine::DateTime> Parse(std::string_view text);
};
