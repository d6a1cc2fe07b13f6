// Registration of the drawing components (renderers, cameras, lights), so templates can name them and copies
// carry their fields, of the material and mesh loaders (.mat, see Material.h; .obj and .mesh, see
// Primitives.h), and of the module's reset.
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Library.h"
#include "engine/assets/Resources.h"
#include "engine/core/Loop.h"
#include "engine/render/Camera.h"
#include "engine/render/Debug.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// Describes each component as a name with getter and setter pairs, so a field written by name goes
// through the setter that game code calls too. It runs on demand from
// library::engine_render::Register below, while the reset hook and the two loaders register
// themselves during static initialisation.
void Register() {
    // Reading through sharedMaterials() makes no per-renderer copies, which materials() would do.
    // Writing through SetSharedMaterials marks the slots as not owned, so a renderer filled from
    // these fields shares the materials until its own materials() is first called. Property blocks
    // are not fields here.
    ComponentRegistry::AddBase<Renderer>("Renderer")
        .Field("materials", &Renderer::sharedMaterials, &Renderer::SetSharedMaterials)
        .Field("sortingOrder", &Renderer::sortingOrder, &Renderer::SetSortingOrder)
        .Field("sortingLayerName", &Renderer::sortingLayerName, &Renderer::SetSortingLayerName)
        .Enum<ShadowCastingMode>("shadowCastingMode", &Renderer::shadowCastingMode, &Renderer::SetShadowCastingMode,
                                 {{"Off", ShadowCastingMode::Off},
                                  {"On", ShadowCastingMode::On},
                                  {"TwoSided", ShadowCastingMode::TwoSided},
                                  {"ShadowsOnly", ShadowCastingMode::ShadowsOnly}})
        .Field("receiveShadows", &Renderer::receiveShadows, &Renderer::SetReceiveShadows);

    // The clear flags are named by the table's strings, so a new CameraClearFlags value needs a
    // row here before it can be written by name. The same holds for the other Enum tables.
    ComponentRegistry::Add<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView, &Camera::SetFieldOfView)
        .Field("orthographic", &Camera::orthographic, &Camera::SetOrthographic)
        .Field("orthographicSize", &Camera::orthographicSize, &Camera::SetOrthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane, &Camera::SetNearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane, &Camera::SetFarClipPlane)
        .Field("cullingMask", &Camera::cullingMask, &Camera::SetCullingMask)
        .Enum<CameraClearFlags>("clearFlags", &Camera::clearFlags, &Camera::SetClearFlags,
                                {{"Skybox", CameraClearFlags::Skybox},
                                 {"SolidColor", CameraClearFlags::SolidColor},
                                 {"Depth", CameraClearFlags::Depth},
                                 {"Nothing", CameraClearFlags::Nothing}})
        .Field("backgroundColor", &Camera::backgroundColor, &Camera::SetBackgroundColor)
        .Field("depth", &Camera::depth, &Camera::SetDepth)
        .Field("rect", &Camera::rect, &Camera::SetRect);

    // The table names two light types, Directional and Point.
    ComponentRegistry::Add<Light>("Light")
        .Enum<LightType>("type", &Light::type, &Light::SetType,
                         {{"Directional", LightType::Directional}, {"Point", LightType::Point}})
        .Field("color", &Light::color, &Light::SetColor)
        .Field("intensity", &Light::intensity, &Light::SetIntensity)
        .Field("range", &Light::range, &Light::SetRange)
        .Field("cullingMask", &Light::cullingMask, &Light::SetCullingMask);

    // Carries its own two sorting fields instead of taking Renderer as a base, so changes to the
    // Renderer fields above do not reach it.
    ComponentRegistry::Add<SortingGroup>("SortingGroup")
        .Field("sortingLayerName", &SortingGroup::sortingLayerName, &SortingGroup::SetSortingLayerName)
        .Field("sortingOrder", &SortingGroup::sortingOrder, &SortingGroup::SetSortingOrder);

    // The mesh is a field of MeshFilter, not of MeshRenderer, so an object built from these names
    // needs both components to have a mesh and the materials for it.
    ComponentRegistry::Add<MeshFilter>("MeshFilter").Field("mesh", &MeshFilter::sharedMesh, &MeshFilter::SetSharedMesh);
    // Adds no field of its own: the five Renderer fields, from materials to receiveShadows, come
    // in through Base.
    ComponentRegistry::Add<MeshRenderer>("MeshRenderer").Base<Renderer>();
    // Unlike MeshRenderer, it registers a mesh field itself, next to the bones and the root bone,
    // and so needs no MeshFilter to name its mesh.
    ComponentRegistry::Add<SkinnedMeshRenderer>("SkinnedMeshRenderer")
        .Base<Renderer>()
        .Field("mesh", &SkinnedMeshRenderer::sharedMesh, &SkinnedMeshRenderer::SetSharedMesh)
        .Field("bones", &SkinnedMeshRenderer::bones, &SkinnedMeshRenderer::SetBones)
        .Field("rootBone", &SkinnedMeshRenderer::rootBone, &SkinnedMeshRenderer::SetRootBone);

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

    // Called inside this function so that the effect components fall under the same run-once guard
    // as the others.
    detail::RegisterEffectComponents();
}


// The module's global state, back to its start values on Engine::Reset, in this order.
[[maybe_unused]] const int kResetHook = Engine::AddResetHook([] {
    // Also drops a set safe area and restores the orientation and sleep time-out, not just the
    // size and density.
    Screen::Reset();
    // Replaces the whole settings value, which lets go of the skybox and custom reflection it
    // held.
    RenderSettings::Reset();
    // Needs its own call because the quality values are kept apart from RenderSettingsValues.
    QualitySettings::Reset();
    Debug::Clear();
});

// The lambda is called on the spot: the constant exists to give the registration an initialiser to
// run in.
const bool kMaterialLoader = [] {
    // The caller's error string is handed straight to Material::Load, so the text of a failure is
    // up to that function.
    Resources::RegisterLoader<Material>("Material", {".mat"}, [](const AssetSource& src, std::string& error) {
        return Material::Load(src, error);
    });
    // The returned value reports nothing about the registration; the initialiser merely needs a
    // bool.
    return true;
}();

// Same pattern as kMaterialLoader, with its own constant, so neither registration depends on the
// other having run.
const bool kMeshLoader = [] {
    // Both extensions share one loader. Nothing here looks at which one matched; the source goes
    // whole to Primitives::Load.
    Resources::RegisterLoader<Mesh>("Mesh", {".obj", ".mesh"}, [](const AssetSource& src, std::string& error) {
        return Primitives::Load(src, error);
    });
    return true;
}();

}  // namespace
}  // namespace engine

// May be called repeatedly: later calls find the static already initialised and register nothing
// again.
void library::engine_render::Register() {
    // The comma expression runs the void function and then yields true for the static. The leading
    // ::engine is needed, since a plain Register here would name this function itself.
    static const bool registered = (::engine::Register(), true);
    (void)registered;
}

// Asked for by the umbrella library so this file is linked into every program that uses the engine.
extern "C" void ringbeat_engine_render_components() {}
