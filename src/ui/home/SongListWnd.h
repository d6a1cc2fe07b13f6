#pragma once
// SongListWnd: the song-list window, the main menu's songs tab. This version is the tab's frame: it shows
// the resource bar and the main menu, selects the songs tab as it opens (without the tab-change ad), records
// itself as the tab to restore, and holds the back key (HomeBackKey). The song list itself fills it later.
#include <functional>

#include "game/GameWindows.h"
#include "ui/framework/GameWindowView.h"
#include "ui/framework/Window.h"
#include "ui/home/HomeBackKey.h"

class SongListWnd : public Window<SongListWnd> {
public:
    RINGBEAT_WINDOW(SongListWnd, "SongListWnd");
    ~SongListWnd() override;

    void BackBtn() { mBackKey.Press(); }

protected:
    bool OnOpen() override;
    bool OnClose() override;
    void OnActive() override;

private:
    class View : public GameWindowView<SongListWnd, ISongListWnd> {
    public:
        using GameWindowView::GameWindowView;
        void FadeClose(bool needClose, std::function<void()> fadeOverFunc) override {
            mWnd.FadeClose(needClose, std::move(fadeOverFunc));
        }
        void BackBtn() override { mWnd.BackBtn(); }
    };
    View mView{*this};
    HomeBackKey mBackKey;
};
