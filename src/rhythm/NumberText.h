#pragma once
// Numbers as chart and onset files write them: shortest plain decimal that reads back to the same float,
// "." as the decimal mark, no grouping, no exponent; integral values without a decimal point ("270").
// Independent of the process locale.
#include <string>

class NumberText {
public:
    static std::string Format(float value);
};
