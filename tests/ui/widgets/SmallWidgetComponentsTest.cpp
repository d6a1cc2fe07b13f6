/*
 * Writes a prefab template as JSON, loads and instantiates it, and checks that the registered
 * component names produce components with their fields filled in. Registration has to come before
 * loading, because the template knows the components only by name. The checks read the fields
 * straight after instantiation, with no frame run.
 */
#include <gtest/gtest.h>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "support/TestSupport.h"
#include "ui/widgets/SafeAreaDepth.h"
#include "ui/widgets/SmallBehaviours.h"
#include "ui/widgets/SmallComponents.h"
#include "ui/widgets/SmallWidgetComponents.h"
#include "ui/widgets/ThemeManager.h"

using engine::GameObject;

class SmallWidgetComponentsTest : public testsupport::AssetsFolderTest {};

TEST_F(SmallWidgetComponentsTest, TemplatesNameTheComponentsAndSetTheirFields) {
    SmallWidgetComponents::Register();
    SmallWidgetComponents::Register();  // harmless twice
    // The references on the root point at nodes further down the same tree, so they can be
    // resolved only once the children and their components exist. Enum fields are given by the
    // name of their value, vectors as arrays. The raw string ends at the first closing parenthesis
    // followed by a quote, so the JSON must not contain that pair.
    Write("Parts/Small.prefab", R"({"name": "Small", "layer": 5, "rectTransform": {},
      "components": [
        {"component": "Canvas"},
        {"component": "SetCanvasBounds"},
        {"component": "ThemeChanged", "mThemeType": "Bottom", "mImage": {"ref": "Face"},
         "faderImage": {"ref": "Fader"}, "checkFader": {"ref": "Face"}},
        {"component": "CardTurnOver", "mFront": {"ref": "Face"}, "mBack": {"ref": "Fader"}, "mCardState": "Back",
         "mTime": 0.5},
        {"component": "ParticleSystemDepth", "layer": "Guide", "sortingOrder": 4},
        {"component": "AutoDrag", "MaxSizeTransform": {"ref": ""}, "selfSize": {"ref": "Face"}},
        {"component": "RotateItem", "displayNode": {"ref": "Face"}, "rotateAdd": [0, 0, 2]}
      ],
      "children": [
        {"name": "SafeArea", "rectTransform": {}},
        {"name": "Face", "rectTransform": {}, "components": [{"component": "Image"},
            {"component": "TextGetSize", "offset": 12}, {"component": "UIUV", "scale": [2, 2]}]},
        {"name": "Fader", "rectTransform": {}, "components": [{"component": "Image"}]}
      ]})");
    // The path leaves out the .prefab extension that the file was written with.
    auto tmpl = engine::Resources::Load<engine::GameObjectTemplate>("Parts/Small");
    ASSERT_NE(tmpl, nullptr);
    GameObject* go = engine::Object::Instantiate(tmpl);
    ASSERT_NE(go, nullptr);
    GameObject* face = go->transform()->Find("Face")->gameObject();
    GameObject* fader = go->transform()->Find("Fader")->gameObject();

    // The template sets no panel; the component finds the child called SafeArea by itself, so
    // renaming that child breaks this.
    EXPECT_EQ(go->GetComponent<SetCanvasBounds>()->panel.get(), go->transform()->Find("SafeArea"));
    auto* themed = go->GetComponent<ThemeChanged>();
    EXPECT_EQ(themed->mThemeType, ThemeType::Bottom);
    // The type of the field decides what a reference yields: the Image on the node here, the
    // object itself for mFront and its RectTransform for selfSize.
    EXPECT_EQ(themed->faderImage.get(), fader->GetComponent<engine::Image>());
    auto* card = go->GetComponent<CardTurnOver>();
    EXPECT_EQ(card->mCardState, CardState::Back);
    EXPECT_FLOAT_EQ(card->mTime, 0.5f);
    EXPECT_EQ(card->mFront.get(), face);
    EXPECT_EQ(go->GetComponent<ParticleSystemDepth>()->layer, ESortingLayer::Guide);
    EXPECT_EQ(go->GetComponent<ParticleSystemDepth>()->sortingOrder, 4);
    EXPECT_EQ(go->GetComponent<AutoDrag>()->selfSize.get(), face->rectTransform());
    EXPECT_EQ(go->GetComponent<RotateItem>()->rotateAdd, engine::Vector3(0, 0, 2));
    EXPECT_FLOAT_EQ(face->GetComponent<TextGetSize>()->offset, 12.0f);
    EXPECT_EQ(face->GetComponent<UIUV>()->scale, engine::Vector2(2, 2));
}
