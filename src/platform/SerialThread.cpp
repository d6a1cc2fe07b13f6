/*
 * Runs queued actions one at a time on a worker. mLock guards the queue and both flags; actions
 * run outside it, so they may post more.
 */
#include "platform/SerialThread.h"

#include <chrono>
#include <utility>

#include "engine/core/Guard.h"

namespace platform {

// mThread is declared last, so the queue, lock and flags exist before Run uses them.
SerialThread::SerialThread(std::string name) : mName(std::move(name)), mThread([this] { Run(); }) {}

SerialThread::~SerialThread() {
    {
        std::lock_guard<std::mutex> lock(mLock);
        mStop = true;
    }
    mWake.notify_all();
    mThread.join();
}

void SerialThread::Post(std::function<void()> action) {
    {
        std::lock_guard<std::mutex> lock(mLock);
        mQueue.push_back(std::move(action));
    }
    mWake.notify_one();
}

bool SerialThread::WaitIdle(double timeoutSeconds) {
    std::unique_lock<std::mutex> lock(mLock);
    return mIdle.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                          [this] { return mQueue.empty() && !mBusy; });
}

void SerialThread::Run() {
    for (;;) {
        std::function<void()> action;
        {
            std::unique_lock<std::mutex> lock(mLock);
            mWake.wait(lock, [this] { return mStop || !mQueue.empty(); });
            // The queue is empty here only when stopping, so actions queued before mStop still
            // run.
            if (mQueue.empty()) return;
            action = std::move(mQueue.front());
            mQueue.pop_front();
            // Set under the same lock as the pop, so WaitIdle never takes a running action for
            // idle.
            mBusy = true;
        }
        if (action) engine::Guarded([this] { return "An action of the " + mName + " thread"; }, action);
        {
            std::lock_guard<std::mutex> lock(mLock);
            mBusy = false;
        }
        mIdle.notify_all();
    }
}

}  // namespace platform
