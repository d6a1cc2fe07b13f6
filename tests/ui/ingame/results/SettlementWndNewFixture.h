#pragma once
// The fixture of the results window with the pop-up queue: the finished run of ResultsFixture.h, the window
// opened by name, its star sequence and the tracked events.
#include "ResultsFixture.h"

#include "core/AnalyticDataHelper.h"
#include "core/InMemoryAnalyticsTracker.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/CircleDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "game/AdsManager.h"
#include "ui/ingame/results/SettlementWndNew.h"
#include "ui/widgets/ComToggle.h"
#include "ui/widgets/RandomGroupCircularScrollView.h"

namespace resultstest {

class SettlementWndNewTest : public ResultsTest {
protected:
    SettlementWndNew& Open(int stars) { return OpenByName<SettlementWndNew>(stars); }
    void CloseAll() { CloseWindowAndPopUps<SettlementWndNew>(); }
    // The star sequence with its longest waits (no interstitial).
    void RunSequence() { Seconds(2.5f); }
    static bool Tracked(const std::string& name) {
        for (const auto& ev : AnalyticDataHelper::DefaultTracker()->events())
            if (ev.name == name) return true;
        return false;
    }
    static std::string Method() { return Param(FiredParams("gt_button_play"), "method"); }
};

}  // namespace resultstest
