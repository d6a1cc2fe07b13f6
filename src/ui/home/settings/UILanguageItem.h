#pragma once
// UILanguageItem: one cell of the language list (template "UILanguageItem": "NameText" and "Toggle"). Its data
// is the language name, "_" and the language's own display name ("English_English", "Arabic_العربية"). The
// cell shows the display name (Arabic joined into its display forms, Thai in the Thai font; CJK names a
// little smaller, Arabic larger) and turns its toggle on exactly for the stored language. Every later change
// of the toggle, on or off, hands the data to `onClickAction`, which the window sets after the first display.
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "ui/widgets/UIScrollView.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

class UILanguageItem : public UIScrollViewItem {
public:
    std::string PrefabName() const override { return "UILanguageItem"; }

    // The font size of a display name: 46 for the Chinese and Japanese names, 60 for Arabic, 48 otherwise.
    static int FontSize(const std::string& displayName);

    std::function<void(const std::string&)> onClickAction;

    engine::Text* NameText() const { return mNameText.get(); }
    engine::Toggle* Toggle() const { return mToggle.get(); }

protected:
    bool Initialize() override;
    bool OnUpdate() override;

private:
    engine::Ref<engine::Text> mNameText;
    engine::Ref<engine::Toggle> mToggle;
    int mToggleToken = -1;
};
