#include "core/ColorActionTime.h"

#include "engine/Resources.h"

void ColorActionTime::Register() {
    engine::Resources::RegisterLoader<ColorActionTime>(
        "ColorActionTime", {".json", ".asset"}, [](const engine::AssetSource& src, std::string& error) -> std::shared_ptr<ColorActionTime> {
            std::string text;
            if (!src.ReadText(text, error)) return nullptr;
            engine::Json data = engine::Json::parse(text, nullptr, false);
            if (data.is_discarded() || !data.is_object()) {
                error = "expected one JSON object";
                return nullptr;
            }
            return std::make_shared<ColorActionTime>(std::move(data), src.name);
        });
}
