#pragma once
// A serial work queue: items run one at a time, in the order they were posted, on one worker thread that
// is started on first use. `Wait` blocks until every posted item has finished.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class WorkQueue {
public:
    WorkQueue() = default;
    ~WorkQueue();
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    void Post(std::function<void()> item);
    void Wait();

private:
    void Run();
    std::mutex mMutex;
    std::condition_variable mWake;
    std::condition_variable mIdle;
    std::deque<std::function<void()>> mItems;
    int mBusy = 0;
    bool mStop = false;
    std::thread mThread;
};
