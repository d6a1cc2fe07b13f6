// Registration of the engine's own components, so templates can name them and copies carry their fields.
#include "engine/AudioListener.h"
#include "engine/AudioSource.h"
#include "engine/CanvasGroup.h"
#include "engine/Collider.h"
#include "engine/ComponentRegistry.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Rigidbody.h"
#include "engine/Slider.h"

namespace engine::detail {

void RegisterTextComponents();  // TextComponents.cpp
// Renderers (RenderComponents.cpp).
void RegisterRenderComponents();

void RegisterEngineComponents() {
    ComponentRegistry::AddBase<Graphic>("Graphic")
        .RequiresRectTransform()
        .Field("color", &Graphic::color, &Graphic::SetColor)
        .Field("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget);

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

    ComponentRegistry::Add<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);

    ComponentRegistry::Add<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip, &AudioSource::SetClip)
        .Field("playOnAwake", &AudioSource::playOnAwake, &AudioSource::SetPlayOnAwake)
        .Field("loop", &AudioSource::loop, &AudioSource::SetLoop)
        .Field("volume", &AudioSource::volume, &AudioSource::SetVolume)
        .Field("pitch", &AudioSource::pitch, &AudioSource::SetPitch)
        .Field("mute", &AudioSource::mute, &AudioSource::SetMute);
    ComponentRegistry::Add<AudioListener>("AudioListener");

    // Range before value, so the value is clamped to the template's range.
    ComponentRegistry::Add<Slider>("Slider")
        .RequiresRectTransform()
        .Field("minValue", &Slider::minValue, &Slider::SetMinValue)
        .Field("maxValue", &Slider::maxValue, &Slider::SetMaxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers)
        .Field("value", &Slider::value, &Slider::SetValueWithoutNotify)
        .Enum<Slider::Direction>("direction", &Slider::direction, &Slider::SetDirection,
                                 {{"LeftToRight", Slider::Direction::LeftToRight},
                                  {"RightToLeft", Slider::Direction::RightToLeft},
                                  {"BottomToTop", Slider::Direction::BottomToTop},
                                  {"TopToBottom", Slider::Direction::TopToBottom}})
        .Field("interactable", &Slider::interactable, &Slider::SetInteractable)
        .Field("fillRect", &Slider::fillRect, &Slider::SetFillRect)
        .Field("handleRect", &Slider::handleRect, &Slider::SetHandleRect);

    ComponentRegistry::Add<Collider>("Collider").Field("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger);

    ComponentRegistry::Add<Rigidbody>("Rigidbody")
        .Field("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic)
        .Field("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity)
        .Field("mass", &Rigidbody::mass, &Rigidbody::SetMass);

    RegisterTextComponents();

    RegisterRenderComponents();
}

}  // namespace engine::detail
