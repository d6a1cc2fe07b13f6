#pragma once
// One-channel colour changes of interface graphics, and a renderer's shared materials.
#include <optional>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/render/Renderer.h"

class GraphicExtensions {
public:
    static void SetAlpha(engine::Graphic* graphic, float alpha) { Change(graphic, [&](engine::Color& c) { c.a = alpha; }); }
    static void SetRed(engine::Graphic* graphic, float value) { Change(graphic, [&](engine::Color& c) { c.r = value; }); }
    static void SetGreen(engine::Graphic* graphic, float value) { Change(graphic, [&](engine::Color& c) { c.g = value; }); }
    static void SetBlue(engine::Graphic* graphic, float value) { Change(graphic, [&](engine::Color& c) { c.b = value; }); }
    // The renderer's shared materials (not per-renderer copies); nothing for a missing renderer.
    static std::optional<std::vector<engine::MaterialPtr>> GetMaterials(const engine::Renderer* renderer) {
        if (!renderer) return std::nullopt;
        return renderer->sharedMaterials();
    }

private:
    template <typename F>
    static void Change(engine::Graphic* graphic, F change) {
        engine::Color c = graphic->color();
        change(c);
        graphic->SetColor(c);
    }
};
