/*
 * Turns one index into a look: a group hands it on through the virtual SetDataIndex, so groups can
 * nest, while sprite and text items apply it to their own controls.
 */
#include "ui/widgets/MulToggleItem.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/ConstantData.h"

void MulToggleGroup::SetDataIndex(int index) {
    MulToggleItem::SetDataIndex(index);
    for (const auto& item : MulToggleItems)
        if (MulToggleItem* i = item.get()) i->SetDataIndex(index);
}

void MulSpriteToggleItem::SetDataIndex(int index) {
    if (toggleSprite.empty()) {
        curIndex = 0;
        return;
    }
    // With 3 sprites, index 7 stores and shows 2, and index -1 stores and shows 0.
    curIndex = std::clamp(index, 0, static_cast<int>(toggleSprite.size()) - 1);
    if (engine::Image* i = img.get()) i->SetSprite(toggleSprite[static_cast<size_t>(curIndex)]);
}

void MulToggleTextLang::SetDataIndex(int index) {
    MulToggleItem::SetDataIndex(index);
    struct Level {
        engine::Color color;
        const char* key;
    };
    static constexpr std::array<Level, 4> kLevels{{{ConstantData::EasyColor, "easy"},
                                                   {ConstantData::HardColor, "hard"},
                                                   {ConstantData::ExpertColor, "expert"},
                                                   {ConstantData::ChallengeColor, "challenge"}}};
    // curIndex already holds the raw index, even outside 0 to 3; `known` guards both reads of
    // kLevels.
    const bool known = index >= 0 && index < static_cast<int>(kLevels.size());
    if (known)
        if (engine::Text* t = txt.get()) t->SetColor(kLevels[static_cast<size_t>(index)].color);
    if (LocalizationText* loc = localizationText.get()) loc->ChangeKey(known ? kLevels[static_cast<size_t>(index)].key : "");
}
