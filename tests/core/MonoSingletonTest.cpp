/*
 * Drives a small counting manager through the life of a singleton: created on demand, placed by
 * hand, found before its own hook ran, duplicated, destroyed and reset. The tests judge by three
 * traces: the static count of Init calls, the captured log lines, and the scene handle of the
 * owning object, which reads -1 once the object is kept across scene loads. The count and the
 * remembered pointer are static and outlive a test, so the fixture clears them during set-up.
 */
#include "core/MonoSingleton.h"

#include <gtest/gtest.h>

#include "core/ExceptionHandler.h"
#include "core/GameLogManager.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "support/TestSupport.h"

#include <filesystem>

namespace {

class CountingManager : public MonoSingleton<CountingManager> {
public:
    // Counts the call and then hands over to the base version, so the test sees how often
    // initialization is requested without replacing what it does.
    void Init() override {
        ++sInits;
        MonoSingleton::Init();
    }
    static inline int sInits = 0;
    int value = 0;
};

// Asks for the manager from its own creation hook, before a manager sharing its object has had its own.
class EarlyCaller : public engine::Behaviour {
public:
    static inline CountingManager* sSeen = nullptr;

protected:
    void Awake() override { sSeen = CountingManager::Instance(); }
};

// The fixture bears the name of the template under test and hides it from here on. CountingManager
// therefore has to be declared above it, where MonoSingleton still means the template.
class MonoSingleton : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CountingManager::sInits = 0;
        EarlyCaller::sSeen = nullptr;
        // An empty scene is enough: LoadScene needs a registered target, and the tests only care
        // about what survives the switch.
        engine::SceneManager::RegisterScene("Next", [] {});
    }
    // The trailing space is part of the name that the singleton gives its object, so trimming it
    // here breaks the comparisons.
    const std::string kName = "(anonymous namespace)::CountingManager(Singleton) ";
};

TEST_F(MonoSingleton, NoneInSceneCreatesOneThatSurvivesLoads) {
    CountingManager* first = CountingManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), kName);
    EXPECT_EQ(mLog.Count("[Singleton] An instance of "), 1);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Info, "'" + kName + "'"));
    EXPECT_EQ(CountingManager::sInits, 1);

    EXPECT_EQ(CountingManager::Instance(), first);
    // The bare prefix matches creation and lookup messages alike, so a count of 1 shows that the
    // second call logged nothing.
    EXPECT_EQ(mLog.Count("[Singleton]"), 1);
    EXPECT_EQ(CountingManager::sInits, 1);

    // The reference turns false once its object is destroyed, so it can prove survival where a raw
    // pointer would keep its old value.
    engine::Ref<CountingManager> ref(first);
    engine::SceneManager::LoadScene("Next");
    Frames(1);
    EXPECT_TRUE(ref);
    EXPECT_EQ(CountingManager::Instance(), first);
}

TEST_F(MonoSingleton, OnePlacedInTheSceneRegistersItself) {
    auto* placed = engine::GameObject::Create("Managers")->AddComponent<CountingManager>();
    // Init has already run inside AddComponent, before anyone asked for the instance.
    EXPECT_EQ(CountingManager::sInits, 1);
    EXPECT_EQ(CountingManager::Instance(), placed);
    EXPECT_EQ(CountingManager::sInits, 1);
    EXPECT_EQ(mLog.Count("[Singleton]"), 0);
    // The creation hook of the first instance keeps it across scene loads.
    EXPECT_EQ(placed->gameObject()->sceneHandle(), -1);
}

TEST_F(MonoSingleton, FoundInTheSceneBeforeItsCreationHookRan) {
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    // While the holder is inactive no creation hooks run, so both components can be added first.
    // Activation then wakes them in the order they were added, and the lookup happens while the
    // manager's own hook is still pending.
    holder->SetActive(false);
    holder->AddComponent<EarlyCaller>();
    auto* placed = holder->AddComponent<CountingManager>();
    holder->SetActive(true);  // EarlyCaller wakes first and asks for the manager

    EXPECT_EQ(EarlyCaller::sSeen, placed);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Info, "[Singleton] Using instance already created: Holder"));
    EXPECT_EQ(mLog.Count("[Singleton] An instance of "), 0);
    // The early lookup and the manager's own later hook both reach the same instance, yet Init
    // runs once.
    EXPECT_EQ(CountingManager::sInits, 1);
    EXPECT_EQ(CountingManager::Instance(), placed);
    EXPECT_NE(holder->sceneHandle(), -1);  // a found object is not marked to survive loads
}

TEST_F(MonoSingleton, DuplicateCreatedLaterRemovesItself) {
    CountingManager* first = CountingManager::Instance();
    first->value = 5;
    engine::GameObject* other = engine::GameObject::Create("Other");
    other->AddComponent<CountingManager>();

    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error,
                              "Another instance of (anonymous namespace)::CountingManager is already exist! "
                              "Destroying self..."));
    // The component is already gone here, with no frame in between, so the pointer returned by
    // AddComponent above must not be used.
    EXPECT_EQ(other->GetComponent<CountingManager>(), nullptr);
    EXPECT_FALSE(other->IsDestroying());  // only the component goes
    EXPECT_EQ(CountingManager::Instance(), first);
    EXPECT_EQ(first->value, 5);
    EXPECT_EQ(CountingManager::sInits, 1);
    Frames(1);
    EXPECT_EQ(CountingManager::Instance(), first);
}

TEST_F(MonoSingleton, AfterDestroyAFreshInstanceSkipsInit) {
    engine::Ref<CountingManager> first(CountingManager::Instance());
    first->value = 9;
    engine::Object::Destroy(first->gameObject());
    // The reference is expected to read empty only after a frame has run following Destroy.
    Frames(1);
    ASSERT_FALSE(first);

    CountingManager* second = CountingManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->value, 0);
    // The mark that Init has run belongs to the type and not to the instance, so the replacement
    // starts with value 0 but the count stays at 1.
    EXPECT_EQ(CountingManager::sInits, 1);
    EXPECT_EQ(mLog.Count("[Singleton] An instance of "), 2);
    EXPECT_EQ(second->gameObject()->sceneHandle(), -1);
}

TEST_F(MonoSingleton, EngineResetStartsTheTypeOver) {
    CountingManager::Instance();
    engine::Engine::Reset();
    CountingManager::Instance();
    // Reset also clears that mark: one Init before it and one after it give 2.
    EXPECT_EQ(CountingManager::sInits, 2);
}

TEST_F(MonoSingleton, ShapeOnlyManagers) {
    GameLogManager* logs = GameLogManager::Instance();
    ASSERT_NE(logs, nullptr);
    // This class sits outside any namespace, so its object name has no prefix, unlike kName.
    EXPECT_EQ(logs->gameObject()->name(), "GameLogManager(Singleton) ");

    auto* handler = engine::GameObject::Create("Crash")->AddComponent<ExceptionHandler>();
    Frames(1);
    std::string folder = engine::Application::persistentDataPath() + "/Crashlog";
    EXPECT_EQ(handler->LogPath(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(mLog.Contains("init Crashlog LogPath:" + folder));
    EXPECT_EQ(handler->gameObject()->sceneHandle(), -1);
}

}  // namespace
