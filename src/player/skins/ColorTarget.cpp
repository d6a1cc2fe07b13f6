/*
 * Sorts a model's colour components into lists by kind, with helpers to find a scheme and to
 * append without duplicates.
 */
#include "player/skins/ColorTarget.h"

void ColorTarget::CollectModifiers(const engine::GameObject* model, std::vector<engine::Ref<ColorTarget>>& first,
                                   std::vector<engine::Ref<ColorTarget>>& second) {
    first.clear();
    second.clear();
    for (ColorTarget* target : model->GetComponentsInChildren<ColorTarget>(true)) {
        // An excluded copy fails the second test as well, because its kind is FirstModifier, so it
        // lands in neither list.
        if (target->kind() == ColorTargetKind::FirstModifier && target->gameObject()->name() != "ModifyColorEff(Clone)")
            first.emplace_back(target);
        else if (target->kind() == ColorTargetKind::SecondModifier)
            second.emplace_back(target);
    }
}

ColorTarget* ColorTarget::SchemeOf(const engine::GameObject* go) {
    ColorTarget* scheme = go->GetComponent<ColorTarget>();
    return scheme && scheme->kind() == ColorTargetKind::Scheme ? scheme : nullptr;
}

// Compares by object and keeps the first position: appending A, B, A leaves A, B.
void ColorTarget::AppendOnce(std::vector<engine::Ref<ColorTarget>>& list, ColorTarget* target) {
    for (const auto& kept : list)
        if (kept.get() == target) return;
    list.emplace_back(target);
}
