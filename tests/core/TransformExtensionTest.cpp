/*
 * Runs the chainable helpers for transforms, game objects, components, lists and rigidbodies on a
 * small tree that is rebuilt before each test. A test changes objects through a helper or the
 * engine, then mostly reads the result back through the engine's own accessors. Many helpers are
 * also checked to return the object they were given, which is what lets calls be nested. Expected
 * values build on sibling order and on earlier moves in the same test, so statements can't be
 * reordered freely.
 */
#include "core/TransformExtension.h"

#include "core/ComponentExtension.h"
#include "core/GameObjectExtension.h"
#include "core/TransformExtensions.h"
#include "support/TestSupport.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

class Marker : public engine::Behaviour {};

// root
//  ├─ A
//  │   ├─ A1
//  │   │   └─ N      (deep under the first child)
//  │   └─ A2
//  ├─ B
//  │   └─ N          (grandchild under the second child)
//  └─ N              (direct child, listed last)
class TransformExtensionTest : public testsupport::EngineTest {
protected:
    // Parents are created before their children, since each Create takes the parent's transform.
    // Siblings follow the diagram's order, and the search tests rely on it.
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("root");
        a = GameObject::Create("A", root->transform());
        a1 = GameObject::Create("A1", a->transform());
        deepN = GameObject::Create("N", a1->transform());
        a2 = GameObject::Create("A2", a->transform());
        b = GameObject::Create("B", root->transform());
        bN = GameObject::Create("N", b->transform());
        directN = GameObject::Create("N", root->transform());
    }
    GameObject *root, *a, *a1, *deepN, *a2, *b, *bN, *directN;
};

}  // namespace

TEST_F(TransformExtensionTest, SettersChainAndChangeOnlyTheirCoordinate) {
    Transform* t = a2->transform();
    t->SetPosition({1, 2, 5});
    EXPECT_EQ(TransformExtension::SetPosX(t, 3), t);
    EXPECT_EQ(t->position(), (Vector3{3, 2, 5}));
    t->SetPosition({1, 2, 5});
    // Unlike SetPosX, this puts the object on the axis: y and z become 0 instead of keeping 2 and
    // 5.
    TransformExtension::SetToAxisX(t, 3);
    EXPECT_EQ(t->position(), (Vector3{3, 0, 0}));
    t->SetPosition({1, 2, 5});
    TransformExtension::MoveZ(t, -1);
    EXPECT_EQ(t->position(), (Vector3{1, 2, 4}));

    // One chain of calls, each acting on the result of the previous.
    a->transform()->SetPosition({10, 0, 0});
    // The innermost call runs first: local z becomes 7, x and y are taken from (1, 2, 99) with the
    // 99 ignored, y rises by 0.5 to 2.5, and the single scale number fills all three axes.
    Transform* chained = TransformExtension::SetScale(
        TransformExtension::LocalMoveY(TransformExtension::SetLocalPosXY(TransformExtension::SetLocalPosZ(t, 7),
                                                                         Vector3{1, 2, 99}),
                                       0.5f),
        2.0f);
    EXPECT_EQ(chained, t);
    EXPECT_EQ(t->localPosition(), (Vector3{1, 2.5f, 7}));
    EXPECT_EQ(t->position(), (Vector3{11, 2.5f, 7}));
    EXPECT_EQ(t->localScale(), (Vector3{2, 2, 2}));

    TransformExtension::SetToLocalAxisY(t, 4);
    EXPECT_EQ(t->localPosition(), (Vector3{0, 4, 0}));
    // Under A at x = 10, local (0, 4, 0) is world (10, 4, 0), and adding (1, 1, 1) gives (11, 5,
    // 1).
    TransformExtension::Move(t, Vector3{1, 1, 1});
    EXPECT_EQ(t->position(), (Vector3{11, 5, 1}));
    TransformExtension::SetLocalEulerAngles(t, Vector3{0, 0, 30});
    EXPECT_NEAR(t->localEulerAngles().z, 30.0f, 1e-3f);
    TransformExtension::SetForward(t, Vector3::right());
    EXPECT_EQ(t->forward(), Vector3::right());
    // The world rotation ends as identity as well, because A was only moved in this test, not
    // turned.
    TransformExtension::ResetEulerAngles(TransformExtension::ResetLocalPos(TransformExtension::ResetScale(t)));
    EXPECT_EQ(t->localScale(), Vector3::one());
    EXPECT_EQ(t->localPosition(), Vector3::zero());
    EXPECT_EQ(t->rotation(), Quaternion::identity());
}

// The parent is moved, turned and scaled and the child has an unrelated pose, so keeping any part
// of the old pose would fail. With a zero local pose the child sits exactly on its parent.
TEST_F(TransformExtensionTest, SetParentAndResetZeroesTheLocalPose) {
    Transform* parent = b->transform();
    parent->SetPosition({5, 1, 0});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    Transform* t = a2->transform();
    t->SetPosition({-3, 4, 8});
    t->SetLocalScale({0.5f, 3, 1});
    t->SetEulerAngles({10, 20, 30});

    EXPECT_EQ(TransformExtension::SetParentAndReset(t, parent), t);
    EXPECT_EQ(t->parent(), parent);
    EXPECT_EQ(t->localPosition(), Vector3::zero());
    EXPECT_EQ(t->localEulerAngles(), Vector3::zero());
    EXPECT_EQ(t->localScale(), Vector3::one());
    EXPECT_EQ(t->position(), (Vector3{5, 1, 0}));
    EXPECT_EQ(t->rotation(), parent->rotation());
    // B already holds an N, so being last shows that the new child is appended.
    EXPECT_EQ(parent->children().back(), t);
}

// A is moved and turned, so zeroing A1's local pose while it stayed attached would not bring it to
// the world origin. The parent link has to go too.
TEST_F(TransformExtensionTest, ResetDetachesAndResetsTheWorldPose) {
    a->transform()->SetPosition({1, 1, 1});
    a->transform()->SetEulerAngles({0, 45, 0});
    Transform* t = a1->transform();
    t->SetLocalPosition({2, 0, 0});
    t->SetLocalScale({3, 3, 3});
    TransformExtension::Reset(t);
    EXPECT_FALSE(TransformExtension::HasParent(t));
    EXPECT_EQ(t->position(), Vector3::zero());
    EXPECT_EQ(t->rotation(), Quaternion::identity());
    EXPECT_EQ(t->localScale(), Vector3::one());
    EXPECT_EQ(deepN->transform()->parent(), t);  // its own children stay with it

    TransformExtension::ResetParent(a2->transform());
    EXPECT_FALSE(TransformExtension::HasParent(a2->transform()));
    EXPECT_TRUE(TransformExtension::HasParent(b->transform()));
}

// This is not a breadth-first search of the whole tree. After the direct children it finishes A's
// branch before entering B's, so once the direct N is renamed, the N three levels down under A is
// found before the one two levels down under B.
TEST_F(TransformExtensionTest, FindInChlidrenChecksEachLevelBeforeDescending) {
    EXPECT_EQ(TransformExtension::FindInChlidren(root->transform(), "N"), directN->transform());
    directN->SetName("other");
    EXPECT_EQ(TransformExtension::FindInChlidren(root->transform(), "N"), deepN->transform());
    deepN->SetName("other");
    EXPECT_EQ(TransformExtension::FindInChlidren(root->transform(), "N"), bN->transform());
    EXPECT_EQ(TransformExtension::FindInChlidren(root->transform(), "A2"), a2->transform());
    // The transform itself never matches; inactive objects are searched.
    EXPECT_EQ(TransformExtension::FindInChlidren(root->transform(), "root"), nullptr);
    a->SetActive(false);
    EXPECT_EQ(TransformExtension::FindInChlidren(root->transform(), "A1"), a1->transform());
    EXPECT_EQ(TransformExtension::FindInChlidren(root->transform(), "missing"), nullptr);

    // Seven objects lie below root, but just its three direct children are returned, in sibling
    // order.
    auto firstGen = TransformExtension::GetFirstGenChildren(root->transform());
    ASSERT_EQ(firstGen.size(), 3u);
    EXPECT_EQ(firstGen[0], a->transform());
    EXPECT_EQ(firstGen[2], directN->transform());
}

// Active acts when the wanted state differs from activeInHierarchy, not from activeSelf. For a
// child hidden by its parent, a request to hide is therefore skipped, while a request to show
// reaches the own flag.
TEST_F(TransformExtensionTest, ActivationComparesWithTheHierarchyState) {
    a->SetActive(false);
    ASSERT_TRUE(a1->activeSelf());
    ASSERT_FALSE(a1->activeInHierarchy());

    // Hidden by its parent already: deactivating changes nothing, its own flag stays on.
    EXPECT_EQ(GameObjectExtension::Active(a1, false), a1);
    EXPECT_TRUE(a1->activeSelf());

    a1->SetActive(false);
    // Activating sets the own flag, though the parent keeps it hidden.
    GameObjectExtension::Active(a1, true);
    EXPECT_TRUE(a1->activeSelf());
    EXPECT_FALSE(a1->activeInHierarchy());
    a->SetActive(true);
    EXPECT_TRUE(a1->activeInHierarchy());

    // The component variants switch the game object that owns the component but return the
    // component, so a chain keeps its type.
    auto* marker = b->AddComponent<Marker>();
    EXPECT_EQ(ComponentExtension::ActiveGO(marker, false), marker);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_FALSE(ComponentExtension::IsGOActive(marker));
    ComponentExtension::ActiveGO(marker, true);
    EXPECT_TRUE(ComponentExtension::IsGOActive(marker));
}

TEST_F(TransformExtensionTest, ObjectResetActivatesAndMovesToTheOrigin) {
    a->transform()->SetPosition({4, 4, 4});
    a1->SetActive(false);
    a1->transform()->SetLocalScale({2, 2, 2});
    EXPECT_EQ(GameObjectExtension::Reset(a1), a1);
    EXPECT_TRUE(a1->activeSelf());
    EXPECT_TRUE(a1->activeInHierarchy());
    EXPECT_EQ(a1->transform()->parent(), nullptr);
    EXPECT_EQ(a1->transform()->position(), Vector3::zero());
    EXPECT_EQ(a1->transform()->localScale(), Vector3::one());
}

// ToStaticAll covers the given object and its whole subtree, but not its parent or sibling.
// ToStatic and SetLayer touch one object: A1 turning non-static leaves its child static, and A on
// layer 5 leaves A1 on 0.
TEST_F(TransformExtensionTest, StaticFlagsAndLayers) {
    GameObjectExtension::ToStaticAll(a, true);
    for (GameObject* go : {a, a1, deepN, a2}) EXPECT_TRUE(go->isStatic()) << go->name();
    EXPECT_FALSE(root->isStatic());
    EXPECT_FALSE(b->isStatic());
    GameObjectExtension::ToStatic(a1, false);
    EXPECT_FALSE(a1->isStatic());
    EXPECT_TRUE(deepN->isStatic());

    GameObjectExtension::SetLayer(a, 5);
    EXPECT_EQ(a->layer(), 5);
    EXPECT_EQ(a1->layer(), 0);
}

// The Marker on A itself and the one two levels down are both passed over, which leaves null or an
// empty list.
TEST_F(TransformExtensionTest, ComponentInDirectChildrenOnly) {
    auto* self = a->AddComponent<Marker>();
    deepN->AddComponent<Marker>();
    EXPECT_EQ(ComponentExtension::GetComponentInChild<Marker>(self), nullptr);
    EXPECT_TRUE(ComponentExtension::GetComponentsInChild<Marker>(self).empty());
    // A2 gets its component before A1, so finding A1's first shows that results follow child
    // order, not the order of adding.
    auto* onA2 = a2->AddComponent<Marker>();
    auto* onA1 = a1->AddComponent<Marker>();
    EXPECT_EQ(ComponentExtension::GetComponentInChild<Marker>(self), onA1);
    auto all = ComponentExtension::GetComponentsInChild<Marker>(self);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], onA1);
    EXPECT_EQ(all[1], onA2);
}

TEST_F(TransformExtensionTest, AnchoredPositionSetters) {
    GameObject* ui = GameObject::CreateUI("panel");
    engine::RectTransform* rt = ui->rectTransform();
    TransformExtension::SetAnchoredPos(rt, {3, 4});
    EXPECT_EQ(TransformExtension::SetAnchoredPosX(rt, 7), rt);
    EXPECT_EQ(rt->anchoredPosition(), (engine::Vector2{7, 4}));
    TransformExtension::SetAnchoredPosY(rt, -1);
    EXPECT_EQ(rt->anchoredPosition(), (engine::Vector2{7, -1}));
    // Generic setters keep the rect type.
    engine::RectTransform* same = TransformExtension::SetLocalPosZ(rt, 2);
    EXPECT_EQ(same, rt);
}

// The parent is shifted and turned 90 degrees about z so that local and world values differ: its
// local x axis points along world y.
TEST_F(TransformExtensionTest, GettersAndSpaceSetters) {
    Transform* parent = a->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 0, 90});
    Transform* t = a1->transform();

    TransformExtensions::SetPosition(t, {1, 0, 0}, Space::Self);
    EXPECT_EQ(t->localPosition(), (Vector3{1, 0, 0}));
    // Local (1, 0, 0) turned by 90 degrees is (0, 1, 0), and the parent's (10, 0, 0) is added to
    // it.
    EXPECT_EQ(TransformExtensions::GetPosition(t), (Vector3{10, 1, 0}));
    TransformExtensions::SetPosition(t, {1, 0, 0});
    EXPECT_EQ(t->position(), (Vector3{1, 0, 0}));
    TransformExtensions::SetPosition(t, 2, 3);
    EXPECT_EQ(t->position(), (Vector3{2, 3, 0}));
    TransformExtensions::SetX(t, 5);
    EXPECT_NEAR(TransformExtensions::GetPosX(t), 5, 1e-4f);
    EXPECT_NEAR(TransformExtensions::GetPosY(t), 3, 1e-4f);
    TransformExtensions::SetLocalZ(t, 9);
    EXPECT_FLOAT_EQ(t->localPosition().z, 9);

    TransformExtensions::SetScale(t, 2, 3);
    EXPECT_EQ(TransformExtensions::GetScale(t), (Vector3{2, 3, 1}));
    TransformExtensions::SetScaleY(t, 4);
    EXPECT_FLOAT_EQ(TransformExtensions::GetScaleY(t), 4);

    struct Case {
        float angle, expected;
    };
    // GetRotation2D reports from -180 up to, but not including, 180. So 190 becomes 190 - 360 =
    // -170 and 359 becomes -1, while the edge value 180 comes back as -180.
    for (auto c : {Case{190, -170}, Case{180, -180}, Case{179, 179}, Case{0, 0}, Case{-10, -10}, Case{359, -1}}) {
        TransformExtensions::SetRotation2D(t, c.angle, Space::Self);
        EXPECT_NEAR(TransformExtensions::GetRotation2D(t, Space::Self), c.expected, 1e-3f) << c.angle;
    }
    // World angles include the parent's 90 degrees.
    TransformExtensions::SetRotation2D(t, 100, Space::Self);
    EXPECT_NEAR(TransformExtensions::GetRotation2D(t), -170.0f, 1e-3f);
    // With no Space argument the angle is a world angle. To stand at 30 under a parent at 90, the
    // child needs a local 30 - 90 = -60, read back as 300.
    TransformExtensions::SetRotation(t, {0, 0, 30});
    EXPECT_NEAR(TransformExtensions::GetRotation(t).z, 30.0f, 1e-3f);
    EXPECT_NEAR(t->localEulerAngles().z, 300.0f, 1e-3f);
    TransformExtensions::SetRotation2D(t, -45);
    EXPECT_NEAR(TransformExtensions::GetRotation(t).z, 315.0f, 1e-3f);  // normalised into 0 .. 360
}

#include "core/IListExtension.h"
#include "core/RigidbodyExtension.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

// UsePhysics switches body and collider together: false makes the body kinematic, drops its
// gravity and disables the collider, and true reverses all three. The component passed in need not
// be either of them.
TEST_F(TransformExtensionTest, CollidersAndPhysicsBodies) {
    auto* collider = a->AddComponent<engine::BoxCollider>();
    auto* body = a->AddComponent<engine::Rigidbody>();
    auto* marker = a->AddComponent<Marker>();

    EXPECT_EQ(ComponentExtension::UsePhysics(marker, false), marker);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(body->useGravity());
    EXPECT_FALSE(collider->enabled());
    ComponentExtension::UsePhysics(marker, true);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(body->useGravity());
    EXPECT_TRUE(collider->enabled());

    EXPECT_EQ(GameObjectExtension::EnableCollider(a, false), a);
    EXPECT_FALSE(collider->enabled());
    ComponentExtension::EnableCollider(marker, true);
    EXPECT_TRUE(collider->enabled());

    auto* bCollider = b->AddComponent<engine::BoxCollider>();
    std::vector<GameObject*> both{a, b};
    IListExtension::EnableAllCollider(both, false);
    EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(bCollider->enabled());

    a->transform()->SetPosition({1, 2, 3});
    // The inner call turns the object's (1, 2, 3) into (5, 2, 3), then the outer one sets z to -1.
    EXPECT_EQ(RigidbodyExtension::SetPosZ(RigidbodyExtension::SetPosX(body, 5), -1), body);
    EXPECT_EQ(body->position(), (Vector3{5, 2, -1}));
    RigidbodyExtension::SetPos(body, {0, 0, 0});
    RigidbodyExtension::SetPosY(body, 4);
    // No frame runs after the writes, so a position set on the body must show on the transform at
    // once.
    EXPECT_EQ(a->transform()->position(), (Vector3{0, 4, 0}));
}
