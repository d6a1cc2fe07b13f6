#pragma once
// One worker thread that runs posted actions in the order they were posted: the thread of an outside client
// that reports its events off the main thread. The destructor runs what is queued, then joins.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

class SerialThread {
public:
    explicit SerialThread(std::string name);
    ~SerialThread();
    SerialThread(const SerialThread&) = delete;
    SerialThread& operator=(const SerialThread&) = delete;

    void Post(std::function<void()> action);
    // Waits until nothing is queued or running, up to the timeout; true when idle.
    bool WaitIdle(double timeoutSeconds);
    bool IsThisThread() const { return std::this_thread::get_id() == mThread.get_id(); }

private:
    void Run();

    std::string mName;
    std::mutex mLock;
    std::condition_variable mWake;
    std::condition_variable mIdle;
    std::deque<std::function<void()>> mQueue;
    bool mBusy = false;
    bool mStop = false;
    std::thread mThread;
};

}  // namespace platform
