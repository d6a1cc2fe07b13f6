/*
 * Sets font and size together from the stored language, first on Awake and then on each change
 * reported by the subscription, which OnDestroy ends.
 */
#include "data/LocalizationFont.h"

#include "data/FontManager.h"

void LocalizationFont::Awake() {
    text = GetComponent<engine::Text>();
    if (text) oriSize = text->fontSize();
    handler.Subscribe([this] { OnHasChanged(); });
    OnHasChanged();
}

void LocalizationFont::OnDestroy() { handler.Unsubscribe(); }

void LocalizationFont::OnHasChanged() {
    if (!text) return;
    const engine::SystemLanguage language = LanguagesManager::StoredSystemLanguage();
    text->SetFont(FontManager::GetFont(language, FontType));
    // Starting from the size captured in Awake, not the current one, gives an unlisted language
    // its original size back after a listed one.
    int size = oriSize;
    for (size_t i = 0; i < targetLanguage.size(); ++i) {
        if (targetLanguage[i] == static_cast<int>(language) && i < languageFontSize.size()) {
            size = languageFontSize[i];
            break;
        }
    }
    text->SetFontSize(size);
}
