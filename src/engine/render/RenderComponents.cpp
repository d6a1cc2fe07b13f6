// Registration of the drawing components (renderers), so templates can name them and copies carry their
// fields, and of the material loader (.mat, see Material.h).
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

void Register() {
    ComponentRegistry::AddBase<Renderer>("Renderer")
        .Field("materials", &Renderer::sharedMaterials, &Renderer::SetSharedMaterials)
        .Field("sortingOrder", &Renderer::sortingOrder, &Renderer::SetSortingOrder);

    // The draw mode and size before the sprite, so a Simple renderer's size follows its sprite.
    ComponentRegistry::Add<SpriteRenderer>("SpriteRenderer")
        .Base<Renderer>()
        .Enum<SpriteDrawMode>("drawMode", &SpriteRenderer::drawMode, &SpriteRenderer::SetDrawMode,
                              {{"Simple", SpriteDrawMode::Simple},
                               {"Sliced", SpriteDrawMode::Sliced},
                               {"Tiled", SpriteDrawMode::Tiled}})
        .Field("size", &SpriteRenderer::size, &SpriteRenderer::SetSize)
        .Field("sprite", &SpriteRenderer::sprite, &SpriteRenderer::SetSprite)
        .Field("color", &SpriteRenderer::color, &SpriteRenderer::SetColor)
        .Field("flipX", &SpriteRenderer::flipX, &SpriteRenderer::SetFlipX)
        .Field("flipY", &SpriteRenderer::flipY, &SpriteRenderer::SetFlipY);
}

const detail::ModuleComponents kComponents(&Register);

const bool kMaterialLoader = [] {
    Resources::RegisterLoader<Material>("Material", {".mat"}, [](const AssetSource& src, std::string& error) {
        return Material::Load(src, error);
    });
    return true;
}();

}  // namespace
}  // namespace engine

// Asked for by the umbrella library so this file is linked into every program that uses the engine.
extern "C" void ringbeat_engine_render_components() {}
