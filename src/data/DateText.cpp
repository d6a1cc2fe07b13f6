/*
 * Writes dates as fixed month-first text and reads them back. The writers build their text from
 * the date's own numbers, so no locale setting is consulted. Parse moves a Reader over the text
 * from left to right, part by part, and gives up at the first part that does not fit. Only text
 * used up to its end, with values that form a real date, gives a result.
 */
#include "data/DateText.h"

#include <cctype>

namespace {

// Pads with zeros on the left and never cuts: 7 at width 2 gives "07", while 123 at width 2 stays
// "123".
std::string Digits(int value, int width) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), '0');
    return text;
}

class Reader {
public:
    explicit Reader(std::string_view text) : mText(text) {}

    bool AtEnd() const { return mAt >= mText.size(); }
    // Skips blanks; answers whether there were any.
    bool Blanks() {
        const size_t from = mAt;
        while (!AtEnd() && (mText[mAt] == ' ' || mText[mAt] == '\t')) ++mAt;
        return mAt > from;
    }
    bool Char(char c) {
        if (AtEnd() || mText[mAt] != c) return false;
        ++mAt;
        return true;
    }
    // A number of minDigits to maxDigits decimal digits.
    bool Number(int minDigits, int maxDigits, int& out) {
        // Digits read before a failure stay consumed, as nothing rewinds mAt; Parse can accept
        // that because it stops at the first failed Number. `out` is written only on success.
        int count = 0;
        int value = 0;
        while (!AtEnd() && count < maxDigits && std::isdigit(static_cast<unsigned char>(mText[mAt]))) {
            value = value * 10 + (mText[mAt] - '0');
            ++mAt;
            ++count;
        }
        if (count < minDigits) return false;
        if (!AtEnd() && std::isdigit(static_cast<unsigned char>(mText[mAt]))) return false;  // too many digits
        out = value;
        return true;
    }
    // "AM" or "PM" in any case: 0 for AM, 12 for PM; -1 when neither.
    int Designator() {
        // Both letters must be there before either is looked at; when the answer is -1, nothing
        // has been consumed.
        if (mAt + 2 > mText.size()) return -1;
        const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(mText[mAt])));
        const char second = static_cast<char>(std::toupper(static_cast<unsigned char>(mText[mAt + 1])));
        if (second != 'M' || (first != 'A' && first != 'P')) return -1;
        mAt += 2;
        return first == 'A' ? 0 : 12;
    }

private:
    std::string_view mText;
    size_t mAt = 0;
};

}  // namespace

std::string DateText::ToShortDateString(engine::DateTime value) {
    return std::to_string(value.Month()) + "/" + std::to_string(value.Day()) + "/" + Digits(value.Year(), 4);
}

std::string DateText::ToDateTimeString(engine::DateTime value) {
    const int hour = value.Hour();
    // Hours 0 and 12 both show as 12 and differ only in the mark: 0 gives 12 AM, 12 gives 12 PM,
    // 15 gives 3 PM.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return ToShortDateString(value) + " " + std::to_string(hour12) + ":" + Digits(value.Minute(), 2) + ":" +
           Digits(value.Second(), 2) + (hour < 12 ? " AM" : " PM");
}

std::optional<engine::DateTime> DateText::Parse(std::string_view text) {
    Reader r(text);
    int month = 0, day = 0, year = 0;
    r.Blanks();
    if (!r.Number(1, 2, month) || !r.Char('/') || !r.Number(1, 2, day) || !r.Char('/') || !r.Number(4, 4, year))
        return std::nullopt;
    int hour = 0, minute = 0, second = 0;
    const bool blanks = r.Blanks();
    if (!r.AtEnd()) {
        // Blanks after a lone date are fine, but a time must be set apart from the date by at
        // least one.
        if (!blanks || !r.Number(1, 2, hour) || !r.Char(':') || !r.Number(1, 2, minute)) return std::nullopt;
        // Once the second colon is read the seconds must follow: "5:07" leaves them at 0, "5:07:"
        // does not parse.
        if (r.Char(':') && !r.Number(1, 2, second)) return std::nullopt;
        r.Blanks();
        if (!r.AtEnd()) {
            const int designator = r.Designator();
            if (designator < 0 || hour < 1 || hour > 12) return std::nullopt;
            // The remainder turns 12 into 0 before the half-day is added: 12 AM gives 0, 12 PM
            // gives 12, 3 PM gives 15.
            hour = hour % 12 + designator;
            r.Blanks();
        }
        if (!r.AtEnd()) return std::nullopt;
    }
    // The reader limits only the number of digits, so a month of 13 gets this far and has to be
    // rejected before the DateTime is built.
    if (!engine::DateTime::IsValid(year, month, day, hour, minute, second)) return std::nullopt;
    return engine::DateTime(year, month, day, hour, minute, second);
}
