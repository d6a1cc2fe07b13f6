/*
 * Reads three integer components from JSON and installs the type's loader unless one is already
 * present.
 */
#include "core/Vector.h"

#include "core/SettingRegistration.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/Resources.h"

void Vector::Read(engine::JsonReader& r) { r.Field("x", x).Field("y", y).Field("z", z); }

void Vector::Register() {
    if (!engine::Resources::HasLoader<Vector>()) Utils::RegisterSetting<Vector>();
}
