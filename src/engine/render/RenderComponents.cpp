// Registration of the drawing components (renderers), so templates can name them and copies carry their
// fields. Called with the other engine components when the registry is first used.
#include "engine/ComponentRegistry.h"
#include "engine/Renderer.h"
#include "engine/SpriteRenderer.h"

namespace engine::detail {

void RegisterRenderComponents() {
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

}  // namespace engine::detail
