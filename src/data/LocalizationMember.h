#pragma once
// A localized text with one argument: shows the key's text formatted with addValue1. With an empty key it
// leaves the shown text as it is.
#include <string>

#include "data/LocalizationText.h"

class LocalizationMember : public LocalizationText {
public:
    void RefreshTxt() override;

    std::string addValue1;
};
