/*
 * Looks the key up on Awake, on ChangeKey and on each language change, leaving the font alone.
 */
#include "data/LocalizationTextMesh.h"

void LocalizationTextMesh::Awake() {
    text = GetComponent<engine::TextMesh>();
    handler.Subscribe([this] { OnHasChanged(); });
    OnHasChanged();
}

void LocalizationTextMesh::OnDestroy() { handler.Unsubscribe(); }

void LocalizationTextMesh::ChangeKey(std::string newKey) {
    key = std::move(newKey);
    OnHasChanged();
}

void LocalizationTextMesh::OnHasChanged() {
    // Before Awake text is null, so an early ChangeKey only stores the key.
    if (text) text->SetText(LanguagesManager::Instance()->Name(key));
}
