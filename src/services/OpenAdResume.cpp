/*
 * Measures time spent away and consumes the first-launch flag for both app-open drivers.
 */
#include "services/OpenAdResume.h"

#include "core/log/GameLog.h"
#include "data/DataManager.h"

void OpenAdResumeState::AppStateChanged(bool foreground, bool& pauseOnOther, const char* tag) {
    const engine::DateTime now = engine::DateTime::Now();
    const double awaySeconds =
        static_cast<double>(now.Ticks() - lastDateTime.Ticks()) / static_cast<double>(engine::DateTime::TicksPerSecond);
    GameLog::Debug("{0} {1} after {2} s", tag, foreground ? "foreground" : "background", awaySeconds);
    if (foreground) {
        // Left with pauseOnOther false and back after 5 s: 5 > 3, so intervalTime becomes 0. With
        // it true, resumeCanShow is false and intervalTime stays 10.
        if (awaySeconds > intervalTime && resumeCanShow) intervalTime = 0;
    } else {
        lastDateTime = now;
        intervalTime = pauseOnOther ? 10 : 3;
        resumeCanShow = !pauseOnOther;
    }
    pauseOnOther = false;
}

bool OpenAdResumeState::TakeFirstOpen() {
    if (DataManager::FristOpenAD() != 1) return false;
    DataManager::SetFristOpenAD(0);
    return true;
}
