// Registration of the physics components, so templates can name them and copies carry their fields.
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

void Register() {
    ComponentRegistry::Add<Collider>("Collider").Field("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger);

    ComponentRegistry::Add<Rigidbody>("Rigidbody")
        .Field("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic)
        .Field("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity)
        .Field("mass", &Rigidbody::mass, &Rigidbody::SetMass);
}

const detail::ModuleComponents kComponents(&Register);

}  // namespace
}  // namespace engine

// Asked for by the umbrella library so this file is linked into every program that uses the engine.
extern "C" void ringbeat_engine_physics_components() {}
