/*
 * Binds each timing value of the asset to its JSON key, in one chain of Field calls on the reader.
 */
#include "core/ColorActionTime.h"

#include "engine/assets/JsonAsset.h"

// A member added to the class needs its own Field call here, or it keeps its default whatever the
// file says.
void ColorActionTime::Read(engine::JsonReader& r) {
    // The quoted names are the keys looked up in the file, so their spelling and case,
    // "SplitOffestAngle" included, must stay in step with the shipped asset; renaming a member
    // alone does not change its key.
    r.Field("minDistanceRing", minDistanceRing)
        .Field("secondDistanceRing", secondDistanceRing)
        .Field("leftHandRate", leftHandRate)
        .Field("winDelayTime", winDelayTime)
        .Field("turnTime", turnTime)
        .Field("cameraTime", cameraTime)
        .Field("lineTime", lineTime)
        .Field("lineTryTime", lineTryTime)
        .Field("lineEndTime", lineEndTime)
        .Field("lineTryEndTime", lineTryEndTime)
        .Field("largeAttack", largeAttack)
        .Field("largeAttackCD", largeAttackCD)
        .Field("blackDelayTime", blackDelayTime)
        .Field("colorRingDelayTime", colorRingDelayTime)
        .Field("SplitStartAngle", SplitStartAngle)
        .Field("SplitOffestAngle", SplitOffestAngle)
        .Field("SplitTime", SplitTime)
        .Field("BlackHoleDelayTime", BlackHoleDelayTime)
        .Field("BlackHoleDelayShowTime", BlackHoleDelayShowTime)
        .Field("BlackEndDelayTime", BlackEndDelayTime)
        .Field("JumpDelayTime", JumpDelayTime)
        .Field("LineJumpDelayTime", LineJumpDelayTime)
        .Field("ColorJumpDelayTime", ColorJumpDelayTime)
        .Field("ActTimeDelay", ActTimeDelay)
        .Field("IdleCameraFov", IdleCameraFov);
}
