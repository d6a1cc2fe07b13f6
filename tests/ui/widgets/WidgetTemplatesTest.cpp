/*
 * Writes a JSON template that names widget components, loads it through Resources, instantiates it
 * and compares the fields of the new components with the values in the text. Numbers, a vector, an
 * enum and references are covered, and each reference is compared with an object or component
 * found in the instance.
 */
#include <gtest/gtest.h>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "support/TestSupport.h"
#include "ui/widgets/ComSlider.h"
#include "ui/widgets/MulToggleItem.h"
#include "ui/widgets/SliderCompoent.h"
#include "ui/widgets/ToggleWidgets.h"
#include "ui/widgets/WidgetComponents.h"

using engine::GameObject;

// Templates name the widgets and set their fields, inherited ones included.
class WidgetComponentsTest : public testsupport::AssetsFolderTest {};

TEST_F(WidgetComponentsTest, TemplatesSetTheWidgetsFieldsAndReferences) {
    // Registration comes before the load because the template refers to the widgets by name.
    WidgetComponents::Register();
    Write("Parts/Widgets.prefab", R"({"name": "Widgets", "layer": 5, "rectTransform": {},
      "components": [
        {"component": "ComAnimationToggle", "activeObj": {"ref": "Spin"}, "rotateEndValue": [0, 0, 360],
         "duration": 2},
        {"component": "ComEffectToggle", "EffectType": "EFF_LEVEL_Song"},
        {"component": "ComGroupToggle", "ComToggles": [{"ref": ""}]},
        {"component": "SliderWithText", "addedValue": 0.1, "maxValue": 40, "txt": {"ref": "Label"}},
        {"component": "ComSliderEffect", "WidthMax": 500, "minValue": 12, "effect": {"ref": "Spin"}},
        {"component": "MulToggleGroup", "MulToggleItems": [{"ref": "Label"}], "curIndex": 3}
      ],
      "children": [
        {"name": "Spin", "rectTransform": {}},
        {"name": "Label", "rectTransform": {}, "components": [{"component": "Text"},
                                                            {"component": "MulToggleTextLang", "txt": {"ref": "Label"}}]}
      ]})");
    auto tmpl = engine::Resources::Load<engine::GameObjectTemplate>("Parts/Widgets");
    ASSERT_NE(tmpl, nullptr);
    GameObject* go = engine::Object::Instantiate(tmpl);
    ASSERT_NE(go, nullptr);
    // The expected targets come from the instance, so a reference that still pointed into the
    // template would fail the checks below.
    GameObject* spin = go->transform()->Find("Spin")->gameObject();
    GameObject* label = go->transform()->Find("Label")->gameObject();

    auto* anim = go->GetComponent<ComAnimationToggle>();
    ASSERT_NE(anim, nullptr);
    // The same "Spin" reference gives a GameObject here and a RectTransform for the slider's
    // effect: the field's type decides what is taken from the object. "Label" likewise gives a
    // Text or a MulToggleTextLang.
    EXPECT_EQ(anim->activeObj.get(), spin);
    EXPECT_EQ(anim->rotateEndValue, engine::Vector3(0, 0, 360));
    EXPECT_FLOAT_EQ(anim->duration, 2);
    EXPECT_EQ(go->GetComponent<ComEffectToggle>()->EffectType, EffectType::EFF_LEVEL_Song);
    ASSERT_EQ(go->GetComponent<ComGroupToggle>()->ComToggles.size(), 1u);
    EXPECT_EQ(go->GetComponent<ComGroupToggle>()->ComToggles[0].get(), anim);
    auto* bar = go->GetComponent<SliderWithText>();
    EXPECT_FLOAT_EQ(bar->addedValue, 0.1f);
    EXPECT_EQ(bar->maxValue, 40);
    EXPECT_EQ(bar->txt.get(), label->GetComponent<engine::Text>());
    auto* slider = go->GetComponent<ComSliderEffect>();
    EXPECT_FLOAT_EQ(slider->WidthMax, 500);
    EXPECT_EQ(slider->effect.get(), spin->rectTransform());
    auto* group = go->GetComponent<MulToggleGroup>();
    // The index 3 is kept as written although the group lists a single item, so loading does not
    // bring it into range.
    EXPECT_EQ(group->curIndex, 3);
    ASSERT_EQ(group->MulToggleItems.size(), 1u);
    EXPECT_EQ(group->MulToggleItems[0].get(), label->GetComponent<MulToggleTextLang>());
}
