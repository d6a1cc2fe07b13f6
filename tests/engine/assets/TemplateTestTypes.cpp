/*
 * Ties the test components to the names that prefab text uses for them and their fields.
 */
#include "TemplateTestTypes.h"

#include "engine/assets/ComponentRegistry.h"

namespace templatetest {

void RegisterTypes() {
    using engine::ComponentRegistry;
    // runtimeOnly has no field entry, so the OnClone hook sets it: a source holding 5 gives a copy
    // holding 1005, which neither the default nor a plain copy would show.
    ComponentRegistry::Add<Spinner>("Spinner")
        .Field("speed", &Spinner::speed)
        .Field("count", &Spinner::count)
        .Field("label", &Spinner::label)
        .Field("axis", &Spinner::axis)
        .Field("tint", &Spinner::tint)
        .Enum("mode", &Spinner::mode, {{"Loop", Spinner::Mode::Loop}, {"Once", Spinner::Mode::Once}})
        .Field("target", &Spinner::target)
        .Field("icon", &Spinner::icon)
        .Field("items", &Spinner::items)
        .Field("text", &Spinner::text)
        .Field("prefab", &Spinner::prefab)
        .Field("steps", &Spinner::steps)
        .OnClone([](const Spinner& from, Spinner& to) { to.runtimeOnly = from.runtimeOnly + 1000; });
    ComponentRegistry::Add<Marker>("Marker").Field("id", &Marker::id);
}

}  // namespace templatetest
