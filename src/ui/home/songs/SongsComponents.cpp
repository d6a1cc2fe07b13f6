// The song windows' components for templates (the library's registration calls this file's part).
#include "engine/assets/ComponentRegistry.h"
#include "ui/home/songs/Library.h"
#include "ui/framework/WindowOpener.h"
#include "ui/home/songs/DIYSongCofirmWnd.h"
#include "ui/home/songs/DIYSearchWnd.h"
#include "ui/home/songs/DIYSongItem.h"
#include "ui/home/songs/ImageItem.h"
#include "ui/home/songs/MusicWaver.h"
#include "ui/home/songs/SearchWnd.h"
#include "ui/home/songs/SongImport.h"
#include "ui/home/songs/SongItem.h"
#include "ui/home/songs/SongListWnd.h"
#include "ui/widgets/ToggleWidgets.h"

namespace e = engine;



namespace {

// Binds each component to the name templates use for it, and its members to the field names a
// template fills. The strings are the keys, odd spellings such as "playStateAnmation" and
// "conerMarkLocalKey" included, so renaming a member must leave its string alone or existing
// templates no longer match it.
void Register() {
    e::ComponentRegistry::Add<SongItem>("SongItem")
        .Field("coverImg", &SongItem::coverImg)
        .Field("downLoadProgress", &SongItem::downLoadProgress)
        .Field("stars", &SongItem::stars)
        .Field("starListBg", &SongItem::starListBg)
        .Field("playState", &SongItem::playState)
        .Field("playStateAnmation", &SongItem::playStateAnmation)
        .Field("likeState", &SongItem::likeState)
        .Field("songNameTxt", &SongItem::songNameTxt)
        .Field("authorTxt", &SongItem::authorTxt)
        .Field("unlockTxt", &SongItem::unlockTxt)
        .Field("btn0", &SongItem::btn0)
        .Field("btn1", &SongItem::btn1)
        .Field("cornerMark", &SongItem::cornerMark)
        .Field("cornerMarkTxt", &SongItem::cornerMarkTxt)
        .Field("conerMarkLocalKey", &SongItem::conerMarkLocalKey)
        .Field("newMark", &SongItem::newMark)
        .Field("lvTxt", &SongItem::lvTxt)
        .Field("needCompleteLevelTxt", &SongItem::needCompleteLevelTxt)
        .Field("lockImg", &SongItem::lockImg);
    // The disc takes only the tap area of the button fields (the button's own registration may come later).
    e::ComponentRegistry::Add<ImageItem>("ImageItem").Field("frame", &ImageItem::frame);
    // Field names count per component: `stars` here is a separate entry from the one of SongItem.
    e::ComponentRegistry::Add<DIYSongItem>("DIYSongItem")
        .Field("nameTxt", &DIYSongItem::nameTxt)
        .Field("item", &DIYSongItem::item)
        .Field("tryState", &DIYSongItem::tryState)
        .Field("stars", &DIYSongItem::stars);
    e::ComponentRegistry::Add<MusicWaver>("MusicWaver")
        .Field("musicNoteTemplate", &MusicWaver::musicNoteTemplate)
        .Field("mirrorMusicNoteImgs", &MusicWaver::mirrorMusicNoteImgs)
        .Field("barSpacing", &MusicWaver::barSpacing)
        .Field("rowSpacing", &MusicWaver::rowSpacing);
    // Has no fields to fill; the name alone lets a template carry it.
    e::ComponentRegistry::Add<SongImport>("SongImport");
}
}  // namespace

// Nothing registers itself at program start, so templates with these components can be loaded only
// after this call. The leading `::` reaches the function in the unnamed namespace above from
// inside the library's own namespace.
void library::ui_home_songs::RegisterSongComponents() { ::Register(); }
