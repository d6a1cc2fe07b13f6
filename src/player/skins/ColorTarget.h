#pragma once
// ColorTarget: a component of a skin model that recolours itself from a colour index. The track's colour
// components (the two gradient modifiers, other modifiers and the colour scheme) derive from it; the skin
// controllers only know this base. Recolouring a model reaches its modifiers first, then its schemes.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

enum class ColorTargetKind {
    FirstModifier,   // the gradient / colour-list modifier
    SecondModifier,  // its second variant
    OtherModifier,   // any other modifier (the base modifier does nothing with the index)
    Scheme,          // the material / texture / particle colour scheme
};

class ColorTarget : public engine::Behaviour {
public:
    virtual ColorTargetKind kind() const = 0;
    virtual void SetColor(int colorIndex) = 0;
    bool isModifier() const { return kind() != ColorTargetKind::Scheme; }

    // A character model's modifiers, inactive ones included: the first ones (leaving out the hit-effect copies
    // named "ModifyColorEff(Clone)") into `first`, the second ones into `second`; both lists are replaced.
    static void CollectModifiers(const engine::GameObject* model, std::vector<engine::Ref<ColorTarget>>& first,
                                 std::vector<engine::Ref<ColorTarget>>& second);
    // The colour scheme on the object itself, or null.
    static ColorTarget* SchemeOf(const engine::GameObject* go);
    static void AppendOnce(std::vector<engine::Ref<ColorTarget>>& list, ColorTarget* target);
};
