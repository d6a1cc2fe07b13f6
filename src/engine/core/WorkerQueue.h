#pragma once
// Background work with its answers on the main thread. A small pool of worker threads runs the posted jobs
// (file reading, decoding); the frame loop delivers each job's answer on the main thread, before Update, in a
// frame after the one the job was posted in: never in the frame that asked, however fast the job was.
//
// Finished jobs are delivered in the order they were posted (a slow job holds back none posted after it).
// The deliveries of one frame share a time budget: once it is spent, the rest wait for the next frame; every
// frame delivers at least one. Engine::Reset drops the jobs not started yet and every answer not delivered
// (a job running at that moment finishes, and its answer is dropped too).
//
//   auto result = std::make_shared<Decoded>();
//   WorkerQueue::Post([result] { result->pixels = Decode(bytes); },     // on a worker
//                     [result] { Upload(result->pixels); });            // on the main thread, a later frame
#include <cstddef>
#include <functional>

namespace engine {

class WorkerQueue {
public:
    // Called on the main thread. `work` runs on a worker thread (empty: nothing to do off the main thread);
    // it must not touch main-thread state. `deliver` runs on the main thread once `work` has returned, even
    // when it threw (the exception is logged).
    static void Post(std::function<void()> work, std::function<void()> deliver);

    // Waits, up to `timeoutSeconds`, until no job is queued or running; the answers are still delivered by the
    // frame loop. True when idle.
    static bool WaitIdle(double timeoutSeconds);

    // Main-thread time the deliveries of one frame may take, in seconds (default 2 ms).
    static void SetFrameBudget(double seconds);
    static double frameBudget();

    // Jobs posted and not delivered yet.
    static std::size_t pendingCount();
    static int workerCount();
};

}  // namespace engine
