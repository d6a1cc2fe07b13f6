#include "core/ColorActionTime.h"

#include "engine/Resources.h"

void ColorActionTime::Register() { engine::Resources::RegisterJsonObject<ColorActionTime>("ColorActionTime"); }
