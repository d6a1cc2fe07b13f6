#pragma once
// The hot-update driver. At boot the start-up component calls BeginUpdate: the resource manager builds its
// catalogue (and compares it with the content server's), every changed or new file of the main group
// ("game-111") is queued for download, and the game is released (Released) as soon as the queue is empty or
// after 3 seconds, whichever comes first; downloads then go on in the background. For the whole run the
// component's Update drives the manager's per-frame step, which delivers every answer of the resource kit.
//
// A remote catalogue that arrives after the release is merged by the manager; the files it marks are queued
// then. A failed download keeps its file marked; it is queued again at a later boot once its back-off has passed
// (DownloadBackoff), not at every boot. The run logs one summary line when its queue is done, not one per file.
#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "resources/AWSUrl.h"
#include "resources/DownloadBackoff.h"

class UpdateHelper : public MonoSingleton<UpdateHelper> {
public:
    static constexpr float kReleaseSeconds = 3.0f;

    int MaxTaskCount = 5;     // most requests in flight
    bool CheckUpdate = true;  // compare with the content server (only while it is reachable)

    // Raised once per run when the game is released (the start-up component's UpdateFinish).
    engine::Event<> Released;

    // Starts the update routine.
    void BeginUpdate(Pelkan::AWSUrl url, std::vector<std::string> groups, int maxTasks, bool checkUpdate);
    // The same with the component's own settings, the groups "game-111" and "resources", and the remote check
    // only while a content server is configured.
    void BeginUpdate(Pelkan::AWSUrl url = {});
    engine::Routine _BeginUpdate(Pelkan::AWSUrl url, std::vector<std::string> groups, int maxTasks, bool checkUpdate);
    // Releases the game (once per run).
    void DownLoadFinish();

    // What the run did, for the boot summary.
    struct Stats {
        bool released = false;
        float secondsToRelease = 0;  // real seconds from BeginUpdate to the release
        bool releasedByTimer = false;
        int queued = 0;              // downloads queued (a file queued twice counts twice)
        int downloaded = 0;
        int failed = 0;
        int deferred = 0;            // marked files left for a later boot: an earlier download failed recently
        std::vector<std::string> fetched;  // group location + "/" + name of each downloaded file
    };
    const Stats& stats() const { return mStats; }
    bool waiting() const { return mWait; }

protected:
    void Update() override;

private:
    void OnInit();
    bool mWait = false;
    float mWaitTimer = 0;
    double mStarted = 0;
    int mLateToken = 0;
    Stats mStats;
    std::shared_ptr<Pelkan::DownloadBackoff> mBackoff;
};
