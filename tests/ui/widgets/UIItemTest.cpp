/*
 * Exercises the base part class through a subclass that counts its hooks: creation from a
 * template, name search, data writes, sizing, fading, greying, template caching and adoption of
 * existing objects. The fixture writes a small card prefab and makes a parent; MakeCard then
 * instantiates the card below it. A part is a plain C++ object that refers to a game object and
 * can outlive it or never get one, so several tests check what it does with no object behind it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "support/TestSupport.h"
#include "ui/widgets/UIItem.h"

using engine::Color;
using engine::GameObject;
using engine::LogLevel;
using engine::Vector2;

namespace {

// A part whose hooks are counted and whose initialisation can be made to fail.
class CountingItem : public UIItem {
public:
    // Create passes its trailing argument on to this constructor, which is how a test picks a
    // template other than the card.
    explicit CountingItem(std::string prefab = "Parts/Card") : mPrefab(std::move(prefab)) {}
    std::string PrefabName() const override { return mPrefab; }
    int initializes = 0, updates = 0, closes = 0, shows = 0, setups = 0;
    bool failInitialize = false;
    bool initialized() const { return bInitialized; }

protected:
    // The try is counted before the forced failure, so failed and successful tries both show in
    // the counter.
    bool Initialize() override {
        ++initializes;
        if (failInitialize) return false;
        return UIItem::Initialize();
    }
    void Setup() override { ++setups; }
    bool OnUpdate() override {
        ++updates;
        return true;
    }
    bool OnClose() override {
        ++closes;
        return true;
    }
    bool OnShow() override {
        ++shows;
        return true;
    }

private:
    std::string mPrefab;
};

// Later tests lean on these details: the red and alpha values show what greying overwrites, and
// Badge is active itself but sits below an inactive object, so only a search that includes
// inactive objects finds it from the root.
const char* kCard = R"({
  "name": "Card",
  "rectTransform": {"sizeDelta": [200, 80], "anchoredPosition": [5, 6]},
  "components": [{"component": "Image", "color": [0.2, 0.4, 0.6, 0.5]}],
  "children": [
    {"name": "Title", "components": [{"component": "Text", "text": "hi", "color": [0.3, 0.3, 0.3, 0.7]}]},
    {"name": "Hidden", "active": false, "children": [{"name": "Badge", "components": [{"component": "Image"}]}]},
    {"name": "Icon"}
  ]
})";

}  // namespace

class UIItemTest : public testsupport::AssetsFolderTest {
protected:
    void SetUp() override {
        AssetsFolderTest::SetUp();
        Write("Parts/Card.prefab", kCard);
        mParent = GameObject::CreateUI("parent");
        mParent->rectTransform()->SetSizeDelta({1000, 1000});
    }
    std::unique_ptr<CountingItem> MakeCard() { return UIItem::Create<CountingItem>(mParent->transform()); }
    GameObject* mParent = nullptr;
};

TEST_F(UIItemTest, CreateInstantiatesTheTemplateThenInitializesAndSetsUp) {
    auto card = MakeCard();
    GameObject* go = card->SelfObject();
    ASSERT_TRUE(go);
    EXPECT_EQ(go->name(), "Parts/Card");  // named after the template, without the copy suffix
    EXPECT_EQ(go->transform()->parent(), mParent->transform());
    EXPECT_EQ(go->rectTransform()->anchoredPosition(), Vector2(5, 6));  // local placement kept
    EXPECT_TRUE(card->initialized());
    EXPECT_EQ(card->initializes, 1);
    EXPECT_EQ(card->setups, 1);
    auto named = UIItem::Create<CountingItem>(mParent->transform(), "Second");
    EXPECT_EQ(named->SelfObject()->name(), "Second");
}

TEST_F(UIItemTest, ControlSearchesDepthFirstFromTheObjectItselfIgnoringCase) {
    auto card = MakeCard();
    GameObject* go = card->SelfObject();
    // Create named the object after the template path, so it is renamed to let the search for
    // "card" match the root.
    go->SetName("Card");
    // Added last among the children, this one must lose to the prefab's Title, which comes
    // earlier.
    GameObject* second = GameObject::CreateUI("title", go->transform());  // later in hierarchy order
    struct Case {
        const char* name;
        bool includeInactive;
        GameObject* expected;
    };
    const Case cases[] = {
        {"card", true, go},                                                  // the object itself
        {"TITLE", true, go->transform()->Find("Title")->gameObject()},       // first in order, any case
        {"badge", true, go->transform()->Find("Hidden/Badge")->gameObject()},  // below an inactive one
        {"badge", false, nullptr},
        {"hidden", false, nullptr},
        {"icon", false, go->transform()->Find("Icon")->gameObject()},
        {"nothing", true, nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(card->Control(c.name, c.includeInactive), c.expected) << c.name;
    EXPECT_NE(card->Control("title"), second);
    EXPECT_EQ(UIItem::Control("title", nullptr), nullptr);
    // The search starts at an inactive object and still finds its child, so leaving out the flag
    // means inactive objects count.
    EXPECT_EQ(UIItem::Control("badge", go->transform()->Find("Hidden")->gameObject()),
              go->transform()->Find("Hidden/Badge")->gameObject());
}

TEST_F(UIItemTest, DataWritesRunOnUpdateAndRetryAFailedInitialize) {
    auto card = MakeCard();
    card->SetData(1);
    EXPECT_EQ(std::any_cast<int>(card->Data()), 1);
    card->SetData(1);  // equal: still one refresh
    EXPECT_EQ(card->updates, 2);
    card->SetData(std::string("1"));  // another type is another value
    EXPECT_EQ(std::any_cast<std::string>(card->Data()), "1");

    auto failing = std::unique_ptr<CountingItem>();
    {
        struct Failing : CountingItem {
            // The flag is set in the constructor because Create already runs Initialize, before
            // the test could reach the part.
            Failing() { failInitialize = true; }
        };
        failing = UIItem::Create<Failing>(mParent->transform());
    }
    EXPECT_TRUE(mLog.Contains(LogLevel::Warning, "Failed to initialize UIItem Parts/Card"));
    failing->SetData(3);
    // One try came from Create and one from the data write, which tries again as long as the part
    // is not initialised.
    EXPECT_EQ(failing->initializes, 2);
    EXPECT_EQ(failing->updates, 1);  // after a failed initialisation too
    failing->failInitialize = false;
    failing->SetData(4);
    EXPECT_EQ(failing->initializes, 3);
    failing->SetData(5);
    EXPECT_EQ(failing->initializes, 3);  // initialised now: no more tries
    EXPECT_EQ(failing->updates, 3);
}

// Two values are equal only when they hold the same type and that type is one the comparison
// knows; two empty values are equal as well. Object pointers compare by address, so a and b
// differ.
TEST_F(UIItemTest, ValueEqualityTable) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    auto shared = std::make_shared<int>(1);
    struct Case {
        std::any left, right;
        bool equal;
    };
    const std::vector<Case> cases = {
        {std::any{}, std::any{}, true},
        {1, 1, true},
        {1, 2, false},
        {1, std::string("1"), false},
        {1, 1L, false},  // int and long are different types
        {std::string("x"), std::string("x"), true},
        {1.5f, 1.5f, true},
        {true, false, false},
        {a, a, true},
        {a, b, false},
        {std::shared_ptr<void>(shared), std::shared_ptr<void>(shared), true},
        {std::vector<int>{1}, std::vector<int>{1}, false},  // not a value kind: never equal
        {1, std::any{}, false},
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(UIItem::ValueEquals(cases[i].left, cases[i].right), cases[i].equal) << "case " << i;
}

TEST_F(UIItemTest, SizeWithinToleranceChangesNothing) {
    auto card = MakeCard();
    // Added before the first SetSize, which also writes the size into the layout element's
    // preferred width and height.
    engine::LayoutElement* element = card->SelfObject()->AddComponent<engine::LayoutElement>();
    card->SetSize({120, 40});
    engine::RectTransform* rt = card->rectTransform();
    EXPECT_EQ(rt->rect().size(), Vector2(120, 40));
    EXPECT_EQ(element->preferredWidth(), 120.0f);
    EXPECT_EQ(element->preferredHeight(), 40.0f);
    // SetSize compares with the size it was last given, not with the current rect, so a repeated
    // request for 120 by 40 does not undo this outside change.
    rt->SetSizeDelta({300, 300});   // resized elsewhere
    card->SetSize({120, 40.000001f});  // within 1e-10 squared
    EXPECT_EQ(rt->rect().size(), Vector2(300, 300));
    card->SetSize({121, 40});
    EXPECT_EQ(rt->rect().size(), Vector2(121, 40));
}

TEST_F(UIItemTest, ShowHideAndFade) {
    auto card = MakeCard();
    engine::CanvasGroup* group = card->_CanvasGroup();
    ASSERT_TRUE(group);
    EXPECT_EQ(card->_CanvasGroup(), group);  // added once
    card->Hide();
    EXPECT_FALSE(card->SelfObject()->activeSelf());
    EXPECT_EQ(group->alpha(), 0.0f);
    // NeedShow does not go by alpha alone: it is true for the inactive object here and false after
    // the fade below, where alpha is 0 too but the object is still active.
    EXPECT_TRUE(card->NeedShow());
    card->Show();
    EXPECT_TRUE(card->SelfObject()->activeSelf());
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(card->shows, 1);

    int done = 0;
    card->Fade([&] { ++done; });
    Frames(30);  // half of the one-second fade
    EXPECT_GT(group->alpha(), 0.2f);
    EXPECT_LT(group->alpha(), 0.8f);
    Frames(40);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_TRUE(card->SelfObject()->activeSelf());  // still active, only invisible
    EXPECT_FALSE(card->NeedShow());
}

// The part outlives its game object here. Destroying the object must end the fade without its
// callback, although the 90 frames in all would be enough for a full fade.
TEST_F(UIItemTest, DestroyedMidFadeRunsNoCallback) {
    auto card = MakeCard();
    int done = 0;
    card->Fade([&] { ++done; });
    Frames(10);
    GameObject::Destroy(card->SelfObject());
    Frames(80);
    EXPECT_EQ(done, 0);
    // The part's reference reads as null once the object is gone, so a new fade has nothing to
    // work on and drops its callback.
    EXPECT_EQ(card->SelfObject(), nullptr);
    card->Fade([&] { ++done; });  // no object: nothing
    Frames(80);
    EXPECT_EQ(done, 0);
}

TEST_F(UIItemTest, GreyAndBackRestoreTheDefaultMaterialRedAndAlpha) {
    // The grey material is found through the DeSaturatMat field of the SpriteManager prefab, so
    // both files are written before anything turns grey.
    Write("Materials/Grey.mat", R"({"shader": "UI/Desaturate", "floats": {"_Saturation": 0}})");
    Write("SpriteManager.prefab", R"({"name": "SpriteManager",
      "components": [{"component": "SpriteManager", "DeSaturatMat": "Materials/Grey"}]})");
    auto card = MakeCard();
    GameObject* go = card->SelfObject();
    auto* image = go->GetComponent<engine::Image>();
    auto* badge = go->transform()->Find("Hidden/Badge")->gameObject()->GetComponent<engine::Image>();
    auto* title = go->transform()->Find("Title")->gameObject()->GetComponent<engine::Text>();
    // A material set by hand shows that turning back does not restore what was there before: the
    // image ends with no material set.
    auto own = std::make_shared<engine::Material>("Custom");
    image->SetMaterial(own);

    card->SetGray(true);
    EXPECT_TRUE(card->Gray());
    ASSERT_TRUE(image->material());
    EXPECT_EQ(image->material()->shaderName(), "UI/Desaturate");
    EXPECT_EQ(badge->material(), image->material());  // inactive ones too
    // Greying sets red to 0 and alpha to 1 and leaves green and blue, so (0.2, 0.4, 0.6, 0.5)
    // becomes (0, 0.4, 0.6, 1).
    EXPECT_EQ(image->color(), Color(0, 0.4f, 0.6f, 1));
    EXPECT_EQ(title->color(), Color(0, 0.3f, 0.3f, 1));
    EXPECT_EQ(title->material(), nullptr);  // texts take only the colour rule

    // A second greying would overwrite these values, so their survival shows that the repeated
    // call does no work.
    image->SetColor(Color(0.5f, 0.4f, 0.6f, 0.1f));
    card->SetGray(true);  // the current value: nothing
    EXPECT_EQ(image->color(), Color(0.5f, 0.4f, 0.6f, 0.1f));
    card->SetGray(false);
    EXPECT_EQ(image->material(), nullptr);
    // Turning back sets red and alpha to 1 rather than to earlier values, be it the prefab's 0.2
    // or the 0.5 set above.
    EXPECT_EQ(image->color(), Color(1, 0.4f, 0.6f, 1));
    EXPECT_EQ(title->color(), Color(1, 0.3f, 0.3f, 1));
    UIItem::SetGray(nullptr, true);  // nothing, no crash
}

// The cached template is shared by parts of the same name, so dropping it through one part makes
// the next creation read the file again.
TEST_F(UIItemTest, TemplatesLoadOncePerNameUntilDestroyed) {
    auto first = MakeCard();
    // A changed file is not seen while the template is cached ...
    Write("Parts/Card.prefab", R"({"name": "Card", "children": [{"name": "Changed"}]})");
    auto second = MakeCard();
    EXPECT_TRUE(second->Control("Title"));
    EXPECT_FALSE(second->Control("Changed"));
    // ... and is read again after the part drops it.
    second->DestroyPrefabInstance();
    auto third = MakeCard();
    EXPECT_TRUE(third->Control("Changed"));
    EXPECT_FALSE(third->Control("Title"));
    third->DestroyPrefabInstance();
    third->DestroyPrefabInstance();  // nothing cached: nothing happens
}

TEST_F(UIItemTest, AMissingTemplateLeavesAPartWithoutObject) {
    auto missing = UIItem::Create<CountingItem>(mParent->transform(), "", "Parts/Missing");
    EXPECT_TRUE(mLog.Contains(LogLevel::Error, "Can not load prefab: Parts/Missing"));
    EXPECT_EQ(missing->SelfObject(), nullptr);
    missing->Show();
    EXPECT_TRUE(mLog.Contains(LogLevel::Warning, "Try to show a instance of 'Parts/Missing' with no 'SelfObject'."));
    EXPECT_EQ(missing->shows, 0);
    missing->Hide();
    missing->SetActive(true);
    EXPECT_EQ(missing->Control("anything"), nullptr);
    // The close hook runs even without an object, but nothing is destroyed, so no Destroy line is
    // logged.
    missing->Close();
    EXPECT_EQ(missing->closes, 1);
    EXPECT_FALSE(mLog.Contains("Destroy Parts/Missing"));
    // Not cached: the next part tries the file again and finds it once it exists.
    Write("Parts/Missing.prefab", kCard);
    auto found = UIItem::Create<CountingItem>(mParent->transform(), "", "Parts/Missing");
    EXPECT_TRUE(found->SelfObject());
}

// Adoption leaves an object where it is when it already sits below the wanted parent, or when no
// parent is given and it has one. Otherwise the object moves, below the default parent if none was
// given.
TEST_F(UIItemTest, AdoptPlacesTheObjectByItsParentRules) {
    GameObject* canvas = GameObject::CreateUI("main canvas");
    // DefaultParent is static and outlives the test, so it is cleared at the end; the function
    // holds a pointer to this test's canvas.
    UIItem::DefaultParent = [canvas] { return canvas->transform(); };
    GameObject* loose = GameObject::CreateUI("loose");
    auto a = UIItem::Adopt<CountingItem>(loose, nullptr);
    EXPECT_EQ(loose->transform()->parent(), canvas->transform());  // no parent: under the main canvas

    GameObject* placed = GameObject::CreateUI("placed", mParent->transform());
    auto b = UIItem::Adopt<CountingItem>(placed, nullptr, "renamed");
    EXPECT_EQ(placed->transform()->parent(), mParent->transform());  // had a parent: stays
    EXPECT_EQ(placed->name(), "renamed");

    GameObject* deep = GameObject::CreateUI("deep", placed->transform());
    // Set before the move to the canvas, so the test can check that the world position survives a
    // change of parent.
    deep->transform()->SetPosition({10, 20, 0});
    auto c = UIItem::Adopt<CountingItem>(deep, mParent->transform());
    EXPECT_EQ(deep->transform()->parent(), placed->transform());  // already below, at any depth
    auto d = UIItem::Adopt<CountingItem>(deep, canvas->transform());
    EXPECT_EQ(deep->transform()->parent(), canvas->transform());
    EXPECT_EQ(deep->transform()->position(), engine::Vector3(10, 20, 0));  // world position kept

    auto none = UIItem::Adopt<CountingItem>(nullptr, nullptr);
    EXPECT_TRUE(mLog.Contains(LogLevel::Warning, "'In_self' is null, no SelfObject will be set for Parts/Card"));
    EXPECT_EQ(none->SelfObject(), nullptr);

    a->Close();
    EXPECT_TRUE(mLog.Contains(LogLevel::Info, "Destroy Parts/Card: loose."));
    EXPECT_EQ(a->closes, 1);
    UIItem::DefaultParent = nullptr;
}
