#pragma once
// Keeps the 3-D text mesh on its object in the current language.
#include <string>

#include "data/LanguageSubscription.h"
#include "engine/Object.h"
#include "engine/TextMesh.h"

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
