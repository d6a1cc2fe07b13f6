// The shipped templates of the story window, the guide overlay and the tutorial window hold every control
// their windows look up, with the component each expects.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "StoryWindowsFixture.h"
#include "data/LocalizationText.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/UIItem.h"

namespace e = engine;

namespace {

using StoryWindowsTemplatesTest = storytest::StoryWindowsTest;

using KindCheck = std::function<bool(e::GameObject*)>;
// The fold over && demands all the listed components on the same object: Has<e::Text,
// LocalizationText>() fails if only one of them is there. The object is used without a null check,
// so the caller has to test it first.
template <typename... T>
KindCheck Has() {
    return [](e::GameObject* go) { return ((go->GetComponent<T>() != nullptr) && ...); };
}
// A control that takes taps: an image that is a raycast target.
const KindCheck kTappable = [](e::GameObject* go) {
    auto* image = go->GetComponent<e::Image>();
    return image && image->raycastTarget();
};

TEST_F(StoryWindowsTemplatesTest, EveryTemplateHoldsEveryControlItsWindowLooksUpWithTheExpectedKind) {
    struct Control {
        const char* name;
        KindCheck kind;
    };
    struct Case {
        const char* name;
        std::vector<Control> controls;
    };
    // A control belongs here with the component its window will ask for; kTappable is stricter
    // than Has<e::Image>(), as an image that is no raycast target fails it.
    const Case cases[] = {
        {"PlotWnd",
         {{"SkipBtn", kTappable}, {"tips", Has<e::Text, LocalizationText>()},
          {"TapTipsTxt", Has<e::Text, LocalizationText>()}, {"TapTips", kTappable}, {"Mask", kTappable}}},
        {"GuildWnd", {{"CloseBtn", kTappable}, {"bg", Has<e::Image>()}}},
        {"TutorialWnd",
         {{"CommonBtnItem", Has<ButtonItem>()}, {"imgNormal", Has<e::Image>()}, {"imgColor", Has<e::Image>()},
          {"tipsTxt", Has<e::Text, LocalizationText>()}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The template is loaded by its bare name from the files the fixture has copied. On
        // failure the logged errors are printed with the assertion.
        auto tpl = e::Resources::Load<e::GameObjectTemplate>(c.name);
        ASSERT_TRUE(tpl) << testing::PrintToString(mLog.Lines(e::LogLevel::Error));
        e::GameObject* root = e::Object::Instantiate(tpl);
        ASSERT_NE(root, nullptr);
        for (const Control& control : c.controls) {
            // Only an instance of the template is searched, with the widgets' own lookup; no
            // window is opened, so a failure points to the template.
            e::GameObject* go = UIItem::Control(control.name, root);
            // This has to stop the test, because the kind check below dereferences the object.
            ASSERT_NE(go, nullptr) << control.name;
            EXPECT_TRUE(control.kind(go)) << control.name;
        }
        e::Object::Destroy(root);
    }
}

}  // namespace
