#include "resources/DownTaskRunner.h"

#include "core/log/GameLog.h"
#include "engine/web/WebRequest.h"

namespace Pelkan {

DownTaskRunner::DownTaskRunner(std::shared_ptr<DownTask> task_) : task(std::move(task_)) { WebRequest(); }

void DownTaskRunner::WebRequest() {
    www = engine::WebRequest::Get(task->url);
    // Every remote URL is on the content server: a redirect may not take the request anywhere else.
    www->SetSameOriginRedirects(true);
    handler.reset();
    if (!task->download && task->maxBytes > 0) www->SetMaxBytes(task->maxBytes);
    if (task->download) {
        // A download is bounded by the size and hash its record states (its handler stops one byte past the
        // size), or without them by the largest bundle the game reads; and by the watchdog and the stall limit
        // rather than by a whole-request time, as a large file takes long.
        www->SetMaxBytes(task->expectedSize > 0 ? 0 : kMaxUnlistedBytes);
        www->SetTimeout(0);
        handler = std::make_shared<DownloadTaskHandler>(task->target, *www, task->expectedSize, task->expectedHash);
        www->SetDownloadHandler(handler);
    }
    GameLog::Debug("下载：sendWebRequest:" + task->url);
    ++attempts;
    www->SendWebRequest();
}

bool DownTaskRunner::Update(float frameTime) {
    // Anything received counts as progress (also while the length is unknown).
    if (www->downloadProgress() > 0.0f || www->downloadedBytes() > 0) return false;
    mTimer -= frameTime;
    if (mTimer >= 0.0f) return false;
    mTimer = mTimerNum;
    mCounter -= 1;
    Abort();
    if (mCounter < 1) return true;
    WebRequest();
    return false;
}

void DownTaskRunner::Abort() {
    if (www) www->Abort();
    if (handler) handler->Clean();
    handler.reset();
}

void DownTaskRunner::CleanTemp() {
    if (handler) handler->CleanTemp();
}

}  // namespace Pelkan
