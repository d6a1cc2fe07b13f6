/*
 * Fills the list with cells whose data is the language name, "_" and the display name, and takes
 * the name back out of that data when a cell is clicked. Both ends must keep the same separator,
 * and a language name must not contain it.
 */
#include "ui/home/settings/LanguageWnd.h"

#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "ui/framework/BackWnd.h"
#include "ui/home/settings/SettingWnd.h"
#include "ui/home/settings/UILanguageItem.h"
#include "ui/widgets/EventTriggerListener.h"

namespace e = engine;

bool LanguageWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::HideResources + WindowStyle::Background;
    if (e::GameObject* close = Control("CloseBtn"))
        EventTriggerListener::Get(close)->onPointerClick = [this](e::GameObject*, e::PointerEventData&) { Close(); };
    items.clear();
    e::GameObject* content = Control("Content");
    const LanguagesManager& languages = *LanguagesManager::Instance();
    const std::vector<std::string>& names = languages.SupportedList();
    for (size_t i = 0; i < names.size(); ++i) {
        // A display list shorter than the name list gives an empty display name; the cell is still
        // made.
        const std::string show = i < languages.supportedListShow.size() ? languages.supportedListShow[i] : "";
        auto item = UIItem::Create<UILanguageItem>(content ? content->transform() : nullptr);
        item->SetData(names[i] + "_" + show);
        item->onClickAction = [this](const std::string& data) { OnClickItem(data); };
        // The plain pointer is taken before the move below empties item.
        items.push_back(item.get());
        itemList.push_back(std::move(item));
    }
    BackWnd::Instance()->AddBackListen(BackCallback(this, &LanguageWnd::BackBtn));
    return Window::OnOpen();
}

bool LanguageWnd::OnClose() {
    if (SettingWnd::Exist()) SettingWnd::Instance()->OnChangeLang(true);
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &LanguageWnd::BackBtn));
    items.clear();
    return Window::OnClose();
}

void LanguageWnd::OnClickItem(const std::string& data) {
    // "French_Français" is cut at index 6 and stores "French"; data without "_" is stored whole.
    DataManager::SetLanguage(data.substr(0, data.find('_')));
    LanguagesManager::Instance()->InitLanguage();
    // Closing comes last, so the settings window's OnChangeLang runs with the new texts loaded.
    Close();
}
