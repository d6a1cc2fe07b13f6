/*
 * Records ring switches by colour name and keeps runner rotations unwrapped, while angle is
 * wrapped: -90 gives 270.
 */
#include "SongFakes.h"

#include <cmath>

#include "data/tables/RingSkinData.h"

namespace trackfakes {

void FakeSong::ForceSwitchRing(const RingSkinData& row) { calls.push_back("ForceSwitchRing:" + row.ColorName); }

void FakeSong::SetRunnerRotation(float value) {
    rotations.push_back(value);
    angle = std::fmod(value, 360.0f);
    if (angle < 0.0f) angle += 360.0f;
}

}  // namespace trackfakes
