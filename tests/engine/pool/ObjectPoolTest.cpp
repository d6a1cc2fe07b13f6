/*
 * Exercises the object pool through its static calls: copies are built from a template, wait
 * inactive under one root, go out through Spawn and come back through Recycle or RecycleAll. The
 * fixture supplies a template whose single probe component counts wake, enable and disable calls,
 * so a test can tell a reused copy from a new one. Idle and spawned counts are checked against the
 * objects themselves after each change. Destruction through Destroy, Recycle or a scene load is
 * observed after stepping a frame, with a Ref that turns false once its object is gone.
 */
#include "engine/pool/ObjectPool.h"

#include <set>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/Scene.h"
#include "support/TestSupport.h"

using engine::Behaviour;
using engine::ComponentRegistry;
using engine::GameObject;
using engine::GameObjectTemplate;
using engine::LogLevel;
using engine::Object;
using engine::Quaternion;
using engine::Ref;
using engine::SceneManager;
using engine::Transform;
using engine::Vector3;

namespace {

// Counts its lifecycle calls; `label` is a template field, so copies carry it.
class PoolProbe : public Behaviour {
public:
    // These start at zero in each instance and are never reset, so they add up over a copy's whole
    // life, across several spawns.
    int awakes = 0, enables = 0, disables = 0;
    int label = 0;

protected:
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

// The lambda runs while the program's globals are initialized, so the component name is registered
// before any test parses a template that refers to it.
const bool kProbeRegistered = [] {
    ComponentRegistry::Add<PoolProbe>("PoolProbe").Field("label", &PoolProbe::label);
    return true;
}();

// Builds a template in memory with position (1, 2, 3) and label 7, the values that spawned copies
// are compared with later. The name is pasted into the JSON unescaped, so it must not contain
// quotes or backslashes.
std::shared_ptr<GameObjectTemplate> Template(const std::string& name) {
    std::string error;
    auto t = GameObjectTemplate::FromText(
        R"({"name": ")" + name + R"(", "transform": {"position": [1, 2, 3]},
            "components": [{"component": "PoolProbe", "label": 7}]})",
        name + ".prefab", error);
    // An ASSERT cannot be used in a function that returns a value, so a parse failure is only
    // recorded here and the caller still receives the null pointer.
    EXPECT_TRUE(t) << error;
    return t;
}

class ObjectPool : public testsupport::EngineTest {
protected:
    // The fixture is constructed afresh for each test, so every test has its own template object,
    // built before SetUp runs.
    std::shared_ptr<GameObjectTemplate> marker = Template("Marker");
    using Pool = engine::ObjectPool;
};

}  // namespace

TEST_F(ObjectPool, CopiesMadeAheadWaitAsleepUnderARootKeptAcrossLoads) {
    Pool::CreatePool(marker, 3);
    EXPECT_EQ(Pool::CountIdle(marker), 3);
    EXPECT_EQ(Pool::CountSpawned(marker), 0);
    Transform* root = Pool::root();
    ASSERT_EQ(root->childCount(), 3);
    EXPECT_EQ(root->gameObject()->sceneHandle(), -1);
    for (Transform* copy : root->children()) {
        EXPECT_FALSE(copy->gameObject()->activeSelf());
        EXPECT_EQ(copy->GetComponent<PoolProbe>()->awakes, 0);  // nothing wakes before it is spawned
        EXPECT_EQ(Pool::GetTemplate(copy->gameObject()), marker);
    }
    // Creating the pool again only tops it up.
    Pool::CreatePool(marker, 2);
    // The requested number is a minimum, not an increment: three idle copies already cover two, so
    // the count stays at 3 instead of rising to 5 or being trimmed.
    EXPECT_EQ(Pool::CountIdle(marker), 3);
}

TEST_F(ObjectPool, SpawnHandsOutIdleCopiesFirstThenNewOnesAndRecycleParksThem) {
    Pool::CreatePool(marker, 2);
    std::set<GameObject*> ahead;
    // The addresses must be collected now, while the copies are still children of the root,
    // because spawning moves them elsewhere.
    for (Transform* t : Pool::root()->children()) ahead.insert(t->gameObject());
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});

    GameObject* a = Pool::Spawn(marker, parent->transform(), {0, 1, 0}, Quaternion::Euler(0, 90, 0));
    GameObject* b = Pool::Spawn(marker, parent->transform());
    GameObject* c = Pool::Spawn(marker, Vector3(5, 5, 5), Quaternion::identity());
    // Two copies were made ahead and three were spawned, so the third cannot come from the idle
    // ones.
    EXPECT_TRUE(ahead.count(a) && ahead.count(b));
    EXPECT_FALSE(ahead.count(c));
    EXPECT_EQ(Pool::CountIdle(marker), 0);
    EXPECT_EQ(Pool::CountSpawned(marker), 3);

    // Placed and awake: local pose under a parent, the template's own pose when none is given, world pose
    // without a parent.
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    // The spawn position is local to the parent: (0, 1, 0) under a parent at (10, 0, 0) gives (10,
    // 1, 0) in the world.
    EXPECT_EQ(a->transform()->position(), Vector3(10, 1, 0));
    EXPECT_EQ(a->transform()->localRotation(), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(b->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(c->transform()->parent(), nullptr);
    EXPECT_EQ(c->transform()->position(), Vector3(5, 5, 5));
    EXPECT_EQ(c->sceneHandle(), SceneManager::GetActiveScene().handle);
    auto* probe = a->GetComponent<PoolProbe>();
    EXPECT_EQ(probe->awakes, 1);
    EXPECT_EQ(probe->enables, 1);
    EXPECT_EQ(probe->label, 7);
    EXPECT_TRUE(Pool::IsSpawned(a));

    // The order matters: b goes back before a, and the spawns at the end of the test rely on b
    // having waited longer.
    Pool::Recycle(b);
    Pool::Recycle(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), Pool::root());
    EXPECT_EQ(probe->disables, 1);
    EXPECT_FALSE(Pool::IsSpawned(a));
    EXPECT_EQ(Pool::CountIdle(marker), 2);
    EXPECT_EQ(Pool::CountSpawned(marker), 1);

    // The copy that waited longest goes out first; a reused copy wakes only once.
    EXPECT_EQ(Pool::Spawn(marker), b);
    EXPECT_EQ(Pool::Spawn(marker), a);
    EXPECT_EQ(probe->awakes, 1);
    EXPECT_EQ(probe->enables, 2);
}

TEST_F(ObjectPool, ForeignObjectsAreDestroyedAndASecondRecycleIsIgnored) {
    GameObject* foreign = GameObject::Create("flying icon");
    Ref<GameObject> foreignRef(foreign);
    Pool::Recycle(foreign);
    // The pool did not make this object, so Recycle destroys it; the frame step lets that
    // destruction take effect before the Ref is read.
    Frames(1);
    EXPECT_FALSE(foreignRef);

    GameObject* a = Pool::Spawn(marker);
    Pool::Recycle(a);
    Pool::Recycle(a);
    EXPECT_TRUE(mLog.Contains(LogLevel::Warning, "already back in its pool"));
    // If the second call had queued the copy again, this would be 2 and both spawns below would
    // return the same object.
    EXPECT_EQ(Pool::CountIdle(marker), 1);
    GameObject* first = Pool::Spawn(marker);
    GameObject* second = Pool::Spawn(marker);
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a);  // one copy is never handed out twice

    Pool::Recycle(static_cast<GameObject*>(nullptr));
    EXPECT_EQ(Pool::Spawn(std::shared_ptr<GameObjectTemplate>()), nullptr);
    EXPECT_TRUE(mLog.Contains(LogLevel::Error, "template is missing"));
}

TEST_F(ObjectPool, ACopyDestroyedWithItsParentIsForgottenUnlessRecycledFirst) {
    Pool::CreatePool(marker, 3);
    GameObject* track = GameObject::Create("ItemMgr");
    GameObject* lost = Pool::Spawn(marker, track->transform());
    GameObject* kept = Pool::Spawn(marker, track->transform());
    Ref<GameObject> lostRef(lost), keptRef(kept);

    // Destroy only marks the subtree until the frame ends, which leaves time for the next line to
    // move one child out of it.
    Object::Destroy(track);
    Pool::Recycle(kept);  // taken back before the end of the frame: it leaves the dying subtree
    Frames(1);
    EXPECT_FALSE(lostRef);
    ASSERT_TRUE(keptRef);
    EXPECT_EQ(Pool::CountSpawned(marker), 0);
    // Of three copies, one was never spawned and one was taken back; the lost one counts as
    // neither idle nor spawned.
    EXPECT_EQ(Pool::CountIdle(marker), 2);

    std::set<GameObject*> handedOut;
    // Two idle copies serve four requests, so two more must be created. The set would be smaller
    // than 4 if a copy were handed out twice.
    for (int i = 0; i < 4; ++i) handedOut.insert(Pool::Spawn(marker));
    EXPECT_EQ(handedOut.size(), 4u);
    EXPECT_EQ(handedOut.count(nullptr), 0u);
    EXPECT_TRUE(handedOut.count(kept));
    EXPECT_EQ(Pool::CountSpawned(marker), 4);

    // An idle copy destroyed behind the pool's back is not handed out either.
    Pool::RecycleAll(marker);
    Object::DestroyImmediate(Pool::root()->GetChild(0)->gameObject());
    EXPECT_EQ(Pool::CountIdle(marker), 3);
}

TEST_F(ObjectPool, RecycleAllTakesBackOnlyThatTemplatesCopies) {
    auto other = Template("Other");
    // No CreatePool call comes first: Spawn works for a template the pool has not seen before.
    for (int i = 0; i < 3; ++i) Pool::Spawn(marker);
    GameObject* keep = Pool::Spawn(other);
    Pool::RecycleAll(marker);
    EXPECT_EQ(Pool::CountSpawned(marker), 0);
    EXPECT_EQ(Pool::CountIdle(marker), 3);
    EXPECT_TRUE(keep->activeSelf());
    EXPECT_EQ(Pool::CountSpawned(other), 1);
    for (Transform* t : Pool::root()->children()) EXPECT_FALSE(t->gameObject()->activeSelf());
}

TEST_F(ObjectPool, IdleCopiesSurviveASceneLoadAndCopiesInTheSceneAreForgotten) {
    SceneManager::RegisterScene("Level", [] {});
    SceneManager::RegisterScene("Home", [] {});
    SceneManager::LoadScene("Level");
    Pool::CreatePool(marker, 2);
    GameObject* inScene = Pool::Spawn(marker, Vector3::zero(), Quaternion::identity());
    GameObject* parked = Pool::Spawn(marker);
    Pool::Recycle(parked);
    Ref<GameObject> inSceneRef(inScene);

    SceneManager::LoadScene("Home");
    Frames(1);
    EXPECT_FALSE(inSceneRef);
    EXPECT_EQ(Pool::CountSpawned(marker), 0);
    // Both prepared copies were spawned and only one was recycled, so one is idle; the other went
    // away with its scene.
    EXPECT_EQ(Pool::CountIdle(marker), 1);
    EXPECT_EQ(Pool::Spawn(marker), parked);
}

TEST_F(ObjectPool, ALiveObjectServesAsTemplateWhileItExists) {
    GameObject* original = GameObject::Create("heart");
    original->AddComponent<PoolProbe>()->label = 3;
    original->transform()->SetLocalPosition({0, 4, 0});
    // The copy is still expected to be active below, so Spawn activates it whatever the state of
    // the original.
    original->SetActive(false);  // interface templates usually wait hidden in the scene

    Pool::CreatePool(original, 1);
    GameObject* copy = Pool::Spawn(original, nullptr);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(copy->GetComponent<PoolProbe>()->label, 3);
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(0, 4, 0));
    // A copy reports its source through one getter or the other: a live original here, a loaded
    // template in the first test.
    EXPECT_EQ(Pool::GetLiveTemplate(copy), original);
    EXPECT_EQ(Pool::GetTemplate(copy), nullptr);
    EXPECT_EQ(Pool::CountSpawned(original), 1);

    // Once the original is gone its copies belong to no pool: recycling destroys them.
    Ref<GameObject> copyRef(copy);
    // Destruction must be immediate, so that the original is already gone when Recycle looks for
    // the copy's pool on the next line.
    Object::DestroyImmediate(original);
    Pool::Recycle(copy);
    Frames(1);
    EXPECT_FALSE(copyRef);
}
