#pragma once
// Chainable setters of interface graphics.
#include <type_traits>

#include "core/log/TextFormat.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

class UIExtension {
public:
    // Shows the text form of `obj` (numbers in en-US form) and returns t.
    template <typename T>
    static engine::Text* SetText(engine::Text* t, const T& obj) {
        t->SetText(FormatArg(obj).Render(""));
        return t;
    }
    template <typename T>
    static std::enable_if_t<std::is_base_of_v<engine::Graphic, T>, T*> SetColor(T* t, engine::Color c) {
        t->SetColor(c);
        return t;
    }
};
