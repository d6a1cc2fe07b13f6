#include "core/IListExtension.h"

#include "engine/core/Random.h"
#include "support/TestSupport.h"

using engine::GameObject;

namespace {

class Tag : public engine::Behaviour {};
class Other : public engine::Behaviour {};

class IListExtensionTest : public testsupport::EngineTest {
protected:
    std::vector<GameObject*> Make(std::initializer_list<const char*> names) {
        std::vector<GameObject*> out;
        for (const char* n : names) out.push_back(GameObject::Create(n));
        return out;
    }
};

}  // namespace

TEST_F(IListExtensionTest, ActivePartAndActivationByDifference) {
    auto list = Make({"a", "b", "c", "d"});
    IListExtension::ActivePart(list, 2);
    EXPECT_TRUE(list[0]->activeSelf());
    EXPECT_TRUE(list[1]->activeSelf());
    EXPECT_FALSE(list[2]->activeSelf());
    EXPECT_FALSE(list[3]->activeSelf());

    GameObject* hiddenParent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", hiddenParent->transform());
    hiddenParent->SetActive(false);
    std::vector<GameObject*> one{child};
    IListExtension::Active(one, false);
    EXPECT_TRUE(child->activeSelf());

    std::vector<Tag*> tags{list[2]->AddComponent<Tag>(), list[3]->AddComponent<Tag>()};
    EXPECT_EQ(&IListExtension::ActiveGOs(tags, true), &tags);
    EXPECT_TRUE(list[2]->activeSelf());
    EXPECT_TRUE(list[3]->activeSelf());
    IListExtension::ActivePart(tags, 1);
    EXPECT_TRUE(list[2]->activeSelf());
    EXPECT_FALSE(list[3]->activeSelf());
}

TEST_F(IListExtensionTest, ConversionsKeepPositionsOfMissingComponents) {
    auto list = Make({"a", "b", "c"});
    Tag* first = list[0]->AddComponent<Tag>();
    Tag* last = list[2]->AddComponent<Tag>();
    auto tags = IListExtension::ToTList<Tag>(list);
    ASSERT_EQ(tags.size(), 3u);
    EXPECT_EQ(tags[0], first);
    EXPECT_EQ(tags[1], nullptr);
    EXPECT_EQ(tags[2], last);

    list[2]->AddComponent<Other>();
    auto others = IListExtension::ToTList<Other>(std::vector<Tag*>{first, last});
    EXPECT_EQ(others[0], nullptr);
    EXPECT_EQ(others[1], list[2]->GetComponent<Other>());
    EXPECT_EQ(IListExtension::ToGOList(std::vector<Tag*>{last, first}), (std::vector<GameObject*>{list[2], list[0]}));
}

TEST_F(IListExtensionTest, SearchByName) {
    auto list = Make({"ring_1", "ring_2", "star", "ring_1"});
    EXPECT_EQ(IListExtension::FindElement(list, "ring_1"), list[0]);
    EXPECT_EQ(IListExtension::FindElement(list, "ring"), nullptr);
    EXPECT_TRUE(IListExtension::HasSameNameElement(list, "star"));
    EXPECT_FALSE(IListExtension::HasSameNameElement(list, "Star"));
    EXPECT_EQ(IListExtension::FindElements(list, "ring_"), (std::vector<GameObject*>{list[0], list[1], list[3]}));
    EXPECT_TRUE(IListExtension::FindElements(list, "x").empty());

    // Destroyed objects behind handles count as missing.
    std::vector<engine::Ref<GameObject>> refs{list[0], list[1]};
    engine::Object::DestroyImmediate(list[0]);
    EXPECT_EQ(IListExtension::FindElement(refs, "ring_1"), nullptr);
    EXPECT_EQ(IListExtension::FindElement(refs, "ring_2"), list[1]);
    auto children = IListExtension::GetFirstChildList(refs);
    EXPECT_EQ(children, (std::vector<engine::Transform*>{nullptr, nullptr}));
}

TEST_F(IListExtensionTest, IndicesSumsAndJoins) {
    std::vector<int> ints{4, 5, 6, 5};
    EXPECT_EQ(IListExtension::GetIndex(ints, 5), 1);
    EXPECT_EQ(IListExtension::GetIndex(ints, 7), -1);
    EXPECT_TRUE(IListExtension::HasElement(ints, 6));
    EXPECT_FALSE(IListExtension::HasElement(std::vector<int>{}, 6));
    EXPECT_EQ(IListExtension::Sum(ints), 20);
    EXPECT_EQ(IListExtension::Sum(std::vector<int>{}), 0);
    EXPECT_FLOAT_EQ(IListExtension::Sum(std::vector<float>{0.5f, 0.25f}), 0.75f);
    EXPECT_EQ(IListExtension::LastElement(ints), 5);

    EXPECT_EQ(IListExtension::Jion(std::vector<int>{}, ";"), "");
    EXPECT_EQ(IListExtension::Jion(std::vector<int>{1, 2}, ";"), "1;2");
    EXPECT_EQ(IListExtension::Jion(std::vector<std::string>{"a", "", "c"}, ","), "a,,c");
    EXPECT_EQ(IListExtension::Jion(std::vector<float>{1.5f, 0.1f}, ","), "1.5,0.1");
    EXPECT_EQ(IListExtension::Jion(std::vector<bool>{true, false}, ","), "True,False");
}

TEST_F(IListExtensionTest, RandomElementFollowsTheSeededGenerator) {
    std::vector<int> values{10, 20, 30, 40};
    engine::Random::InitState(1234);
    std::vector<int> drawn;
    for (int i = 0; i < 50; ++i) drawn.push_back(IListExtension::GetRandomElement(values));
    engine::Random::InitState(1234);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(IListExtension::GetRandomElement(values), drawn[i]);
    for (int v : values) EXPECT_NE(std::find(drawn.begin(), drawn.end(), v), drawn.end()) << v;
}

TEST_F(IListExtensionTest, ScalesAndFirstChildren) {
    auto list = Make({"a", "b"});
    GameObject* child = GameObject::Create("c0", list[0]->transform());
    GameObject::Create("c1", list[0]->transform());
    IListExtension::SetScale(list, 0.5f);
    EXPECT_EQ(list[1]->transform()->localScale(), (engine::Vector3{0.5f, 0.5f, 0.5f}));
    auto firsts = IListExtension::GetFirstChildList(list);
    EXPECT_EQ(firsts, (std::vector<engine::Transform*>{child->transform(), nullptr}));
}
