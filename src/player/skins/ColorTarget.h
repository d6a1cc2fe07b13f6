#pragma once
// ColorTarget: a component of a skin model that recolours itself from a colour index. The track's colour
// components (the two gradient modifiers, other modifiers and the colour scheme) derive from it; the skin
// controllers only know this base. Recolouring a model reaches its modifiers first, then its schemes.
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
};
