/*
 * Ties one resource counter's scene nodes to a getter: Refresh pulls the amount, writes the text
 * and announces a change through a message shared by all counters. The constructor finds the
 * nodes, hooks the add button and does the first Refresh.
 */
#include "ui/widgets/UIResourceItem.h"

#include <any>
#include <cmath>
#include <string>

#include "core/EMessageType.h"
#include "core/log/GameLog.h"
#include "core/log/TextFormat.h"
#include "engine/ui/Text.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/UIItem.h"

UIResourceItem::UIResourceItem(engine::GameObject* rootObject, engine::GameObject* valueNode, int key,
                               ValueGetter valueGetter)
    : root(rootObject), getter(std::move(valueGetter)), style(key) {
    if (valueNode) value = valueNode->GetComponent<engine::Text>();
    if (rootObject) btnAdd = UIItem::Control("btnAdd", rootObject);
    if (btnAdd)
        EventTriggerListener::Get(btnAdd.get())->onPointerClick = [this](engine::GameObject*,
                                                                         engine::PointerEventData& data) {
            // onAddClick is read at click time, so the owner may assign it after construction. The
            // handler holds `this`, so the item must stay at the same address while the button can
            // be clicked.
            if (onAddClick) onAddClick(data);
        };
    if (!getter)
        GameLog::Warn("ValueGetter() not implement, root of resource item is : {0}",
                      rootObject ? rootObject->name() : std::string("null"));
    Refresh();
}

void UIResourceItem::Refresh() {
    const float amount = static_cast<float>(getter ? getter() : 0);
    const float previous = curValue;
    curValue = amount;
    if (value) value->SetText(TextFormat::FormatNumber(amount, "N0"));
    // Going from 20 to 40 or from 20 to 0 is announced; going from 0 to 20 is not, since the
    // previous amount must be above zero. curValue is already updated when listeners run.
    if (amount != previous && previous > 0.0001f) engine::Messenger::Send(EMessageType::ResourceChanged, std::any(this));
}

void UIResourceItem::SetVisible(bool visible) {
    if (root && root->activeSelf() != visible) root->SetActive(visible);
}

int UIResourceItem::AddValueChangeListener(engine::Messenger::Listener handler) {
    // The handler hears changes of every counter, and can tell them apart by the item pointer in
    // the message data.
    return engine::Messenger::AddListener(EMessageType::ResourceChanged, std::move(handler));
}

void UIResourceItem::RemoveValueChangeListener(int token) {
    engine::Messenger::RemoveListener(EMessageType::ResourceChanged, token);
}
