/*
 * Connects a search window's named controls to its callbacks and feeds its list. Bind looks the
 * controls up and fills the handles the window keeps; SearchNextFrame puts the first search off
 * through a routine; Show lays out the list. A control that is not found is skipped, and its
 * handle stays empty.
 */
#include "ui/home/songs/SearchWindowParts.h"

#include <memory>

#include "engine/core/Routine.h"
#include "engine/ui/InputField.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/Window.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/RandomGroupCircularScrollView.h"

namespace e = engine;

namespace {

void OnTap(e::GameObject* go, std::function<void()> action) {
    if (!go) return;
    EventTriggerListener::Get(go)->onPointerClick = [action = std::move(action)](e::GameObject*, e::PointerEventData&) {
        action();
    };
}

e::Routine Later(std::weak_ptr<WindowBase> wnd, SearchWindowParts::SearchAction search) {
    co_await e::NextFrame{};
    // The callback may hold a bare pointer to the window, so it runs only while `open` keeps the
    // window alive.
    if (auto open = wnd.lock(); open && open->WndObject()) search("");
}

}  // namespace

namespace SearchWindowParts {

void Bind(WindowBase& wnd, e::Ref<e::InputField>& searchBox, e::Ref<RandomGroupCircularScrollViewPlus>& scroll,
          e::Ref<e::GameObject>& cleanTxtBtn, SearchAction search, std::function<void()> close) {
    // `close` is copied here because the next call moves it away; moving it first would leave the
    // other tap with an empty function.
    OnTap(wnd.Control("cancelRaycaster"), close);
    OnTap(wnd.Control("BackBtn"), std::move(close));
    e::GameObject* box = wnd.Control("SearchBox");
    searchBox = box ? box->GetComponent<e::InputField>() : nullptr;
    if (e::InputField* field = searchBox.get()) {
        field->onValueChanged().Add([search](const std::string& text) { search(text); });
        field->ActivateInputField();
    }
    e::GameObject* list = wnd.Control("ScrollViewPlus");
    scroll = list ? list->GetComponent<RandomGroupCircularScrollViewPlus>() : nullptr;
    cleanTxtBtn = wnd.Control("CleanTxtBtn");
    // The tap handler outlives this call, so it captures a handle by value and asks it again at
    // each tap.
    e::Ref<e::InputField> field = searchBox;
    OnTap(cleanTxtBtn.get(), [field] {
        if (e::InputField* f = field.get()) f->SetText("");
    });
}

void SearchNextFrame(WindowBase& wnd, SearchAction search) {
    if (UIRoot* root = UIRoot::Instance()) root->StartRoutine(Later(wnd.weak_from_this(), std::move(search)));
}

void Show(RandomGroupCircularScrollViewPlus* scroll, std::vector<int>& kinds, CellCallback fill, CellCallback click) {
    if (!scroll) return;
    scroll->Init(std::move(fill), std::move(click));
    scroll->ShowList(static_cast<int>(kinds.size()), &kinds);
}

}  // namespace SearchWindowParts
