/*
 * Runs posted functions on a worker thread; one mutex guards the deque, stop flag and busy count.
 * Stopping ends the loop after the deque has drained, so pending items still run before the
 * destructor's join.
 */
#include "rhythm/WorkQueue.h"

WorkQueue::~WorkQueue() {
    {
        std::lock_guard lock(mMutex);
        mStop = true;
    }
    mWake.notify_all();
    if (mThread.joinable()) mThread.join();
}

void WorkQueue::Post(std::function<void()> item) {
    {
        std::lock_guard lock(mMutex);
        mItems.push_back(std::move(item));
        if (!mThread.joinable()) mThread = std::thread([this] { Run(); });
    }
    mWake.notify_one();
}

void WorkQueue::Wait() {
    std::unique_lock lock(mMutex);
    mIdle.wait(lock, [this] { return mItems.empty() && mBusy == 0; });
}

void WorkQueue::Run() {
    std::unique_lock lock(mMutex);
    while (true) {
        mWake.wait(lock, [this] { return mStop || !mItems.empty(); });
        if (mItems.empty()) return;  // stopping with nothing left to do
        auto item = std::move(mItems.front());
        mItems.pop_front();
        ++mBusy;
        // Unlocked here so that an item may itself call Post; mBusy holds Wait back meanwhile.
        lock.unlock();
        item();
        lock.lock();
        --mBusy;
        if (mItems.empty() && mBusy == 0) mIdle.notify_all();
    }
}
