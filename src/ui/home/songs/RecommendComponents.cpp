// The recommendation banner's components for templates (the library's registration calls this file's part).
#include "engine/assets/ComponentRegistry.h"
#include "ui/home/songs/Library.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/WindowOpener.h"
#include "ui/home/songs/RecommendCard.h"
#include "ui/home/songs/RecommendCells.h"
#include "ui/home/songs/RollingList.h"
#include "ui/home/songs/SongListWndOld.h"

namespace e = engine;



namespace {

// Ties the names used in templates to classes and members. The strings are what a template refers
// to, so a member can be renamed in C++ but its string has to stay as the templates write it.
// Members left out here, such as the state fields, are not offered to templates and start with
// their header defaults.
void Register() {
    // The recycling list's fields a carousel uses (the widgets may register after this module).
    e::ComponentRegistry::Add<RollingList>("RollingList")
        .Enum("m_Direction", &RollingList::m_Direction,
              {{"Horizontal", e_Direction::Horizontal}, {"Vertical", e_Direction::Vertical}})
        .Field("m_Spacing", &RollingList::m_Spacing)
        .Field("m_CellGameObject", &RollingList::m_CellGameObject)
        .Field("m_ExtraViewMargin", &RollingList::m_ExtraViewMargin)
        .Field("waitTime", &RollingList::waitTime)
        .Field("rollTime", &RollingList::rollTime);
    e::ComponentRegistry::Add<RecommendCard>("RecommendCard")
        .Field("recommendList", &RecommendCard::recommendList)
        .Field("toggleTemplate", &RecommendCard::toggleTemplate)
        .Field("pageParent", &RecommendCard::pageParent);

    e::ComponentRegistry::Add<QuickSongBase>("QuickSongBase")
        .Field("coverImg", &QuickSongBase::coverImg)
        .Field("musicName", &QuickSongBase::musicName)
        .Field("costContent", &QuickSongBase::costContent)
        .Field("coverPref", &QuickSongBase::coverPref);
    // Base names the class whose registered fields this one shares, so the cover, name and cost
    // fields are listed once, above.
    e::ComponentRegistry::Add<QuickSongPlayItem>("QuickSongPlayItem").Base<QuickSongBase>();
    e::ComponentRegistry::Add<QuickSongADUnlockItem>("QuickSongADUnlockItem").Base<QuickSongBase>();
    e::ComponentRegistry::Add<QuickSongDimondUnlockItem>("QuickSongDimondUnlockItem")
        .Base<QuickSongBase>()
        .Field("costText", &QuickSongDimondUnlockItem::costText);
    // This class derives from RecommendCell and not from QuickSongBase, so it has a costContent of
    // its own to register.
    e::ComponentRegistry::Add<QuickRandomSongPlayItem>("QuickRandomSongPlayItem")
        .Field("costContent", &QuickRandomSongPlayItem::costContent);
    // No fields: what these two open comes from WndName in the card row.
    e::ComponentRegistry::Add<JumpToWndItem>("JumpToWndItem");
    e::ComponentRegistry::Add<JumpToURLItem>("JumpToURLItem");
    e::ComponentRegistry::Add<GetDiamondByAdItem>("GetDiamondByAdItem").Field("diamondNum", &GetDiamondByAdItem::diamondNum);
    e::ComponentRegistry::Add<HomeLevelItem>("HomeLevelItem")
        .Field("blackImage", &HomeLevelItem::blackImage)
        .Field("blackHole", &HomeLevelItem::blackHole);
}
}  // namespace

// The leading :: reaches the file-local Register above; its unnamed namespace lets other source
// files have a Register of their own.
void library::ui_home_songs::RegisterRecommendComponents() { ::Register(); }
