#pragma once
// The developer panel's one registration call. Developer builds link this library and call Register once at
// start-up; release builds link none of it, so no developer window is known by name, the interface's
// developer hooks stay empty and the resource bar's hidden gesture opens nothing.
//
// Register makes the windows "CheatWnd2" and "SongDataTableChangeWnd" known to the window opener, the
// components "SongDataTableItem" and "ShowFPS" known to templates, and fills the interface root's developer
// hooks: the hidden gesture opens CheatWnd2, and the shared parts get the language switcher UIRZT (hidden
// until the panel's "ButtonL") and, on the same Guide canvas, the frame counter ShowFPS. A second call
// changes nothing.
class DevPanel {
public:
    DevPanel() = delete;
    static void Register();
};
