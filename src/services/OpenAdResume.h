#pragma once
// What the app-open drivers OpenAdManager and OpenAdPlayer share: the first-launch flag and the away-time
// bookkeeping of a return from the background.
//
// Going to the background records the moment and the away time after which a return counts: 10 s with
// resumeCanShow false when the app was left for another full-screen activity (pauseOnOther), else 3 s with
// resumeCanShow true. A return that counts (away longer than intervalTime while resumeCanShow holds) sets
// intervalTime to 0; the drivers show nothing on it (the ad facade's focus rule shows the return ad).
// Either way pauseOnOther is cleared.
#include "engine/core/DateTime.h"

class OpenAdResumeState {
public:
    engine::DateTime lastDateTime = engine::DateTime::Now();  // local: when the app last went away
    int intervalTime = 0;  // seconds
    bool resumeCanShow = false;

    // `tag` starts the log line of the away time.
    void AppStateChanged(bool foreground, bool& pauseOnOther, const char* tag);

    // The very first launch of the install: DataManager::FristOpenAD goes from 1 to 0 and the answer is true;
    // afterwards false.
    static bool TakeFirstOpen();
};
