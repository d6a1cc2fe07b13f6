/*
 * Loads the theme asset, works out the current style number and repaints the elements that follow
 * it. ThemeChanged::Awake takes the shared manager, subscribes to its event and applies the style
 * at once; a later ChangeTheme runs OnHasChanged again. The event carries no value, because the
 * style is worked out anew on each run. OnDestroy unsubscribes from the same manager object that
 * Awake kept.
 */
#include "ui/widgets/ThemeManager.h"

#include "core/GraphicExtensions.h"
#include "core/SettingRegistration.h"
#include "core/Utils.h"
#include "data/DataManager.h"
#include "data/tables/GroupThemeDataManager.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Loop.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/GlobalFunc.h"

bool FromJson(const engine::Json& j, ThemeData& out, std::string& error) {
    engine::JsonReader r(j);
    if (!r.ok()) {
        error = r.error();
        return false;
    }
    if (!r.Has("index") || !r.Has("gradient")) {
        error = "a theme entry needs \"index\" and \"gradient\"";
        return false;
    }
    r.Field("index", out.index).Field("gradient", out.gradient);
    // Unknown keys are refused, so a misspelt field is reported instead of being dropped silently.
    // The fields are read before this check, so out may be changed even when false is returned.
    for (const std::string& key : r.UnreadKeys()) r.Fail(key, "not a theme entry field");
    if (!r.ok()) {
        error = r.error();
        return false;
    }
    return true;
}

// ---- ThemeManager ----

void ThemeManager::Read(engine::JsonReader& r) {
    r.Field("ThemeList", ThemeList).Field("TopList", TopList).Field("BackList", BackList);
}

std::shared_ptr<ThemeManager> ThemeManager::Instance() {
    static std::shared_ptr<ThemeManager> instance;
    // A static initialiser runs once, so the reset hook is added a single time however often
    // Instance is called. The hook drops the cached asset, and the next call loads it again.
    static const bool hooked = [] {
        engine::Engine::AddResetHook([] { instance.reset(); });
        return true;
    }();
    (void)hooked;
    if (!instance) {
        if (!engine::Resources::HasLoader<ThemeManager>()) Utils::RegisterSetting<ThemeManager>();
        instance = engine::Resources::Load<ThemeManager>(kResourcePath);
    }
    return instance;
}

// With GroupSort {0, 7}, selection 1 gives the theme id of group 7, while selection 0 (a zero
// entry) and selection 2 (past the end) fall back to currentTheme.
int ThemeManager::CurrentStyle() {
    const int selected = DataManager::SelectedTheme();
    const std::vector<int>& groups = GlobalFunc::GroupSort;
    if (selected >= 0 && static_cast<size_t>(selected) < groups.size()) {
        const int group = groups[static_cast<size_t>(selected)];
        if (group != 0) return GroupThemeDataManager::Instance()->GetThemeId(group);
    }
    return GlobalFunc::currentTheme();
}

// ---- ThemeChanged ----

void ThemeChanged::Awake() {
    mGradient = GetComponent<engine::UIGradient>();
    mManager = ThemeManager::Instance();
    if (!mManager) return;
    handler = mManager->OnThemeChangeHandler.Add([this] { OnHasChanged(); });
    OnHasChanged();
}

void ThemeChanged::OnDestroy() {
    if (mManager && handler) mManager->OnThemeChangeHandler.Remove(handler);
    handler = 0;
    mManager.reset();
}

void ThemeChanged::FadeOut(engine::Image* image) {
    GraphicExtensions::SetAlpha(image, 1.0f);
    image->gameObject()->SetActive(true);
    // The Ref lets the completion skip an image that was destroyed during the fade.
    engine::Ref<engine::Image> held(image);
    engine::DOFade(image, 0.0f, kFadeSeconds).OnComplete([held] {
        if (held) held->gameObject()->SetActive(false);
    });
}

void ThemeChanged::OnHasChanged() {
    if (!mManager) return;
    const int style = ThemeManager::CurrentStyle();
    switch (mThemeType) {
        case ThemeType::Top:
            if (const ThemeData* entry = mManager->GetTopTheme(style); entry && mGradient)
                mGradient->SetGradient(entry->gradient);
            break;
        case ThemeType::Bottom:
            // The old look stays on the overlays while the new one shows beneath them.
            if (faderGradient && mGradient) faderGradient->SetGradient(mGradient->gradient());
            if (faderImage) FadeOut(faderImage.get());
            if (checkFader) {
                // The old sprite has to be copied here, before the last step of this method
                // replaces it on mImage.
                checkFader->SetSprite(mImage ? mImage->sprite() : nullptr);
                FadeOut(checkFader.get());
            }
            if (const ThemeData* entry = mManager->GetTheme(style); entry && mGradient)
                mGradient->SetGradient(entry->gradient);
            break;
        case ThemeType::Theme:
            break;
    }
    // This step runs for every theme type; a style number outside the list leaves the image as it
    // is.
    if (style >= 0 && static_cast<size_t>(style) < mSprites.size() && mImage)
        mImage->SetSprite(mSprites[static_cast<size_t>(style)]);
}
