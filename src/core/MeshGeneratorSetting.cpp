#include "core/MeshGeneratorSetting.h"

#include "engine/Resources.h"

void MeshGeneratorSetting::Register() {
    engine::Resources::RegisterLoader<MeshGeneratorSetting>(
        "MeshGeneratorSetting", {".json", ".asset"}, [](const engine::AssetSource& src, std::string& error) -> std::shared_ptr<MeshGeneratorSetting> {
            std::string text;
            if (!src.ReadText(text, error)) return nullptr;
            engine::Json data = engine::Json::parse(text, nullptr, false);
            if (data.is_discarded() || !data.is_object()) {
                error = "expected one JSON object";
                return nullptr;
            }
            return std::make_shared<MeshGeneratorSetting>(std::move(data), src.name);
        });
}
