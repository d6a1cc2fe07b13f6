/*
 * Registers the rewards library first, then the song and recommendation components and the song
 * windows.
 */
#include "ui/home/songs/Library.h"

#include "ui/framework/WindowOpener.h"
#include "ui/home/songs/DIYSearchWnd.h"
#include "ui/home/songs/DIYSongCofirmWnd.h"
#include "ui/home/songs/SearchWnd.h"
#include "ui/home/songs/SongListWnd.h"
#include "ui/home/songs/SongListWndOld.h"
#include "ui/rewards/Library.h"

void library::ui_home_songs::Register() {
    // A function-local static is initialised once, even if threads race to it, so a repeated call
    // skips all the registrations.
    static const bool registered = [] {
        ui_rewards::Register();
        RegisterSongComponents();
        RegisterRecommendComponents();
        window_opener::Register<SongListWnd>();
        window_opener::Register<SongListWndOld>();
        window_opener::Register<SearchWnd>();
        window_opener::Register<DIYSearchWnd>();
        window_opener::Register<DIYSongCofirmWnd>();
        return true;
    }();
    (void)registered;
}
