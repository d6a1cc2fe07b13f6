#include "core/MeshGeneratorSetting.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/JsonAsset.h"
#include "engine/core/Log.h"

namespace {

// A count that sizes a mesh outside [lo, hi] takes the value of a new asset, logged.
void Bound(const char* name, int& value, int lo, int hi, int fallback) {
    if (value >= lo && value <= hi) return;
    engine::Log::Warning(std::string("MeshGeneratorSetting: ") + name + " " + std::to_string(value) + " is outside " +
                         std::to_string(lo) + ".." + std::to_string(hi) + "; " + std::to_string(fallback) + " is used");
    value = fallback;
}

// A four-entry array field; any other length is an error naming the field (the readers index all four).
template <typename T>
void FixedArray(engine::JsonReader& r, std::string_view key, std::array<T, MeshGeneratorSetting::DifficultyCount>& out) {
    std::vector<T> values(out.begin(), out.end());
    r.Field(key, values);
    if (values.size() != out.size()) {
        r.Fail(key, "expected " + std::to_string(out.size()) + " entries, found " + std::to_string(values.size()));
        return;
    }
    std::copy(values.begin(), values.end(), out.begin());
}

}  // namespace

void MeshGeneratorSetting::Read(engine::JsonReader& r) {
    r.Field("RayTriggerAngle", RayTriggerAngle);
    FixedArray(r, "SingleRaySpeed", SingleRaySpeed);
    FixedArray(r, "SingleRayCount", SingleRayCount);
    r.Field("SingleRayInter", SingleRayInter).Field("SingleFourRayInter", SingleFourRayInter);
    FixedArray(r, "FourRaySpeed", FourRaySpeed);
    FixedArray(r, "FourRayCount", FourRayCount);
    r.Field("FourRayInter", FourRayInter)
        .Field("AngelPerVetex", AngelPerVetex)
        .Field("EmptyAngle", EmptyAngle)
        .Field("MinAngle", MinAngle)
        .Field("MinUV", MinUV)
        .Field("UVOffset", UVOffset)
        .Field("UVFix", UVFix)
        .Field("ExtraAngle", ExtraAngle)
        .Field("UVScaleY", UVScaleY)
        .Field("TutorialArrowInter", TutorialArrowInter)
        .Field("TutorialArrowHeight", TutorialArrowHeight)
        .Field("TutorialArrowHideOffset", TutorialArrowHideOffset)
        .Field("PerfectPointScale", PerfectPointScale)
        .Field("SideLineWidth", SideLineWidth)
        .Field("SideLineInter", SideLineInter)
        .Field("ArrowRadiusMul", ArrowRadiusMul)
        .Field("ArrowLenMul", ArrowLenMul)
        .Field("ArrowColCount", ArrowColCount)
        .Field("ArrowAngleInter", ArrowAngleInter)
        .Field("ArrowLenInter", ArrowLenInter)
        .Field("LightArrowCount", LightArrowCount);
    FixedArray(r, "LightArrowAlpha", LightArrowAlpha);
    FixedArray(r, "LightArrowMul", LightArrowMul);
    r.Field("LightArrowOffset", LightArrowOffset).Field("SpeedLineEffectOffset", SpeedLineEffectOffset);
    // Degrees per vertex pair of every arc, and the arrow columns of a hold lane: each sizes a mesh.
    const MeshGeneratorSetting fresh;
    Bound("AngelPerVetex", AngelPerVetex, 1, 360, fresh.AngelPerVetex);
    Bound("ArrowColCount", ArrowColCount, 1, 64, fresh.ArrowColCount);
}
