/*
 * Checks the path of a job: its work runs on another thread, and its answer waits until a frame on
 * the main thread delivers it. The tests post jobs, use WaitIdle to let the work finish, and then
 * run frames to see which answers arrive. Since answers come on the main thread, the lists and
 * counters they write need no lock.
 */
#include "engine/core/WorkerQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "support/TestSupport.h"

namespace e = engine;

namespace {

class WorkerQueue : public testsupport::EngineTest {
protected:
    // Leaves the frame budget at 0.002 whatever a test has set, so the 1.0 of the budget test is
    // not carried over.
    void TearDown() override {
        e::WorkerQueue::SetFrameBudget(0.002);
        EngineTest::TearDown();
    }
};

}  // namespace

TEST_F(WorkerQueue, WorkRunsOffTheMainThreadAndAnswersComeInPostOrderInALaterFrame) {
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> log;
    // Sized before the jobs are posted: each job writes its own element, so the threads share none
    // and the vector does not move under them.
    std::vector<std::thread::id> workThreads(3);
    std::vector<long long> answeredIn;
    for (int i = 0; i < 3; ++i) {
        e::WorkerQueue::Post(
            [i, &workThreads] {
                // The first job is the slowest: later ones finish first and still answer after it.
                if (i == 0) std::this_thread::sleep_for(std::chrono::milliseconds(30));
                workThreads[i] = std::this_thread::get_id();
            },
            [i, &log, &answeredIn, mainThread] {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                log.push_back("job " + std::to_string(i));
                answeredIn.push_back(e::Time::frameCount());
            });
    }
    // An empty work function is allowed, and its answer still takes its turn behind the slow first
    // job.
    e::WorkerQueue::Post({}, [&] { log.push_back("no work"); });
    ASSERT_TRUE(e::WorkerQueue::WaitIdle(10));
    EXPECT_TRUE(log.empty()) << "answered before any frame ran";
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"job 0", "job 1", "job 2", "no work"}));
    for (auto id : workThreads) EXPECT_NE(id, mainThread);
    EXPECT_EQ(answeredIn, (std::vector<long long>{1, 1, 1}));
    EXPECT_EQ(e::WorkerQueue::pendingCount(), 0u);
}

TEST_F(WorkerQueue, DeliveriesOfAFrameStopOnceItsBudgetIsSpent) {
    // A budget of 0.002 s is used up by the first 3 ms answer, so each frame delivers one and the
    // other answers stay for later frames. With 1.0 s the four answers need about 12 ms and fit
    // into the first frame.
    struct Case {
        double budget;
        std::vector<int> deliveredPerFrame;
    } cases[] = {
        {0.002, {1, 1, 1, 1}},  // every answer takes 3 ms: one per frame, never none
        {1.0, {4, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        e::WorkerQueue::SetFrameBudget(c.budget);
        int delivered = 0;
        for (int i = 0; i < 4; ++i)
            e::WorkerQueue::Post([] {}, [&delivered] {
                std::this_thread::sleep_for(std::chrono::milliseconds(3));
                ++delivered;
            });
        ASSERT_TRUE(e::WorkerQueue::WaitIdle(10));
        std::vector<int> perFrame;
        for (int f = 0; f < 4; ++f) {
            const int before = delivered;
            Frames(1);
            perFrame.push_back(delivered - before);
        }
        EXPECT_EQ(perFrame, c.deliveredPerFrame) << "budget " << c.budget;
    }
}

TEST_F(WorkerQueue, ResetDropsJobsAndAnswersNotDelivered) {
    int answers = 0;
    e::WorkerQueue::Post([] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }, [&] { ++answers; });
    e::WorkerQueue::Post([] {}, [&] { ++answers; });
    e::Engine::Reset();
    // The wait lets work that was already running at the Reset come to its end, so an answer that
    // wrongly survived would show in the two frames that follow.
    ASSERT_TRUE(e::WorkerQueue::WaitIdle(10));
    Frames(2);
    EXPECT_EQ(answers, 0);
    // The queue must still take and answer new jobs after a Reset.
    e::WorkerQueue::Post([] {}, [&] { ++answers; });
    ASSERT_TRUE(e::WorkerQueue::WaitIdle(10));
    Frames(1);
    EXPECT_EQ(answers, 1);
}
