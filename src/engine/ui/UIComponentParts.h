#pragma once
// The parts of the interface components' registration (UiComponents.cpp runs them in order).
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Text.h"

namespace engine::detail {

void RegisterControlComponents();
void RegisterLayoutComponents();
// The names of the text anchors in templates (text alignment, a layout group's child alignment).
std::vector<std::pair<std::string, TextAnchor>> TextAnchorNames();

}  // namespace engine::detail
