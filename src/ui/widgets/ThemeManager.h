#pragma once
// Interface themes. A theme is a style number that picks entries of the three gradient lists of the setting
// asset "Theme/ThemeManager": gradients of whole themed elements, of top bars and of backgrounds.
//
//   {"ThemeList": [{"index": 0, "gradient": {"colorKeys": [...]}}, ...], "TopList": [...], "BackList": [...]}
//
// Elements that follow the theme carry ThemeChanged: it applies the style once when it is created and again on
// every ThemeManager::ChangeTheme while it lives. The style is the selected theme group's ThemeId when
// GlobalFunc::GroupSort has a non-zero entry at DataManager::SelectedTheme, else GlobalFunc::currentTheme.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Gradient.h"
#include "engine/assets/JsonValue.h"
#include "engine/assets/ScriptableAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIGradient.h"

struct ThemeData {
    int index = 0;
    engine::Gradient gradient;
};

// One entry in its JSON form {"index": n, "gradient": {...}}; both fields are required.
bool FromJson(const engine::Json& j, ThemeData& out, std::string& error);

enum class ThemeType : int { Theme = 0, Top = 1, Bottom = 2 };

class ThemeManager : public engine::ScriptableAsset {
public:
    std::vector<ThemeData> ThemeList;
    std::vector<ThemeData> TopList;
    std::vector<ThemeData> BackList;
    engine::Event<> OnThemeChangeHandler{"ThemeManager.OnThemeChangeHandler"};

    static constexpr const char* kResourcePath = "Theme/ThemeManager";

    // The shipped asset, loaded on first use and kept; null when the resource is missing or not a theme
    // asset (the next use tries again).
    static std::shared_ptr<ThemeManager> Instance();

    // The entry at that style number of ThemeList, TopList or BackList; null out of range.
    const ThemeData* GetTheme(int style) const { return At(ThemeList, style); }
    const ThemeData* GetTopTheme(int style) const { return At(TopList, style); }
    const ThemeData* GetBackTheme(int style) const { return At(BackList, style); }

    // Tells every themed element to take the current style.
    void ChangeTheme() {
        if (!OnThemeChangeHandler.Empty()) OnThemeChangeHandler.Invoke();
    }
    void Init() {}

    void Read(engine::JsonReader& r) override;

    // The style the interface shows now (see the top of this file).
    static int CurrentStyle();

private:
    static const ThemeData* At(const std::vector<ThemeData>& list, int style) {
        if (style < 0 || static_cast<size_t>(style) >= list.size()) return nullptr;
        return &list[static_cast<size_t>(style)];
    }
};

class ThemeChanged : public engine::Behaviour {
public:
    int handler = 0;
    engine::Ref<engine::UIGradient> mGradient;
    ThemeType mThemeType = ThemeType::Theme;
    engine::Ref<engine::Image> mImage;
    std::vector<std::shared_ptr<engine::Sprite>> mSprites;
    engine::Ref<engine::Image> faderImage;
    engine::Ref<engine::UIGradient> faderGradient;
    engine::Ref<engine::Image> checkFader;

    // Applies the current style; also the handler of ThemeManager::OnThemeChangeHandler.
    void OnHasChanged();

    static constexpr float kFadeSeconds = 1.0f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Shows `image` at alpha 1 and fades it out over a second, then hides it.
    static void FadeOut(engine::Image* image);
    std::shared_ptr<ThemeManager> mManager;
};
