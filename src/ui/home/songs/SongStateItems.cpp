#include "ui/home/songs/SongStateItems.h"

#include "core/log/GameLog.h"
#include "ui/widgets/EventTriggerListener.h"

bool SingleToggleItem::Initialize() {
    // The part's own object carries the template's name too: the toggle is the first match below it.
    engine::GameObject* holder = nullptr;
    if (engine::GameObject* root = SelfObject()) {
        for (int i = 0; i < root->transform()->childCount() && !holder; ++i)
            holder = Control(mToggleName, root->transform()->GetChild(i)->gameObject());
    }
    mToggle = holder ? holder->GetComponent<ToggleCompoent>() : nullptr;
    if (!mToggle) GameLog::Warn("{0}: no toggle '{1}' in the template", PrefabName(), mToggleName);
    return UIItem::Initialize();
}

void SingleToggleItem::SetStarStae(bool on) {
    if (ToggleCompoent* toggle = mToggle.get()) toggle->SetIsAtive(on);
}
