#pragma once
// Game code names the engine's type names without the namespace: TypeName::Of<T>().
#include "engine/TypeName.h"

using engine::TypeName;
