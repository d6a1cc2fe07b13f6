// The ad callback executor: actions queued from several threads between two frame steps, actions that queue
// more, throwing and empty actions, and the one executor object kept across scene loads. Headless, fixed step.
#include "services/AdsEventExecutor.h"

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "support/TestSupport.h"

namespace {

class AdsEventExecutorTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AdsEventExecutor::Initialize();
    }
    // Takes the lock because the first test would otherwise race on the vector if an action ever
    // ran on its queuing thread instead of the frame step.
    void Record(std::string what) {
        std::lock_guard<std::mutex> lock(mRunLock);
        mRuns.push_back(std::move(what));
    }
    std::mutex mRunLock;
    std::vector<std::string> mRuns;
};

TEST_F(AdsEventExecutorTest, ActionsFromSeveralThreadsRunAtTheNextStepInEachThreadsOrder) {
    constexpr int kThreads = 4;
    constexpr int kEach = 50;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([this, t] {
            for (int i = 0; i < kEach; ++i)
                AdsEventExecutor::ExecuteInUpdate([this, t, i] { Record(std::to_string(t) + ":" + std::to_string(i)); });
        });
    // All threads are joined before the check, so every action is queued by then and an empty list
    // means that none ran early.
    for (std::thread& thread : threads) thread.join();
    EXPECT_TRUE(mRuns.empty()) << "nothing runs off the frame step";
    Frames(1);
    ASSERT_EQ(mRuns.size(), static_cast<size_t>(kThreads * kEach));
    std::vector<int> next(kThreads, 0);
    // A run reads "2:17" for thread 2, action 17. Each thread has its own next number, so threads
    // may interleave freely but none may skip or swap its own actions. Reading one digit limits
    // kThreads to ten.
    for (const std::string& run : mRuns) {
        const int t = run[0] - '0';
        EXPECT_EQ(run.substr(2), std::to_string(next[static_cast<size_t>(t)]++)) << "thread " << t << " out of order";
    }
    EXPECT_EQ(AdsEventExecutor::pendingCount(), 0u);
}

// The step runs just the actions queued before it began. An action that queues itself again
// therefore runs once a step and cannot hold the frame in an endless loop.
TEST_F(AdsEventExecutorTest, AnActionsOwnQueuedActionRunsAStepLater) {
    AdsEventExecutor::ExecuteInUpdate([this] {
        Record("outer");
        AdsEventExecutor::ExecuteInUpdate([this] { Record("inner"); });
    });
    Frames(1);
    EXPECT_EQ(mRuns, std::vector<std::string>{"outer"});
    Frames(1);
    EXPECT_EQ(mRuns, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(AdsEventExecutorTest, AThrowingActionIsLoggedAndItsBatchMatesRunInOrder) {
    AdsEventExecutor::ExecuteInUpdate([this] { Record("before"); });
    AdsEventExecutor::ExecuteInUpdate([] { throw std::runtime_error("client callback broke"); });
    // An empty function can be queued as well and is passed over. It sits between the throwing
    // action and the last one, so "after" proves that neither stops the batch.
    AdsEventExecutor::ExecuteInUpdate(std::function<void()>());
    AdsEventExecutor::ExecuteInUpdate([this] { Record("after"); });
    Frames(1);
    EXPECT_EQ(mRuns, (std::vector<std::string>{"before", "after"}));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "client callback broke"));
}

TEST_F(AdsEventExecutorTest, InitializeTwiceMakesOneExecutorKeptAcrossASceneLoad) {
    AdsEventExecutor* first = AdsEventExecutor::instance;
    ASSERT_NE(first, nullptr);
    AdsEventExecutor::Initialize();
    EXPECT_EQ(AdsEventExecutor::instance, first);
    EXPECT_EQ(engine::Object::FindObjectsOfType<AdsEventExecutor>().size(), 1u);

    // Loading another scene destroys ordinary objects. The same pointer, found by name afterwards
    // and still running actions, shows that the executor was kept and not made anew.
    engine::SceneManager::RegisterScene("Other", [] {});
    engine::SceneManager::LoadScene("Other");
    Frames(1);
    EXPECT_TRUE(AdsEventExecutor::IsActive());
    EXPECT_EQ(AdsEventExecutor::instance, first);
    engine::GameObject* object = engine::GameObject::Find(AdsEventExecutor::kObjectName);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetComponent<AdsEventExecutor>(), first);

    AdsEventExecutor::ExecuteInUpdate([this] { Record("after load"); });
    Frames(1);
    EXPECT_EQ(mRuns, std::vector<std::string>{"after load"});
}

}  // namespace
