/*
 * Binds two buttons to Step, which finds the current language in the supported list, moves one
 * place and applies the result; the label follows the language that DataManager reports.
 */
#include "devtools/panel/UIRZT.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "engine/ui/Text.h"
#include "ui/widgets/EventTriggerListener.h"

namespace e = engine;

bool UIRZT::Initialize() {
    buttonUp = Control("ButtonUp");
    buttonDown = Control("ButtonDown");
    e::GameObject* label = Control("Text");
    text = label ? label->GetComponent<e::Text>() : nullptr;
    if (buttonUp)
        EventTriggerListener::Get(buttonUp.get())->onPointerClick = [this](e::GameObject*, e::PointerEventData&) {
            clickLangUp();
        };
    if (buttonDown)
        EventTriggerListener::Get(buttonDown.get())->onPointerClick = [this](e::GameObject*, e::PointerEventData&) {
            clickLangDown();
        };
    if (text) text->SetText(DataManager::Language());
    return UIItem::Initialize();
}

void UIRZT::clickLangDown() { Step(1); }

void UIRZT::clickLangUp() { Step(-1); }

void UIRZT::Step(int by) {
    LanguagesManager* languages = LanguagesManager::Instance();
    const std::vector<std::string>& list = languages->SupportedList();
    // An empty list leaves here, as the modulo below would otherwise divide by zero.
    if (list.empty()) return;
    const auto found = std::find(list.begin(), list.end(), DataManager::Language());
    const int count = static_cast<int>(list.size());
    const int at = found == list.end() ? -1 : static_cast<int>(found - list.begin());
    int next = at + by;
    // With three languages, down from 2 gives 3 % 3 = 0, and up from 0 gives -1, which becomes 2.
    // Up from an unsupported language gives -2 and also ends at 2.
    if (by > 0) next %= count;
    else if (next < 0) next = count - 1;
    DataManager::SetLanguage(list[static_cast<size_t>(next)]);
    if (text) text->SetText(DataManager::Language());
    languages->InitLanguage();
}
