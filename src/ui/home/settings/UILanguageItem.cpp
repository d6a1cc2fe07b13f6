/*
 * Fills one language cell from its data string and passes toggle changes on to the owner.
 * Initialize finds the widgets and subscribes to the toggle; OnUpdate splits the data, chooses
 * size and font and sets the toggle.
 */
#include "ui/home/settings/UILanguageItem.h"

#include "data/DataManager.h"
#include "data/FontManager.h"
#include "engine/text/ArabicShaper.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace e = engine;

namespace {

const std::string kArabic = "العربية";
const std::string kThai = "ประเทศไทย";

}  // namespace

int UILanguageItem::FontSize(const std::string& displayName) {
    if (displayName == "简体中文" || displayName == "繁体中文" || displayName == "日本語") return 46;
    if (displayName == kArabic) return 60;
    return 48;
}

bool UILanguageItem::Initialize() {
    if (e::GameObject* name = Control("NameText")) mNameText = name->GetComponent<e::Text>();
    if (e::GameObject* toggle = Control("Toggle")) mToggle = toggle->GetComponent<e::Toggle>();
    // A token below 0 means not subscribed yet. Without this test a second Initialize would add a
    // second listener, and each change would run the action twice.
    if (e::Toggle* toggle = mToggle.get(); toggle && mToggleToken < 0)
        mToggleToken = toggle->onValueChanged().Add([this](bool) {
            // Copies: the action may close the list, and this cell with it.
            const auto action = onClickAction;
            const std::string* data = std::any_cast<std::string>(&Data());
            if (action && data) action(std::string(*data));
        });
    return UIScrollViewItem::Initialize();
}

bool UILanguageItem::OnUpdate() {
    const std::string* data = std::any_cast<std::string>(&Data());
    if (!data) return false;
    // The first underscore splits the data: "Arabic_العربية" gives "Arabic" and "العربية". Without
    // one, the whole string is the language and the display name is empty.
    const size_t mark = data->find('_');
    const std::string language = data->substr(0, mark);
    const std::string display = mark == std::string::npos ? std::string() : data->substr(mark + 1);
    if (e::Text* text = mNameText.get()) {
        text->SetFontSize(FontSize(display));
        if (display == kArabic) {
            text->SetText(e::ArabicShaper::Shape(display));
        } else {
            text->SetText(display);
            if (display == kThai) text->SetFont(FontManager::GetFont(e::SystemLanguage::Thai, 0));
        }
    }
    // The part before the underscore is compared with the stored language, not the name shown.
    if (e::Toggle* toggle = mToggle.get()) toggle->SetIsOn(language == DataManager::Language());
    return true;
}
