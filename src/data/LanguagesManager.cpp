/*
 * Loads one language's column of a text table into a map and answers lookups from it. Initialize
 * clears the old texts, collects the languages from the header row, picks one, fills the map and
 * only then tells the subscribers, so their handlers already read the new texts. Name never fails:
 * it falls back to a form of the key. The stored language comes from an installed callback, which
 * keeps this code independent of the player data store.
 */
#include "data/LanguagesManager.h"

#include "core/log/GameLog.h"
#include "data/TableParser.h"
#include "engine/text/ArabicShaper.h"
#include "engine/core/Messages.h"

namespace {

// A function-local static is built on first use, so a source can be installed even while other
// statics are still being initialised.
std::function<std::string()>& StoredSource() {
    static std::function<std::string()> source;
    return source;
}

std::string Trim(std::string_view s) {
    const char* blanks = " \t\r\n\v\f";
    const size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const size_t last = s.find_last_not_of(blanks);
    return std::string(s.substr(first, last - first + 1));
}

void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    size_t at = 0;
    while ((at = s.find(from, at)) != std::string::npos) {
        s.replace(at, from.size(), to);
        // Moving past the inserted text keeps it from being matched again. `from` must not be
        // empty, or the loop would never end.
        at += to.size();
    }
}

}  // namespace

LanguagesManager::LanguagesManager() : defaultLanguage("English"), defaultKey("Key") {
    sCurrent = this;
    // LanguageSubscription compares this number as well as the address before it removes a
    // handler.
    mSerial = sNextSerial++;
    GameLog::Debug("Language Manager Construct");
}

LanguagesManager::~LanguagesManager() {
    // A newer manager may have taken over sCurrent already; the end of an older one must not clear
    // it.
    if (sCurrent == this) sCurrent = nullptr;
}

void LanguagesManager::SetStoredLanguageSource(std::function<std::string()> source) {
    StoredSource() = std::move(source);
}

std::string LanguagesManager::StoredLanguage() { return StoredSource() ? StoredSource()() : std::string(); }

engine::SystemLanguage LanguagesManager::StoredSystemLanguage() {
    return engine::SystemLanguages::Parse(StoredLanguage()).value_or(engine::SystemLanguage::English);
}

void LanguagesManager::InitLanguage() { Initialize(TableName(), ""); }

void LanguagesManager::Initialize(const std::string& name, const std::string& langID) {
    // Emptied before the table is read, so after a failed load lookups find no old texts, and Name
    // treats every key as missing instead of as not yet loaded. mLanguage then keeps its former
    // value and no event is raised.
    localizedText.emplace();
    supportedList.clear();
    supportedListShow.clear();

    std::optional<TableGrid> grid = TableParser::ParseTable(name);
    if (!grid) return;  // the grid reader has logged why; lookups show their keys

    int keyColumn = 0;
    for (int c = 0; c < grid->columns(); ++c) {
        const std::string* cell = grid->Get(c, 0);
        if (!cell) continue;
        std::string header = Trim(*cell);
        if (header.empty()) continue;
        if (header == defaultKey) {
            keyColumn = c;
            continue;
        }
        supportedList.push_back(header);
        // Added even when the cell is missing, as an empty string, to keep both lists the same
        // length.
        const std::string* shown = grid->Get(c, 1);
        supportedListShow.push_back(shown ? Trim(*shown) : std::string());
    }

    // The explicit argument comes first, then the stored language, then the system's.
    std::string language = langID;
    if (language.empty()) language = StoredLanguage();
    if (language.empty()) {
        engine::SystemLanguage system = engine::SystemLanguages::Current();
        // The general Chinese value names no script, so the simplified column is the one looked
        // for.
        if (system == engine::SystemLanguage::Chinese) system = engine::SystemLanguage::ChineseSimplified;
        language = std::string(engine::SystemLanguages::Name(system));
    }

    // The list leaves out the key column, hence the + 1: with headers Key, English, Arabic, Arabic
    // is entry 1 and column 2.
    int column = -1;
    for (size_t i = 0; i < supportedList.size(); ++i)
        if (supportedList[i] == language) column = static_cast<int>(i) + 1;
    // If the default language has no column either, column stays -1 and the map stays empty, but
    // the subscribers are still told.
    if (column < 0) {
        language = defaultLanguage;
        for (size_t i = 0; i < supportedList.size(); ++i)
            if (supportedList[i] == language) column = static_cast<int>(i) + 1;
    }
    mLanguage = language;

    if (column >= 0) {
        const bool arabic = language == "Arabic";
        for (int r = 1; r < grid->rows(); ++r) {
            const std::string* key = grid->Get(keyColumn, r);
            if (!key || key->empty()) continue;
            const std::string* cell = grid->Get(column, r);
            if (!cell) {
                GameLog::Warn("Languages: \"" + *key + "\" has no " + language + " text (table " + name + ")");
                continue;
            }
            std::string text = *cell;
            // Done before shaping, so that the shaper gets real line breaks instead of a backslash
            // and a letter.
            ReplaceAll(text, "\\n", "\n");
            if (arabic) text = engine::ArabicShaper::Shape(text);
            if (!localizedText->emplace(*key, std::move(text)).second)
                GameLog::Warn("Languages: key \"" + *key + "\" repeats in table " + name + "; the first text is kept");
        }
    }

    // Without subscribers the message is not sent either; with them, the handlers run before it.
    if (!OnLanguageChange.Empty()) {
        OnLanguageChange.Invoke();
        engine::Messenger::Send("LanguagleChangeUI", std::any(0));
    }
}

void LanguagesManager::SetMissListener(std::function<void(std::string_view key)> listener) {
    sMissListener = std::move(listener);
}

std::string LanguagesManager::Name(std::string_view key) const {
    if (!localizedText) return std::string(key);
    if (auto it = localizedText->find(std::string(key)); it != localizedText->end()) return it->second;
    if (sMissListener) sMissListener(key);
    std::string shown(key);
    for (char& c : shown)
        if (c == '_') c = ' ';
    return shown;
}

std::string LanguagesManager::Name(std::string_view key, std::initializer_list<FormatArg> datas) const {
    // Works on a copy, so the digits replaced below stay as they are in the loaded map.
    std::string format = Name(key);
    if (StoredLanguage() == "Arabic") {
        ReplaceAll(format, "{\u0660}", "{0}");
        ReplaceAll(format, "{\u0661}", "{1}");
    }
    return TextFormat::Format(format, datas);
}
