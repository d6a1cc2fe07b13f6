#pragma once
// A localized text whose text rectangle always takes the text's preferred width.
#include "data/LocalizationText.h"

class LocalizationTextAutoWidth : public LocalizationText {
public:
    void OnTextChange() override;

private:
    engine::RectTransform* _txtRectTrans = nullptr;
};
