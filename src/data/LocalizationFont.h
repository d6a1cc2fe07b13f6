#pragma once
// Chooses the UI text's font (by language and FontType style) and size (per language) on its object, and
// follows language changes.
#include <vector>

#include "data/LanguageSubscription.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class LocalizationFont : public engine::Behaviour {
public:
    void OnHasChanged();

    engine::Text* text = nullptr;
    int FontType = 0;                     // style 0..3
    std::vector<int> targetLanguage;      // language numbers ...
    std::vector<int> languageFontSize;    // ... and their font sizes, position by position
    int oriSize = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    LanguageSubscription handler;
};
