/*
 * Checks copying of live objects with Object::Instantiate and the component registry that it
 * relies on. The registry describes a type's fields, and a copy is made by carrying those fields
 * over to new components, turning references inside the copied tree into references to the copies.
 * The first fixture builds one small tree that its tests copy and compare with the original; the
 * registry tests register their own types and look at the descriptions directly. Component types
 * must be registered before the copy, as unregistered ones are left out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "TemplateTestTypes.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "support/TestSupport.h"

namespace e = engine;
using engine::GameObject;
using engine::LogLevel;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using templatetest::Events;
using templatetest::Marker;
using templatetest::Spinner;

// Copies of live objects (Object::Instantiate) through the component registry.
class ObjectInstantiate : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        templatetest::RegisterTypes();
        Events().clear();
        // root (Spinner -> child Axle, item list) / Axle (Spinner, disabled) / Off (inactive)
        root = GameObject::Create("Root");
        root->SetLayer(3);
        root->SetTag("Player");
        root->transform()->SetPosition({1, 2, 3});
        root->transform()->SetLocalScale({2, 2, 2});
        axle = GameObject::Create("Axle", root->transform());
        axle->transform()->SetLocalPosition({0, 1, 0});
        axle->SetStatic(true);
        off = GameObject::Create("Off", root->transform());
        off->SetActive(false);
        // Has no parent and so lies outside the copied tree; a reference to it must survive the
        // copy unchanged.
        outside = GameObject::Create("Outside");

        spin = root->AddComponent<Spinner>();
        spin->speed = 3;
        spin->label = "x";
        spin->mode = Spinner::Mode::Once;
        spin->target = axle->transform();
        // One entry for each case of reference mapping: the copied root itself, an object outside
        // the tree, and null.
        spin->items = {root, outside, nullptr};
        spin->steps = {4, 5};
        // Not carried over as a plain value: the copy test expects 1001, which shows that the
        // type's own clone step ran.
        spin->runtimeOnly = 1;
        auto* axleSpin = axle->AddComponent<Spinner>();
        axleSpin->SetEnabled(false);
        root->AddComponent<Marker>()->id = 9;
        // Adding the components above to active objects logs their start-up calls. Clearing here
        // leaves the tests with the events of the copies alone.
        Events().clear();
    }
    // Plain pointers to objects made afresh in SetUp for each test; spin is the Spinner on the
    // root, not the one on the axle.
    GameObject* root = nullptr;
    GameObject* axle = nullptr;
    GameObject* off = nullptr;
    GameObject* outside = nullptr;
    Spinner* spin = nullptr;
};

TEST_F(ObjectInstantiate, CopiesTheTreeFlagsAndFields) {
    GameObject* copy = e::Object::Instantiate(root);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Root(Clone)");
    EXPECT_EQ(copy->layer(), 3);
    EXPECT_EQ(copy->tag(), "Player");
    EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(copy->transform()->localScale(), Vector3(2, 2, 2));
    // Child order is kept, which lets the tests fetch the Axle copy as child 0 and the Off copy as
    // child 1.
    ASSERT_EQ(copy->transform()->childCount(), 2);
    GameObject* axleCopy = copy->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(axleCopy->name(), "Axle");  // only the root is renamed
    EXPECT_TRUE(axleCopy->isStatic());
    EXPECT_EQ(axleCopy->transform()->localPosition(), Vector3(0, 1, 0));
    EXPECT_FALSE(copy->transform()->GetChild(1)->gameObject()->activeSelf());

    auto* s = copy->GetComponent<Spinner>();
    ASSERT_TRUE(s);
    EXPECT_NE(s, spin);
    EXPECT_EQ(s->speed, 3.0f);
    EXPECT_EQ(s->label, "x");
    EXPECT_EQ(s->mode, Spinner::Mode::Once);
    EXPECT_EQ(s->steps, (std::vector<int>{4, 5}));
    EXPECT_EQ(copy->GetComponent<Marker>()->id, 9);
    // The switch is part of the component's state and is copied with it, although it is not an
    // ordinary registered field.
    EXPECT_FALSE(axleCopy->GetComponent<Spinner>()->enabled());
    EXPECT_EQ(s->runtimeOnly, 1001);  // the type's own clone step
}

TEST_F(ObjectInstantiate, ReferencesInsideTheTreePointToTheCopies) {
    GameObject* copy = e::Object::Instantiate(root);
    auto* s = copy->GetComponent<Spinner>();
    // The original's target was its own Axle. Copying the pointer as it is would leave the copy
    // driving a part of the original.
    EXPECT_EQ(s->target, copy->transform()->GetChild(0));
    ASSERT_EQ(s->items.size(), 3u);
    EXPECT_EQ(s->items[0], copy);
    EXPECT_EQ(s->items[1], outside);  // outside the copied tree: kept
    EXPECT_EQ(s->items[2], nullptr);
    EXPECT_EQ(spin->target, axle->transform());  // the original is untouched
}

TEST_F(ObjectInstantiate, FieldsAreCopiedBeforeAwake) {
    GameObject* copy = e::Object::Instantiate(root);
    auto* s = copy->GetComponent<Spinner>();
    // The original's speed of 3 seen at Awake means the fields were filled in before the copy was
    // woken.
    EXPECT_EQ(s->speedAtAwake, 3.0f);
    EXPECT_TRUE(s->targetAtAwake);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Awake Root(Clone)", "OnEnable Root(Clone)", "Awake Axle"}));

    // An inactive original gives an inactive copy, and nothing in it wakes, not even children
    // whose own flag is on.
    root->SetActive(false);
    Events().clear();
    GameObject* sleeping = e::Object::Instantiate(root);
    EXPECT_FALSE(sleeping->activeSelf());
    EXPECT_TRUE(Events().empty());
}

TEST_F(ObjectInstantiate, PlacementFollowsParentAndPose) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});

    // Without the flag the local pose is kept, so the copy moves along with the new parent.
    GameObject* local = e::Object::Instantiate(axle, parent->transform());
    EXPECT_EQ(local->transform()->parent(), parent->transform());
    EXPECT_EQ(local->transform()->localPosition(), Vector3(0, 1, 0));

    // With true the world pose is kept and the local one is worked out anew. The axle is at (1, 2,
    // 3) + 2 * (0, 1, 0) = (1, 4, 3) with scale 2; under a parent at x 10 with scale 2 that means
    // a local position of (-4.5, 2, 1.5) and a local scale of 1.
    GameObject* world = e::Object::Instantiate(axle, parent->transform(), true);
    EXPECT_EQ(world->transform()->position(), axle->transform()->position());
    EXPECT_EQ(world->transform()->lossyScale(), axle->transform()->lossyScale());

    GameObject* free = e::Object::Instantiate(axle);  // no parent: the original's world pose
    EXPECT_EQ(free->transform()->parent(), nullptr);
    // Keeping the local pose here would put the copy at (0, 1, 0), since there is no longer a
    // parent to move and scale it.
    EXPECT_EQ(free->transform()->position(), axle->transform()->position());

    // The given pose is in world space and takes the place of the original's.
    GameObject* placed = e::Object::Instantiate(axle, Vector3(0, 0, 7), Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(placed->transform()->position(), Vector3(0, 0, 7));
    EXPECT_EQ(placed->transform()->rotation(), Quaternion::Euler(0, 0, 90));
}

TEST_F(ObjectInstantiate, CopyingAComponentAnswersTheCopysComponent) {
    // A second component of the same type, so that an answer found by type alone would be the
    // wrong one.
    auto* second = root->AddComponent<Spinner>();
    second->speed = 8;
    // The whole object is copied, not the component alone. The answer is the counterpart at the
    // same position among the copy's Spinners, here index 1.
    Spinner* copy = e::Object::Instantiate(second);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, second);
    EXPECT_EQ(copy->speed, 8.0f);
    EXPECT_EQ(copy->gameObject()->name(), "Root(Clone)");
    EXPECT_EQ(copy->gameObject()->GetComponents<Spinner>()[1], copy);
}

TEST_F(ObjectInstantiate, UnregisteredComponentsAreLeftOutWithAWarning) {
    // This type is not in the registry, so its fields are unknown to the copy. The component is
    // skipped with a warning and the rest of the object is still copied.
    root->AddComponent<templatetest::Unlisted>();
    GameObject* copy = e::Object::Instantiate(root);
    EXPECT_FALSE(copy->GetComponent<templatetest::Unlisted>());
    EXPECT_TRUE(copy->GetComponent<Spinner>());
    EXPECT_TRUE(mLog.Contains(LogLevel::Warning, "unregistered type templatetest::Unlisted"));
    // The cast picks the GameObject overload, which a bare nullptr would leave open. A missing
    // original is reported in the log and answered with null, not a crash.
    EXPECT_FALSE(e::Object::Instantiate(static_cast<const GameObject*>(nullptr)));
    EXPECT_TRUE(mLog.Contains(LogLevel::Error, "the object to copy is missing"));
}

TEST_F(ObjectInstantiate, InterfaceObjectsKeepTheirRectAndGraphics) {
    GameObject* canvas = GameObject::CreateUI("canvas");
    canvas->rectTransform()->SetSizeDelta({300, 100});
    GameObject* bar = GameObject::CreateUI("bar", canvas->transform());
    bar->rectTransform()->SetAnchorMin({0, 0});
    // Stretched across the canvas with a sizeDelta of 0, the bar is as wide as its parent, which
    // gives the 300 checked on the copy.
    bar->rectTransform()->SetAnchorMax({1, 0});
    bar->rectTransform()->SetSizeDelta({0, 20});
    bar->rectTransform()->SetAnchoredPosition({5, 6});
    GameObject* fill = GameObject::CreateUI("fill", bar->transform());
    auto tex = e::Texture2D::Create(4, 4);
    auto* img = fill->AddComponent<e::Image>();
    img->SetSprite(e::Sprite::Create(tex, e::Rect(0, 0, 4, 4), {0.5f, 0.5f}));
    img->SetColor(e::Color(0, 0, 1, 0.5f));
    auto* slider = bar->AddComponent<e::Slider>();
    slider->SetMaxValue(4);
    slider->SetFillRect(fill->rectTransform());
    // The slider shows its value by moving the fill's right anchor: 1 of 4 puts it at 0.25.
    slider->SetValue(1);

    GameObject* copy = e::Object::Instantiate(bar, canvas->transform());
    ASSERT_TRUE(copy->rectTransform());
    EXPECT_EQ(copy->rectTransform()->anchorMax(), Vector2(1, 0));
    EXPECT_EQ(copy->rectTransform()->anchoredPosition(), Vector2(5, 6));
    EXPECT_EQ(copy->rectTransform()->rect().width, 300.0f);
    auto* s = copy->GetComponent<e::Slider>();
    EXPECT_EQ(s->value(), 1.0f);
    EXPECT_EQ(s->maxValue(), 4.0f);
    GameObject* fillCopy = copy->transform()->Find("fill")->gameObject();
    // The slider's reference has to lead to the copied fill; otherwise moving the copy's slider
    // would stretch the original's bar.
    EXPECT_EQ(s->fillRect(), fillCopy->rectTransform());
    auto* imgCopy = fillCopy->GetComponent<e::Image>();
    // Assets are shared between original and copy, unlike objects of the tree.
    EXPECT_EQ(imgCopy->sprite(), img->sprite());
    EXPECT_EQ(imgCopy->color(), e::Color(0, 0, 1, 0.5f));
    // 2 of 4 moves the copied fill to 0.5, while the original stays at its 0.25.
    s->SetValue(2);
    EXPECT_EQ(fillCopy->rectTransform()->anchorMax().x, 0.5f);
    EXPECT_EQ(fill->rectTransform()->anchorMax().x, 0.25f);  // the original's slider is separate
}

// Unlike the fixture above, this one does not register the test types, so a test that needs them
// has to call RegisterTypes itself.
class ComponentRegistry : public testsupport::EngineTest {};

TEST_F(ComponentRegistry, KnowsTypesByNameAndByTypeWithInheritedFields) {
    templatetest::RegisterTypes();
    const e::ComponentType* image = e::ComponentRegistry::Find("Image");
    ASSERT_TRUE(image);
    // Both lookups must lead to the same description, not to equal ones, since the addresses are
    // compared.
    EXPECT_EQ(image, e::ComponentRegistry::Find(typeid(e::Image)));
    EXPECT_TRUE(image->FindField("color"));  // from Graphic
    EXPECT_TRUE(image->FindField("fillAmount"));
    EXPECT_TRUE(image->requiresRectTransform);
    // Graphic is registered to pass its fields on to derived types. Its add function is empty,
    // which marks a type that cannot be put on an object.
    EXPECT_FALSE(e::ComponentRegistry::Find("Graphic")->add);
    EXPECT_EQ(e::ComponentRegistry::Find("Spinner")->type, std::type_index(typeid(Spinner)));
    EXPECT_FALSE(e::ComponentRegistry::Find("Nothing"));
    // A component that was never added to an object is enough to find its description.
    Spinner loose;
    EXPECT_EQ(e::ComponentRegistry::TypeOf(loose)->name, "Spinner");
}

TEST_F(ComponentRegistry, ReservedFieldNamesAreRefused) {
    struct Odd : e::Behaviour {
        int enabledCount = 0;
    };
    // Both names use the same member, so a refusal can only come from the name. "enabled" is taken
    // by the component's own switch in templates. The refusal logs an error but leaves the chain
    // usable, and "count" is still added.
    e::ComponentRegistry::Add<Odd>("Odd").Field("enabled", &Odd::enabledCount).Field("count", &Odd::enabledCount);
    const e::ComponentType* odd = e::ComponentRegistry::Find("Odd");
    EXPECT_FALSE(odd->FindField("enabled"));
    EXPECT_TRUE(odd->FindField("count"));
    EXPECT_TRUE(mLog.Contains(LogLevel::Error, "cannot have a field named 'enabled'"));
}

// Accessors that hold state of their own (here a string) are kept apart from the ones that fit the field's
// own storage (member pointers, plain functions); both must read and write the right component.
TEST_F(ComponentRegistry, AccessorsHoldingStateDecodeAndCopyLikeMemberFields) {
    struct Labelled : e::Behaviour {
        std::string label;
        int count = 0;
        int Count() const { return count; }
        // The factor makes each pass through the setter visible in the number: 2 becomes 20 when
        // decoded and 200 when that value is copied.
        void SetCount(int c) { count = c * 10; }
    };
    // A minimal stand-alone mapping for applying fields by hand. The fields here hold no
    // references, so the lookups can answer null, and there is no tree to wait for, so a deferred
    // step runs at once.
    struct RunAtOnce : e::ObjectMapping {
        GameObject* FromPath(const std::string&) const override { return nullptr; }
        GameObject* CopyOf(const GameObject*) const override { return nullptr; }
        e::Component* CopyOf(const e::Component*) const override { return nullptr; }
        void Defer(std::function<void()> step) override { step(); }
    };
    const std::string prefix = "pre:";
    // The lambdas hold a copy of the prefix, which gives them state, while the count accessors are
    // plain member functions. The two sorts are registered side by side so that a mix-up between
    // them would show.
    e::ComponentRegistry::Add<Labelled>("Labelled")
        .Field(
            "label", [prefix](const Labelled& l) { return l.label.substr(prefix.size()); },
            [prefix](Labelled& l, const std::string& v) { l.label = prefix + v; })
        .Field("count", &Labelled::Count, &Labelled::SetCount);
    const e::ComponentType* type = e::ComponentRegistry::Find("Labelled");
    ASSERT_TRUE(type);

    GameObject* go = GameObject::Create("L");
    auto* labelled = go->AddComponent<Labelled>();
    RunAtOnce mapping;
    e::FieldDecodeContext ctx;
    for (auto [field, json] : {std::pair{"label", e::Json("one")}, std::pair{"count", e::Json(2)}}) {
        e::FieldApplier apply;
        std::string error;
        // Decoding checks the value and prepares the change without touching a component; the
        // write happens when apply is called below. This lets a bad value be reported before there
        // is any object.
        ASSERT_TRUE(type->FindField(field)->decode(json, apply, error, ctx)) << error;
        apply(*labelled, mapping);
    }
    EXPECT_EQ(labelled->label, "pre:one");
    EXPECT_EQ(labelled->count, 20);

    // The getter strips the prefix and the setter puts it back. Skipping the getter would give
    // "pre:pre:one", and skipping the setter would leave a bare "one".
    auto* copy = e::Object::Instantiate(go)->GetComponent<Labelled>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->label, "pre:one") << "read without the prefix, written back with it";
    EXPECT_EQ(copy->count, 200) << "the copy goes through the getter and the setter";
}

TEST_F(ObjectInstantiate, AParentInsideTheOriginalGetsACopyOfTheTreeAsItWas) {
    // The second pass works on a root that already holds the copy from the first, so it has three
    // children instead of two, while the axle still has none.
    for (GameObject* parent : {root, axle}) {
        SCOPED_TRACE(parent->name());
        // Counted before the copy, because the new object becomes a child of one of these two.
        // Walking the children while the copy is already among them would copy it into itself.
        const int rootChildren = root->transform()->childCount();
        const int axleChildren = axle->transform()->childCount();
        GameObject* copy = e::Object::Instantiate(root, parent->transform());
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->transform()->parent(), parent->transform());
        // The copy is added after the existing children, so their indices do not shift.
        EXPECT_EQ(parent->transform()->GetChild(parent->transform()->childCount() - 1), copy->transform());
        // The copy holds the tree before the copy was added to it: no copy of the copy.
        ASSERT_EQ(copy->transform()->childCount(), rootChildren);
        GameObject* axleCopy = copy->transform()->GetChild(0)->gameObject();
        EXPECT_EQ(axleCopy->name(), "Axle");
        EXPECT_EQ(axleCopy->transform()->childCount(), axleChildren);
        // Even with the copy placed inside the original, its target is its own Axle and not the
        // one it may be hanging under.
        EXPECT_EQ(copy->GetComponent<Spinner>()->target, axleCopy->transform());
    }
}
