/*
 * Seeds the progress counters from the resource manager's request counts and turns them into a
 * fraction.
 */
#include "resources/TaskState.h"

#include "resources/ResmgrNative.h"

namespace Pelkan {

void TaskState::Clear() {
    auto* m = ResmgrNative::Instance();
    Clear(m->taskCount(), m->runnerCount());
}

void TaskState::Clear(int waiting, int running) {
    taskcount = waiting + running;
    downloadcount = running;
}

float TaskState::per() const {
    // Guards the division; Clear(3, 1) gives 1 / 4 = 0.25.
    if (taskcount == 0) return 0.0f;
    return static_cast<float>(downloadcount) / static_cast<float>(taskcount);
}

}  // namespace Pelkan
