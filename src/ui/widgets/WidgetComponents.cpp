#include "ui/widgets/WidgetComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "ui/widgets/ComRotateListen.h"
#include "ui/widgets/ComSlider.h"
#include "ui/widgets/ComToggle.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/MulToggleItem.h"
#include "ui/widgets/RandomGroupCircularScrollView.h"
#include "ui/widgets/ResourceWidgetComponents.h"
#include "ui/widgets/SliderCompoent.h"
#include "ui/widgets/SnapScrollList.h"
#include "ui/widgets/Switcher.h"
#include "ui/widgets/ToggleWidgets.h"
#include "ui/widgets/UICircularScrollViewAutoCentered.h"

namespace {

// The template fields every recycling list shares. The builder is returned by value: the chain below answers a
// reference into the temporary that Add returns, which ends with this statement.
template <typename List>
engine::ComponentTypeBuilder<List> AddRecyclingList(const char* name) {
    return engine::ComponentRegistry::Add<List>(name)
        .Field("m_PointingFirstArrow", &List::m_PointingFirstArrow)
        .Field("m_PointingEndArrow", &List::m_PointingEndArrow)
        .Field("m_SelectFlag", &List::m_SelectFlag)
        .Field("selectFlagOffset", &List::selectFlagOffset)
        .Enum("m_Direction", &List::m_Direction,
              {{"Horizontal", e_Direction::Horizontal}, {"Vertical", e_Direction::Vertical}})
        .Field("m_Spacing", &List::m_Spacing)
        .Field("m_CellGameObject", &List::m_CellGameObject)
        .Field("m_IsClearList", &List::m_IsClearList)
        .Field("m_ExtraViewMargin", &List::m_ExtraViewMargin);
}

}  // namespace

void WidgetComponents::Register() {
    using engine::ComponentRegistry;
    ResourceWidgetComponents::Register();
    ComponentRegistry::Add<EventTriggerListener>("EventTriggerListener");
    ComponentRegistry::Add<EmptyForRaycastDragger>("EmptyForRaycastDragger").Base<engine::Graphic>();
    ComponentRegistry::Add<TouchRecord>("TouchRecord");
    ComponentRegistry::Add<SnapScrollList>("SnapScrollList").Base<engine::ScrollSnap>();
    AddRecyclingList<UICircularScrollViewPlus>("UICircularScrollViewPlus");
    AddRecyclingList<RandomGroupCircularScrollViewPlus>("RandomGroupCircularScrollViewPlus")
        .Field("groupTemplate", &RandomGroupCircularScrollViewPlus::groupTemplate);
    AddRecyclingList<UICircularScrollView>("UICircularScrollView").Field("m_Row", &UICircularScrollView::m_Row);
    AddRecyclingList<RandomGroupCircularScrollView>("RandomGroupCircularScrollView")
        .Field("m_Row", &RandomGroupCircularScrollView::m_Row)
        .Field("groupTemplate", &RandomGroupCircularScrollView::groupTemplate);
    AddRecyclingList<UICircularScrollViewAutoCentered>("UICircularScrollViewAutoCentered")
        .Field("m_Row", &UICircularScrollViewAutoCentered::m_Row)
        .Field("m_SlideSpeed", &UICircularScrollViewAutoCentered::m_SlideSpeed)
        .Field("minSpeed", &UICircularScrollViewAutoCentered::minSpeed);
    ComponentRegistry::Add<ComToggle>("ComToggle")
        .Field("activeObj", &ComToggle::activeObj)
        .Field("disableObj", &ComToggle::disableObj);
    ComponentRegistry::Add<ComMulItems>("ComMulItems")
        .Field("activeObjs", &ComMulItems::activeObjs)
        .Field("disactiveObjs", &ComMulItems::disactiveObjs);
    ComponentRegistry::Add<ComAnimatorToggle>("ComAnimatorToggle")
        .Field("animator", &ComAnimatorToggle::animator)
        .Field("activeController", &ComAnimatorToggle::activeController)
        .Field("disActiveController", &ComAnimatorToggle::disActiveController);
    RegisterEffectAndStateWidgets();
    RegisterButtons();
}

void WidgetComponents::RegisterEffectAndStateWidgets() {
    using engine::ComponentRegistry;
    ComponentRegistry::Add<EffectManager>("EffectManager").Field("m_ItemManagerObj", &EffectManager::root,
                                                                 &EffectManager::SetRoot);
    ComponentRegistry::Add<ComAnimationToggle>("ComAnimationToggle")
        .Base<ComToggle>()
        .Field("rotateEndValue", &ComAnimationToggle::rotateEndValue)
        .Field("duration", &ComAnimationToggle::duration);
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
    ComponentRegistry::Add<ComUIMat>("ComUIMat").Field("grayMat", &ComUIMat::grayMat);
    ComponentRegistry::Add<TextToggle>("TextToggle")
        .Field("txt", &TextToggle::txt)
        .Field("activeColor", &TextToggle::activeColor)
        .Field("disableColor", &TextToggle::disableColor);
    ComponentRegistry::Add<ComCanvasToggle>("ComCanvasToggle")
        .Field("activeValue", &ComCanvasToggle::activeValue)
        .Field("disActiveValue", &ComCanvasToggle::disActiveValue)
        .Field("canvasGroup", &ComCanvasToggle::canvasGroup);
    ComponentRegistry::Add<Switcher>("Switcher")
        .Field("turnOn", &Switcher::turnOn)
        .Field("turnOff", &Switcher::turnOff)
        .Field("_IsOn", &Switcher::_IsOn);

    ComponentRegistry::Add<MulToggleItem>("MulToggleItem").Field("curIndex", &MulToggleItem::curIndex);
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

    engine::TemplateRecords<RotateRange>::Field("rotateStart", &RotateRange::rotateStart)
        .Field("rotateEnd", &RotateRange::rotateEnd);
    ComponentRegistry::Add<ComRotateListen>("ComRotateListen")
        .Field("Ranges", &ComRotateListen::Ranges)
        .Field("tgs", &ComRotateListen::tgs)
        .Field("rotateNode", &ComRotateListen::rotateNode)
        .Field("Rate", &ComRotateListen::Rate)
        .Field("pointer", &ComRotateListen::pointer)
        .Field("success", &ComRotateListen::success);

    ComponentRegistry::Add<ComSlider>("ComSlider")
        .Field("WidthMax", &ComSlider::WidthMax)
        .Field("slideFrontImg", &ComSlider::slideFrontImg)
        .Field("minValue", &ComSlider::minValue)
        .Field("progressTxt", &ComSlider::progressTxt)
        .Field("value", &ComSlider::value, &ComSlider::SetValue);
    ComponentRegistry::Add<ComSliderEffect>("ComSliderEffect").Base<ComSlider>().Field("effect", &ComSliderEffect::effect);
    ComponentRegistry::Add<ComSliderTiled>("ComSliderTiled")
        .Base<ComSlider>()
        .Field("SliderImage", &ComSliderTiled::SliderImage)
        .Field("effect", &ComSliderTiled::effect);

    ComponentRegistry::Add<SliderCompoent>("SliderCompoent")
        .Field("maxValue", &SliderCompoent::maxValue)
        .Field("sliderValue", &SliderCompoent::sliderValue);
    ComponentRegistry::Add<SliderGradient>("SliderGradient")
        .Base<SliderCompoent>()
        .Field("Gradient", &SliderGradient::Gradient)
        .Field("img", &SliderGradient::img);
    ComponentRegistry::Add<SliderImageWithTxt>("SliderImageWithTxt")
        .Base<SliderCompoent>()
        .Field("txt", &SliderImageWithTxt::txt)
        .Field("rect", &SliderImageWithTxt::rect)
        .Field("maxWidth", &SliderImageWithTxt::maxWidth);
    ComponentRegistry::Add<SliderWithText>("SliderWithText")
        .Base<SliderCompoent>()
        .Field("addedValue", &SliderWithText::addedValue)
        .Field("txt", &SliderWithText::txt)
        .Field("slider", &SliderWithText::slider);
    ComponentRegistry::Add<SliderPositionX>("SliderPositionX")
        .Field("sliderFrontRect", &SliderPositionX::sliderFrontRect)
        .Field("startX", &SliderPositionX::startX)
        .Field("endX", &SliderPositionX::endX)
        .Field("mValue", &SliderPositionX::mValue)
        .Field("text", &SliderPositionX::text)
        .Field("MaxValue", &SliderPositionX::MaxValue)
        .Field("effect", &SliderPositionX::effect);
}
