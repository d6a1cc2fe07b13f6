#pragma once
// UIRZT: the developer language switcher of the shared interface (made by the interface root's developer
// hook on the Guide canvas; the developer panel's "ButtonL" shows and hides it). "ButtonDown" steps to the
// next supported language, "ButtonUp" to the previous one, both wrapping round; a current language that is
// not supported counts as position -1 (down gives the first, up the last). The step stores the language,
// shows it in "Text" and reloads the texts, which tells the interface that the language changed.
#include <string>

#include "engine/core/Handle.h"
#include "ui/widgets/UIItem.h"

namespace engine {
class Text;
}

class UIRZT : public UIItem {
public:
    std::string PrefabName() const override { return "UIRZT"; }

    void clickLangUp();
    void clickLangDown();
    void ClickMask() {}

    engine::Ref<engine::GameObject> buttonUp, buttonDown;
    engine::Ref<engine::Text> text;

protected:
    bool Initialize() override;

private:
    void Step(int by);
};
