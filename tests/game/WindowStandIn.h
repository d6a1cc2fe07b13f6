#pragma once
// A window as the game's slots see it, for the game tests: open from the start, shown and hidden on request.
#include <functional>
#include <vector>

#include "game/GameWindows.h"

namespace gametest {

template <typename Wnd>
class WindowStandIn : public Wnd {
public:
    bool Exist() const override { return true; }
    bool Visible() const override { return visible; }
    void Open(std::function<void()> onOpen) override {
        visible = true;
        if (onOpen) onOpen();
    }
    void Show() override { visible = true; }
    void Hide() override { visible = false; }
    void Close() override { visible = false; }
    bool visible = true;
};

// The in-song display: it draws nothing and counts its closes.
class DisplayStandIn : public WindowStandIn<IIngameWnd> {
public:
    void Close() override {
        ++closes;
        visible = false;
    }
    void RefreshProgress(float) override {}
    void SetStarPos(const std::vector<float>&) override {}
    void RefreshScore(int) override {}
    void ChangeScoreDiamond(int, int) override {}
    void HideResourceBar() override {}
    void Cheer() override {}
    int closes = 0;
};

}  // namespace gametest
