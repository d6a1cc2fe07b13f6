/*
 * Checks when behaviour callbacks run and in which order, and how activation, destruction, lookup,
 * scene loads, time and transforms behave around them. Probes append their tag and callback name
 * to one shared list, which the tests clear before the step of interest and compare afterwards,
 * while Frames(n) drives the loop. A tag set on the result of AddComponent comes too late for
 * Awake and OnEnable on an active object, so those entries carry the default "p". Things that may
 * be destroyed are mostly watched through a Ref, which can be asked after its target is gone.
 */
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {
// One list for all probes, so it shows the order across objects as well as within one.
std::vector<std::string> gCalls;

class Probe : public Behaviour {
public:
    std::string tagName = "p";
    // Counted apart from gCalls, so clearing the list does not lose the number.
    int updates = 0;

protected:
    void Awake() override { gCalls.push_back(tagName + ".Awake"); }
    void OnEnable() override { gCalls.push_back(tagName + ".OnEnable"); }
    void Start() override { gCalls.push_back(tagName + ".Start"); }
    void Update() override {
        ++updates;
        gCalls.push_back(tagName + ".Update");
    }
    void LateUpdate() override { gCalls.push_back(tagName + ".LateUpdate"); }
    void OnDisable() override { gCalls.push_back(tagName + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(tagName + ".OnDestroy"); }
};

// Adds a second probe from inside its own Update.
class Spawner : public Behaviour {
public:
    // Doubles as the once-only flag: while it is null, the next Update spawns.
    GameObject* spawned = nullptr;

protected:
    void Update() override {
        if (!spawned) {
            spawned = GameObject::Create("spawned");
            spawned->AddComponent<Probe>()->tagName = "s";
            gCalls.push_back("spawned");
        }
    }
};

class GameObjectLifecycle : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list is a global and would otherwise carry entries over from an earlier test.
        gCalls.clear();
    }
};
}  // namespace

TEST_F(GameObjectLifecycle, AwakeAndOnEnableRunInsideAddComponentStartBeforeFirstUpdate) {
    auto* go = GameObject::Create("a");
    gCalls.clear();
    go->AddComponent<Probe>();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    gCalls.clear();
    Frames(2);
    // Start shows up once, ahead of the first Update; the second frame has the two update calls
    // alone.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"p.Start", "p.Update", "p.LateUpdate", "p.Update", "p.LateUpdate"}));
}

TEST_F(GameObjectLifecycle, ComponentAddedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
    GameObject::Create("spawner")->AddComponent<Spawner>();
    Frames(1);
    // Awake and OnEnable ran inside AddComponent, before the spawner renamed the probe.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "spawned"}));
    gCalls.clear();
    Frames(1);
    // The new tag is in place by now, and the spawner adds nothing as its pointer is set.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"s.Start", "s.Update", "s.LateUpdate"}));
}

TEST_F(GameObjectLifecycle, AwakeOfInactiveObjectWaitsForActivation) {
    auto* parent = GameObject::Create("parent");
    // Switched off before the child exists, so the child is inactive in the hierarchy from its
    // creation on.
    parent->SetActive(false);
    auto* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Probe>();
    EXPECT_TRUE(gCalls.empty());
    // The child's own flag stays true; the parent alone holds it back, so activating the parent is
    // enough to wake it.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
}

struct ActivationCase {
    const char* name;
    bool parentActive;
    bool childActive;
    bool enabled;
    bool expectActiveEnabled;
};

// Derives from EngineTest directly, so gCalls is not cleared in SetUp and the test body has to do
// it.
class ActivationTable : public testsupport::EngineTest, public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(ActivationTable, ActiveAndEnabledFollowsOwnFlagHierarchyAndEnabled) {
    const auto& c = GetParam();
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", parent->transform());
    auto* probe = child->AddComponent<Probe>();
    gCalls.clear();
    // The three switches act one after the other. In "all_off" the parent's change already raises
    // OnDisable, and the next two must stay silent because the probe is off by then.
    parent->SetActive(c.parentActive);
    child->SetActive(c.childActive);
    probe->SetEnabled(c.enabled);
    EXPECT_EQ(probe->isActiveAndEnabled(), c.expectActiveEnabled);
    EXPECT_EQ(child->activeInHierarchy(), c.parentActive && c.childActive);
    // Exactly one OnDisable when it ended up inactive, none otherwise.
    int disables = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (auto& s : gCalls) disables += s == "p.OnDisable";
    EXPECT_EQ(disables, c.expectActiveEnabled ? 0 : 1);
}

// The name of each case becomes part of the test name, so it has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(GameObjectLifecycle, ActivationTable,
                         ::testing::Values(ActivationCase{"all_on", true, true, true, true},
                                           ActivationCase{"parent_off", false, true, true, false},
                                           ActivationCase{"self_off", true, false, true, false},
                                           ActivationCase{"disabled", true, true, false, false},
                                           ActivationCase{"all_off", false, false, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(GameObjectLifecycle, ReactivationFiresOnEnableAgainButStartOnce) {
    auto* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>();
    Frames(1);
    // Off and on again between two frames: no frame runs while the object is inactive, so both
    // frames count an update.
    go->SetActive(false);
    go->SetActive(true);
    Frames(1);
    int starts = 0, enables = 0;
    for (auto& s : gCalls) {
        starts += s == "p.Start";
        enables += s == "p.OnEnable";
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(enables, 2);
    EXPECT_EQ(p->updates, 2);
}

TEST_F(GameObjectLifecycle, DestroyIsDeferredToEndOfFrameDestroyImmediateIsNot) {
    auto* a = GameObject::Create("a");
    a->AddComponent<Probe>()->tagName = "a";
    auto* b = GameObject::Create("b");
    b->AddComponent<Probe>()->tagName = "b";
    Ref<GameObject> ra(a), rb(b);

    // Asked for before the frame, so a is still due to go through one full pass, including its
    // Start.
    Object::Destroy(a);
    EXPECT_TRUE(ra);  // still there until the frame ends
    Object::DestroyImmediate(b);
    EXPECT_FALSE(rb);
    // OnDestroy is the last callback of a probe, so looking at the end of the list shows that the
    // whole teardown ran inside the call.
    EXPECT_EQ(gCalls.back(), "b.OnDestroy");

    gCalls.clear();
    Frames(1);
    EXPECT_FALSE(ra);
    // a was asked to go before the frame, so its Update still ran once in this frame.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST_F(GameObjectLifecycle, DestroyWithDelayFollowsScaledTime) {
    auto* a = GameObject::Create("a");
    Ref<GameObject> ra(a);
    Object::Destroy(a, 0.5f);
    // At 1/60 s a frame, 0.5 s is 30 frames. Checking after 29 and after 31 leaves a frame on
    // either side for rounding; the half-speed part does the same around 60.
    Frames(29);
    EXPECT_TRUE(ra);
    Frames(2);
    EXPECT_FALSE(ra);

    // At half speed the same delay takes twice the frames.
    engine::Time::SetTimeScale(0.5f);
    auto* b = GameObject::Create("b");
    Ref<GameObject> rb(b);
    Object::Destroy(b, 0.5f);
    Frames(59);
    EXPECT_TRUE(rb);
    Frames(2);
    EXPECT_FALSE(rb);
}

TEST_F(GameObjectLifecycle, DestroyingParentDestroysChildrenAndRefsOfComponentsEmpty) {
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", parent->transform());
    // Watches a component two steps away from what is destroyed: parent, child, probe.
    Ref<Probe> probe(child->AddComponent<Probe>());
    Object::DestroyImmediate(parent);
    EXPECT_FALSE(probe);
    // The type search must not find leftovers either, so the probe has to leave the engine's lists
    // as well.
    EXPECT_EQ(Object::FindObjectOfType<Probe>(), nullptr);
}

TEST_F(GameObjectLifecycle, DestroyingComponentLeavesObject) {
    auto* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>();
    Object::Destroy(p);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);  // being destroyed: no longer found
    Frames(1);
    Ref<GameObject> rgo(go);
    EXPECT_TRUE(rgo);
    EXPECT_EQ(go->components().size(), 1u);  // only the transform
}

TEST_F(GameObjectLifecycle, FindByNamePathAndType) {
    auto* root = GameObject::Create("Root");
    auto* mid = GameObject::Create("Mid", root->transform());
    auto* leaf = GameObject::Create("Leaf", mid->transform());
    leaf->AddComponent<Probe>();
    // A bare name matches at any depth, unlike a path.
    EXPECT_EQ(GameObject::Find("Leaf"), leaf);
    EXPECT_EQ(GameObject::Find("Root/Mid/Leaf"), leaf);
    EXPECT_EQ(GameObject::Find("Mid/Leaf"), nullptr);  // a path starts at a root
    EXPECT_EQ(root->transform()->Find("Mid/Leaf"), leaf->transform());
    EXPECT_EQ(Object::FindObjectOfType<Probe>(), leaf->GetComponent<Probe>());
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), leaf->GetComponent<Probe>());
    // Leaf keeps its own flag but is now inactive through its parent, which hides it from the
    // searches by name and type.
    mid->SetActive(false);
    EXPECT_EQ(GameObject::Find("Leaf"), nullptr);
    EXPECT_EQ(Object::FindObjectOfType<Probe>(), nullptr);
    // The true argument lets the search take in inactive objects.
    EXPECT_NE(Object::FindObjectOfType<Probe>(true), nullptr);
    EXPECT_EQ(root->transform()->Find("Mid/Leaf"), leaf->transform());  // transform paths see inactive ones
}

TEST_F(GameObjectLifecycle, SceneLoadKeepsOnlyObjectsMarkedToSurvive) {
    int builds = 0;
    SceneManager::RegisterScene("One", [&] { GameObject::Create("fromOne"); ++builds; });
    SceneManager::RegisterScene("Two", [&] { GameObject::Create("fromTwo"); ++builds; });
    SceneManager::LoadScene("One");
    // Created after the load, so it belongs to scene One and would go with it if it were not
    // marked.
    auto* keep = GameObject::Create("keep");
    auto* keepChild = GameObject::Create("keepChild", keep->transform());
    Object::DontDestroyOnLoad(keepChild);  // marks its root
    Ref<GameObject> fromOne(GameObject::Find("fromOne"));
    ASSERT_TRUE(fromOne);

    SceneManager::LoadScene("Two");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Two");
    EXPECT_FALSE(fromOne);
    // Finding the child by its full path proves that the root survived and that the two are still
    // linked.
    EXPECT_NE(GameObject::Find("keep/keepChild"), nullptr);
    EXPECT_NE(GameObject::Find("fromTwo"), nullptr);
    // One run of a builder for each load; a builder run twice would raise the count.
    EXPECT_EQ(builds, 2);
}

TEST_F(GameObjectLifecycle, SceneLoadAskedInsideFrameHappensAtItsEnd) {
    SceneManager::RegisterScene("Next", [] { GameObject::Create("next"); });
    // Static because a member function of a local class cannot use an automatic variable of the
    // function around it.
    static bool sawNextDuringFrame;
    // Set by hand, as a static keeps its value when the test is repeated in one process.
    sawNextDuringFrame = false;
    struct Loader : Behaviour {
        void Update() override {
            SceneManager::LoadScene("Next");
            // Looks right after the request, so an immediate load would be seen here.
            sawNextDuringFrame = GameObject::Find("next") != nullptr;
        }
    };
    Ref<Loader> loader(GameObject::Create("loader")->AddComponent<Loader>());
    Frames(1);
    EXPECT_FALSE(sawNextDuringFrame);
    EXPECT_FALSE(loader);  // the loader belonged to the scene that was replaced
    EXPECT_NE(GameObject::Find("next"), nullptr);
    // An unregistered name is reported in the log as an error and does not throw.
    SceneManager::LoadScene("Missing");
    EXPECT_TRUE(mLog.Contains(LogLevel::Error, "Missing"));
}

TEST_F(GameObjectLifecycle, FixedUpdateRunsFromAccumulator) {
    struct Fixed : Behaviour {
        int n = 0;
        float dt = 0;
        void FixedUpdate() override {
            ++n;
            // Inside a fixed step, deltaTime gives the fixed step and not the length of the frame.
            dt = Time::deltaTime();
        }
    };
    Time::SetFixedDeltaTime(0.02f);
    auto* f = GameObject::Create("f")->AddComponent<Fixed>();
    Frames(61);  // first frame runs Start; then 60 frames of 1/60 s = 1 s = 50 fixed steps
    // 61 frames of 1/60 s hold about 50.8 steps of 0.02 s, so 50 or 51 both pass, depending on
    // rounding.
    EXPECT_NEAR(f->n, 51, 1);
    EXPECT_FLOAT_EQ(f->dt, 0.02f);
    // Scaled time stands still, so the accumulator gains nothing and no further step falls due.
    Time::SetTimeScale(0);
    int before = f->n;
    Frames(30);
    EXPECT_EQ(f->n, before);
}

TEST_F(GameObjectLifecycle, TimeScaleFreezesScaledTimeNotUnscaled) {
    Frames(60);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4);
    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4);
    // 120 frames of 1/60 s make 2 s, while scaled time stopped after the first 60.
    EXPECT_NEAR(Time::unscaledTime(), 2.0f, 1e-4);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0f, 1e-4);
    EXPECT_EQ(Time::frameCount(), 120);
}

TEST(Transform, WorldPoseSurvivesReparentingWhenAsked) {
    testsupport::LogCapture log;
    // This test has no engine fixture, so it resets the engine itself, here and at its end.
    Engine::Reset();
    auto* a = GameObject::Create("a");
    a->transform()->SetPosition({10, 0, 0});
    a->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    a->transform()->SetLocalScale({2, 2, 2});
    auto* b = GameObject::Create("b");
    b->transform()->SetPosition({0, 0, 5});
    b->transform()->SetParent(a->transform(), true);
    // With true, the local values are worked out anew: a world scale of 1 under a parent scaled by
    // 2 needs a local scale of 0.5.
    EXPECT_EQ(b->transform()->position(), Vector3(0, 0, 5));
    EXPECT_EQ(b->transform()->lossyScale(), Vector3(1, 1, 1));
    auto* c = GameObject::Create("c");
    c->transform()->SetLocalPosition({1, 0, 0});
    // With false, the local values stay as they are and the world pose changes.
    c->transform()->SetParent(a->transform(), false);
    // local (1,0,0) scaled by 2 then turned 90° about Y points to -Z, from (10,0,0).
    EXPECT_EQ(c->transform()->position(), Vector3(10, 0, -2));
    // The inverse takes off position, rotation and scale, which leads back to the local (1,0,0).
    EXPECT_EQ(a->transform()->InverseTransformPoint(c->transform()->position()), Vector3(1, 0, 0));
    Engine::Reset();
}

TEST(Transform, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {80, 200, 350}};
    for (Vector3 e : cases) {
        Quaternion q = Quaternion::Euler(e);
        Vector3 back = q.eulerAngles();
        // Compares rotations and not angles, since different angle triples can describe the same
        // rotation.
        EXPECT_TRUE(Quaternion::Euler(back) == q) << e.x << "," << e.y << "," << e.z;
        EXPECT_GE(back.x, 0.0f);
        EXPECT_LT(back.y, 360.0f);
    }
    // Z is applied first, then X, then Y.
    Vector3 v = Quaternion::Euler(90, 90, 0) * Vector3::forward();
    // Forward (0,0,1) turned 90° about X gives (0,-1,0), which the turn about Y leaves alone. With
    // Y first the result would be (1,0,0).
    EXPECT_EQ(v, Vector3(0, -1, 0));
}

namespace {
// Destroys itself, or the component given, from inside its Awake (as a duplicate singleton does).
class DestroyOnAwake : public Behaviour {
public:
    // Null means that the component destroys itself.
    Component* victim = nullptr;

protected:
    void Awake() override {
        gCalls.push_back("d.Awake");
        // Kept as the last statement, so nothing of this component is used after it destroyed
        // itself.
        Object::DestroyImmediate(victim ? victim : this);
    }
};
}  // namespace

TEST_F(GameObjectLifecycle, ComponentDestroyedInAwakeOnActivationDoesNotSkipTheNextOne) {
    for (bool destroySibling : {false, true}) {
        SCOPED_TRACE(destroySibling ? "destroys an earlier sibling" : "destroys itself");
        gCalls.clear();
        auto* go = GameObject::Create("a");
        // Inactive while the components are added, so all three wait and then wake in one walk
        // inside SetActive(true). Their tags are set by then, hence "e.Awake" and not "p.Awake".
        go->SetActive(false);
        Probe* earlier = go->AddComponent<Probe>();
        earlier->tagName = "e";
        auto* killer = go->AddComponent<DestroyOnAwake>();
        // Removing an entry at or before the current place moves the later ones down; a walk by
        // plain index would then step over "n".
        if (destroySibling) killer->victim = earlier;
        go->AddComponent<Probe>()->tagName = "n";
        go->SetActive(true);
        // The earlier sibling was already enabled, so it gets OnDisable and OnDestroy in the
        // middle of the walk, before "n" wakes.
        std::vector<std::string> expected;
        if (destroySibling)
            expected = {"e.Awake", "e.OnEnable", "d.Awake", "e.OnDisable", "e.OnDestroy", "n.Awake", "n.OnEnable"};
        else
            expected = {"e.Awake", "e.OnEnable", "d.Awake", "n.Awake", "n.OnEnable"};
        EXPECT_EQ(gCalls, expected);
        Object::DestroyImmediate(go);
    }
}

namespace {
// Destroys itself, or its whole object, in its own Awake (a duplicate single instance does this).
class GoneInAwake : public Behaviour {
public:
    enum class How { SelfDeferred, SelfNow, ObjectDeferred, ObjectNow };
    // Static because Awake runs inside AddComponent, before the caller has a pointer through which
    // to set a field.
    static inline How how = How::SelfDeferred;

protected:
    void Awake() override {
        switch (how) {
            case How::SelfDeferred: Object::Destroy(this); break;
            case How::SelfNow: Object::DestroyImmediate(this); break;
            case How::ObjectDeferred: Object::Destroy(gameObject()); break;
            case How::ObjectNow: Object::DestroyImmediate(gameObject()); break;
        }
    }
};
}  // namespace

TEST_F(GameObjectLifecycle, AddComponentAnswersNullWhenTheComponentIsDestroyedInItsOwnAwake) {
    using How = GoneInAwake::How;
    for (How how : {How::SelfDeferred, How::SelfNow, How::ObjectDeferred, How::ObjectNow}) {
        SCOPED_TRACE(static_cast<int>(how));
        GoneInAwake::how = how;
        auto* go = GameObject::Create("dup");
        // The deferred ways leave the component in place until the frame ends, yet the answer must
        // be null for them too.
        EXPECT_EQ(go->AddComponent<GoneInAwake>(), nullptr);
        // Lets the deferred destroys finish before the next round creates another "dup".
        Frames(1);
    }
    // An inactive object wakes the component later: AddComponent hands it out as usual.
    auto* sleeping = GameObject::Create("sleeping");
    sleeping->SetActive(false);
    // how still holds ObjectNow from the last round, but Awake does not run on the inactive
    // object.
    EXPECT_NE(sleeping->AddComponent<GoneInAwake>(), nullptr);
}

namespace {
// Probes whose type asks for a place in the passes.
template <int Order>
class OrderedProbe : public Probe {
public:
    // Lower values run earlier. In the tests below, a plain Probe takes its place after -1 and
    // before 10.
    int ExecutionOrder() const override { return Order; }
};

// Adds an early probe from inside its own Update, while the pass walks the list.
class EarlySpawner : public Behaviour {
public:
    bool spawned = false;

protected:
    void Update() override {
        // Recorded before the early return, so the spawner's place shows in later frames too.
        gCalls.push_back("spawner.Update");
        if (spawned) return;
        spawned = true;
        GameObject::Create("early")->AddComponent<OrderedProbe<-5>>()->tagName = "e";
    }
};
}  // namespace

TEST_F(GameObjectLifecycle, ExecutionOrderRunsLowerFirstAndCreationOrderWithinOneValue) {
    GameObject::Create("a")->AddComponent<Probe>()->tagName = "a";
    GameObject::Create("late")->AddComponent<OrderedProbe<10>>()->tagName = "late";
    GameObject::Create("b")->AddComponent<Probe>()->tagName = "b";
    GameObject::Create("first")->AddComponent<OrderedProbe<-100>>()->tagName = "first";
    GameObject::Create("c")->AddComponent<Probe>()->tagName = "c";
    // A first frame uses up the Start entries, so the compared frame holds updates alone.
    Frames(1);
    gCalls.clear();
    Frames(1);
    // "late" was created second but runs last; a, b and c share one value and keep their creation
    // order. LateUpdate follows the same order as Update.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"first.Update", "a.Update", "b.Update", "c.Update", "late.Update",
                                                "first.LateUpdate", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate",
                                                "late.LateUpdate"}));
}

TEST_F(GameObjectLifecycle, EarlierBehaviourAddedDuringAPassSkipsNoneAndTakesItsPlaceNextFrame) {
    GameObject::Create("a")->AddComponent<Probe>()->tagName = "a";
    GameObject::Create("spawner")->AddComponent<EarlySpawner>();
    GameObject::Create("z")->AddComponent<Probe>()->tagName = "z";
    gCalls.clear();
    // The new probe's Awake and OnEnable land inside the spawner's Update, and its Start waits for
    // the next frame.
    Frames(1);
    // The pass that added it went on over the same list: nothing ran twice and nothing was skipped.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Start", "z.Start", "a.Update", "spawner.Update", "p.Awake",
                                                "p.OnEnable", "z.Update", "a.LateUpdate", "z.LateUpdate"}));
    gCalls.clear();
    Frames(1);
    // With order -5 the new probe now runs ahead of a, its Start still before its first Update.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"e.Start", "e.Update", "a.Update", "spawner.Update", "z.Update",
                                                "e.LateUpdate", "a.LateUpdate", "z.LateUpdate"}));
    gCalls.clear();
    // A further frame shows that the place is kept once Start is done.
    Frames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"e.Update", "a.Update", "spawner.Update", "z.Update",
                                                "e.LateUpdate", "a.LateUpdate", "z.LateUpdate"}));
}

TEST_F(GameObjectLifecycle, ExecutionOrderSurvivesDestroyedEntriesBeingPacked) {
    auto* gone = GameObject::Create("gone");
    gone->AddComponent<Probe>()->tagName = "gone";
    GameObject::Create("a")->AddComponent<Probe>()->tagName = "a";
    Object::Destroy(gone);
    Frames(1);  // packs the list at the end of the frame
    // Added after the packing: it must still sort ahead of the older a, while b, of the same order
    // as a, goes behind it.
    GameObject::Create("first")->AddComponent<OrderedProbe<-1>>()->tagName = "first";
    GameObject::Create("b")->AddComponent<Probe>()->tagName = "b";
    Frames(1);
    gCalls.clear();
    Frames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"first.Update", "a.Update", "b.Update", "first.LateUpdate",
                                                "a.LateUpdate", "b.LateUpdate"}));
}
