/*
 * Runs the boot-time update: it starts the resource manager, queues the marked files, and releases
 * the game when the queue finishes or the timer runs out. _BeginUpdate waits on mWait, which
 * OnInit's finish callback clears. OnInit runs after the manager's start and again for a remote
 * catalogue that arrives late, so its counters add up over passes. Callbacks hold a Ref to the
 * component and test it, as they may run after it is gone.
 */
#include "resources/UpdateHelper.h"

#include <unordered_set>

#include "core/Const.h"
#include "core/log/GameLog.h"
#include "engine/core/Time.h"
#include "engine/web/Web.h"
#include "resources/ResmgrNative.h"

void UpdateHelper::BeginUpdate(Pelkan::AWSUrl url) {
    // Reachability: without a content server setting every remote request fails at once.
    bool check = CheckUpdate && !url.baseUrl().empty();
    // The check is worked out before this line because url is moved from here.
    BeginUpdate(std::move(url), {Const::RES_GROUP, Const::RES_GROUP3}, MaxTaskCount, check);
}

void UpdateHelper::BeginUpdate(Pelkan::AWSUrl url, std::vector<std::string> groups, int maxTasks, bool checkUpdate) {
    StartRoutine("_BeginUpdate", _BeginUpdate(std::move(url), std::move(groups), maxTasks, checkUpdate));
}

engine::Routine UpdateHelper::_BeginUpdate(Pelkan::AWSUrl url, std::vector<std::string> groups, int maxTasks,
                                           bool checkUpdate) {
    // Set before BeginInit, so that a finish during that call is not overwritten.
    mWait = true;
    mStarted = engine::Time::realtimeSinceStartupAsDouble();
    auto* mgr = Pelkan::ResmgrNative::Instance();
    engine::Ref<UpdateHelper> self(this);
    // A non-zero token means the handler is already added; a second BeginUpdate would otherwise
    // queue late files twice.
    if (!mLateToken) mLateToken = mgr->RemoteMergedLate.Add([self] {
        if (self) self->OnInit();
    });
    mgr->BeginInit(
        std::move(url),
        [self](const std::optional<std::string>& error) {
            // An error is only logged. OnInit still runs, so files already marked are queued and
            // the wait can end before the timer.
            if (error) GameLog::Info("(ResmgrNative) update check: " + *error);
            if (self) self->OnInit();
        },
        std::move(groups), maxTasks, checkUpdate);
    mWaitTimer = kReleaseSeconds;
    while (mWait && mWaitTimer > 0) {
        // Unscaled time keeps the countdown going while the game's time scale is zero.
        mWaitTimer -= engine::Time::unscaledDeltaTime();
        co_await engine::NextFrame{};
    }
    // If mWait is still true the loop ended on the timer; when both happen in one frame, the
    // finished queue counts.
    mStats.releasedByTimer = mWait;
    DownLoadFinish();
}

void UpdateHelper::OnInit() {
    auto* mgr = Pelkan::ResmgrNative::Instance();
    engine::Ref<UpdateHelper> self(this);
    // Created once and shared with the callbacks, so a second pass adds to the same retry records
    // and they outlive the component.
    if (!mBackoff) {
        mBackoff = std::make_shared<Pelkan::DownloadBackoff>(Pelkan::DownloadBackoff::PathIn(mgr->cacheurl()));
        mBackoff->Load();
    }
    auto backoff = mBackoff;
    const int64_t now = Pelkan::DownloadBackoff::Now();
    std::unordered_set<std::string> marked;
    int queued = 0, deferred = 0;
    for (const auto& record : mgr->GetNeedDownloadRes({Const::RES_GROUP})) {
        const std::string location = record->Location();
        // Recorded before the back-off test, so that Retain below keeps the retry times of
        // deferred files as well.
        marked.insert(location);
        if (backoff->Waiting(location, now)) {
            ++deferred;
            continue;
        }
        ++queued;
        record->Download(
            [self, backoff](const std::shared_ptr<Pelkan::ResInfo>& r, const std::optional<std::string>& error) {
                if (error) GameLog::Debug("(ResmgrNative) " + *error);
                // The back-off is updated before the check on self, so a result counts even when
                // the component has gone.
                if (error)
                    backoff->Failed(r->Location(), Pelkan::DownloadBackoff::Now());
                else
                    backoff->Succeeded(r->Location());
                if (!self) return;
                auto& stats = self->mStats;
                if (error) {
                    ++stats.failed;
                    return;
                }
                ++stats.downloaded;
                stats.fetched.push_back(r->Location());
            },
            nullptr, true);
    }
    mStats.queued += queued;
    mStats.deferred += deferred;
    // Files no longer marked (fetched since, or gone from the catalogue) need no retry time.
    backoff->Retain([&marked](const std::string& location) { return marked.count(location) != 0; });
    // mStats covers the whole run, so the summary subtracts these values: 12 downloaded here and
    // 15 at the end reports 3.
    const int failedBefore = mStats.failed, downloadedBefore = mStats.downloaded;
    mgr->WaitForTaskFinish([self, backoff, queued, deferred, failedBefore, downloadedBefore] {
        // Saved once for the whole queue, and also when the component no longer exists.
        backoff->Save();
        if (self) {
            self->mWait = false;
            if (queued > 0 || deferred > 0) {
                const auto& s = self->mStats;
                GameLog::Info("(ResmgrNative) update: {0} of {1} files downloaded, {2} failed (tried again after a "
                              "back-off), {3} left for later after an earlier failure",
                              s.downloaded - downloadedBefore, queued, s.failed - failedBefore, deferred);
            }
        }
        GameLog::Debug("(ResmgrNative)Finish Update ");
    });
}

void UpdateHelper::DownLoadFinish() {
    if (mStats.released) return;
    // Set before Invoke, so a listener that calls DownLoadFinish again returns at once.
    mStats.released = true;
    mStats.secondsToRelease = static_cast<float>(engine::Time::realtimeSinceStartupAsDouble() - mStarted);
    Released.Invoke();
}

void UpdateHelper::Update() { Pelkan::ResmgrNative::Instance()->Update(); }
