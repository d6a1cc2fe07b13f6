#pragma once
// TestWnd: an empty development window over the dimmed background, with the return button.
#include "ui/framework/Window.h"

class TestWnd : public Window<TestWnd> {
public:
    RINGBEAT_WINDOW(TestWnd, "TestWnd");
    void Init() {}

protected:
    bool OnOpen() override;
};
