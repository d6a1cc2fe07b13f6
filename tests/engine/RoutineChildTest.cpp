/*
 * Nests three coroutines and logs the frame number whenever one goes on, to show that a parent
 * resumes in the very frame its child ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Loop.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Time.h"

namespace {

engine::Routine Child(int frames, std::vector<long long>* log) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    // Logged after the last wait, so this is the frame in which the child ends.
    log->push_back(engine::Time::frameCount());
}

engine::Routine Parent(std::vector<long long>* log) {
    co_await Child(1, log);
    log->push_back(engine::Time::frameCount());
    co_await Child(2, log);
    log->push_back(engine::Time::frameCount());
}

engine::Routine Grandparent(std::vector<long long>* log) {
    co_await Parent(log);
    // The minus sign tells this entry from the parent's, which has the same frame number.
    log->push_back(-engine::Time::frameCount());
}

class Host : public engine::Behaviour {};

TEST(Routine, ParentResumesInTheFrameItsChildEnds) {
    // Resetting before and after keeps frame numbers and objects from leaking between tests.
    engine::Engine::Reset();
    engine::Loop::UseFixedStep(1.0 / 60.0);
    auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    std::vector<long long> log;
    host->StartRoutine(Grandparent(&log));
    for (int i = 0; i < 5; ++i) engine::Loop::Step();
    // child ends in frame 1, parent goes on at once; the second child ends in frame 3, and so do both parents.
    EXPECT_EQ(log, std::vector<long long>({1, 1, 3, 3, -3}));
    engine::Engine::Reset();
}

}  // namespace
