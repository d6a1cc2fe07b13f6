/*
 * Each Update reads one whole file and finishes even when the read gives nothing, so a missing
 * file is not retried.
 */
#include "resources/FrameTask.h"

#include "core/log/GameLog.h"
#include "resources/ResmgrNative.h"

namespace Pelkan {

FrameState FrameTaskBytes::Update() {
    GameLog::Info("FrameTaskBytes Update: " + path);
    auto bytes = ResmgrNative::Instance()->LoadFromCacheDirect(path);
    if (onload) onload(bytes, tag);
    return FrameState::Finish;
}

}  // namespace Pelkan
