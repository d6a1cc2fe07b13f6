#pragma once
// Chainable setters of interface graphics.
#include <type_traits>

#include "engine/Graphic.h"

class UIExtension {
public:
    template <typename T>
    static std::enable_if_t<std::is_base_of_v<engine::Graphic, T>, T*> SetColor(T* t, engine::Color c) {
        t->SetColor(c);
        return t;
    }
};
