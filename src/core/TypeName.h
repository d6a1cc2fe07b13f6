#pragma once
// Game code names the engine's type names without the namespace: TypeName::Of<T>().
#include "engine/core/TypeName.h"

using engine::TypeName;
