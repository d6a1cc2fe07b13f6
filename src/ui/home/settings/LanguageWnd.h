#pragma once
// LanguageWnd: the language list opened from the settings window, one UILanguageItem per language of the
// language table in its order. Choosing a cell stores that language's name (not its display name), reloads
// the texts and closes the list; closing by the close button or the back key changes nothing. Closing shows
// the settings window's title, list and close button again.
#include <string>

#include "ui/framework/Window.h"

class UILanguageItem;

class LanguageWnd : public Window<LanguageWnd> {
public:
    RINGBEAT_WINDOW(LanguageWnd, "LanguageWnd");

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }

    // Given a cell's data: stores the part before the first "_", reloads the texts and closes.
    void OnClickItem(const std::string& data);
    void BackBtn() { Close(); }

    // The cells in list order (owned by the window's itemList).
    std::vector<UILanguageItem*> items;

protected:
    bool OnOpen() override;
    bool OnClose() override;
};
