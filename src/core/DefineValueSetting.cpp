#include "core/DefineValueSetting.h"

#include "engine/assets/JsonAsset.h"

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
}
