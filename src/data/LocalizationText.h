#pragma once
// Keeps the UI text on its object in the current language: shows the text of `key`, follows language
// changes, switches to the Thai font for Thai and optionally fits the object's width to the text.
//
//   auto* loc = label->AddComponent<LocalizationText>();
//   loc->ChangeKey("tap_to_start");
//
// Fields are public as a template or the owning window sets them; after changing one, call OnHasChanged.
#include <memory>
#include <string>

#include "data/LanguageSubscription.h"
#include "engine/text/Font.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class LocalizationText : public engine::Behaviour {
public:
    // Sets the key and refreshes at once.
    void ChangeKey(std::string newKey);
    // Shows the current language's text again (run on every language change).
    void OnHasChanged();
    // Sets the shown text from the key.
    virtual void RefreshTxt();
    // Runs after each change of the shown text.
    virtual void OnTextChange();
    // With useSizeData, the object's rectangle takes the text's preferred width (height unchanged).
    void UpdateSizeData();

    std::string key;
    std::string addString;  // appended one frame after each refresh
    engine::Text* text = nullptr;
    std::shared_ptr<engine::Font> oriFont;
    int textStyle = 0;
    bool isHideSpecail = false;  // remove every "{0}" from the shown text
    bool useSizeData = false;

protected:
    void Awake() override;
    void OnDestroy() override;

    engine::RectTransform* _thisRect = nullptr;

private:
    LanguageSubscription handler;
};
