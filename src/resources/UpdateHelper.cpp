#include "resources/UpdateHelper.h"

#include "core/Const.h"
#include "core/log/GameLog.h"
#include "engine/core/Time.h"
#include "engine/web/Web.h"
#include "resources/ResmgrNative.h"

void UpdateHelper::BeginUpdate(Pelkan::AWSUrl url) {
    // Reachability: without a content server setting every remote request fails at once.
    bool check = CheckUpdate && !url.baseUrl().empty();
    BeginUpdate(std::move(url), {Const::RES_GROUP, Const::RES_GROUP3}, MaxTaskCount, check);
}

void UpdateHelper::BeginUpdate(Pelkan::AWSUrl url, std::vector<std::string> groups, int maxTasks, bool checkUpdate) {
    StartRoutine("_BeginUpdate", _BeginUpdate(std::move(url), std::move(groups), maxTasks, checkUpdate));
}

engine::Routine UpdateHelper::_BeginUpdate(Pelkan::AWSUrl url, std::vector<std::string> groups, int maxTasks,
                                           bool checkUpdate) {
    mWait = true;
    mStarted = engine::Time::realtimeSinceStartupAsDouble();
    auto* mgr = Pelkan::ResmgrNative::Instance();
    engine::Ref<UpdateHelper> self(this);
    if (!mLateToken) mLateToken = mgr->RemoteMergedLate.Add([self] {
        if (self) self->OnInit();
    });
    mgr->BeginInit(
        std::move(url),
        [self](const std::optional<std::string>& error) {
            if (error) GameLog::Info("(ResmgrNative) update check: " + *error);
            if (self) self->OnInit();
        },
        std::move(groups), maxTasks, checkUpdate);
    mWaitTimer = kReleaseSeconds;
    while (mWait && mWaitTimer > 0) {
        mWaitTimer -= engine::Time::unscaledDeltaTime();
        co_await engine::NextFrame{};
    }
    mStats.releasedByTimer = mWait;
    DownLoadFinish();
}

void UpdateHelper::OnInit() {
    auto* mgr = Pelkan::ResmgrNative::Instance();
    engine::Ref<UpdateHelper> self(this);
    for (const auto& record : mgr->GetNeedDownloadRes({Const::RES_GROUP})) {
        ++mStats.queued;
        record->Download(
            [self](const std::shared_ptr<Pelkan::ResInfo>& r, const std::optional<std::string>& error) {
                if (error) GameLog::Info("(ResmgrNative) " + *error);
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
    mgr->WaitForTaskFinish([self] {
        if (self) self->mWait = false;
        GameLog::Debug("(ResmgrNative)Finish Update ");
    });
}

void UpdateHelper::DownLoadFinish() {
    if (mStats.released) return;
    mStats.released = true;
    mStats.secondsToRelease = static_cast<float>(engine::Time::realtimeSinceStartupAsDouble() - mStarted);
    Released.Invoke();
}

void UpdateHelper::Update() { Pelkan::ResmgrNative::Instance()->Update(); }
