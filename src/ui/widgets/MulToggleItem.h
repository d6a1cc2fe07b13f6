#pragma once
// Multi-state selectors: one of several looks picked by an index (difficulty labels, health bars).
//  - MulToggleItem stores the index; MulToggleGroup also passes it to each of its items, in order.
//  - MulSpriteToggleItem shows the sprite at the index, clamped to its list (an empty list stores 0 and leaves
//    the image alone).
//  - MulToggleTextLang colours its text and sets its language key by difficulty: 0 easy, 1 hard, 2 expert,
//    3 challenge; any other index keeps the colour and sets the empty key.
#include <memory>
#include <vector>

#include "data/LocalizationText.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class MulToggleItem : public engine::Behaviour {
public:
    int curIndex = 0;
    virtual void SetDataIndex(int index) { curIndex = index; }
};

class MulToggleGroup : public MulToggleItem {
public:
    std::vector<engine::Ref<MulToggleItem>> MulToggleItems;
    void SetDataIndex(int index) override;
};

class MulSpriteToggleItem : public MulToggleItem {
public:
    engine::Ref<engine::Image> img;
    std::vector<std::shared_ptr<engine::Sprite>> toggleSprite;
    void SetDataIndex(int index) override;
};

class MulToggleTextLang : public MulToggleItem {
public:
    engine::Ref<LocalizationText> localizationText;
    engine::Ref<engine::Text> txt;
    void SetDataIndex(int index) override;
};
