#pragma once
// A window as the game's slots see it, for the game tests: open from the start, shown and hidden on request.
#include <functional>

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

}  // namespace gametest
