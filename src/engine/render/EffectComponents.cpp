// Registration of the particle system, trail and line components, so templates can name them, and the slot
// in the frame where particles and trails advance.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Loop.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

using PS = ParticleSystem;

// A field of one of the particle system's modules, by the module and the member.
template <typename Module, typename V>
void ModuleField(ComponentTypeBuilder<PS>& b, const char* name, Module PS::*module, V Module::*member) {
    // The two member pointers are captured by value and applied in turn: the first picks the
    // module inside the component, the second the field inside that module. The value type is
    // deduced from the field. The setter writes straight into the module, with no clamping or
    // other effect.
    b.Field(
        name, [module, member](const PS& p) { return p.*module.*member; },
        [module, member](PS& p, V v) { (p.*module).*member = v; });
}

// Shared by both fields that choose a space, so they accept the same names.
const std::initializer_list<std::pair<const char*, ParticleSimulationSpace>> kSpaces = {
    {"Local", ParticleSimulationSpace::Local}, {"World", ParticleSimulationSpace::World}};

// The modules are flattened into one list of fields on the component. Member names that occur in
// several modules, such as enabled, therefore carry the module's name in front. These strings are
// what templates refer to, so renaming one breaks the templates that use it.
void RegisterParticleSystem() {
    auto b = ComponentRegistry::Add<PS>("ParticleSystem");
    ModuleField(b, "duration", &PS::main, &PS::MainModule::duration);
    ModuleField(b, "loop", &PS::main, &PS::MainModule::loop);
    ModuleField(b, "playOnAwake", &PS::main, &PS::MainModule::playOnAwake);
    ModuleField(b, "startLifetime", &PS::main, &PS::MainModule::startLifetime);
    ModuleField(b, "startSpeed", &PS::main, &PS::MainModule::startSpeed);
    ModuleField(b, "startSize", &PS::main, &PS::MainModule::startSize);
    ModuleField(b, "startColor", &PS::main, &PS::MainModule::startColor);
    // Goes through the accessors instead of ModuleField, so a value from a template passes through
    // SetMaxParticles.
    b.Field("maxParticles", &PS::maxParticles, &PS::SetMaxParticles);
    b.Enum<ParticleSimulationSpace>(
        "simulationSpace", [](const PS& p) { return p.main.simulationSpace; },
        [](PS& p, ParticleSimulationSpace s) { p.main.simulationSpace = s; }, kSpaces);
    ModuleField(b, "gravityModifier", &PS::main, &PS::MainModule::gravityModifier);

    ModuleField(b, "emissionEnabled", &PS::emission, &PS::EmissionModule::enabled);
    ModuleField(b, "rateOverTime", &PS::emission, &PS::EmissionModule::rateOverTime);
    ModuleField(b, "bursts", &PS::emission, &PS::EmissionModule::bursts);

    ModuleField(b, "shapeEnabled", &PS::shape, &PS::ShapeModule::enabled);
    // Shape types are chosen by name; a new enum value needs an entry here before a template can
    // name it.
    b.Enum<ParticleShapeType>(
        "shapeType", [](const PS& p) { return p.shape.shapeType; },
        [](PS& p, ParticleShapeType t) { p.shape.shapeType = t; },
        {{"Cone", ParticleShapeType::Cone}, {"Sphere", ParticleShapeType::Sphere}, {"Box", ParticleShapeType::Box}});
    ModuleField(b, "shapeAngle", &PS::shape, &PS::ShapeModule::angle);
    ModuleField(b, "shapeRadius", &PS::shape, &PS::ShapeModule::radius);
    ModuleField(b, "shapeScale", &PS::shape, &PS::ShapeModule::scale);

    // The switch and the values of a module are set independently: giving a velocity here does not
    // turn the module on.
    ModuleField(b, "velocityOverLifetimeEnabled", &PS::velocityOverLifetime, &PS::VelocityOverLifetimeModule::enabled);
    ModuleField(b, "velocityOverLifetime", &PS::velocityOverLifetime, &PS::VelocityOverLifetimeModule::velocity);
    ModuleField(b, "velocityOverLifetimeZRange", &PS::velocityOverLifetime, &PS::VelocityOverLifetimeModule::zRange);
    // This space belongs to the velocity alone and is separate from simulationSpace above.
    b.Enum<ParticleSimulationSpace>(
        "velocityOverLifetimeSpace", [](const PS& p) { return p.velocityOverLifetime.space; },
        [](PS& p, ParticleSimulationSpace s) { p.velocityOverLifetime.space = s; }, kSpaces);
    ModuleField(b, "colorOverLifetimeEnabled", &PS::colorOverLifetime, &PS::ColorOverLifetimeModule::enabled);
    ModuleField(b, "colorOverLifetime", &PS::colorOverLifetime, &PS::ColorOverLifetimeModule::color);
    ModuleField(b, "sizeOverLifetimeEnabled", &PS::sizeOverLifetime, &PS::SizeOverLifetimeModule::enabled);
    ModuleField(b, "sizeOverLifetime", &PS::sizeOverLifetime, &PS::SizeOverLifetimeModule::size);

    b.Field("useAutoRandomSeed", &PS::useAutoRandomSeed);
    // The seed travels as a long long because the upper half of the unsigned 32-bit range does not
    // fit an int. The setter's cast wraps what lies outside that range: -1 is stored as
    // 4294967295.
    b.Field(
        "randomSeed", [](const PS& p) { return static_cast<long long>(p.randomSeed); },
        [](PS& p, long long seed) { p.randomSeed = static_cast<uint32_t>(seed); });

    ComponentRegistry::Add<ParticleSystemRenderer>("ParticleSystemRenderer")
        .Base<Renderer>()
        .Field("minParticleSize", &ParticleSystemRenderer::minParticleSize, &ParticleSystemRenderer::SetMinParticleSize);
}

void RegisterTrailsAndLines() {
    // Holds the width and colour fields that trails and lines share. It is added before the two
    // types that name it as their base.
    ComponentRegistry::AddBase<StrokeRenderer>("StrokeRenderer")
        .Base<Renderer>()
        .Field("startWidth", &StrokeRenderer::startWidth, &StrokeRenderer::SetStartWidth)
        .Field("endWidth", &StrokeRenderer::endWidth, &StrokeRenderer::SetEndWidth)
        .Field("startColor", &StrokeRenderer::startColor, &StrokeRenderer::SetStartColor)
        .Field("endColor", &StrokeRenderer::endColor, &StrokeRenderer::SetEndColor);

    ComponentRegistry::Add<TrailRenderer>("TrailRenderer")
        .Base<StrokeRenderer>()
        .Field("time", &TrailRenderer::time, &TrailRenderer::SetTime)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance, &TrailRenderer::SetMinVertexDistance)
        .Field("emitting", &TrailRenderer::emitting, &TrailRenderer::SetEmitting);

    // The points are stored as given and turned into world space only when read through
    // WorldPosition, so it makes no difference whether positions or useWorldSpace is set first.
    ComponentRegistry::Add<LineRenderer>("LineRenderer")
        .Base<StrokeRenderer>()
        .Field("positions", &LineRenderer::positions, &LineRenderer::SetPositions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace, &LineRenderer::SetUseWorldSpace)
        .Field("loop", &LineRenderer::loop, &LineRenderer::SetLoop);
}

// Initialising this constant at program start is what adds the hook; its value is not read here,
// hence the attribute.
[[maybe_unused]] const int kResetHook = Engine::AddResetHook([] { ParticleSystem::ResetAll(); });

// Particles and trails advance once per frame after every LateUpdate, so they see where their objects ended up.
[[maybe_unused]] const int kFrameHook = Loop::AddToSlot(EngineSlot::Effects, [] {
    // Both updates share one hook, which fixes their order: particles first, then trails.
    ParticleSystem::UpdateAll();
    TrailRenderer::UpdateAll();
});

}  // namespace

// The two functions it calls are local to this source file, so this is the way in to them. When
// the engine is linked as a static library, a call to this function also makes the linker take in
// this object file, and with it the two hooks above.
void detail::RegisterEffectComponents() {
    RegisterParticleSystem();
    RegisterTrailsAndLines();
}

}  // namespace engine
