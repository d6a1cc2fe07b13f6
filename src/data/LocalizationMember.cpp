/*
 * Replaces only the lookup step; the inherited OnHasChanged checks text before calling it.
 */
#include "data/LocalizationMember.h"

void LocalizationMember::RefreshTxt() {
    if (key.empty()) return;
    text->SetText(LanguagesManager::Instance()->Name(key, {FormatArg(addValue1)}));
}
