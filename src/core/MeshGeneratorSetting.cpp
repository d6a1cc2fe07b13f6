#include "core/MeshGeneratorSetting.h"

#include "engine/Resources.h"

void MeshGeneratorSetting::Register() { engine::Resources::RegisterJsonObject<MeshGeneratorSetting>("MeshGeneratorSetting"); }
