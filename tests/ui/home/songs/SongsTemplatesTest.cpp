// The shipped templates of the search, own-music and spectrum parts hold every control the code looks up,
// with the kind it expects.
#include <gtest/gtest.h>

#include "SongsFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/home/songs/DIYSearchWnd.h"
#include "ui/home/songs/DIYSongCofirmWnd.h"
#include "ui/home/songs/DIYSongItem.h"
#include "ui/home/songs/MusicWaver.h"
#include "ui/home/songs/SearchWnd.h"
#include "ui/home/songs/SongListWnd.h"
#include "ui/widgets/RandomGroupCircularScrollView.h"

using namespace songstest;

namespace {

// Opens each song window and instantiates the loose cells from the shipped templates, then checks
// that the objects and components the code needs are there. Has checks a single named control and
// CellKinds the cell templates of a window's list. Both take the expected kinds as template
// arguments, with GameObject meaning that presence is enough. SetUp adds further templates to
// those the shared fixture has already written, and this has to happen before a window opens.
class SongsTemplatesTest : public SongsTest {
protected:
    void SetUp() override {
        SongsTest::SetUp();
        for (const char* name : {"SearchWnd", "DIYSearchWnd", "DIYSongCofirmWnd", "DIYSongItem", "SearchHeaderItem",
                                 "SearchNoticeItem", "MusicWaver"})
            Write(std::string(name) + ".prefab",
                  testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + name + ".prefab"));
    }
    // A failed ASSERT leaves only this helper, so the window's other controls are still checked.
    template <typename T>
    static void Has(const WindowBase& wnd, const char* name) {
        e::GameObject* go = wnd.Control(name);
        ASSERT_NE(go, nullptr) << wnd.PrefabName() << ": " << name;
        if constexpr (!std::is_same_v<T, e::GameObject>) {
            EXPECT_NE(go->GetComponent<T>(), nullptr) << name;
        }
    }
    // The list's cell templates carry these components, in template order.
    template <typename... Cells>
    static void CellKinds(const WindowBase& wnd) {
        auto* list = wnd.Control("ScrollViewPlus")->GetComponent<RandomGroupCircularScrollViewPlus>();
        ASSERT_NE(list, nullptr);
        // Has to hold before the cells are visited: the index below runs once per type in the pack
        // and would otherwise pass the end of a shorter list.
        ASSERT_EQ(list->m_CellGameObject.size(), sizeof...(Cells));
        size_t i = 0;
        (
            [&] {
                // The fold over the comma operator runs from left to right, so i++ pairs the first
                // type with cell 0, the second with cell 1 and so on. Each cell gets its own
                // lambda, and a failed ASSERT skips just that cell.
                e::GameObject* cell = list->m_CellGameObject[i++].get();
                ASSERT_NE(cell, nullptr);
                if constexpr (!std::is_same_v<Cells, e::GameObject>) {
                    EXPECT_NE(cell->GetComponent<Cells>(), nullptr);
                }
            }(),
            ...);
    }
};

TEST_F(SongsTemplatesTest, EveryWindowHoldsTheControlsItLooksUp) {
    GlobalFunc::OpenWnd<SearchWnd>();
    const SearchWnd& search = *SearchWnd::Instance();
    Has<e::GameObject>(search, "cancelRaycaster");
    Has<e::InputField>(search, "SearchBox");
    Has<RandomGroupCircularScrollViewPlus>(search, "ScrollViewPlus");
    Has<e::GameObject>(search, "CleanTxtBtn");
    // The order matters: cell 0 has to be the song cell. The other two need only exist, as no
    // component is asked of them.
    CellKinds<SongItem, e::GameObject, e::GameObject>(search);
    // These are the field's own links to its text objects, which finding the InputField component
    // does not prove.
    EXPECT_NE(search.searchBox->textComponent(), nullptr);
    EXPECT_NE(search.searchBox->placeholder(), nullptr);

    GlobalFunc::OpenWnd<DIYSearchWnd>();
    const DIYSearchWnd& files = *DIYSearchWnd::Instance();
    Has<e::GameObject>(files, "cancelRaycaster");
    Has<e::InputField>(files, "SearchBox");
    Has<RandomGroupCircularScrollViewPlus>(files, "ScrollViewPlus");
    Has<e::GameObject>(files, "CleanTxtBtn");
    CellKinds<DIYSongItem, e::GameObject>(files);

    GlobalFunc::OpenWnd<DIYSongCofirmWnd>();
    const DIYSongCofirmWnd& confirm = *DIYSongCofirmWnd::Instance();
    Has<e::GameObject>(confirm, "CloseRaycast");
    Has<ButtonItem>(confirm, "CommonBtnItem");
    Has<e::Text>(confirm, "musicNameTxt");
    EXPECT_EQ(confirm.CanvasLayer(), ECanvasLayer::MessageBox);

    GlobalFunc::OpenWnd<SongListWnd>();
    Has<e::GameObject>(*SongListWnd::Instance(), "basicControl");
    EXPECT_NE(SongListWnd::Instance()->Generator(), nullptr);
}

TEST_F(SongsTemplatesTest, TheCellsAndTheBarHostAreWholeOnTheirOwn) {
    // Makes an active instance outside any window's list, so the cell is checked without the
    // list's help. A template that does not load is recorded as a failure and gives null.
    auto make = [this](const char* name) {
        auto t = e::Resources::Load<e::GameObjectTemplate>(name);
        EXPECT_TRUE(t) << name;
        e::GameObject* go = t ? t->Instantiate(Root().SafeLayer(ECanvasLayer::SubWindow)) : nullptr;
        if (go) go->SetActive(true);
        return go;
    };
    auto* own = make("DIYSongItem")->GetComponent<DIYSongItem>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->nameTxt && own->item && own->tryState);
    EXPECT_EQ(own->stars.size(), 3u);
    // These two have no component checked here; it is enough that their templates load and can be
    // instantiated.
    for (const char* cell : {"SearchHeaderItem", "SearchNoticeItem"}) EXPECT_NE(make(cell), nullptr);
    auto* waver = make("MusicWaver")->GetComponent<MusicWaver>();
    ASSERT_NE(waver, nullptr);
    // The number of images is tied to MaxRate, so a change to that constant needs a matching
    // change in the template.
    EXPECT_EQ(static_cast<int>(waver->musicNoteImgs.size()), 8 * MusicWaver::MaxRate);
}

}  // namespace
