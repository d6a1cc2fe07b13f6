#pragma once
// The one resource and hot-update manager: the live version catalogue, the remote catalogue and its merge,
// and the request queue whose per-frame Update delivers every answer on the main thread.
//
// Start-up (BeginInit): the local catalogue is built (shipped + stored copies); with checkRemote the remote
// catalogue is fetched and merged, changed files marked for download. Records stay when the server no longer
// lists them, but for one kind: a record the server added that was never downloaded (no shipped or cached copy)
// is dropped once a catalogue whose group file no longer lists it is adopted. A group takes new records only while
// fewer than kMaxWaitingRecords of its records wait for their first download. The merge logs one summary line. The completion callback runs exactly
// once: after the local load without checkRemote, on the remote answer (merged, or its error), or after 3
// seconds of real time when the server is slower. A remote answer that arrives after that callback is still
// merged and saved, and raises RemoteMergedLate so the caller can queue the newly marked files.
//
// The queue (Load and friends): one request per URL; several callers of one URL each get the answer. Downloads
// are refused while 10 MB or less are free and for paths that would leave the cache folder. Remote requests
// follow redirects only on the content server's own origin, and a remote answer kept in memory is cut off at
// kMaxAnswerBytes (the request fails). At most
// taskMaxCount requests run at once; at most one finished request and one frame task are answered per frame.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/web/Sha1.h"
#include "resources/AWSUrl.h"
#include "resources/DownTask.h"
#include "resources/DownTaskRunner.h"
#include "resources/FrameTask.h"
#include "resources/LocalVersion.h"
#include "resources/RemoteVersion.h"
#include "resources/ResourceLoadAsync.h"
#include "resources/TaskState.h"

namespace engine {
class GameObject;
}

namespace Pelkan {

class ResmgrNative {
public:
    using InitCallback = std::function<void(const std::optional<std::string>& error)>;

    static ResmgrNative* Instance();
    ~ResmgrNative();
    ResmgrNative(const ResmgrNative&) = delete;
    ResmgrNative& operator=(const ResmgrNative&) = delete;

    // ---- start-up and catalogue ----
    void BeginInit(AWSUrl url, InitCallback onInit, std::vector<std::string> groups, int maxTasks, bool checkRemote);
    std::vector<std::shared_ptr<ResInfo>> GetNeedDownloadRes(const std::vector<std::string>& groups) const;
    std::shared_ptr<ResInfo> GetResInfo(const std::string& group, const std::string& name) const;
    bool CheckGroupExist(const std::string& group) const;
    bool CheckResInfoExist(const std::string& group, const std::string& name) const;
    // The record exists and can be read without a download.
    bool CheckFileExist(const std::string& group, const std::string& name) const;
    bool CheckFileExistCache(const std::string& group, const std::string& name) const;
    void SetCacheUrl(std::string folder) { mCacheurl = std::move(folder); }
    std::string ToString() const;
    // Raised after a remote merge that came after the start-up callback had already run.
    engine::Event<> RemoteMergedLate;

    // ---- loads by record (group name + file path inside the group) ----
    // Only from the shipped or cache folder, never downloading: the empty text / none at once when the group
    // has no readable record of the path.
    void LoadTextAsset(const std::string& group, const std::string& path, const std::string& tag,
                       ResInfo::TextCallback callback);
    void LoadAssetBundle(const std::string& group, const std::string& path, const std::string& tag,
                         ResInfo::BundleCallback callback);
    void LoadAssetData(const std::string& group, const std::string& path, const std::string& tag,
                       ResInfo::DataCallback callback);
    // Download first when the record is new on the server (or missing); a failed download answers none (the
    // empty text). A marked record that still has its old copy is read from that copy.
    void LoadAssetTextAsync(const std::string& group, const std::string& path, const std::string& tag,
                            ResInfo::TextCallback callback, ResInfo::ProgressCallback progress);
    void LoadAssetDataAsync(const std::string& group, const std::string& path, const std::string& tag,
                            ResInfo::DataCallback callback, ResInfo::ProgressCallback progress);
    // As above for bundles; a tag listed in the tuning asset's InitSongs is first looked for as the shipped
    // file "songs/<tag>", and a path the group lacks is looked for in the main group. Answers once.
    void LoadAssetBundleAsync(const std::string& group, const std::string& path, const std::string& tag,
                              ResInfo::BundleCallback callback, ResInfo::ProgressCallback progress);
    // Downloads the group's file (adding a record for it when the group has none) and saves the catalogue.
    void Download(const std::string& group, const std::string& path, ResInfo::DownloadCallback callback,
                  ResInfo::ProgressCallback progress);

    // ---- the queue ----
    // The most a remote answer kept in memory (the catalogue, a group file) may hold; a longer one fails. A
    // group file line takes some 80 bytes, so this is room for some 50,000 files.
    static constexpr uint64_t kMaxAnswerBytes = 4ull << 20;
    // The most records of one group that may wait for their first download after a catalogue is adopted (the
    // shipped groups list a handful of files); the new files of a catalogue past it are left out, logged.
    static constexpr int kMaxWaitingRecords = 5000;
    // `expectedSize` / `expectedHash` (downloads): what the finished file must be, when known. `maxBytes`
    // (answers kept in memory): the longest answer taken, 0 for no limit.
    void Load(const std::string& url, const std::string& path, const std::string& tag, DownTask::OnLoad onload,
              DownTask::OnProgress onProgress, bool download, int64_t expectedSize = 0,
              const std::string& expectedHash = {}, uint64_t maxBytes = 0);
    void LoadFromRemote(const std::string& path, const std::string& tag, DownTask::OnLoad onload,
                        DownTask::OnProgress onProgress, bool download, int64_t expectedSize = 0,
                        const std::string& expectedHash = {});
    void LoadFromStreamingAssets(const std::string& path, const std::string& tag, DownTask::OnLoad onload);
    void LoadFromStreamingAssetsCache(const std::string& path, const std::string& tag, DownTask::OnLoad onload);
    // The per-frame step; the hot-update driver calls it every frame.
    void Update();
    void WaitForTaskFinish(std::function<void()> callback);
    // Drops the waiting requests and aborts the running downloads, answering none of them.
    void ClearTask(const std::string& unused = {});
    void LoadBytesFromCache(const std::string& path, const std::string& tag, FrameTaskBytes::OnLoad onload);
    std::optional<std::vector<uint8_t>> LoadFromCacheDirect(const std::string& path) const;
    bool SaveToCache(const std::string& path, const std::vector<uint8_t>& bytes) const;

    // ---- preload counters ----
    void LoadStart();
    void PreLoadObject(const std::string& path, const std::function<void(engine::GameObject*)>& callback);
    bool IsLoadEnd() const { return m_LoadMax - m_LoadCount < 1; }
    float GetProgress() const;

    // ---- properties ----
    const std::string& localurl() const { return mLocalurl; }
    void Setlocalurl(std::string url) { mLocalurl = std::move(url); }
    const std::string& cacheurl() const { return mCacheurl; }
    std::string remoteurl() const { return mRemoteUrl.RemoteUrl(); }
    int taskMaxCount() const { return mTaskMaxCount; }
    void SettaskMaxCount(int n) { mTaskMaxCount = n; }
    bool checkRemote() const { return mCheckRemote; }
    bool taskFinished() const { return mTaskFinished; }
    const std::shared_ptr<LocalVersion>& verLocal() const { return mVerLocal; }
    void SetverLocal(std::shared_ptr<LocalVersion> v) { mVerLocal = std::move(v); }
    const std::shared_ptr<RemoteVersion>& verRemote() const { return mVerRemote; }
    engine::Sha1& sha1() { return mSha1; }
    TaskState& taskState() { return mTaskState; }
    int taskCount() const { return static_cast<int>(task.size()); }
    int runnerCount() const { return static_cast<int>(runners.size()); }

    // The queue's state, public like the rest of the manager's fields.
    std::deque<std::shared_ptr<DownTask>> task;
    std::vector<std::unique_ptr<DownTaskRunner>> runners;
    std::vector<std::unique_ptr<FrameTask>> frametask;
    std::unordered_map<std::string, std::shared_ptr<DownTask>> taskList;
    ResourceLoadAsync m_ResourceLoadAsync;  // built-in resources loaded asynchronously, answered in Update
    std::unordered_map<std::string, engine::GameObject*> m_DictObj;
    int m_LoadCount = 0;
    int m_LoadMax = 0;
    // Group location + "/" + name of every file downloaded by record in this run, in order.
    std::vector<std::string> downloaded;

private:
    ResmgrNative();
    void OnInitLocal();
    void OnRemote(const std::optional<std::string>& error);
    void Merge();
    // A record only the server ever listed: waiting for its first download, with no shipped and no cached copy.
    bool NeverFetched(const ResInfo& info) const;
    // Runs the start-up callback unless it already ran; false when it had.
    bool CompleteInit(const std::optional<std::string>& error);
    void StartTimer(float seconds, std::function<void()> onFire);
    void StopTimer();
    void Answer(DownTaskRunner& runner, const char* downloadTrace);
    // The record of a file that can be read without a download, or none.
    std::shared_ptr<ResInfo> ReadableResInfo(const std::string& group, const std::string& name) const;
    // The loads by record: `begin` starts the record's read; `empty` is the answer when there is no readable
    // record (the asynchronous form also when the group is unknown or the download failed).
    template <typename Callback, typename Empty>
    void LoadRecord(const std::string& group, const std::string& path, const std::string& tag,
                    void (ResInfo::*begin)(std::string, Callback), Callback callback, const Empty& empty);
    template <typename Callback, typename Empty>
    void LoadRecordAsync(const std::string& group, const std::string& path, const std::string& tag,
                         void (ResInfo::*begin)(std::string, Callback), Callback callback, const Empty& empty,
                         ResInfo::ProgressCallback progress);

    std::string mLocalurl;
    std::string mCacheurl;
    AWSUrl mRemoteUrl;
    int mTaskMaxCount = 5;
    bool mCheckRemote = false;
    bool mTaskFinished = true;
    bool waitRemote = false;
    std::shared_ptr<LocalVersion> mVerLocal;
    std::shared_ptr<RemoteVersion> mVerRemote;
    std::vector<std::string> mInitGroups;
    InitCallback mInitCallback;
    bool mInitAnswered = false;
    int mInitGeneration = 0;
    engine::Sha1 mSha1;
    TaskState mTaskState;
    std::vector<std::function<void()>> TaskFinish;
    int mTimerHook = 0;
    engine::GameObject* mObject = nullptr;
};

}  // namespace Pelkan
