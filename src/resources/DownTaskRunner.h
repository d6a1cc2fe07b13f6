#pragma once
// Carries one queued request while it is in flight: starts the web request (with a download handler for
// downloads), restarts it when no data arrives for 5 seconds, and gives up after 3 silent attempts. A
// transfer that has received anything is never cut by this watchdog, however slow it gets (the web module still
// cuts one that stops moving altogether, engine::WebRequest::kStallSeconds).
#include <cstdint>
#include <memory>

#include "resources/DownTask.h"
#include "resources/DownloadTaskHandler.h"

namespace engine {
class WebRequest;
}

namespace Pelkan {

class DownTaskRunner {
public:
    static constexpr float mTimerNum = 5.0f;
    static constexpr int mCounterNum = 3;
    // The longest download of a file whose record states no size: the largest entry the bundle reader takes.
    static constexpr uint64_t kMaxUnlistedBytes = 256ull << 20;

    explicit DownTaskRunner(std::shared_ptr<DownTask> task);

    std::shared_ptr<engine::WebRequest> www;  // the current attempt
    std::shared_ptr<DownTask> task;
    std::shared_ptr<DownloadTaskHandler> handler;  // downloads only
    float mTimer = mTimerNum;                      // seconds left before the attempt counts as silent
    int mCounter = mCounterNum;                    // attempts left
    int attempts = 0;                              // attempts started

    // Starts one attempt.
    void WebRequest();
    // Advances the watchdog by the frame time; true means give up.
    bool Update(float frameTime);
    // Aborts the attempt, closes the handler's file and drops the handler.
    void Abort();
    void CleanTemp();
};

}  // namespace Pelkan
