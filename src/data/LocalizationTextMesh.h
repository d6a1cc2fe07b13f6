#pragma once
// Keeps the 3-D text mesh on its object in the current language.
#include <string>

#include "data/LanguageSubscription.h"
#include "engine/core/Object.h"
#include "engine/text/TextMesh.h"

class LocalizationTextMesh : public engine::Behaviour {
public:
    void ChangeKey(std::string newKey);
    void OnHasChanged();

    std::string key;
    engine::TextMesh* text = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    LanguageSubscription handler;
};
