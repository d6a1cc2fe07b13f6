/*
 * Binds the names used in scenery templates to C++ component types and their members, so that a
 * template can create and fill them. One call to Register does it all: it first runs the
 * registrations of the colour and behaviour components, then adds its own, with the timed actions
 * registered in between by RegisterActions. Components go into ComponentRegistry under a name,
 * while plain records go through TemplateRecords, which takes field names but no record name.
 * Nothing is created here; the calls only describe types.
 */
#include "track/SceneryComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "track/GroupAlphaAction.h"
#include "track/SceneAction.h"
#include "track/SceneBehaviourComponents.h"
#include "track/SceneMonoData.h"
#include "track/TrackColorComponents.h"
#include "track/UVMoveOnce.h"


void SceneryComponents::Register() {
    using engine::ComponentRegistry;
    TrackColorComponents::Register();
    SceneBehaviourComponents::Register();

    // The string is the key and the member pointer is the place it fills. The compiler checks the
    // pointer but not the string, so renaming a member must leave the key as the templates spell
    // it, including spellings such as "m_EqiatprColor" and "m_reflectionBonces". Enum fields are
    // listed as text and value pairs, so a new enumerator needs its own pair here before a
    // template can name it.
    ComponentRegistry::Add<SceneMonoData>("SceneMonoData")
        .Field("m_SkyboxMat", &SceneMonoData::m_SkyboxMat)
        .Field("m_ShadowColor", &SceneMonoData::m_ShadowColor)
        .Enum("m_LightSource", &SceneMonoData::m_LightSource,
              {{"Skybox", engine::AmbientMode::Skybox},
               {"Trilight", engine::AmbientMode::Trilight},
               {"Flat", engine::AmbientMode::Flat},
               {"Custom", engine::AmbientMode::Custom}})
        .Field("m_ambientIntensityMutiplier", &SceneMonoData::m_ambientIntensityMutiplier)
        .Field("m_SkyColor", &SceneMonoData::m_SkyColor)
        .Field("m_EqiatprColor", &SceneMonoData::m_EqiatprColor)
        .Field("m_GrpimdColor", &SceneMonoData::m_GrpimdColor)
        .Field("m_AmbientColor", &SceneMonoData::m_AmbientColor)
        .Enum("m_ReflectionSource", &SceneMonoData::m_ReflectionSource,
              {{"Skybox", engine::DefaultReflectionMode::Skybox}, {"Custom", engine::DefaultReflectionMode::Custom}})
        .Field("m_CubeMap", &SceneMonoData::m_CubeMap)
        .Field("m_reflectionIntensityMutiplier", &SceneMonoData::m_reflectionIntensityMutiplier)
        .Field("m_reflectionBonces", &SceneMonoData::m_reflectionBonces)
        .Field("m_defaultReflectionResolution", &SceneMonoData::m_defaultReflectionResolution)
        .Field("m_Fog", &SceneMonoData::m_Fog)
        .Field("m_FogColor", &SceneMonoData::m_FogColor)
        .Enum("m_FogMode", &SceneMonoData::m_FogMode,
              {{"Linear", engine::FogMode::Linear},
               {"Exponential", engine::FogMode::Exponential},
               {"ExponentialSquared", engine::FogMode::ExponentialSquared}})
        .Field("m_FogStart", &SceneMonoData::m_FogStart)
        .Field("m_FogEnd", &SceneMonoData::m_FogEnd)
        .Field("m_FogDensity", &SceneMonoData::m_FogDensity)
        .Field("m_HaloStrength", &SceneMonoData::m_HaloStrength)
        .Field("m_FlareFadeSpeed", &SceneMonoData::m_FlareFadeSpeed)
        .Field("m_FlareStrength", &SceneMonoData::m_FlareStrength)
        .Field("m_MoverOnce", &SceneMonoData::m_MoverOnce)
        .Field("m_SceneActions", &SceneMonoData::m_SceneActions)
        .Field("useMoveOnce", &SceneMonoData::useMoveOnce)
        .Field("blackHoleToggle", &SceneMonoData::blackHoleToggle);
    // Registered without fields: a template can name the component but has no values of its own to
    // give it.
    ComponentRegistry::Add<LowPhoneGO>("LowPhoneGO");

    RegisterActions();

    // Two record types with alpha limits. They share the keys "mat", "inAlpha" and "outAlpha"; the
    // second adds "propName". Keys belong to their record type, so the same key can stand in both.
    engine::TemplateRecords<GroupAlphaAction::MatAlphaData>::Field("mat", &GroupAlphaAction::MatAlphaData::mat)
        .Field("inAlpha", &GroupAlphaAction::MatAlphaData::inAlpha)
        .Field("outAlpha", &GroupAlphaAction::MatAlphaData::outAlpha);
    engine::TemplateRecords<GroupAlphaAction::MatAlphaMatNameData>::Field("mat",
                                                                           &GroupAlphaAction::MatAlphaMatNameData::mat)
        .Field("propName", &GroupAlphaAction::MatAlphaMatNameData::propName)
        .Field("inAlpha", &GroupAlphaAction::MatAlphaMatNameData::inAlpha)
        .Field("outAlpha", &GroupAlphaAction::MatAlphaMatNameData::outAlpha);
    // The key "FlashType" is also the member's name, while the enum type is EFlashType.
    ComponentRegistry::Add<GroupAlphaAction>("GroupAlphaAction")
        .Enum("FlashType", &GroupAlphaAction::FlashType,
              {{"ALL", EFlashType::ALL}, {"Effect", EFlashType::Effect}, {"AlwaysOn", EFlashType::AlwaysOn}})
        .Field("alphaActionList", &GroupAlphaAction::alphaActionList)
        .Field("propActionList", &GroupAlphaAction::propActionList);
    ComponentRegistry::Add<SceneActionListen>("SceneActionListen").Field("listen", &SceneActionListen::listen);
    ComponentRegistry::Add<GroupBaseAction>("GroupBaseAction");

    // No fields are bound for this type, and the three registrations after it name no base, so
    // each lists the fields it takes itself.
    ComponentRegistry::Add<UVMoveOnceBase>("UVMoveOnceBase");
    ComponentRegistry::Add<MoveOnceBling>("MoveOnceBling")
        .Field("colorIndex", &MoveOnceBling::colorIndex)
        .Field("subBlingbling", &MoveOnceBling::subBlingbling);
    ComponentRegistry::Add<MoveFaceBling>("MoveFaceBling")
        .Field("currentOffset", &MoveFaceBling::currentOffset)
        .Field("blingDatas", &MoveFaceBling::blingDatas)
        .Field("rendererColoPropertyName", &MoveFaceBling::rendererColoPropertyName)
        .Field("_duration", &MoveFaceBling::_duration)
        .Field("matIndex", &MoveFaceBling::matIndex)
        .Field("startToAlpha2", &MoveFaceBling::startToAlpha2);
    // The three positions and the test duration are the values a template can set on this type;
    // other members keep what the class gives them.
    ComponentRegistry::Add<UVMoverOnce>("UVMoverOnce")
        .Field("rejectPos", &UVMoverOnce::rejectPos)
        .Field("startPos", &UVMoverOnce::startPos)
        .Field("endPos", &UVMoverOnce::endPos)
        .Field("testDuration", &UVMoverOnce::testDuration);
}
