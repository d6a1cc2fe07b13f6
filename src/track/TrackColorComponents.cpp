/*
 * Describes the colour scheme records and components to the template loader by name. The four
 * record types share two fields, which SchemeRecord binds before each adds its own. The components
 * follow, and RegisterModifiers completes the set.
 */
#include "track/TrackColorComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "track/ColorScheme.h"

// A macro because a bare braced list has no type of its own and has to be written out at the call.
#define COLOR_TYPES {{"None", ColorType::None}, {"Skate", ColorType::Skate}, {"Weapon", ColorType::Weapon}}

// Works for a record type R that has members CRenderer and matIndex. It returns the description so
// that the caller can chain further fields onto it.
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
    // The key "ColorType" differs in case from its member colorType, and templates use the key.
    ComponentRegistry::Add<MonoColorScheme>("MonoColorScheme")
        .Field("colorIndex", &MonoColorScheme::colorIndex)
        .Field("MaterialColorSchemeDatas", &MonoColorScheme::MaterialColorSchemeDatas)
        .Field("TextureSchemeDatas", &MonoColorScheme::TextureSchemeDatas)
        .Field("ParticleColorSchemeDatas", &MonoColorScheme::ParticleColorSchemeDatas)
        .Field("MaterialCountSchemeDatas", &MonoColorScheme::MaterialCountSchemeDatas)
        .Enum("ColorType", &MonoColorScheme::colorType, COLOR_TYPES);
    // Base names the class this one extends, registered just above, so only the added fields are
    // listed.
    ComponentRegistry::Add<TextureColorScheme>("TextureColorScheme")
        .Base<MonoColorScheme>()
        .Field("textures", &TextureColorScheme::textures)
        .Field("rendererColoPropertyName", &TextureColorScheme::rendererColoPropertyName)
        .Field("matIndex", &TextureColorScheme::matIndex);

    RegisterModifiers();
}
