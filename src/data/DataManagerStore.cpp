// Kind helpers of the player data store: longs and dates kept as text.
#include "core/CryptoPrefs.h"
#include "core/log/GameLog.h"
#include "core/log/TextFormat.h"
#include "data/DataManager.h"
#include "data/DateText.h"

int64_t DataManager::GetLong(std::string_view key, int64_t defaultValue) {
    const std::string text = CryptoPrefs::GetString(key, TextFormat::ToText(defaultValue));
    int64_t value = 0;
    return TextFormat::TryParseLong(text, value) ? value : -1;
}

void DataManager::SetLong(std::string_view key, int64_t value) {
    CryptoPrefs::SetString(key, TextFormat::ToText(value));
}

engine::DateTime DataManager::GetDate(std::string_view key, std::string_view defaultText, DateParse style) {
    const std::string text = CryptoPrefs::GetString(key, defaultText);
    if (std::optional<engine::DateTime> value = DateText::Parse(text)) return *value;
    if (style == DateParse::Tolerant) return engine::DateTime::MinValue();
    // Our setters never write such text: it is foreign data, and the getter's own day stands in for it.
    GameLog::Error("DataManager: \"{0}\" holds \"{1}\", which is no date; using {2}", key, text, defaultText);
    return DateText::Parse(defaultText).value_or(engine::DateTime::MinValue());
}

void DataManager::SetDate(std::string_view key, engine::DateTime value) {
    CryptoPrefs::SetString(key, DateText::ToShortDateString(value));
}

void DataManager::SetDateTime(std::string_view key, engine::DateTime value) {
    CryptoPrefs::SetString(key, DateText::ToDateTimeString(value));
}
