#pragma once
// The window classes the game can open by name. The interface libraries fill it: each library's registration
// function lists its window classes (window_opener::Register, ui/framework/WindowOpener.h), and
// the game's facade opens a class by the name a table row gives (GlobalFunc::OpenWnd(name, onOpen)).
//
//   if (const WindowRegistry::Entry* wnd = WindowRegistry::Find("ShopWnd")) wnd->open(nullptr);
//   WindowRegistry::Exists("RateUsWnd");   // a window of that class is open or queued
//
// Names are class names, matched exactly and case-sensitively; nothing is derived from templates or types.
// A second class under a name already taken is refused with a warning (the first stays). Entries are made
// by the registration at start-up and stay for the whole run (Engine::Reset keeps them).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class WindowRegistry {
public:
    struct Entry {
        std::string className;
        // Shows the window when it is open (visible or hidden), opens it otherwise; then runs the callback
        // (when given) if the window is open.
        std::function<void(const std::function<void()>& onOpen)> open;
        // Whether a window of the class is open or waits in a pop-up queue.
        std::function<bool()> exists;
    };

    // False (and a warning) when the name is empty, taken, or a function is missing.
    static bool Add(Entry entry);
    // The class of that exact name, or null.
    static const Entry* Find(std::string_view className);
    static bool Exists(std::string_view className);
    // Takes the class out and hands back its entry, as in a build that leaves the window out (tests make such
    // a program this way; Add puts the entry back); an entry without a name when there is none.
    static Entry Take(std::string_view className);
    // Every registered name, in the order added.
    static std::vector<std::string> Names();
};
