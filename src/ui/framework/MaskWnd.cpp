/*
 * Opening starts a timed close on the interface root, and closing by any path stops that routine
 * if it still runs.
 */
#include "ui/framework/MaskWnd.h"

#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"

using namespace engine;


bool MaskWnd::OnOpen() {
    GameWindows::Mask.Register(&mView);
    if (UIRoot* root = UIRoot::Instance())
        co = root->StartRoutine(DaleyHide(std::static_pointer_cast<MaskWnd>(shared_from_this())));
    return Window::OnOpen();
}

bool MaskWnd::OnClose() {
    GameWindows::Mask.Unregister(&mView);
    if (co) {
        if (UIRoot* root = UIRoot::Instance()) root->StopRoutine(co);
        co = {};
    }
    return Window::OnClose();
}

// Holds the window weakly, so the wait does not keep it alive; if it is gone by then, the routine
// just ends.
Routine MaskWnd::DaleyHide(std::weak_ptr<MaskWnd> self) {
    co_await NextFrame{};
    co_await Seconds{kAutoCloseSeconds};
    if (auto mask = self.lock()) {
        mask->co = {};  // this routine ends here: nothing to stop
        mask->Close();
    }
}
