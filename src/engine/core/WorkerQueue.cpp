/*
 * Runs posted jobs on up to two threads and hands their answers back through a slot of the frame
 * loop. Post queues a job, a worker in Run executes it and files it in the finished list, and
 * Deliver later calls its answer. One mutex guards the lists and counters, and is released while a
 * job's work or answer runs. A generation number lets a reset disown jobs that are already
 * running.
 */
#include "engine/core/WorkerQueue.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr int kWorkers = 2;  // file reading and decoding; the analysis has threads of its own

struct Job {
    unsigned long long sequence;
    unsigned generation;
    long long frame;  // frame in which the job was posted: it is answered in a later one
    std::function<void()> work;
    std::function<void()> deliver;
};

struct State {
    std::mutex mutex;
    std::condition_variable wake;
    // Signalled when nothing is queued or running; WaitIdle waits on it.
    std::condition_variable idle;
    std::deque<Job> queued;
    std::vector<Job> finished;  // ordered by sequence
    int running = 0;
    bool stop = false;
    std::vector<std::thread> workers;
    // Raised by each reset. A job keeps the value it was posted under, and a mismatch on
    // completion means its answer is dropped.
    unsigned generation = 1;
    unsigned long long nextSequence = 0;
    double budget = 0.002;
    bool hooked = false;

    ~State() {
        {
            std::lock_guard lock(mutex);
            stop = true;
            queued.clear();
        }
        wake.notify_all();
        // Jobs already running are waited for; destroying a thread that is still joinable would
        // terminate the program.
        for (auto& w : workers)
            if (w.joinable()) w.join();
    }

    void Finish(Job job) {
        // Called with the lock held.
        auto at = std::upper_bound(finished.begin(), finished.end(), job.sequence,
                                   [](unsigned long long s, const Job& j) { return s < j.sequence; });
        finished.insert(at, std::move(job));
    }

    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return stop || !queued.empty(); });
            if (stop) return;
            Job job = std::move(queued.front());
            queued.pop_front();
            ++running;
            lock.unlock();
            try {
                job.work();
            } catch (const std::exception& e) {
                Log::Error(std::string("WorkerQueue: a background job failed: ") + e.what());
            } catch (...) {
                Log::Error("WorkerQueue: a background job failed");
            }
            // Done before locking again, so destructors of captured objects do not run under the
            // mutex.
            job.work = nullptr;  // what it captured goes now, on the worker
            lock.lock();
            --running;
            if (job.generation == generation) Finish(std::move(job));
            // Checked after the job is filed, so a waiter that wakes finds its answer already in
            // the finished list.
            if (queued.empty() && running == 0) idle.notify_all();
        }
    }

    void Deliver() {
        const auto started = std::chrono::steady_clock::now();
        const long long now = Time::frameCount();
        bool first = true;
        while (true) {
            Job job;
            {
                std::lock_guard lock(mutex);
                // An answer that posts a new job stamps it with the current frame, so that job
                // can't be delivered in this same loop.
                auto due = std::find_if(finished.begin(), finished.end(), [&](const Job& j) { return j.frame < now; });
                if (due == finished.end()) return;
                // The first answer skips the budget check, so even a budget of 0 delivers one per
                // frame.
                if (!first && std::chrono::steady_clock::now() - started >= std::chrono::duration<double>(budget))
                    return;
                job = std::move(*due);
                finished.erase(due);
            }
            first = false;
            if (!job.deliver) continue;
            try {
                // Called without the lock, which lets an answer call Post or the other queue
                // methods.
                job.deliver();
            } catch (const std::exception& e) {
                Log::Error(std::string("WorkerQueue: delivering a background job's answer failed: ") + e.what());
            }
        }
    }
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void WorkerQueue::Post(std::function<void()> work, std::function<void()> deliver) {
    auto& s = S();
    // Read and written without the lock, which relies on Post being called from the main thread
    // only.
    if (!s.hooked) {
        s.hooked = true;
        Loop::AddToSlot(EngineSlot::WorkerAnswers, [] { S().Deliver(); });
        Engine::AddToResetSlot(ResetSlot::Workers, [] {
            auto& st = S();
            std::lock_guard lock(st.mutex);
            st.generation++;
            st.queued.clear();
            st.finished.clear();
        });
    }
    {
        std::lock_guard lock(s.mutex);
        Job job{s.nextSequence++, s.generation, Time::frameCount(), std::move(work), std::move(deliver)};
        // With no work the job goes straight to the finished list, yet still waits for a later
        // frame and its place in the order.
        if (!job.work) {
            s.Finish(std::move(job));
            return;
        }
        s.queued.push_back(std::move(job));
        // A thread is added only when jobs outnumber threads: the first post gives 1 > 0 and
        // starts one, while a later post with that thread idle gives 1 > 1 and reuses it.
        if (s.workers.size() < static_cast<size_t>(kWorkers) && s.running + s.queued.size() > s.workers.size())
            s.workers.emplace_back([&s] { s.Run(); });
    }
    s.wake.notify_one();
}

bool WorkerQueue::WaitIdle(double timeoutSeconds) {
    auto& s = S();
    std::unique_lock lock(s.mutex);
    // A timeout of zero or less just tests the condition once.
    return s.idle.wait_for(lock, std::chrono::duration<double>(timeoutSeconds > 0 ? timeoutSeconds : 0),
                           [&s] { return s.queued.empty() && s.running == 0; });
}

void WorkerQueue::SetFrameBudget(double seconds) {
    std::lock_guard lock(S().mutex);
    S().budget = std::max(0.0, seconds);
}

double WorkerQueue::frameBudget() {
    std::lock_guard lock(S().mutex);
    return S().budget;
}

std::size_t WorkerQueue::pendingCount() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    // After a reset, a job still running is counted until it finishes.
    return s.queued.size() + static_cast<size_t>(s.running) + s.finished.size();
}

int WorkerQueue::workerCount() {
    std::lock_guard lock(S().mutex);
    return static_cast<int>(S().workers.size());
}

}  // namespace engine
