// Registration of the effect pool and the further two-state and multi-state widgets (WidgetComponents.h).
#include "engine/assets/ComponentRegistry.h"
#include "ui/widgets/ComRotateListen.h"
#include "ui/widgets/ComToggle.h"
#include "ui/widgets/MulToggleItem.h"
#include "ui/widgets/Switcher.h"
#include "ui/widgets/ToggleWidgets.h"
#include "ui/widgets/WidgetComponents.h"

// Makes these widgets available by name and binds template keys to their members. A key is matched
// as text, so the spelling of strings such as "disActiveaAlpha" has to stay even if the member is
// renamed. Members that the widgets fill at run time, for instance ComEffectToggle::effect and
// ComAnimationToggle::_tweener, have no entry.
void WidgetComponents::RegisterEffectAndStateWidgets() {
    using engine::ComponentRegistry;
    // The key differs from the member name, and SetRoot is given as the setter, so a template
    // value goes through that method instead of being written straight into a member.
    ComponentRegistry::Add<EffectManager>("EffectManager").Field("m_ItemManagerObj", &EffectManager::root,
                                                                 &EffectManager::SetRoot);
    // The object that spins, activeObj, is inherited from ComToggle and not bound here, so the
    // entry names its base.
    ComponentRegistry::Add<ComAnimationToggle>("ComAnimationToggle")
        .Base<ComToggle>()
        .Field("rotateEndValue", &ComAnimationToggle::rotateEndValue)
        .Field("duration", &ComAnimationToggle::duration);
    // The text of each effect is paired with its enumerator by hand; a new EffectType value
    // without a pair here cannot be chosen in a template.
    ComponentRegistry::Add<ComEffectToggle>("ComEffectToggle")
        .Enum<EffectType>("EffectType", &ComEffectToggle::EffectType,
                          {{"Effect_EndingHit", EffectType::Effect_EndingHit},
                           {"Eff_good", EffectType::Eff_good},
                           {"Eff_perfect", EffectType::Eff_perfect},
                           {"Eff_perfectcombo", EffectType::Eff_perfectcombo},
                           {"Eff_SongList", EffectType::Eff_SongList},
                           {"EFF_LEVEL_SKATE", EffectType::EFF_LEVEL_SKATE},
                           {"EFF_LEVEL_Weapon", EffectType::EFF_LEVEL_Weapon},
                           {"EFF_LEVEL_Song", EffectType::EFF_LEVEL_Song},
                           {"EFF_LEVEL_Currency", EffectType::EFF_LEVEL_Currency},
                           {"EFF_LEVEL_HeadFrame", EffectType::EFF_LEVEL_HeadFrame},
                           {"EFF_LEVEL_Actor", EffectType::EFF_LEVEL_Actor}});
    ComponentRegistry::Add<ComGroupToggle>("ComGroupToggle").Field("ComToggles", &ComGroupToggle::ComToggles);
    ComponentRegistry::Add<ComParticleToggle>("ComParticleToggle")
        .Field("TgParticleSystems", &ComParticleToggle::TgParticleSystems);
    ComponentRegistry::Add<ComSpriteColorToggle>("ComSpriteColorToggle")
        .Field("activeAlpha", &ComSpriteColorToggle::activeAlpha)
        .Field("disActiveaAlpha", &ComSpriteColorToggle::disActiveaAlpha)
        .Field("img", &ComSpriteColorToggle::img);
    // img has no entry because ComUIMat::Awake takes the Image of its own object.
    ComponentRegistry::Add<ComUIMat>("ComUIMat").Field("grayMat", &ComUIMat::grayMat);
    ComponentRegistry::Add<TextToggle>("TextToggle")
        .Field("txt", &TextToggle::txt)
        .Field("activeColor", &TextToggle::activeColor)
        .Field("disableColor", &TextToggle::disableColor);
    ComponentRegistry::Add<ComCanvasToggle>("ComCanvasToggle")
        .Field("activeValue", &ComCanvasToggle::activeValue)
        .Field("disActiveValue", &ComCanvasToggle::disActiveValue)
        .Field("canvasGroup", &ComCanvasToggle::canvasGroup);
    // _IsOn is bound directly, so loading it does not run SetIsOn; Switcher::Start applies the
    // loaded value. Without a value in the template it stays true and turnOn is shown.
    ComponentRegistry::Add<Switcher>("Switcher")
        .Field("turnOn", &Switcher::turnOn)
        .Field("turnOff", &Switcher::turnOff)
        .Field("_IsOn", &Switcher::_IsOn);

    ComponentRegistry::Add<MulToggleItem>("MulToggleItem").Field("curIndex", &MulToggleItem::curIndex);
    // The group is itself a MulToggleItem. curIndex is bound once, on that base, and the derived
    // entries name the base instead of repeating the field.
    ComponentRegistry::Add<MulToggleGroup>("MulToggleGroup")
        .Base<MulToggleItem>()
        .Field("MulToggleItems", &MulToggleGroup::MulToggleItems);
    ComponentRegistry::Add<MulSpriteToggleItem>("MulSpriteToggleItem")
        .Base<MulToggleItem>()
        .Field("img", &MulSpriteToggleItem::img)
        .Field("toggleSprite", &MulSpriteToggleItem::toggleSprite);
    ComponentRegistry::Add<MulToggleTextLang>("MulToggleTextLang")
        .Base<MulToggleItem>()
        .Field("localizationText", &MulToggleTextLang::localizationText)
        .Field("txt", &MulToggleTextLang::txt);

    // RotateRange is described as a record and not as a component, so its two fields get their
    // names through TemplateRecords and it is not added to an object by name.
    engine::TemplateRecords<RotateRange>::Field("rotateStart", &RotateRange::rotateStart)
        .Field("rotateEnd", &RotateRange::rotateEnd);
    ComponentRegistry::Add<ComRotateListen>("ComRotateListen")
        .Field("Ranges", &ComRotateListen::Ranges)
        .Field("tgs", &ComRotateListen::tgs)
        .Field("rotateNode", &ComRotateListen::rotateNode)
        .Field("Rate", &ComRotateListen::Rate)
        .Field("pointer", &ComRotateListen::pointer)
        .Field("success", &ComRotateListen::success);
}
