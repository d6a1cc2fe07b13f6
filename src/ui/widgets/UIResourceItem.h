#pragma once
// UIResourceItem: one counter of the resource bar (diamonds, revive coins), bound to a control group of the
// bar and to a getter of the amount. Refresh reads the getter, shows the amount grouped by thousands ("N0",
// en-US) and sends "ResourceChanged" (data: this counter) when a shown amount above 0 changes, so the first
// display and a rise from 0 send nothing. The "+" button ("btnAdd" under the group) runs `onAddClick`.
#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Text;
}

class UIResourceItem {
public:
    using ValueGetter = std::function<int()>;

    // Keeps the group, the text of `valueNode` and the getter, hooks the "+" button and refreshes once. A
    // missing getter is logged once and the counter shows 0.
    UIResourceItem(engine::GameObject* root, engine::GameObject* valueNode, int style, ValueGetter getter);
    UIResourceItem(const UIResourceItem&) = delete;
    UIResourceItem& operator=(const UIResourceItem&) = delete;

    void Refresh();

    void SetVisible(bool visible);
    void SetShow() { SetVisible(true); }
    void SetHide() { SetVisible(false); }
    float CurValue() const { return curValue; }
    int Style() const { return style; }
    engine::GameObject* Root() const { return root.get(); }

    // Handlers of "ResourceChanged" on the dispatcher; the token removes the handler again.
    static int AddValueChangeListener(engine::Messenger::Listener handler);
    static void RemoveValueChangeListener(int token);

    // What the "+" button does; set by the owner.
    std::function<void(engine::PointerEventData&)> onAddClick;

private:
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Text> value;
    engine::Ref<engine::GameObject> btnAdd;
    ValueGetter getter;
    float curValue = 0.0f;
    int style = 0;
};
