#include "track/TrackColorComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "track/ColorScheme.h"
#include "track/ModifyColor.h"

namespace {
#define COLOR_TYPES {{"None", ColorType::None}, {"Skate", ColorType::Skate}, {"Weapon", ColorType::Weapon}}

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

template <typename R>
engine::TemplateRecords<R> SchemeRecord() {
    return engine::TemplateRecords<R>::Field("CRenderer", &R::CRenderer).Field("matIndex", &R::matIndex);
}

void TrackColorComponents::Register() {
    using engine::ComponentRegistry;
    SchemeRecord<MaterialColorSchemeData>()
        .Enum("MGradientType", &MaterialColorSchemeData::MGradientType, TRACK_GRADIENT_TYPE_NAMES)
        .Field("propertyName", &MaterialColorSchemeData::propertyName);
    SchemeRecord<MaterialCountSchemeData>()
        .Field("propertyName", &MaterialCountSchemeData::propertyName)
        .Field("mats", &MaterialCountSchemeData::mats);
    SchemeRecord<ParticleColorSchemeData>()
        .Enum("MGradientType", &ParticleColorSchemeData::MGradientType, TRACK_GRADIENT_TYPE_NAMES)
        .Field("particleSystem", &ParticleColorSchemeData::particleSystem);
    SchemeRecord<TextureSchemeData>()
        .Field("propertyName", &TextureSchemeData::propertyName)
        .Field("textures", &TextureSchemeData::textures);
    ComponentRegistry::Add<MonoColorScheme>("MonoColorScheme")
        .Field("colorIndex", &MonoColorScheme::colorIndex)
        .Field("MaterialColorSchemeDatas", &MonoColorScheme::MaterialColorSchemeDatas)
        .Field("TextureSchemeDatas", &MonoColorScheme::TextureSchemeDatas)
        .Field("ParticleColorSchemeDatas", &MonoColorScheme::ParticleColorSchemeDatas)
        .Field("MaterialCountSchemeDatas", &MonoColorScheme::MaterialCountSchemeDatas)
        .Enum("ColorType", &MonoColorScheme::colorType, COLOR_TYPES);
    ComponentRegistry::Add<TextureColorScheme>("TextureColorScheme")
        .Base<MonoColorScheme>()
        .Field("textures", &TextureColorScheme::textures)
        .Field("rendererColoPropertyName", &TextureColorScheme::rendererColoPropertyName)
        .Field("matIndex", &TextureColorScheme::matIndex);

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

    ComponentRegistry::Add<ModifyUVColor>("ModifyUVColor")
        .Enum("gradientType", &ModifyUVColor::gradientType, TRACK_GRADIENT_TYPE_NAMES)
        .Field("gradient", &ModifyUVColor::gradient)
        .Field("startValue", &ModifyUVColor::startValue)
        .Field("endValue", &ModifyUVColor::endValue)
        .Field("times", &ModifyUVColor::times);
    ComponentRegistry::Add<SceneColorMul>("SceneColorMul").Field("mul", &SceneColorMul::mul);
}
