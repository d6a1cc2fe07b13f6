/*
 * Records each duration as given, zero and negative ones included, and logs it.
 */
#include "platform/AndroidVibrator.h"

#include <string>

#include "engine/core/Log.h"

namespace platform {

void AndroidVibrator::vibrate(long long milliseconds) {
    mHistory.push_back(milliseconds);
    engine::Log::Info("[AndroidVibrator] vibrate " + std::to_string(milliseconds) + " ms");
}

}  // namespace platform
