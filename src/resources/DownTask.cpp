/*
 * Builds a request with its first caller already in the list and appends later callers behind it.
 */
#include "resources/DownTask.h"

#include "core/log/GameLog.h"

namespace Pelkan {

DownTask::DownTask(std::string url_, std::string path_, std::string tag_, OnLoad onload, OnProgress onProgress,
                   bool download_)
    : url(std::move(url_)), path(std::move(path_)), tag(std::move(tag_)), download(download_) {
    // Copies the member tag, because the parameter tag_ was already moved from above.
    callers.push_back({tag, std::move(onload), std::move(onProgress)});
    GameLog::Debug("task " + url + " path " + path + " tag " + tag);
}

void DownTask::AddCaller(std::string callerTag, OnLoad onload, OnProgress onProgress) {
    callers.push_back({std::move(callerTag), std::move(onload), std::move(onProgress)});
}

}  // namespace Pelkan
