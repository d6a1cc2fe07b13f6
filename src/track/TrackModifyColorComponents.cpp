// Registration of the colour modifiers (TrackColorComponents.h).
#include "engine/assets/ComponentRegistry.h"
#include "track/ModifyColor.h"
#include "track/TrackColorComponents.h"

namespace {
// M cannot be deduced from the argument, so callers spell out both template arguments. A type
// passed as M must have a member under each of these names.
template <typename B, typename M>
void TargetFields(B& b) {
    b.Field("materials", &M::materials)
        .Field("rendererColoPropertyName", &M::rendererColoPropertyName)
        .Field("particleSystems", &M::particleSystems)
        .Field("trailRenderers", &M::trailRenderers)
        .Field("notShareMaterials", &M::notShareMaterials)
        .Field("notShareMaterialsPropertyName", &M::notShareMaterialsPropertyName)
        .Field("textures", &M::textures)
        .Field("colorMaterials", &M::colorMaterials)
        .Field("colorRender", &M::colorRender);
}
}  // namespace

// The quoted strings are the names templates use: renaming a C++ member leaves templates working,
// but changing a string cuts off those that carry it.
void TrackColorComponents::RegisterModifiers() {
    using engine::ComponentRegistry;
    // The builder is kept in a variable because TargetFields takes it by non-const reference, to
    // which a temporary cannot bind.
    auto m1 = ComponentRegistry::Add<ModifyColorrrrr>("ModifyColorrrrr");
    m1.Field("useCustomAlpha", &ModifyColorrrrr::useCustomAlpha)
        .Field("alpha", &ModifyColorrrrr::alpha)
        .Field("ModifyAlpha", &ModifyColorrrrr::ModifyAlpha)
        .Enum("gradientType", &ModifyColorrrrr::gradientType, TRACK_GRADIENT_TYPE_NAMES)
        .Field("gradient", &ModifyColorrrrr::gradient)
        .Field("rendererTexturePropertyName", &ModifyColorrrrr::rendererTexturePropertyName);
    TargetFields<decltype(m1), ModifyColorrrrr>(m1);

    auto m2 = ComponentRegistry::Add<ModifyColorrrrr2>("ModifyColorrrrr2");
    m2.Field("ModifyAlpha", &ModifyColorrrrr2::ModifyAlpha).Field("colorLst", &ModifyColorrrrr2::colorLst);
    TargetFields<decltype(m2), ModifyColorrrrr2>(m2);

    // This type and the next do not use TargetFields, so each registration can be one chain on the
    // temporary.
    ComponentRegistry::Add<ModifyUVColor>("ModifyUVColor")
        .Enum("gradientType", &ModifyUVColor::gradientType, TRACK_GRADIENT_TYPE_NAMES)
        .Field("gradient", &ModifyUVColor::gradient)
        .Field("startValue", &ModifyUVColor::startValue)
        .Field("endValue", &ModifyUVColor::endValue)
        .Field("times", &ModifyUVColor::times);
    ComponentRegistry::Add<SceneColorMul>("SceneColorMul").Field("mul", &SceneColorMul::mul);
}
