// Registration of the physics components, so templates can name them and copies carry their fields.
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Library.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

void Register() {
    ComponentRegistry::AddBase<Collider>("Collider").Field("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger);

    ComponentRegistry::Add<BoxCollider>("BoxCollider")
        .Base<Collider>()
        .Field("center", &BoxCollider::center, &BoxCollider::SetCenter)
        .Field("size", &BoxCollider::size, &BoxCollider::SetSize);

    ComponentRegistry::Add<SphereCollider>("SphereCollider")
        .Base<Collider>()
        .Field("center", &SphereCollider::center, &SphereCollider::SetCenter)
        .Field("radius", &SphereCollider::radius, &SphereCollider::SetRadius);

    ComponentRegistry::Add<CapsuleCollider>("CapsuleCollider")
        .Base<Collider>()
        .Field("center", &CapsuleCollider::center, &CapsuleCollider::SetCenter)
        .Field("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius)
        .Field("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight)
        .Field("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection);

    ComponentRegistry::Add<Rigidbody>("Rigidbody")
        .Field("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic)
        .Field("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity)
        .Field("mass", &Rigidbody::mass, &Rigidbody::SetMass);
}


}  // namespace
}  // namespace engine

void library::engine_physics::Register() {
    static const bool registered = (::engine::Register(), true);
    (void)registered;
}

// Asked for by the umbrella library so this file is linked into every program that uses the engine.
extern "C" void ringbeat_engine_physics_components() {}
