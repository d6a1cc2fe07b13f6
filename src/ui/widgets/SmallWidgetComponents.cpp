/*
 * Ties the string names that templates use to C++ component types and to pointers to their data
 * members. Add introduces a component, the chained Field calls bind its members, and Enum also
 * lists the text accepted for the enumerators. No component is created here; the table is only
 * filled, and the components act on the loaded values later, in their own methods.
 */
#include "ui/widgets/SmallWidgetComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "ui/widgets/SafeAreaDepth.h"
#include "ui/widgets/SmallBehaviours.h"
#include "ui/widgets/SmallComponents.h"
#include "ui/widgets/ThemeManager.h"
#include "ui/widgets/UIGradient2.h"

// The strings are what templates are matched against, so a C++ member can be renamed as long as
// its string stays, while a changed string cuts off the templates that use the old one. Odd
// spellings such as "ClickManger" and "disactiveSprite" are part of that contract.
void SmallWidgetComponents::Register() {
    using engine::ComponentRegistry;
    ComponentRegistry::Add<UIRawImageRectAnimation>("UIRawImageRectAnimation")
        .Field("targets", &UIRawImageRectAnimation::targets)
        .Field("v2", &UIRawImageRectAnimation::v2);
    ComponentRegistry::Add<UITextureAnim>("UITextureAnim")
        .Field("playTimer", &UITextureAnim::playTimer)
        .Field("playImage", &UITextureAnim::playImage)
        .Field("listSprites", &UITextureAnim::listSprites);
    ComponentRegistry::Add<LineGetSize>("LineGetSize").Field("LinePoint", &LineGetSize::LinePoint);
    ComponentRegistry::Add<TextGetSize>("TextGetSize")
        .Field("leftPoint", &TextGetSize::leftPoint)
        .Field("rightPoint", &TextGetSize::rightPoint)
        .Field("offset", &TextGetSize::offset);
    ComponentRegistry::Add<UGUISizeAutoChange>("UGUISizeAutoChange")
        .Field("target", &UGUISizeAutoChange::target)
        .Field("top", &UGUISizeAutoChange::top)
        .Field("bottom", &UGUISizeAutoChange::bottom)
        .Field("left", &UGUISizeAutoChange::left)
        .Field("right", &UGUISizeAutoChange::right);
    ComponentRegistry::Add<UIUV>("UIUV").Field("scale", &UIUV::scale).Field("offset", &UIUV::offset);
    ComponentRegistry::Add<ClickManger>("ClickManger");
    ComponentRegistry::Add<SpriteToggle>("SpriteToggle")
        .Field("activeSprite", &SpriteToggle::activeSprite)
        .Field("disactiveSprite", &SpriteToggle::disactiveSprite)
        .Field("img", &SpriteToggle::img);
    ComponentRegistry::Add<ComSetSize>("ComSetSize").Field("ps", &ComSetSize::ps).Field("type", &ComSetSize::type);

    // A template gives the type as text, "Top" and not 1, so a new ThemeType value needs a pair
    // here before a template can name it. handler and mGradient have no entry because
    // ThemeChanged::Awake sets them itself. The order of mSprites matters, since OnHasChanged
    // indexes it by style number: style 2 puts mSprites[2] on mImage. The three fader fields take
    // effect only for "Bottom".
    ComponentRegistry::Add<ThemeChanged>("ThemeChanged")
        .Enum("mThemeType", &ThemeChanged::mThemeType,
              {{"Theme", ThemeType::Theme}, {"Top", ThemeType::Top}, {"Bottom", ThemeType::Bottom}})
        .Field("mImage", &ThemeChanged::mImage)
        .Field("mSprites", &ThemeChanged::mSprites)
        .Field("faderImage", &ThemeChanged::faderImage)
        .Field("faderGradient", &ThemeChanged::faderGradient)
        .Field("checkFader", &ThemeChanged::checkFader);
    // No fields are bound, so a template can add this component by name but sets no values through
    // this entry.
    ComponentRegistry::Add<UIGradient2>("UIGradient2");

    ComponentRegistry::Add<SetCanvasBounds>("SetCanvasBounds");
    ComponentRegistry::Add<CanvasAutoSet>("CanvasAutoSet").Field("NeedAdd", &CanvasAutoSet::NeedAdd);
    // The layer is chosen by name as well; a new ESortingLayer value needs its own pair in this
    // list.
    ComponentRegistry::Add<ParticleSystemDepth>("ParticleSystemDepth")
        .Enum("layer", &ParticleSystemDepth::layer,
              {{"Default", ESortingLayer::Default},
               {"SubWindow", ESortingLayer::SubWindow},
               {"Popup", ESortingLayer::Popup},
               {"MessageBox", ESortingLayer::MessageBox},
               {"Common", ESortingLayer::Common},
               {"Guide", ESortingLayer::Guide}})
        .Field("sortingOrder", &ParticleSystemDepth::sortingOrder);
    ComponentRegistry::Add<ParticleSystemDepthAuto>("ParticleSystemDepthAuto");
    ComponentRegistry::Add<UIParticleDepth>("UIParticleDepth");

    ComponentRegistry::Add<CardTurnOver>("CardTurnOver")
        .Field("mFront", &CardTurnOver::mFront)
        .Field("mBack", &CardTurnOver::mBack)
        .Enum("mCardState", &CardTurnOver::mCardState, {{"Front", CardState::Front}, {"Back", CardState::Back}})
        .Field("mTime", &CardTurnOver::mTime);
    ComponentRegistry::Add<ComMarquee>("ComMarquee")
        .Field("graphic", &ComMarquee::graphic)
        .Field("padding", &ComMarquee::padding)
        .Field("speed", &ComMarquee::speed);
    ComponentRegistry::Add<RotateItem>("RotateItem")
        .Field("displayNode", &RotateItem::displayNode)
        .Field("rotateAdd", &RotateItem::rotateAdd);
    ComponentRegistry::Add<ShinningHelper>("ShinningHelper")
        .Field("shinningObjs", &ShinningHelper::shinningObjs)
        .Field("minShinningDuration", &ShinningHelper::minShinningDuration)
        .Field("maxShinningDuration", &ShinningHelper::maxShinningDuration);
    ComponentRegistry::Add<AutoDrag>("AutoDrag")
        .Field("MaxSizeTransform", &AutoDrag::MaxSizeTransform)
        .Field("selfSize", &AutoDrag::selfSize);
    ComponentRegistry::Add<UIDragByTuvim>("UIDragByTuvim").Field("m_isPrecision", &UIDragByTuvim::m_isPrecision);
    ComponentRegistry::Add<UIChristmas>("UIChristmas");
}
