#pragma once
// Desktop stand-in of the Android vibrator service: a vibration is written to the log (what the phone
// would do) and kept in a history that tests read.
#include <vector>

namespace platform {

class AndroidVibrator {
public:
    // The service's "vibrate": milliseconds as a 64-bit integer.
    void vibrate(long long milliseconds);
    const std::vector<long long>& history() const { return mHistory; }

private:
    std::vector<long long> mHistory;
};

}  // namespace platform
