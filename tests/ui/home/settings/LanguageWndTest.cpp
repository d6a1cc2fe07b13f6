#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "data/FontManager.h"
#include "engine/text/ArabicShaper.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/GlobalFunc.h"
#include "ui/home/settings/LanguageWnd.h"
#include "ui/home/settings/SettingWnd.h"
#include "ui/home/settings/UILanguageItem.h"

namespace e = engine;

namespace {

class LanguageWndTest : public settingstest::SettingsTest {
protected:
    LanguageWnd& Open() { return OpenWindow<LanguageWnd>(); }
    static UILanguageItem* Cell(LanguageWnd& wnd, const std::string& language) {
        for (UILanguageItem* item : wnd.items)
            if (std::any_cast<std::string>(item->Data()).starts_with(language + "_")) return item;
        ADD_FAILURE() << "no cell for " << language;
        return nullptr;
    }
};

TEST_F(LanguageWndTest, OneCellPerLanguageInTableOrderWithOnlyTheStoredLanguageOn) {
    DataManager::SetLanguage("French");
    LanguageWnd& wnd = Open();
    std::vector<std::string> data;
    std::vector<bool> on;
    for (UILanguageItem* item : wnd.items) {
        data.push_back(std::any_cast<std::string>(item->Data()));
        on.push_back(item->Toggle()->isOn());
        EXPECT_EQ(item->SelfObject()->transform()->parent(), wnd.Control("Content")->transform());
    }
    EXPECT_EQ(data, (std::vector<std::string>{"English_English", "French_Français", "Arabic_العربية",
                                              "Thai_ประเทศไทย", "ChineseSimplified_简体中文"}));
    EXPECT_EQ(on, (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(DataManager::Language(), "French") << "showing the stored state chooses nothing";
    EXPECT_TRUE(LanguageWnd::Exist());
}

TEST_F(LanguageWndTest, CellsShowTheDisplayNameShapedSizedAndInTheRightFont) {
    struct Case {
        const char* language;
        std::string shown;
        int size;
    };
    LanguageWnd& wnd = Open();
    const std::vector<Case> cases = {
        {"English", "English", 48},
        {"Arabic", e::ArabicShaper::Shape("العربية"), 60},
        {"Thai", "ประเทศไทย", 48},
        {"ChineseSimplified", "简体中文", 46},
    };
    for (const Case& c : cases) {
        UILanguageItem* cell = Cell(wnd, c.language);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->NameText()->text(), c.shown) << c.language;
        EXPECT_EQ(cell->NameText()->fontSize(), c.size) << c.language;
    }
    EXPECT_NE(Cell(wnd, "Arabic")->NameText()->text(), "العربية") << "the Arabic name is joined for display";
    EXPECT_EQ(Cell(wnd, "Thai")->NameText()->font(), FontManager::GetFont(e::SystemLanguage::Thai, 0));
}

TEST_F(LanguageWndTest, ChoosingACellStoresItsLanguageNameReloadsTheTextsAndRestoresTheSettingsList) {
    int changes = 0;
    const int token = LanguagesManager::Instance()->AddLanguageChange([&changes] { ++changes; });
    GlobalFunc::OpenWnd<SettingWnd>();
    SettingWnd& settings = *SettingWnd::Instance();
    Click(settings.Control("Languages"));
    LanguageWnd& wnd = *LanguageWnd::Instance();
    const size_t handlers = BackHandlers();
    Cell(wnd, "French")->Toggle()->SetIsOn(true);
    EXPECT_EQ(DataManager::Language(), "French");
    EXPECT_EQ(LanguagesManager::Instance()->LoadedLanguage(), "French");
    EXPECT_EQ(LanguagesManager::Instance()->GetItem("later"), "Plus tard");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(LanguageWnd::Exist());
    EXPECT_EQ(BackHandlers(), handlers - 1);
    EXPECT_TRUE(settings.Control("SettingList")->activeSelf());
    LanguagesManager::Instance()->RemoveLanguageChange(token);
}

}  // namespace
