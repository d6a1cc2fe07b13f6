/*
 * Checks that a plain struct registered as a template record can be read from prefab text, alone
 * or in a list, and that its object references are bound anew in each copy. The record's fields
 * are registered before the text is parsed, since parsing matches keys and values against them. A
 * parsed template then gives live objects through Instantiate, while a malformed record gives no
 * template and an error text.
 */
#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/GameObjectTemplate.h"
#include "support/TestSupport.h"

namespace e = engine;

namespace {

struct Tag : e::Component {};

struct Slot {
    static constexpr bool kTemplateRecord = true;
    enum class Kind { Colour, Texture };
    e::Ref<Tag> target;
    std::vector<e::GameObject*> extras;
    int index = 7;  // a record's own default stays when the template leaves it out
    Kind kind = Kind::Colour;
};

struct Slots : e::Behaviour {
    std::vector<Slot> slots;
    Slot single;
};

void Register() {
    e::TemplateRecords<Slot>::Field("target", &Slot::target)
        .Field("extras", &Slot::extras)
        .Field("index", &Slot::index)
        .Enum("kind", &Slot::kind, {{"Colour", Slot::Kind::Colour}, {"Texture", Slot::Kind::Texture}});
    e::ComponentRegistry::Add<Slots>("RecordSlots").Field("slots", &Slots::slots).Field("single", &Slots::single);
    e::ComponentRegistry::Add<Tag>("RecordTag");
}

class TemplateRecords : public testsupport::EngineTest {};

TEST_F(TemplateRecords, ReferencesInsideRecordsResolvePerCopy) {
    Register();
    std::string error;
    auto t = e::GameObjectTemplate::FromText(R"({"name": "Root", "components": [{"component": "RecordSlots",
        "slots": [{"target": {"ref": "A"}, "extras": [{"ref": "B"}, null], "kind": "Texture"}, {"index": 2}],
        "single": {"target": {"ref": "B"}}}],
        "children": [{"name": "A", "components": [{"component": "RecordTag"}]},
                     {"name": "B", "components": [{"component": "RecordTag"}]}]})",
                                             "Root.prefab", error);
    ASSERT_TRUE(t) << error;
    // The children are looked up under the root being checked, so a reference into another copy
    // would fail here. A failed ASSERT leaves only this lambda, which is enough to keep slots[0]
    // from being read in a short list.
    auto check = [](e::GameObject* root) {
        auto* s = root->GetComponent<Slots>();
        ASSERT_EQ(s->slots.size(), 2u);
        e::GameObject* a = root->transform()->Find("A")->gameObject();
        e::GameObject* b = root->transform()->Find("B")->gameObject();
        // The text names just the child object "A"; the Ref<Tag> field receives the Tag component
        // on it.
        EXPECT_EQ(s->slots[0].target.get(), a->GetComponent<Tag>());
        // A null in the list keeps its place, so the result has two entries and not one.
        EXPECT_EQ(s->slots[0].extras, (std::vector<e::GameObject*>{b, nullptr}));
        EXPECT_EQ(s->slots[0].kind, Slot::Kind::Texture);
        EXPECT_EQ(s->slots[0].index, 7);
        EXPECT_FALSE(s->slots[1].target);
        EXPECT_EQ(s->slots[1].index, 2);
        EXPECT_EQ(s->single.target.get(), b->GetComponent<Tag>());
    };
    e::GameObject* first = e::Object::Instantiate(t);
    check(first);
    check(e::Object::Instantiate(t));
    check(e::Object::Instantiate(first));  // a live copy maps the references to its own children
}

TEST_F(TemplateRecords, MalformedRecordsFailTheLoadNamingTheField) {
    Register();
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"indx": 1}])", "indx"},
        {R"([{"index": "one"}])", "index"},
        {R"([{"kind": "Mesh"}])", "kind"},
        {R"([3])", "record object"},
    };
    for (const auto& [slots, fragment] : cases) {
        std::string error;
        auto t = e::GameObjectTemplate::FromText(
            std::string(R"({"name": "Root", "components": [{"component": "RecordSlots", "slots": )") + slots + "}]}",
            "Bad.prefab", error);
        EXPECT_FALSE(t) << slots;
        // Bad keys and values are reported under the key as written, while a bare 3 has no key to
        // name.
        EXPECT_NE(error.find(fragment), std::string::npos) << error;
    }
}

}  // namespace
