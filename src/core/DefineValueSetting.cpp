#include "core/DefineValueSetting.h"

#include "engine/assets/JsonAsset.h"
#include "engine/core/Log.h"

namespace {
// A count or divisor outside [lo, hi] takes the value of a new asset, logged.
void Bound(const char* name, int& value, int lo, int hi, int fallback) {
    if (value >= lo && value <= hi) return;
    engine::Log::Warning(std::string("DefineValueSetting: ") + name + " " + std::to_string(value) + " is outside " +
                         std::to_string(lo) + ".." + std::to_string(hi) + "; " + std::to_string(fallback) + " is used");
    value = fallback;
}
}  // namespace

void DefineValueSetting::Read(engine::JsonReader& r) {
    r.Field("defaultScene", defaultScene)
        .Field("isUseSave", isUseSave)
        .Field("GuideMode", GuideMode)
        .Field("innerRadious", innerRadious)
        .Field("outerRadious", outerRadious)
        .Field("perfectOuterRadious", perfectOuterRadious)
        .Field("screwRingExtraRadius", screwRingExtraRadius)
        .Field("lineHeight", lineHeight)
        .Field("lineOffset", lineOffset)
        .Field("comboCount", comboCount)
        .Field("perfectLineDelta", perfectLineDelta)
        .Field("cameraTime", cameraTime)
        .Field("LinePerfectTimes", LinePerfectTimes)
        .Field("ShowWeaponTime", ShowWeaponTime)
        .Field("rotateLIneSpeed", rotateLIneSpeed)
        .Field("EndDelay", EndDelay)
        .Field("DiamondInter", DiamondInter)
        .Field("GroupCount", GroupCount)
        .Field("NumPerGroup", NumPerGroup)
        .Field("AngleSpace", AngleSpace)
        .Field("StartAngle", StartAngle)
        .Field("DiamondSize", DiamondSize)
        .Field("CameraCurve", CameraCurve)
        .Field("InitSongs", InitSongs)
        .Field("OwnSongMaxMinutes", OwnSongMaxMinutes);
    // The closing diamonds of a level: GroupCount rows of NumPerGroup diamonds each (NumPerGroup - 1 extra
    // beside the first, within a chart row's bound of 36); a hold line's perfect tick divides its length.
    const DefineValueSetting fresh;
    Bound("GroupCount", GroupCount, 0, 100, fresh.GroupCount);
    Bound("NumPerGroup", NumPerGroup, 1, 37, fresh.NumPerGroup);
    Bound("LinePerfectTimes", LinePerfectTimes, 1, 60000, fresh.LinePerfectTimes);
}
