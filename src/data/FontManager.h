#pragma once
// Fonts by language and style, from the shipped settings asset "Font/FontManager" (a JSON file):
//
//   { "defaultFont": "DejaVuSans.ttf",
//     "FontGroups": [ { "Language": "Thai", "Fonts": ["NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf",
//                                                     null, {"file": "NotoSansThai-Bold.ttf"}] },
//                     { "Language": 40, "Fonts": [{"file": "NotoSansCJK-Regular.ttc", "face": 2}] } ] }
//
// A font is a file name or path as engine::Font::Find takes it, or {"file", "face"} for a face of a font
// collection; null (or a missing entry) leaves that style unset, and so does a font this machine lacks
// (with a warning). Languages are names or numbers.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/FontGroup.h"

class FontManager {
public:
    // The font for a language and style (loads the asset on first use). A language without a group, or a
    // style whose font is unset, gives defaultFont.
    static std::shared_ptr<engine::Font> GetFont(engine::SystemLanguage language, int style);
    static std::shared_ptr<engine::Font> GetFont(int language, int style);
    // Loads "Font/FontManager" once. A missing or malformed asset is logged and replaced by one that holds
    // only the engine's default font, so GetFont always answers.
    static void Initialize();
    // The loaded asset (nullptr before Initialize).
    static FontManager* Loaded() { return mFontManager.get(); }

    // Reads an asset from its JSON text; nullptr (with the reason in `error`) when malformed.
    static std::unique_ptr<FontManager> FromJson(const std::string& text, std::string& error);

    // Indexes FontGroups by language; the first group of a language wins.
    void Init();
    std::shared_ptr<engine::Font> GetLocalFont(engine::SystemLanguage language, int style);

    std::vector<FontGroup> FontGroups;
    std::unordered_map<int, size_t> fontGroupsDic;  // language number -> index in FontGroups
    std::shared_ptr<engine::Font> defaultFont;
    bool IsInit = false;

private:
    static inline std::unique_ptr<FontManager> mFontManager;
    static inline bool sResetHooked = false;
};
