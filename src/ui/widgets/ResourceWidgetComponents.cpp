// The components of the shared bars and the flying icons, as templates name them.
#include "data/LocalizationComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "ui/widgets/HeadItem.h"
#include "ui/widgets/MainMenuCom.h"
#include "ui/widgets/ResourceWidgetComponents.h"
#include "ui/widgets/TrackMover.h"

// Binds the names used in templates to classes and their members. The strings are what templates
// refer to, so renaming a C++ member must leave its string unchanged, or existing templates no
// longer reach the field.
void ResourceWidgetComponents::Register() {
    using engine::ComponentRegistry;
    LocalizationComponents::Register();  // the bar's rank name is a localized text
    ComponentRegistry::Add<MainMenuCom>("MainMenuCom")
        .Field("scaleBig", &MainMenuCom::scaleBig)
        .Field("scaleSmall", &MainMenuCom::scaleSmall)
        .Field("bg", &MainMenuCom::bg)
        .Field("icon", &MainMenuCom::icon)
        .Field("text", &MainMenuCom::text);
    // The first five fields repeat those of MainMenuCom but are bound through this class, so a
    // field added to one tab component does not appear in the other by itself. The remaining six
    // exist only here.
    ComponentRegistry::Add<MainPlanetMenuCom>("MainPlanetMenuCom")
        .Field("scaleBig", &MainPlanetMenuCom::scaleBig)
        .Field("scaleSmall", &MainPlanetMenuCom::scaleSmall)
        .Field("bg", &MainPlanetMenuCom::bg)
        .Field("icon", &MainPlanetMenuCom::icon)
        .Field("text", &MainPlanetMenuCom::text)
        .Field("fadeImage", &MainPlanetMenuCom::fadeImage)
        .Field("animation", &MainPlanetMenuCom::animation)
        .Field("animator2", &MainPlanetMenuCom::animator2)
        .Field("unselectColor", &MainPlanetMenuCom::unselectColor)
        .Field("ballImage", &MainPlanetMenuCom::ballImage)
        .Field("starImage", &MainPlanetMenuCom::starImage);
    ComponentRegistry::Add<HeadItem>("HeadItem").Field("head", &HeadItem::head).Field("frame", &HeadItem::frame);
    // Only the tuning of the flight comes from the template. The camera and destroyEvent are set
    // in code by ResourceTrackMoverManager for each launch.
    ComponentRegistry::Add<TrackMover>("TrackMover")
        .Field("startTransform", &TrackMover::startTransform)
        .Field("moveVelocity", &TrackMover::moveVelocity)
        .Field("maxVelocity", &TrackMover::maxVelocity)
        .Field("minVelocity", &TrackMover::minVelocity)
        .Field("acceleration", &TrackMover::acceleration)
        .Field("rotateVelocity", &TrackMover::rotateVelocity)
        .Field("screenDelta", &TrackMover::screenDelta)
        .Field("maxSize", &TrackMover::maxSize);
}
