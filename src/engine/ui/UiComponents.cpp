// Registration of the interface components (canvases and scalers, graphics, images and text; the controls and
// the layout helpers are in the two files beside this one), so templates can name them and copies carry their
// fields.
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Library.h"
#include "engine/core/Loop.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIComponentParts.h"
#include "engine/ui/UIModelView.h"

namespace engine {

// Builds the list anew on each call. Text's alignment and the layout groups' childAlignment both
// take their names from it, so a changed spelling here changes what templates may write for either
// of them.
std::vector<std::pair<std::string, TextAnchor>> detail::TextAnchorNames() {
    return {
        {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},   {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight}};
}

namespace {

// Describes each component to the registry under the name templates use. A field pairs a key with
// a getter and a setter, so changing a key breaks the templates that use it, even though the code
// still compiles. Where one setter affects another field, the order of the Field calls matters and
// has to be kept.
void Register() {
    // Sorting before the camera and mode, so nothing depends on the order of the template's fields.
    ComponentRegistry::Add<Canvas>("Canvas")
        .RequiresRectTransform()
        .Field("sortingLayerName", &Canvas::ownSortingLayerName,
               [](Canvas& c, const std::string& n) { c.SetSortingLayerName(n); })
        .Field("sortingOrder", &Canvas::ownSortingOrder, &Canvas::SetSortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting, &Canvas::SetOverrideSorting)
        .Field("planeDistance", &Canvas::planeDistance, &Canvas::SetPlaneDistance)
        .Field("worldCamera", &Canvas::worldCamera, &Canvas::SetWorldCamera)
        .Enum<RenderMode>("renderMode", &Canvas::renderMode, &Canvas::SetRenderMode,
                          {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                           {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                           {"WorldSpace", RenderMode::WorldSpace}});

    // Unlike the canvas entry, this one does not ask for a rect transform. The names in the two
    // enum lists are what templates spell out, so a new mode needs a line here before a template
    // can choose it.
    ComponentRegistry::Add<CanvasScaler>("CanvasScaler")
        .Enum<CanvasScaler::ScaleMode>("uiScaleMode", &CanvasScaler::uiScaleMode, &CanvasScaler::SetUiScaleMode,
                                       {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                                        {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize},
                                        {"ConstantPhysicalSize", CanvasScaler::ScaleMode::ConstantPhysicalSize}})
        .Enum<CanvasScaler::ScreenMatchMode>("screenMatchMode", &CanvasScaler::screenMatchMode,
                                             &CanvasScaler::SetScreenMatchMode,
                                             {{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
                                              {"Expand", CanvasScaler::ScreenMatchMode::Expand},
                                              {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}})
        .Field("referenceResolution", &CanvasScaler::referenceResolution, &CanvasScaler::SetReferenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight)
        .Field("scaleFactor", &CanvasScaler::scaleFactor, &CanvasScaler::SetScaleFactor)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit, &CanvasScaler::SetReferencePixelsPerUnit)
        .Field("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI, &CanvasScaler::SetFallbackScreenDPI)
        .Field("defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI, &CanvasScaler::SetDefaultSpriteDPI);

    // Registered as a base and listed ahead of the entries that build on it. Image, RawImage and
    // Text take these fields in through Base<Graphic>(), so a field added here reaches all three
    // and should not be listed again in them.
    ComponentRegistry::AddBase<Graphic>("Graphic")
        .RequiresRectTransform()
        .Field("color", &Graphic::color, &Graphic::SetColor)
        .Field("material", &Graphic::material, &Graphic::SetMaterial)
        .Field("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget);

    // The fill method has to stay ahead of the origin: with the two swapped, an origin of 2 would
    // be stored first and then lost when the method was set.
    ComponentRegistry::Add<Image>("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite, &Image::SetSprite)
        .Enum<Image::Type>("type", &Image::type, &Image::SetType,
                           {{"Simple", Image::Type::Simple},
                            {"Sliced", Image::Type::Sliced},
                            {"Tiled", Image::Type::Tiled},
                            {"Filled", Image::Type::Filled}})
        .Enum<Image::FillMethod>("fillMethod", &Image::fillMethod, &Image::SetFillMethod,
                                 {{"Horizontal", Image::FillMethod::Horizontal},
                                  {"Vertical", Image::FillMethod::Vertical},
                                  {"Radial90", Image::FillMethod::Radial90},
                                  {"Radial180", Image::FillMethod::Radial180},
                                  {"Radial360", Image::FillMethod::Radial360}})
        .Field("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin)  // after the method, which resets it
        .Field("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
        .Field("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise)
        .Field("preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect);

    // On an object that also has a UIModelView, a texture given here lasts only until the view
    // first shows a model, because FitTarget then puts its render texture on the same image.
    ComponentRegistry::Add<RawImage>("RawImage")
        .Base<Graphic>()
        .Field("texture", &RawImage::texture, &RawImage::SetTexture)
        .Field("uvRect", &RawImage::uvRect, &RawImage::SetUvRect);

    // The model and the distance are public members bound without a setter, so a new value shows
    // at the next Sync. The rotation goes through its setter, which turns the model at once if
    // there is one and otherwise just stores the angles for Sync to apply. Either order of model
    // and rotation therefore ends in the same pose.
    ComponentRegistry::Add<UIModelView>("UIModelView")
        .Field("model", &UIModelView::model)
        .Field("targetRotation", &UIModelView::targetRotation, &UIModelView::SetTargetRotation)
        .Field("cameraDistance", &UIModelView::cameraDistance);

    // Has no fields to set; the entry only lets templates add the component by name.
    ComponentRegistry::Add<GraphicRaycaster>("GraphicRaycaster");

    // Called directly instead of registering themselves at startup, which fixes their place in the
    // sequence and puts them under the same run-once guard as the rest.
    detail::RegisterControlComponents();
    detail::RegisterLayoutComponents();

    // The font travels as a name: the getter turns the font into its template name and the setter
    // looks the font up from such a name. The two functions have to stay each other's inverse, or
    // a copied text would end up with another font than its source.
    ComponentRegistry::Add<Text>("Text")
        .Base<Graphic>()
        .Field("text", &Text::text, &Text::SetText)
        .Field(
            "font", [](const Text& t) { return FontTemplateName(t.font()); },
            [](Text& t, const std::string& file) { t.SetFont(FontFromTemplateName(file)); })
        .Field("fontSize", &Text::fontSize, &Text::SetFontSize)
        .Field("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing)
        .Field("supportRichText", &Text::supportRichText, &Text::SetSupportRichText)
        .Enum<TextAnchor>("alignment", &Text::alignment, &Text::SetAlignment,
                          detail::TextAnchorNames())
        .Enum<HorizontalWrapMode>("horizontalOverflow", &Text::horizontalOverflow, &Text::SetHorizontalOverflow,
                                  {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}})
        .Enum<VerticalWrapMode>("verticalOverflow", &Text::verticalOverflow, &Text::SetVerticalOverflow,
                                {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
}

// These constants exist for the calls that initialise them, which hook the callbacks up during
// static initialisation, before main's own work and independently of Register. Nothing reads the
// values, hence maybe_unused.
[[maybe_unused]] const int kEventsSlot = Loop::AddToSlot(EngineSlot::InterfaceEvents, [] { EventSystem::Process(); });
// One callback does both resets, which fixes their order: the event system first, then the layout
// rebuilder.
[[maybe_unused]] const int kEventsReset = Engine::AddToResetSlot(ResetSlot::Input, [] {
    EventSystem::Reset();
    LayoutRebuilder::Reset();
});

}  // namespace
}  // namespace engine

void library::engine_ui::Register() {
    // The static local runs the registration on the first call and skips it on later ones; the
    // language also makes concurrent first callers wait for it. The comma expression is there
    // because Register returns void and the flag needs a value. The full qualification picks the
    // function above, since a plain Register() would name this one.
    static const bool registered = (::engine::Register(), true);
    (void)registered;
}

// Asked for by the umbrella library so this file is linked into every program that uses the engine.
extern "C" void ringbeat_engine_ui_components() {}
