#pragma once
// The language texts: the "Languages" table read as a cell grid, the current language's column held as a
// key -> text map, and an event raised after each load so shown texts can follow a language change.
//
// Table: line 2 holds "Key" and one column per language name ("English", "Arabic", ...); line 3 holds each
// language's own display name; every data line a key and its text per language ("\n" written as backslash
// and n). Lookups never fail: a missing key shows as the key with "_" turned into blanks.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "core/log/TextFormat.h"
#include "engine/core/Event.h"
#include "engine/text/SystemLanguage.h"

class LanguagesManager : public Singleton<LanguagesManager> {
public:
    using LanguageChangeHandler = std::function<void()>;

    LanguagesManager();
    ~LanguagesManager() override;
    // The live manager, without creating one (nullptr when there is none).
    static LanguagesManager* Current() { return sCurrent; }
    // Tells managers apart even when a new one takes an old one's address.
    long long serial() const { return mSerial; }

    std::string TableName() const { return "Languages"; }

    // Loads "Languages" for the current language.
    void InitLanguage();
    // Loads table `name` for language `langID` (the current language when empty).
    void Initialize(const std::string& name, const std::string& langID);

    // The key's text in the current language; the key itself before any load; the key with "_" -> " " when
    // the table lacks it.
    std::string Name(std::string_view key) const;
    // The key's text used as a composite format ("{0}", "{1}" ...) filled with `datas`. With Arabic current,
    // placeholders written with Arabic-Indic digits ("{٠}", "{١}") are read as "{0}", "{1}".
    std::string Name(std::string_view key, std::initializer_list<FormatArg> datas) const;
    template <typename A, typename... Rest>
    std::string Name(std::string_view key, const A& first, const Rest&... rest) const {
        return Name(key, {FormatArg(first), FormatArg(rest)...});
    }
    std::string GetItem(std::string_view key) const { return Name(key); }
    // The key -> text map of the current language; nullptr before the first load.
    const std::unordered_map<std::string, std::string>* GetAllItem() const {
        return localizedText ? &*localizedText : nullptr;
    }
    const std::vector<std::string>& SupportedList() const { return supportedList; }
    // The language whose column the last load read ("" before any load).
    const std::string& LoadedLanguage() const { return mLanguage; }

    // OnLanguageChange add / remove.
    int AddLanguageChange(LanguageChangeHandler handler) { return OnLanguageChange.Add(std::move(handler)); }
    void RemoveLanguageChange(int token) { OnLanguageChange.Remove(token); }

    // The player's stored interface language (a language name, or "" when none). The player data store
    // installs its getter here; without one, none is stored and the system language is used.
    static void SetStoredLanguageSource(std::function<std::string()> source);
    static std::string StoredLanguage();
    // The stored language as a language value: English when it is no language name.
    static engine::SystemLanguage StoredSystemLanguage();

    // Told of every key looked up once a table is loaded that the table lacks, for developer tools that list the
    // untranslated texts a screen shows; empty: nobody is told.
    static void SetMissListener(std::function<void(std::string_view key)> listener);

    std::vector<std::string> supportedListShow;  // each language's own display name, parallel to SupportedList
    std::string defaultLanguage;
    std::string defaultKey;
    engine::Event<> OnLanguageChange;

private:
    std::optional<std::unordered_map<std::string, std::string>> localizedText;
    std::vector<std::string> supportedList;
    std::string mLanguage;  // the language whose column was loaded
    long long mSerial = 0;
    static inline LanguagesManager* sCurrent = nullptr;
    static inline std::function<void(std::string_view key)> sMissListener;
    static inline long long sNextSerial = 1;
};
