/*
 * Checks how JSON prefab files become templates and how templates become live objects. A test
 * writes prefab text into an assets folder, loads it by resource path without the extension, and
 * inspects the objects that Instantiate builds or the error left in the log. Files and the test
 * component types have to be in place before the load, because asset paths and component names are
 * resolved while loading, whereas references between objects are resolved for each copy. Two
 * shared records carry the results: the Events list, filled by Spinner's lifecycle calls, and the
 * captured log in mLog.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TemplateTestTypes.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Slider.h"
#include "support/TestSupport.h"

namespace e = engine;
namespace fs = std::filesystem;
using engine::GameObject;
using engine::LogLevel;
using engine::Vector2;
using engine::Vector3;
using templatetest::Events;
using templatetest::Marker;
using templatetest::Spinner;

// The fixture has the same name as the engine class it tests, so the engine's class is written
// e::GameObjectTemplate throughout, and the using lines above bring in single names rather than
// the whole engine namespace.
class GameObjectTemplate : public testsupport::AssetsFolderTest {
protected:
    // The base set-up runs first, so the registration happens in a prepared engine. The event list
    // lives outside the fixture and would otherwise still hold the entries of an earlier test,
    // which breaks the exact list comparisons.
    void SetUp() override {
        AssetsFolderTest::SetUp();
        templatetest::RegisterTypes();
        Events().clear();
    }
    // Answers null when the file cannot be turned into a template; the reason is then in mLog.
    // Tests that expect success should assert on the result before using it.
    std::shared_ptr<e::GameObjectTemplate> Load(const std::string& path) {
        return e::Resources::Load<e::GameObjectTemplate>(path);
    }
};

namespace {
// A tree that exercises the field kinds together. A "ref" is a path below the root: "Hub/Axle"
// names a grandchild, an empty path names the root itself, and null stays null. The Spinner refers
// to objects described further down in the text, so references can be resolved only once the whole
// tree exists. Tests using this text also write Texts/hello.txt, since a missing asset makes the
// load fail.
const char* kTree = R"({
  "name": "Wheel",
  "layer": 8,
  "tag": "Player",
  "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
  "components": [
    {"component": "Spinner", "speed": 4.5, "count": 3, "label": "fast", "axis": [1, 0, 0], "tint": "#00FF00",
     "mode": "Once", "target": {"ref": "Hub/Axle"}, "items": [{"ref": ""}, {"ref": "Hub"}, null],
     "text": "Texts/hello", "steps": [1, 2]},
    {"component": "Marker", "id": 7}
  ],
  "children": [
    {"name": "Hub", "static": true, "transform": {"position": [0, 1, 0]},
     "children": [{"name": "Axle", "components": [{"component": "Spinner", "enabled": false}]}]},
    {"name": "Spare", "active": false, "components": [{"component": "Spinner"}]}
  ]
})";
}  // namespace

TEST_F(GameObjectTemplate, InstantiateBuildsTheTreeWithEveryField) {
    Write("Texts/hello.txt", "hi");
    Write("Parts/Wheel.prefab", kTree);
    // The file was written as Parts/Wheel, so this also requires the resource lookup to ignore
    // case.
    auto t = Load("parts/wheel");
    ASSERT_TRUE(t) << (mLog.lines().empty() ? "" : mLog.lines().back().text);
    EXPECT_EQ(t->name(), "Wheel");
    GameObject* go = t->Instantiate();
    ASSERT_TRUE(go);
    // Only the root's name gets the suffix. The children keep theirs, which the Find paths below
    // and the references in the template depend on.
    EXPECT_EQ(go->name(), "Wheel(Clone)");
    EXPECT_EQ(go->layer(), 8);
    EXPECT_EQ(go->tag(), "Player");
    EXPECT_EQ(go->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(go->transform()->localRotation(), e::Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2));

    auto* s = go->GetComponent<Spinner>();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->speed, 4.5f);
    EXPECT_EQ(s->count, 3);
    EXPECT_EQ(s->label, "fast");
    EXPECT_EQ(s->axis, Vector3(1, 0, 0));
    // The six-digit colour form has no alpha part, and the result is opaque.
    EXPECT_EQ(s->tint, e::Color(0, 1, 0, 1));
    EXPECT_EQ(s->mode, Spinner::Mode::Once);
    EXPECT_EQ(s->steps, (std::vector<int>{1, 2}));
    ASSERT_TRUE(s->text);
    EXPECT_EQ(s->text->text(), "hi");
    e::Transform* axle = go->transform()->Find("Hub/Axle");
    ASSERT_TRUE(axle);
    EXPECT_EQ(s->target, axle);
    // Three entries in give three entries out: the null keeps its slot instead of being dropped,
    // so indices match the template.
    ASSERT_EQ(s->items.size(), 3u);
    EXPECT_EQ(s->items[0], go);
    EXPECT_EQ(s->items[1], go->transform()->Find("Hub")->gameObject());
    EXPECT_EQ(s->items[2], nullptr);
    EXPECT_EQ(go->GetComponent<Marker>()->id, 7);
    EXPECT_TRUE(go->transform()->Find("Hub")->gameObject()->isStatic());
    // The Axle object itself stays active; it is the component's own switch that is off.
    EXPECT_FALSE(axle->gameObject()->GetComponent<Spinner>()->enabled());
    EXPECT_FALSE(go->transform()->Find("Spare")->gameObject()->activeSelf());
}

TEST_F(GameObjectTemplate, FieldsAndReferencesAreInPlaceBeforeAwake) {
    Write("Texts/hello.txt", "hi");
    Write("Parts/Wheel.prefab", kTree);
    GameObject* go = Load("Parts/Wheel")->Instantiate();
    auto* s = go->GetComponent<Spinner>();
    // The template's 4.5 at this point shows that fields were applied before Awake ran. Waking
    // components as they are added would record the default speed and a missing target instead.
    EXPECT_EQ(s->speedAtAwake, 4.5f);
    EXPECT_TRUE(s->targetAtAwake);
    // The inactive child sleeps; the disabled behaviour wakes but is not enabled.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Awake Wheel(Clone)", "OnEnable Wheel(Clone)", "Awake Axle"}));
    // Activating the sleeping child lets its Spinner run the start-up calls that were held back
    // while it was inactive.
    go->transform()->Find("Spare")->gameObject()->SetActive(true);
    EXPECT_EQ(Events().back(), "OnEnable Spare");
}

TEST_F(GameObjectTemplate, EachCopyRefersToItsOwnObjects) {
    Write("Texts/hello.txt", "hi");
    Write("Parts/Wheel.prefab", kTree);
    auto t = Load("Parts/Wheel");
    GameObject* a = t->Instantiate();
    GameObject* b = t->Instantiate();
    // Each target is looked up in the copy's own tree. Storing a resolved pointer in the template
    // would make both copies point to the same Axle.
    EXPECT_EQ(a->GetComponent<Spinner>()->target, a->transform()->Find("Hub/Axle"));
    EXPECT_EQ(b->GetComponent<Spinner>()->target, b->transform()->Find("Hub/Axle"));
    EXPECT_EQ(a->GetComponent<Spinner>()->text, b->GetComponent<Spinner>()->text);  // assets are shared
}

TEST_F(GameObjectTemplate, ParentPoseAndInactiveRoots) {
    Write("P/Thing.prefab", R"({"name": "Thing", "transform": {"position": [1, 0, 0]},
                               "components": [{"component": "Spinner"}]})");
    Write("P/Sleeper.prefab", R"({"name": "Sleeper", "active": false, "components": [{"component": "Spinner"}]})");
    GameObject* parent = GameObject::Create("parent");
    // The parent's offset tells local from world placement: the template's local x of 1 ends at
    // world x 11.
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* under = e::Object::Instantiate(Load("P/Thing"), parent->transform());
    EXPECT_EQ(under->transform()->parent(), parent->transform());
    EXPECT_EQ(under->transform()->position(), Vector3(11, 0, 0));
    // An explicit pose is in world space and replaces the template's own position. The result
    // stays at (0, 5, 0) although the parent is at x 10.
    GameObject* placed = e::Object::Instantiate(Load("P/Thing").get(), {0, 5, 0}, e::Quaternion::identity(),
                                                parent->transform());
    EXPECT_EQ(placed->transform()->position(), Vector3(0, 5, 0));

    // The two copies above have already logged their events, so the list is emptied before the
    // check for silence.
    Events().clear();
    GameObject* sleeper = Load("P/Sleeper")->Instantiate();
    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(sleeper->activeSelf());
    sleeper->SetActive(true);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Awake Sleeper(Clone)", "OnEnable Sleeper(Clone)"}));

    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    Events().clear();
    // The copy's own flag stays on while the inactive parent keeps it asleep, so activeSelf alone
    // does not tell whether Awake has run.
    GameObject* inHidden = Load("P/Thing")->Instantiate(hidden->transform());
    EXPECT_TRUE(inHidden->activeSelf());
    EXPECT_TRUE(Events().empty());  // wakes with its parent
}

TEST_F(GameObjectTemplate, RectTransformsAndInterfaceComponents) {
    Write("UI/Bar.prefab", R"({
      "name": "Bar",
      "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 40],
                        "anchoredPosition": [0, 10]},
      "components": [{"component": "CanvasGroup", "alpha": 0.5},
                     {"component": "Slider", "maxValue": 10, "value": 20, "wholeNumbers": true,
                      "fillRect": {"ref": "Fill"}}],
      "children": [{"name": "Fill", "components": [{"component": "Image", "type": "Filled", "color": [1, 0, 0, 1],
                                                    "fillAmount": 0.25}]}]
    })");
    // The canvas gives the stretched bar something to measure against: anchors from 0 to 1 and a
    // sizeDelta of 0 take the full width of 200.
    GameObject* canvas = GameObject::CreateUI("canvas");
    canvas->rectTransform()->SetSizeDelta({200, 100});
    auto t = Load("UI/Bar");
    ASSERT_TRUE(t) << (mLog.lines().empty() ? "" : mLog.lines().back().text);
    GameObject* bar = t->Instantiate(canvas->transform());
    e::RectTransform* rt = bar->rectTransform();
    ASSERT_TRUE(rt);
    EXPECT_EQ(rt->anchorMax(), Vector2(1, 0));
    EXPECT_EQ(rt->rect().width, 200.0f);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(0, 10));
    EXPECT_EQ(bar->GetComponent<e::CanvasGroup>()->alpha(), 0.5f);
    auto* slider = bar->GetComponent<e::Slider>();
    // The template asks for 20 with a maxValue of 10, so the limit has to be in force when the
    // value is judged.
    EXPECT_EQ(slider->value(), 10.0f);  // clamped to the template's range
    GameObject* fill = bar->transform()->Find("Fill")->gameObject();
    ASSERT_TRUE(fill->rectTransform());  // an Image needs one, without a rectTransform key too
    EXPECT_EQ(slider->fillRect(), fill->rectTransform());
    auto* img = fill->GetComponent<e::Image>();
    EXPECT_EQ(img->type(), e::Image::Type::Filled);
    EXPECT_EQ(img->color(), e::Color::red());
    // The template's fillAmount of 0.25 is overwritten: value 10 of 10 gives 1. Below, 5 of 10
    // gives 0.5.
    EXPECT_EQ(img->fillAmount(), 1.0f);  // the slider, wired up after the fields, drives a filled image
    slider->SetValue(5);
    EXPECT_EQ(img->fillAmount(), 0.5f);
}

// Runs a table of broken templates. Each must fail to load and leave a last log line holding both
// the file name and the listed fragment, so changing the wording of a message means changing this
// table too.
TEST_F(GameObjectTemplate, LoadErrorsNameTheFileTheObjectAndTheField) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Object paths in the messages start with the root's name, as in 'R/C' for a child C, and
    // components are counted from 0. Some fragments are cut short, such as the list of known
    // fields, so that the rest of the message may grow.
    const Case cases[] = {
        {R"({"name": "R", "components": [{"component": "Spinner", "speed": "fast"}]})",
         "object 'R' components[0] (Spinner): field 'speed': expected a number, found a string"},
        {R"({"name": "R", "children": [{"name": "C", "components": [{"component": "Nope"}]}]})",
         "object 'R/C' components[0]: 'Nope' is not a registered component type"},
        {R"({"name": "R", "components": [{"component": "Spinner", "sped": 1}]})",
         "(Spinner): unknown field 'sped' (known: speed, count"},
        {R"({"name": "R", "components": [{"component": "Spinner", "mode": "Twice"}]})",
         "field 'mode': expected one of Loop, Once, found \"Twice\""},
        {R"({"name": "R", "components": [{"component": "Spinner", "target": {"ref": "Missing"}}]})",
         "no object at the path 'Missing' below the root"},
        {R"({"name": "R", "components": [{"component": "Spinner", "target": "Hub"}]})",
         "field 'target': expected {\"ref\": \"path/below/the/root\"} or null"},
        {R"({"name": "R", "components": [{"component": "Spinner", "text": "Texts/none"}]})",
         "field 'text': no asset of this kind at the resource path 'Texts/none'"},
        {R"({"name": "R", "components": [{"component": "Marker", "enabled": false}]})",
         "(Marker): field 'enabled': this component has no enabled switch"},
        {R"({"name": "R", "components": [{"component": "Graphic"}]})", "'Graphic' is only a base of other types"},
        {R"({"name": "R", "components": [{"component": "Transform"}]})", "the transform is given by the object's"},
        {R"({"name": "R", "layer": 40})", "object 'R': field 'layer': must be 0 to 31"},
        {R"({"name": "R", "colour": 1})", "object 'R': unknown field 'colour'"},
        {R"({"name": "R", "transform": {"position": [0, 0]}})", "field 'transform.position': expected an array of 3"},
        {R"({"name": "R", "transform": {}, "rectTransform": {}})", "give either 'transform' or 'rectTransform'"},
        {R"({"name": "R", "children": [{"active": true}]})", "children[0]: 'name' must be a non-empty string"},
        {R"({"name": "R", "children": {}})", "field 'children': expected an array"},
        {R"([1, 2])", "the root: expected an object"},
        {R"({"name": "R", )", "invalid JSON"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A separate file for each case lets the expected file name tell the cases apart.
        std::string file = "Bad/case" + std::to_string(n++);
        Write(file + ".prefab", c.json);
        // Without this, a case that logs nothing would be judged by the message of the case before
        // it.
        mLog.Clear();
        EXPECT_FALSE(Load(file)) << c.json;
        std::string expectedFile = "template '" + file + ".prefab'";
        // This has to stop the test, because back() on an empty list is undefined.
        ASSERT_FALSE(mLog.lines().empty()) << c.json;
        const std::string& line = mLog.lines().back().text;
        EXPECT_NE(line.find(expectedFile), std::string::npos) << line;
        EXPECT_NE(line.find(c.error), std::string::npos) << line;
    }
}

TEST_F(GameObjectTemplate, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    std::string json = R"({"name": "n"})";
    // Each round wraps the text in one more parent. After 100 rounds there are 101 objects in a
    // chain, well past the limit of 64. Every level adds an object and an array, so the JSON text
    // nests about twice as deep as the objects do.
    for (int i = 0; i < 100; ++i) json = R"({"name": "n", "children": [)" + json + "]}";
    Write("Deep.prefab", json);
    EXPECT_FALSE(Load("Deep"));
    EXPECT_TRUE(mLog.Contains(LogLevel::Error, "nested deeper than 64 levels"));
}

TEST_F(GameObjectTemplate, TemplatesCanHoldOtherTemplatesButNotThemselves) {
    Write("T/Leaf.prefab", R"({"name": "Leaf"})");
    Write("T/Holder.prefab", R"({"name": "Holder", "components": [{"component": "Spinner", "prefab": "T/Leaf"}]})");
    // Loading this file needs the template it is itself defining, so without a check for the cycle
    // the load would never end.
    Write("T/Loop.prefab", R"({"name": "Loop", "components": [{"component": "Spinner", "prefab": "T/Loop"}]})");
    auto holder = Load("T/Holder");
    ASSERT_TRUE(holder);
    GameObject* go = holder->Instantiate();
    auto* s = go->GetComponent<Spinner>();
    ASSERT_TRUE(s->prefab);
    // The held template is a working one of its own: copying the holder does not create a Leaf, a
    // separate Instantiate does.
    EXPECT_EQ(s->prefab->Instantiate()->name(), "Leaf(Clone)");
    EXPECT_FALSE(Load("T/Loop"));
    EXPECT_TRUE(mLog.Contains(LogLevel::Error, "contains itself"));
}

TEST_F(GameObjectTemplate, ReadComponentGivesTheRootValuesWithoutAnObject) {
    Write("Texts/hello.txt", "hi");
    Write("Parts/Wheel.prefab", kTree);
    auto t = Load("Parts/Wheel");
    // Passing true counts inactive objects too, so a hidden helper object made by ReadComponent
    // would also be noticed.
    size_t before = e::Object::FindObjectsOfType<GameObject>(true).size();
    // The result is a loose component with the plain fields filled in. It belongs to no object,
    // and its target is null because there is no tree in which to look up "Hub/Axle".
    auto s = t->ReadComponent<Spinner>();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->speed, 4.5f);
    EXPECT_EQ(s->label, "fast");
    EXPECT_EQ(s->target, nullptr);  // references need a copy
    EXPECT_EQ(s->gameObject(), nullptr);
    // The root has no Image, and the answer is null rather than a default one.
    EXPECT_FALSE(t->ReadComponent<e::Image>());
    EXPECT_EQ(e::Object::FindObjectsOfType<GameObject>(true).size(), before);
    EXPECT_TRUE(t->HasComponent("Marker"));
}

TEST_F(GameObjectTemplate, ACopyUnderAParentOfAnotherSizeKeepsItsAnchoredPlace) {
    Write("UI/Header.prefab", R"({
      "name": "Header",
      "rectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [-20, 60],
                        "anchoredPosition": [0, -10]}
    })");
    auto t = Load("UI/Header");
    ASSERT_TRUE(t);
    // Two parent heights from one template show that the place is worked out from the parent at
    // hand and not stored with the template.
    for (float height : {200.0f, 400.0f}) {
        GameObject* parent = GameObject::CreateUI("parent");
        parent->rectTransform()->SetSizeDelta({300, height});
        e::RectTransform* rt = t->Instantiate(parent->transform())->rectTransform();
        EXPECT_EQ(rt->anchoredPosition(), Vector2(0, -10));
        // Assuming the parent's origin at its centre, the top edge is at half the height: for 200
        // that is 100, and 10 below it is 90. The width is the parent's 300 less the 20 from
        // sizeDelta.
        EXPECT_EQ(rt->localPosition(), Vector3(0, height / 2 - 10, 0));  // 10 below the top edge
        EXPECT_EQ(rt->rect().width, 280.0f);
        // Resizing the parent must move the existing copy as well. At double the height the top
        // edge is at the old full height, so for 200 the copy sits at 190, and the width becomes
        // 500 - 20 = 480.
        parent->rectTransform()->SetSizeDelta({500, 2 * height});
        EXPECT_EQ(rt->localPosition(), Vector3(0, height - 10, 0));  // still 10 below the top
        EXPECT_EQ(rt->rect().width, 480.0f);
    }
}
