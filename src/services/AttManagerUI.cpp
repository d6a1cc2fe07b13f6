/*
 * Shows one consent prompt at a time and routes its three buttons to ATTManager. ShowPopAttWindow
 * instantiates the template and claims the instance; Awake binds the buttons by name; each
 * button's action ends in OnClose, which gives the instance up again. ATTManager does the asking
 * and recording, so the prompt keeps no answer of its own.
 */
#include "services/AttManagerUI.h"

#include "core/log/GameLog.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Selectable.h"
#include "services/ATTManager.h"

void AttManagerUI::Register() { engine::ComponentRegistry::Add<AttManagerUI>("AttManagerUI"); }

void AttManagerUI::ShowPopAttWindow() {
    if (instance) return;
    auto prefab = engine::Resources::Load<engine::GameObjectTemplate>(kTemplate);
    if (!prefab) return;  // Resources has logged why
    engine::GameObject* go = engine::Object::Instantiate(prefab);
    AttManagerUI* ui = go ? go->GetComponent<AttManagerUI>() : nullptr;
    if (!ui) {
        GameLog::Error("AttManagerUI: the template {0} has no AttManagerUI", kTemplate);
        // A clone without the component could not be closed by its buttons, so it is removed at
        // once and instance stays empty for another attempt.
        if (go) engine::Object::DestroyImmediate(go);
        return;
    }
    engine::Object::DontDestroyOnLoad(go);
    instance = ui;
}

namespace {

// The first descendant of that name, depth first.
engine::Transform* FindDescendant(engine::Transform* parent, std::string_view name) {
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        // A child is tested before its own subtree, and the parent itself is not tested. With A
        // containing X, followed by a sibling X, the one inside A is found.
        if (child->gameObject()->name() == name) return child;
        if (engine::Transform* found = FindDescendant(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void AttManagerUI::Awake() {
    struct Binding {
        const char* name;
        void (AttManagerUI::*action)();
    };
    const Binding bindings[] = {{"BtnAllow", &AttManagerUI::OnAllowNow},
                                {"BtnLater", &AttManagerUI::OnDecidedLater},
                                {"BtnClose", &AttManagerUI::OnClose}};
    // The handlers hold this reference and test it on each click, so a click that arrives after
    // the component is gone does nothing.
    engine::Ref<AttManagerUI> self(this);
    for (const Binding& b : bindings) {
        engine::Transform* child = FindDescendant(transform(), b.name);
        engine::Button* button = child ? child->gameObject()->GetComponent<engine::Button>() : nullptr;
        if (!button) {
            GameLog::Error("AttManagerUI: no button {0}", b.name);
            // A missing button costs its own action alone; the remaining ones are still bound.
            continue;
        }
        // The action is copied into the handler because the bindings array ends with Awake.
        button->onClick().Add([self, action = b.action] {
            if (self) (self.get()->*action)();
        });
    }
}

void AttManagerUI::OnDestroy() {
    // OnClose has usually cleared the reference already, and a new prompt may hold it by the time
    // this object is destroyed, so only its own reference is dropped.
    if (instance.get() == this) instance.Reset();
}

void AttManagerUI::OnAllowNow() {
    ATTManager::RequestAuthorizationTracking();
    ATTManager::RecordRequestAtt();
    OnClose();
}

void AttManagerUI::OnDecidedLater() {
    ATTManager::RecordRequestAtt();
    OnClose();
}

void AttManagerUI::OnClose() {
    // Giving up the reference now lets ShowPopAttWindow open a new prompt before this object is
    // actually destroyed.
    if (instance.get() == this) instance.Reset();
    // Hidden at once; the object goes at the end of the frame, as the button whose click closes it is still
    // running its handlers.
    gameObject()->SetActive(false);
    engine::Object::Destroy(gameObject());
}
