/*
 * Turns the shipped font settings into one shared manager and answers font lookups from it. The
 * static GetFont loads the asset on demand through Initialize, which parses it with FromJson,
 * fills in a default font and builds the language index; GetLocalFont then does the lookup. A bad
 * asset is rejected as a whole, while a font that cannot be found only leaves its own slot empty.
 * The engine's reset hook drops the manager, and the next lookup loads it again.
 */
#include "data/FontManager.h"

#include <nlohmann/json.hpp>

#include "core/log/GameLog.h"
#include "data/ShippedText.h"
#include "engine/core/Loop.h"

namespace {

// A null result has two meanings: with `error` empty the slot is just unset, with `error` filled
// the entry is malformed. Callers therefore test `error`, not the pointer.
std::shared_ptr<engine::Font> ReadFont(const nlohmann::json& j, std::string& error) {
    if (j.is_null()) return nullptr;
    std::string file;
    int face = 0;
    if (j.is_string()) {
        file = j.get<std::string>();
    } else if (j.is_object() && j.contains("file") && j["file"].is_string()) {
        file = j["file"].get<std::string>();
        if (j.contains("face")) {
            if (!j["face"].is_number_integer()) {
                error = "\"face\" of " + file + " is not an integer";
                return nullptr;
            }
            face = j["face"].get<int>();
        }
    } else {
        error = "a font is a file name or {\"file\", \"face\"}";
        return nullptr;
    }
    auto font = engine::Font::Find(file, face);
    // A font missing on this machine leaves its slot unset (the default font stands in), with a warning.
    if (!font) GameLog::Warn("FontManager: font " + file + " (face " + std::to_string(face) + ") not found");
    return font;
}

}  // namespace

std::unique_ptr<FontManager> FontManager::FromJson(const std::string& text, std::string& error) {
    // With exceptions switched off by the last argument, bad syntax comes back as a discarded
    // value, which the next test catches.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto asset = std::make_unique<FontManager>();
    if (j.contains("defaultFont")) {
        // `error` must be empty when FromJson is called, since any text in it after ReadFont
        // counts as a failure.
        asset->defaultFont = ReadFont(j["defaultFont"], error);
        if (!error.empty()) return nullptr;
    }
    if (j.contains("FontGroups")) {
        if (!j["FontGroups"].is_array()) {
            error = "\"FontGroups\" is not a list";
            return nullptr;
        }
        int index = 0;
        for (const auto& g : j["FontGroups"]) {
            const std::string where = "FontGroups[" + std::to_string(index++) + "]";
            if (!g.is_object() || !g.contains("Language")) {
                error = where + " has no \"Language\"";
                return nullptr;
            }
            FontGroup group;
            const auto& lang = g["Language"];
            // Stays empty for an unknown name or number and for any other JSON type, so the one
            // test below rejects them all.
            std::optional<engine::SystemLanguage> language;
            if (lang.is_number_integer()) language = engine::SystemLanguages::FromNumber(lang.get<int>());
            else if (lang.is_string()) language = engine::SystemLanguages::Parse(lang.get<std::string>());
            if (!language) {
                error = where + ": \"Language\" is no language name or number";
                return nullptr;
            }
            group.Language = *language;
            if (g.contains("Fonts")) {
                // The limit matches the four slots of FontGroup::Fonts, which the loop below fills
                // by position. A shorter list leaves the remaining slots null.
                if (!g["Fonts"].is_array() || g["Fonts"].size() > 4) {
                    error = where + ": \"Fonts\" is a list of at most four fonts";
                    return nullptr;
                }
                for (size_t s = 0; s < g["Fonts"].size(); ++s) {
                    group.Fonts[s] = ReadFont(g["Fonts"][s], error);
                    if (!error.empty()) {
                        error = where + ": " + error;
                        return nullptr;
                    }
                }
            }
            asset->FontGroups.push_back(std::move(group));
        }
    }
    return asset;
}

void FontManager::Initialize() {
    if (mFontManager) return;
    // The flag outlives the manager, so loading again after a reset does not add a second hook.
    if (!sResetHooked) {
        sResetHooked = true;
        engine::Engine::AddResetHook([] { mFontManager.reset(); });
    }
    std::optional<std::string> text = ShippedText::Load("Font/FontManager");
    std::string error;
    if (text) mFontManager = FromJson(*text, error);
    else error = "the asset is missing";
    if (!mFontManager) {
        GameLog::Error("FontManager: cannot use Font/FontManager (" + error + "); every language gets the default font");
        // An empty manager also passes the guard at the top, so a broken asset is read and logged
        // once, not at every lookup.
        mFontManager = std::make_unique<FontManager>();
    }
    // FromJson may leave this unset, and GetLocalFont has nothing else to fall back on.
    if (!mFontManager->defaultFont) mFontManager->defaultFont = engine::Font::Default();
    mFontManager->Init();
}

void FontManager::Init() {
    // emplace ignores a language that is already indexed. Groups added to FontGroups later are not
    // found until Init runs again.
    for (size_t i = 0; i < FontGroups.size(); ++i) fontGroupsDic.emplace(static_cast<int>(FontGroups[i].Language), i);
    IsInit = true;
}

std::shared_ptr<engine::Font> FontManager::GetLocalFont(engine::SystemLanguage language, int style) {
    if (!IsInit) Init();
    auto it = fontGroupsDic.find(static_cast<int>(language));
    // Both a language without a group and an empty slot end at defaultFont. With two fonts listed,
    // style 1 gives the second, while style 2, and style 7 (read as 3), give the default.
    if (it != fontGroupsDic.end())
        if (auto font = FontGroups[it->second].GetFont(style)) return font;
    return defaultFont;
}

std::shared_ptr<engine::Font> FontManager::GetFont(engine::SystemLanguage language, int style) {
    Initialize();
    return mFontManager->GetLocalFont(language, style);
}

// The number is not checked: one that has no group simply gets the default font.
std::shared_ptr<engine::Font> FontManager::GetFont(int language, int style) {
    return GetFont(static_cast<engine::SystemLanguage>(language), style);
}
