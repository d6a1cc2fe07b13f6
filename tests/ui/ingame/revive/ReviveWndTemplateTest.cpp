// The revive offer's template: every control under its parent with its kind, and a layout without the skip
// button and the arrow.
#include "ReviveWndFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/LocalizationText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/JsonSupport.h"
#include "support/TestSupport.h"
#include "ui/ingame/hud/ComStar.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/UIItem.h"

namespace {

using namespace revivetest;

// ---- The template ----

using KindCheck = std::function<bool(e::GameObject*)>;
// Turns a component type into a check that can sit in the same table as hand-written lambdas. The
// object must not be null, since the check calls it directly.
template <typename T>
KindCheck Has() {
    return [](e::GameObject* go) { return go->GetComponent<T>() != nullptr; };
}
// For controls where being found under the right parent is all that counts; the lookup has already
// ruled out null when a check runs.
const KindCheck kObject = [](e::GameObject*) { return true; };

// Works on a bare instance of the template without opening the offer, so a lost or moved control
// is reported by name and not as a failure somewhere in the window.
TEST_F(ReviveWndTest, TheTemplateHoldsEveryControlUnderItsParentWithItsKind) {
    auto tpl = e::Resources::Load<e::GameObjectTemplate>("ReviveWnd");
    ASSERT_TRUE(tpl);
    e::GameObject* root = e::Object::Instantiate(tpl);
    struct Control {
        std::string name, parent;
        KindCheck kind;
    };
    // An empty parent means the root. The parent matters because names repeat: tapToPlay exists
    // under both coinBtn and reviveAdBtn, and Text or Image alone would be ambiguous.
    std::vector<Control> controls = {
        {"BranchAdv", "", kObject},
        {"coinBtn", "BranchAdv", kObject},
        {"tapToPlay", "coinBtn", Has<e::Text>()},
        {"reviveAdBtn", "BranchAdv", Has<ButtonItem>()},
        {"tapToPlay", "reviveAdBtn", Has<e::Text>()},
        {"Image", "reviveAdBtn", Has<e::Image>()},
        {"skipBtn", "BranchAdv", kObject},
        {"btn_back", "BranchAdv", [](e::GameObject* go) {
             return go->transform()->childCount() > 0 && go->transform()->GetChild(0)->gameObject()->GetComponent<e::Image>();
         }},
        {"backBtn", "", kObject},
        {"tips", "", Has<LocalizationText>()},
        {"countImg", "", Has<e::Image>()},
        {"Text", "countImg", Has<e::Text>()},
        {"Planet", "", kObject},
        {"PlanetModel", "", kObject},
        {"PlanetCond", "", Has<e::Text>()},
    };
    // Both bars must carry the same set of controls, so each adds the same eleven entries, six of
    // them the star and mask pairs numbered 0 to 2.
    for (const char* bar : {"progressBar", "progressBar2"}) {
        controls.push_back({bar, "", Has<e::Slider>()});
        controls.push_back({"bg_star", bar, Has<e::RectTransform>()});
        for (int i = 0; i < 3; ++i) {
            controls.push_back({"starBg" + std::to_string(i), bar, Has<ComStar>()});
            controls.push_back({"mask" + std::to_string(i), bar, kObject});
        }
        controls.push_back({"RewardBox", bar, [](e::GameObject* go) {
                                return go->rectTransform() && go->GetComponentInChildren<e::Text>(true);
                            }});
        controls.push_back({"icon_box", bar, kObject});
        controls.push_back({"icon_key", bar, kObject});
        e::GameObject* barObject = UIItem::Control(bar, root);
        ASSERT_TRUE(barObject);
        // Looked up from the bar's own transform and kept out of the table, because the arrow has
        // to be a direct child and not merely somewhere below the bar.
        e::Transform* arrow = barObject->transform()->Find("arrow");
        EXPECT_TRUE(arrow && arrow->gameObject()->rectTransform()) << bar << ": the arrow is a direct child";
    }
    for (const Control& c : controls) {
        // The parent is resolved first and a missing one ends the test, so the second lookup never
        // starts from null.
        e::GameObject* parent = c.parent.empty() ? root : UIItem::Control(c.parent, root);
        ASSERT_NE(parent, nullptr) << c.parent;
        e::GameObject* go = UIItem::Control(c.name, parent);
        ASSERT_NE(go, nullptr) << c.name << " under " << c.parent;
        EXPECT_TRUE(c.kind(go)) << c.name;
    }
    // The instance was made by hand and no window owns it, so the test has to destroy it.
    e::Object::Destroy(root);
}

TEST_F(ReviveWndTest, ALayoutWithoutTheSkipAndTheArrowOpensAndPutsTheMarkerOnTheRewardBox) {
    // The reduced template must be written before the offer opens, because opening is what loads
    // it.
    Write("ReviveWnd.prefab", testsupport::TemplateWithout(testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) +
                                                                               "/Resources/ReviveWnd.prefab"),
                                                        {"skipBtn", "arrow"}));
    // One missing star puts the marker over star 0, whose value is 0.3. On a bar 500 wide that is
    // 0.3 * 500 * 0.8 = 120.
    SetStarsMissing(1);
    ReviveWnd& wnd = Open();
    EXPECT_FALSE(wnd.skipBtn);
    EXPECT_FALSE(wnd.arrow);
    ASSERT_TRUE(wnd.rewardBox);
    EXPECT_TRUE(wnd.rewardBox->gameObject()->activeSelf());
    const float width = wnd.mProgressBar->rectTransform()->rect().width;
    // With no arrow to carry the position, the reward box itself has to move to the star.
    EXPECT_FLOAT_EQ(wnd.rewardBox->anchoredPosition().x, 0.3f * width * 0.8f) << "over the first star";
    // Errors from other parts are tolerated here; only lines that name this window fail the test.
    for (const std::string& line : mLog.Lines(e::LogLevel::Error))
        EXPECT_EQ(line.find("ReviveWnd"), std::string::npos) << line;
    // Leaving out an optional control must not even log a warning; the warnings are printed if one
    // appears.
    EXPECT_EQ(mLog.Count("the template has no control"), 0) << testing::PrintToString(mLog.Lines(e::LogLevel::Warning));
}

}  // namespace
