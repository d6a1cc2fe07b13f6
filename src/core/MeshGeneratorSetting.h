#pragma once
// The mesh-generation settings asset ("Setting/MeshGeneratorSetting"): vertex density and texture mapping of the
// ring arcs, and the shape values of the hold-line lanes, guide arrows and ray blockers. The defaults below are
// those of a new asset; the shipped file supplies the values. One instance is cached (Utils::MeshGeneratorSetting)
// and the start-up and the home scene overwrite some of its fields in place, so every reader sees their values.
#include <array>

#include "engine/assets/ScriptableAsset.h"

class MeshGeneratorSetting : public engine::ScriptableAsset {
public:
    // The four-entry arrays are indexed by the difficulty index: displayed difficulty - 1, or 3 for difficulty 0.
    static constexpr int DifficultyCount = 4;

    // ---- ray blockers ----
    float RayTriggerAngle = 15.0f;
    std::array<float, DifficultyCount> SingleRaySpeed{20.0f, 30.0f, 40.0f, 50.0f};
    std::array<int, DifficultyCount> SingleRayCount{3, 6, 10, 15};
    float SingleRayInter = 3.0f;
    float SingleFourRayInter = 3.0f;
    std::array<float, DifficultyCount> FourRaySpeed{20.0f, 30.0f, 40.0f, 50.0f};
    std::array<int, DifficultyCount> FourRayCount{0, 3, 7, 15};
    float FourRayInter = 5.0f;

    // ---- arcs and spirals ----
    // Degrees between two vertex pairs.
    int AngelPerVetex = 1;
    // Degrees at each end of an arc mapped to the texture's outermost column.
    float EmptyAngle = 5.0f;
    // Degrees at each end of an arc mapped to the texture's end caps.
    float MinAngle = 33.0f;
    // Share of the texture width taken by each end cap.
    float MinUV = 0.09f;
    // Texture margin on both sides of u.
    float UVOffset = 0.0f;
    // Shift subtracted from every u.
    float UVFix = -0.0005f;
    // Degrees added before and after a partial arc.
    float ExtraAngle = 20.0f;
    // Height in v of one colour row of the ring texture.
    float UVScaleY = 0.2f;

    // ---- guide arrows of the older hold-line ----
    float TutorialArrowInter = 0.2f;
    float TutorialArrowHeight = 0.3f;
    float TutorialArrowHideOffset = 0.0f;

    // ---- ring markers ----
    float PerfectPointScale = 1.0f;

    // ---- newer hold-line lanes ----
    float SideLineWidth = 10.0f;
    float SideLineInter = 2.0f;
    float ArrowRadiusMul = 1.5f;
    float ArrowLenMul = 1.5f;
    int ArrowColCount = 2;
    float ArrowAngleInter = 5.0f;
    float ArrowLenInter = 1.0f;
    int LightArrowCount = 4;
    std::array<float, DifficultyCount> LightArrowAlpha{0.1f, 0.3f, 0.6f, 1.0f};
    std::array<float, DifficultyCount> LightArrowMul{2.0f, 2.0f, 2.0f, 2.0f};
    int LightArrowOffset = 1;
    float SpeedLineEffectOffset = 1.0f;

    void Read(engine::JsonReader& r) override;
};
