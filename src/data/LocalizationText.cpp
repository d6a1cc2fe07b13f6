/*
 * Runs one refresh chain for start-up, key changes and language changes: OnHasChanged sets the
 * text through RefreshTxt, strips placeholders, picks the font, then calls OnTextChange. A suffix
 * follows one frame later from a named routine, which calls OnTextChange again. Subclasses hook in
 * through the two virtual methods.
 */
#include "data/LocalizationText.h"

#include "data/FontManager.h"
#include "engine/core/Routine.h"

namespace {

constexpr const char* kAppendRoutine = "LocalizationText.addString";

engine::Routine AppendNextFrame(LocalizationText* self) {
    co_await engine::NextFrame{};
    // The text is read only now, so the suffix joins whatever is shown in this frame.
    if (!self->text) co_return;
    self->text->SetText(self->text->text() + self->addString);
    // The suffix changed the preferred width, so the size hook has to run a second time.
    self->OnTextChange();
}

// `what` must not be empty: an empty string matches everywhere and the loop would not end.
void RemoveAll(std::string& s, std::string_view what) {
    size_t at = 0;
    while ((at = s.find(what, at)) != std::string::npos) s.erase(at, what.size());
}

}  // namespace

void LocalizationText::Awake() {
    text = GetComponent<engine::Text>();
    // Taken before the first refresh, which may already put the Thai font in its place.
    if (text) oriFont = text->font();
    handler.Subscribe([this] { OnHasChanged(); });
    OnHasChanged();
}

void LocalizationText::OnDestroy() { handler.Unsubscribe(); }

void LocalizationText::ChangeKey(std::string newKey) {
    key = std::move(newKey);
    OnHasChanged();
}

void LocalizationText::OnHasChanged() {
    if (!text) return;
    RefreshTxt();
    if (isHideSpecail) {
        std::string shown = text->text();
        RemoveAll(shown, "{0}");
        text->SetText(std::move(shown));
    }
    if (LanguagesManager::StoredSystemLanguage() == engine::SystemLanguage::Thai)
        text->SetFont(FontManager::GetFont(engine::SystemLanguage::Thai, 0));
    else
        text->SetFont(oriFont);
    OnTextChange();
    // One pending append at most: a refresh before the last one's frame came replaces it, so the suffix is
    // never added twice.
    StopRoutine(kAppendRoutine);
    // An empty addString still gets past the stop above, so clearing the suffix also cancels a
    // pending append.
    if (!addString.empty()) StartRoutine(kAppendRoutine, AppendNextFrame(this));
}

void LocalizationText::RefreshTxt() { text->SetText(LanguagesManager::Instance()->Name(key)); }

void LocalizationText::OnTextChange() { UpdateSizeData(); }

void LocalizationText::UpdateSizeData() {
    if (!useSizeData || !text) return;
    if (!_thisRect) _thisRect = gameObject()->rectTransform();
    if (!_thisRect) return;
    _thisRect->SetSizeDelta({text->preferredWidth(), _thisRect->sizeDelta().y});
}
