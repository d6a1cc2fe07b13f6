/*
 * Runs the asset catalogue and the request queue behind resource loads. BeginInit reads the local
 * catalogue, then merges the server's catalogue into it when asked to, and answers its callback
 * once per start. Loads by group and path look up a ResInfo record there and let the record read
 * or download its file; Load is where URL requests enter the queue. Update, called per frame,
 * starts waiting requests, polls the running ones and hands results to their callers. taskList
 * maps a URL to its unanswered request, so it must change together with task and runners.
 */
#include "resources/ResmgrNative.h"

#include <algorithm>
#include <filesystem>

#include "core/Const.h"
#include "core/FileUtility.h"
#include "core/Utils.h"
#include "core/DefineValueSetting.h"
#include "core/log/GameLog.h"
#include "core/log/TextFormat.h"
#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/web/Web.h"
#include "engine/web/WebRequest.h"
#include "resources/DiskSpace.h"
#include "resources/ResPath.h"

namespace Pelkan {

namespace {
// One per run and never destroyed at exit (so no other module's state is touched after it is gone); an engine
// reset replaces it, as a new process would.
ResmgrNative* g_this = nullptr;
}  // namespace

// The hook is added once, behind the static flag, yet serves later instances too, because it reads
// g_this when it runs. After a reset the next call here builds a new object.
ResmgrNative* ResmgrNative::Instance() {
    if (!g_this) {
        static bool hooked = false;
        if (!hooked) {
            hooked = true;
            engine::Engine::AddResetHook([] {
                delete g_this;
                g_this = nullptr;
            });
        }
        g_this = new ResmgrNative();
    }
    return g_this;
}

ResmgrNative::ResmgrNative()
    : mLocalurl("file://" + engine::Application::streamingAssetsPath()),
      mCacheurl(engine::Application::persistentDataPath() + "/vercache") {
    mObject = engine::GameObject::Create("ResMgr");
    engine::Object::DontDestroyOnLoad(mObject);
}

// The timer hook holds a bare `this`, so it has to be gone before the object is.
ResmgrNative::~ResmgrNative() {
    StopTimer();
    for (auto& r : runners) r->Abort();
}

// ---------------------------------------------------------------- start-up

void ResmgrNative::BeginInit(AWSUrl url, InitCallback onInit, std::vector<std::string> groups, int maxTasks,
                             bool checkRemote) {
    GameLog::Info("(ResmgrNative)BeginInit url " + url.RemoteUrl() + " taskMaxCount " + std::to_string(maxTasks) +
                  " checkRemote " + (checkRemote ? "True" : "False"));
    mTaskMaxCount = maxTasks;
    mRemoteUrl = std::move(url);
    mCheckRemote = checkRemote;
    mInitGroups = groups;
    mInitCallback = std::move(onInit);
    mInitAnswered = false;
    // Callbacks of an earlier BeginInit may still arrive after a new one has started. They carry
    // the number they were made with, and a mismatch makes them do nothing, so an old answer
    // cannot complete or merge into the new start.
    int generation = ++mInitGeneration;
    StopTimer();
    mVerLocal = std::make_shared<LocalVersion>();
    waitRemote = false;
    mVerLocal->BeginInit(
        [this, generation] {
            if (generation == mInitGeneration) OnInitLocal();
        },
        std::move(groups));
}

// Gives the start's one answer; false tells the caller that it was given before. The flag is set
// ahead of the call, and the callback is copied, because the callback may itself call BeginInit,
// which replaces mInitCallback and clears the flag.
bool ResmgrNative::CompleteInit(const std::optional<std::string>& error) {
    if (mInitAnswered) return false;
    mInitAnswered = true;
    auto callback = mInitCallback;
    if (callback) callback(error);
    return true;
}

void ResmgrNative::OnInitLocal() {
    GameLog::Info("(ver)onInitLocal");
    if (!mCheckRemote) {
        CompleteInit(std::nullopt);
        return;
    }
    GameLog::Info("(ver)initRemote");
    waitRemote = true;
    mVerRemote = std::make_shared<RemoteVersion>();
    int generation = mInitGeneration;
    mVerRemote->BeginInit(
        [this, generation](const std::optional<std::string>& error) {
            if (generation == mInitGeneration) OnRemote(error);
        },
        mInitGroups);
    // Start-up waits at most about three seconds for the server. After that the callback is
    // answered without error on the local catalogue alone, but the remote request goes on, and
    // OnRemote still merges its result when it comes.
    StartTimer(3.0f, [this, generation] {
        if (generation == mInitGeneration && waitRemote) CompleteInit(std::nullopt);
    });
}

void ResmgrNative::OnRemote(const std::optional<std::string>& error) {
    if (error) {
        GameLog::Warn("(ver)remote catalogue failed: " + *error);
        // If the timer has already answered, the error goes no further than the log. If this
        // answers first, the timer may still fire, and its CompleteInit then does nothing.
        CompleteInit(error);
        return;
    }
    GameLog::Info("(ver)onInitRemote");
    waitRemote = false;
    StopTimer();
    // Merge and save come before the answer, so the init callback already sees the merged
    // catalogue. When the timer answered earlier, CompleteInit returns false and RemoteMergedLate
    // tells its listeners instead.
    Merge();
    mVerLocal->Save(mInitGroups);
    if (!CompleteInit(std::nullopt)) RemoteMergedLate.Invoke();
}

// Brings the server's file lists into the local catalogue, for the groups of this start only. It
// downloads nothing: changed and new files are marked with needupdate, which GetNeedDownloadRes
// later collects. A group the server does not list keeps its local records.
void ResmgrNative::Merge() {
    auto& local = *mVerLocal;
    auto& remote = *mVerRemote;
    local.ver = remote.ver;
    int added = 0;
    int updated = 0;
    int dropped = 0;
    for (const auto& name : mInitGroups) {
        auto* remoteGroup = remote.groups.Find(name);
        if (!local.groups.Contains(name)) {
            if (!remoteGroup) {
                GameLog::Warn("group:" + name + " 在服务器和本地均不存在");
                continue;
            }
            // The empty group must be in the catalogue before the file loop, since ResInfo::Create
            // takes the group's name and location from there.
            local.groups.Set(name, std::make_shared<VerInfo>(name, "", "", 0));
        }
        if (!remoteGroup) continue;
        auto group = *local.groups.Find(name);
        GameLog::Info("(ResmgrNative) Local version > Remote version " + name + " " + std::to_string(group->listverid) +
                      " remote " + std::to_string(remote.ver) + " count " + std::to_string(remoteGroup->files.size()));
        // Only an older server list is skipped. With the group at version 7, a remote 6 leaves it
        // alone, while 7 or 8 goes on to the comparison file by file.
        if (remote.ver < group->listverid) {
            GameLog::Info("(ResmgrNative) Local version > Remote version " + name);
            continue;
        }
        if (remoteGroup->fetchFailed) {
            // Its file list could not be had: keep the old version so the change is looked at again.
            GameLog::Warn("(ResmgrNative) group file of " + name + " missing, group left at version " +
                          std::to_string(group->listverid));
            continue;
        }
        group->grouphash = remoteGroup->hash;
        group->listverid = remote.ver;
        // A file the server no longer lists loses its record only when no copy of it exists.
        // Records with a copy stay, so the file can still be read.
        const size_t gone = group->listfiles.RemoveIf([&](const std::string& fileName, const auto& info) {
            return !remoteGroup->files.Contains(fileName) && NeverFetched(*info);
        });
        // The count is kept apart from listfiles and may not agree with it, so it is held at zero
        // or above: 5 with 2 gone gives 3, 1 with 2 gone gives 0.
        group->groupfilecount = std::max(0, group->groupfilecount - static_cast<int>(gone));
        dropped += static_cast<int>(gone);
        // Limits how many records may wait for a first download. It is worked out after the
        // removal above, so dropped records free their places. With a limit of 100 and 98 waiting,
        // two new files get in and the others are counted in leftOut. It can start below zero,
        // hence the `<= 0` test. Updates of existing records use no room.
        int room = kMaxWaitingRecords;
        for (const auto& [fileName, info] : group->listfiles)
            if (info->state == ResState_UseRemote) --room;
        int leftOut = 0;
        for (const auto& [fileName, file] : remoteGroup->files) {
            if (auto* existing = group->listfiles.Find(fileName)) {
                // When the server's file equals the copy, needupdate is left as it was, so a
                // record already marked for download keeps its mark.
                if ((*existing)->SetServerFile(file.hash, file.length)) {
                    // The record keeps the hash and size of the copy it reads (its reads check them) and holds
                    // the server's file as the one to fetch; the download must match that.
                    (*existing)->needupdate = true;
                    ++updated;
                    GameLog::Info("(ver)update:" + fileName);
                }
            } else {
                if (room <= 0) {
                    ++leftOut;
                    continue;
                }
                auto info = ResInfo::Create(local, name, fileName, file.hash, file.length);
                // A refused name is passed over and takes no room.
                if (!info) continue;
                // The two marks work together: UseRemote keeps ReadableResInfo from offering a
                // file that has no copy yet, and needupdate puts it on the download list.
                info->state = ResState_UseRemote;
                info->needupdate = true;
                group->listfiles.Set(fileName, std::move(info));
                group->groupfilecount++;
                ++added;
                --room;
            }
        }
        if (leftOut > 0)
            GameLog::Warn("(ver)group " + name + ": " + std::to_string(leftOut) + " new files left out, " +
                          std::to_string(kMaxWaitingRecords) + " already wait for their first download");
    }
    GameLog::Info("(ver)Addcount:" + std::to_string(added) + ",Updatecount:" + std::to_string(updated) +
                  ",Dropcount:" + std::to_string(dropped));
}

// The state alone is not enough, because a failed read also turns a record to UseRemote while its
// file may still lie on disk. So both the shipped folder and the cache folder are looked at. A
// location that UnderRoot refuses counts as not proven, and the record is kept.
bool ResmgrNative::NeverFetched(const ResInfo& info) const {
    if (info.state != ResState_UseRemote) return false;
    std::string shippedRoot;
    engine::Web::FileUrlToPath(mLocalurl, shippedRoot);
    std::error_code ec;
    for (const std::string& root : {shippedRoot, mCacheurl}) {
        if (root.empty()) continue;
        const auto copy = ResPath::UnderRoot(root, info.Location());
        if (!copy || std::filesystem::exists(*copy, ec)) return false;
    }
    return true;
}

void ResmgrNative::StartTimer(float seconds, std::function<void()> onFire) {
    StopTimer();
    // One-shot on unscaled time, so a changed time scale neither hastens nor holds the cut-off.
    auto left = std::make_shared<double>(seconds);
    mTimerHook = engine::Loop::AddHook(engine::FramePhase::PreUpdate, 0, "ResmgrNative timer", [this, left, onFire = std::move(onFire)] {
        *left -= engine::Time::unscaledDeltaTime();
        if (*left > 0) return;
        StopTimer();
        onFire();
    });
}

// Zero stands for "no hook", so calling this with no timer running, or twice in a row, does
// nothing.
void ResmgrNative::StopTimer() {
    if (mTimerHook) engine::Loop::RemoveHook(mTimerHook);
    mTimerHook = 0;
}

// Gives the live records, not copies, so a download started on one of them changes the catalogue.
// A group named twice in `groups` gives its records twice. Before BeginInit the list is empty.
std::vector<std::shared_ptr<ResInfo>> ResmgrNative::GetNeedDownloadRes(const std::vector<std::string>& groups) const {
    std::vector<std::shared_ptr<ResInfo>> out;
    if (!mVerLocal) return out;
    for (const auto& name : groups) {
        const auto* group = mVerLocal->groups.Find(name);
        if (!group) {
            GameLog::Warn("指定的Group:" + name + " 不存在于版本库中");
            continue;
        }
        for (const auto& [key, info] : (*group)->listfiles) {
            // Windows leaves these thumbnail files in folders; they are passed over even when
            // marked for update.
            if (info->FileName == "Thumbs.db" || info->FileName == "thumbs.db") continue;
            if (info->needupdate) out.push_back(info);
        }
    }
    return out;
}

std::shared_ptr<ResInfo> ResmgrNative::GetResInfo(const std::string& group, const std::string& name) const {
    if (!mVerLocal) return nullptr;
    const auto* g = mVerLocal->groups.Find(group);
    if (!g) return nullptr;
    const auto* info = (*g)->listfiles.Find(name);
    return info ? *info : nullptr;
}

bool ResmgrNative::CheckGroupExist(const std::string& group) const {
    return mVerLocal && mVerLocal->groups.Contains(group);
}

bool ResmgrNative::CheckResInfoExist(const std::string& group, const std::string& name) const {
    return GetResInfo(group, name) != nullptr;
}

// Hides records that have nothing to read yet. A record with needupdate set still passes as long
// as its state is not UseRemote, so the old copy stays in use until the new one is installed.
std::shared_ptr<ResInfo> ResmgrNative::ReadableResInfo(const std::string& group, const std::string& name) const {
    auto info = GetResInfo(group, name);
    return info && info->state != ResState_UseRemote ? info : nullptr;
}

bool ResmgrNative::CheckFileExist(const std::string& group, const std::string& name) const {
    return ReadableResInfo(group, name) != nullptr;
}

// Asks the disk, not the catalogue: a file can be here without a record. `group` is used as the
// folder just as given, with no location prefix added from the catalogue.
bool ResmgrNative::CheckFileExistCache(const std::string& group, const std::string& name) const {
    if (!ResPath::IsSafeName(group) || !ResPath::IsSafeName(name)) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(mCacheurl + "/" + group + "/" + name, ec);
}

std::string ResmgrNative::ToString() const {
    // The second figure includes the running requests: 2 running and 3 waiting print as running:2
    // - task:5.
    return TextFormat::Format("[ResmgrNative loading status] running:{0} - task:{1} - frametask:{2}", runners.size(),
                              task.size() + runners.size(), frametask.size());
}

// ---------------------------------------------------------------- loads by record

template <typename Callback, typename Empty>
void ResmgrNative::LoadRecord(const std::string& group, const std::string& path, const std::string& tag,
                              void (ResInfo::*begin)(std::string, Callback), Callback callback, const Empty& empty) {
    if (auto info = ReadableResInfo(group, path)) {
        ((*info).*begin)(tag, std::move(callback));
        return;
    }
    // Reached for an unknown file and also for one listed remotely only, since this path never
    // downloads. The empty answer comes before the call returns, so callers must be ready for it
    // at once.
    if (callback) callback(empty, tag);
}

template <typename Callback, typename Empty>
void ResmgrNative::LoadRecordAsync(const std::string& group, const std::string& path, const std::string& tag,
                                   void (ResInfo::*begin)(std::string, Callback), Callback callback,
                                   const Empty& empty, ResInfo::ProgressCallback progress) {
    // An unknown group ends here with an empty answer, because Download can add a missing file to
    // a group but not a missing group.
    if (!CheckGroupExist(group)) {
        if (callback) callback(empty, tag);
        return;
    }
    if (auto info = ReadableResInfo(group, path)) {
        // Shipped files, and cached ones already waiting for an update, are read once and answered
        // as they come. Only a cached copy with no update pending gets the second try below.
        if (info->state != ResState_UseDownloaded || info->needupdate) {
            ((*info).*begin)(tag, std::move(callback));
            return;
        }
        // A cached copy the read finds damaged turns its record back to the server: it is fetched again at
        // once, and this read answers with the fresh copy instead of nothing.
        Callback checked = [this, group, path, tag, begin, callback, empty, progress, info](
                               auto value, const std::string& answerTag) {
            // needupdate was false before the read, so finding it set together with UseRemote
            // shows that the copy was given up meanwhile. Any other outcome, an empty value
            // included, goes straight to the caller.
            if (info->state != ResState_UseRemote || !info->needupdate) {
                if (callback) callback(std::move(value), answerTag);
                return;
            }
            Download(
                group, path,
                [tag, begin, callback, empty](const std::shared_ptr<ResInfo>& record,
                                              const std::optional<std::string>& error) {
                    // The second read takes the caller's own callback rather than `checked`, so
                    // there is at most one new download per load and no loop on a file that keeps
                    // failing.
                    if (error || !record || record->state != ResState_UseDownloaded) {
                        if (callback) callback(empty, tag);
                        return;
                    }
                    ((*record).*begin)(tag, callback);
                },
                progress);
        };
        ((*info).*begin)(tag, std::move(checked));
        return;
    }
    // Nothing readable: either no record or one listed remotely only. Download makes the record
    // when it is missing, and the read starts once the file is in place.
    Download(
        group, path,
        [tag, begin, callback, empty](const std::shared_ptr<ResInfo>& record, const std::optional<std::string>& error) {
            if (error || !record) {
                if (callback) callback(empty, tag);
                return;
            }
            ((*record).*begin)(tag, callback);
        },
        std::move(progress));
}

void ResmgrNative::LoadTextAsset(const std::string& group, const std::string& path, const std::string& tag,
                                 ResInfo::TextCallback callback) {
    LoadRecord(group, path, tag, &ResInfo::BeginLoadTextAsset, std::move(callback), std::string());
}

void ResmgrNative::LoadAssetBundle(const std::string& group, const std::string& path, const std::string& tag,
                                   ResInfo::BundleCallback callback) {
    LoadRecord(group, path, tag, &ResInfo::BeginLoadAssetBundle, std::move(callback), nullptr);
}

void ResmgrNative::LoadAssetData(const std::string& group, const std::string& path, const std::string& tag,
                                 ResInfo::DataCallback callback) {
    LoadRecord(group, path, tag, &ResInfo::BeginLoadAssetData, std::move(callback), std::nullopt);
}

void ResmgrNative::LoadAssetTextAsync(const std::string& group, const std::string& path, const std::string& tag,
                                      ResInfo::TextCallback callback, ResInfo::ProgressCallback progress) {
    LoadRecordAsync(group, path, tag, &ResInfo::BeginLoadTextAsset, std::move(callback), std::string(),
                    std::move(progress));
}

void ResmgrNative::LoadAssetDataAsync(const std::string& group, const std::string& path, const std::string& tag,
                                      ResInfo::DataCallback callback, ResInfo::ProgressCallback progress) {
    LoadRecordAsync(group, path, tag, &ResInfo::BeginLoadAssetData, std::move(callback), std::nullopt,
                    std::move(progress));
}

void ResmgrNative::LoadAssetBundleAsync(const std::string& group, const std::string& path, const std::string& tag,
                                        ResInfo::BundleCallback callback, ResInfo::ProgressCallback progress) {
    // Songs named in InitSongs are tried first from the shipped "songs" folder, by tag and not by
    // path: tag "abc" looks for songs/abc. This load happens on the spot and calls back before
    // returning. A missing file, a refused tag or a failed load falls through to the normal way.
    if (auto tuning = Utils::DefineValueTools()) {
        const auto& initSongs = tuning->InitSongs;
        if (!tag.empty() && std::find(initSongs.begin(), initSongs.end(), tag) != initSongs.end()) {
            std::string file;
            if (auto under = ResPath::UnderRoot(engine::Application::streamingAssetsPath(), "songs/" + tag)) file = *under;
            std::error_code ec;
            if (!file.empty() && std::filesystem::is_regular_file(file, ec)) {
                std::string why;
                if (auto bundle = engine::AssetBundle::LoadFromFile(file, &why)) {
                    if (callback) callback(std::move(bundle), tag);
                    return;
                }
                GameLog::Error("assetBundle加载失败:{0} - {1}", tag, why);
            }
        }
    }
    if (!CheckGroupExist(group)) {
        // Looked for in the main group alone; one answer either way.
        LoadRecord(Const::RES_GROUP, path, tag, &ResInfo::BeginLoadAssetBundle, std::move(callback), nullptr);
        return;
    }
    auto info = ReadableResInfo(group, path);
    // A readable copy of the same path in the main group is preferred to a download. Only when
    // both groups lack one is the file fetched, and then into the group that was asked for.
    if (!info) info = ReadableResInfo(Const::RES_GROUP, path);
    if (info) {
        info->BeginLoadAssetBundle(tag, std::move(callback));
        return;
    }
    Download(
        group, path,
        [tag, callback](const std::shared_ptr<ResInfo>& record, const std::optional<std::string>& error) {
            if (error || !record) {
                if (callback) callback(nullptr, tag);
                return;
            }
            record->BeginLoadAssetBundle(tag, callback);
        },
        std::move(progress));
}

// Makes sure there is a record, then lets it do the download. A missing group or a refused name is
// answered with a null record and an error text before the call returns.
void ResmgrNative::Download(const std::string& group, const std::string& path, ResInfo::DownloadCallback callback,
                            ResInfo::ProgressCallback progress) {
    GameLog::Debug("(ResmgrNative )  Add ResInfo  {0} Path {1} ", group, path);
    auto* slot = mVerLocal ? mVerLocal->groups.Find(group) : nullptr;
    if (!slot) {
        if (callback) callback(nullptr, "指定的Group:" + group + " 不存在于版本库中");
        return;
    }
    auto record = GetResInfo(group, path);
    if (!record) {
        // The server's size and hash are not known for a file outside the catalogue, so the new
        // record carries an empty hash and size 0 and gives the download nothing to match. It
        // joins the catalogue before the download starts, and stays there as UseRemote if that
        // fails.
        record = ResInfo::Create(*mVerLocal, group, path, "", 0);
        if (!record) {
            if (callback) callback(nullptr, "(ResmgrNative) refused unsafe path: " + path);
            return;
        }
        record->state = ResState_UseRemote;
        (*slot)->listfiles.Set(path, record);
        (*slot)->groupfilecount++;
        GameLog::Debug("remote:" + group + " " + path);
    }
    record->Download(std::move(callback), std::move(progress), true);
}

// ---------------------------------------------------------------- the queue

void ResmgrNative::Load(const std::string& url, const std::string& path, const std::string& tag,
                        DownTask::OnLoad onload, DownTask::OnProgress onProgress, bool download, int64_t expectedSize,
                        const std::string& expectedHash, uint64_t maxBytes) {
    // The disk check applies to downloads only. Refusals here and below call onload at once with a
    // null request, so every onload must test for null before using it.
    if (download && !DiskSpace::IsFreeDiskSpace(mCacheurl)) {
        GameLog::Error("ResmgrNative insufficient memory :" + std::to_string(DiskSpace::GetFreeDiskSpace(mCacheurl)) +
                       "MB");
        if (onload) onload(nullptr, tag);
        return;
    }
    std::optional<std::string> target;
    if (download && !(target = ResPath::UnderRoot(mCacheurl, path))) {
        // Never written: the answer is a refusal, like the one for a full disk.
        if (onload) onload(nullptr, tag);
        return;
    }
    // One request per URL at a time, waiting or running. A later caller is only added to the list
    // of those to answer; the path, target, expected size and hash of the first caller stay in
    // force.
    if (auto it = taskList.find(url); it != taskList.end()) {
        it->second->AddCaller(tag, std::move(onload), std::move(onProgress));
        GameLog::Debug("(ResmgrNative) 已经在下载队列" + url);
        return;
    }
    auto t = std::make_shared<DownTask>(url, path, tag, std::move(onload), std::move(onProgress), download);
    if (target) t->target = std::move(*target);
    t->expectedSize = expectedSize;
    t->expectedHash = expectedHash;
    t->maxBytes = maxBytes;
    taskList.emplace(url, t);
    // New requests go to the back of the queue and Update takes them from the front, so they start
    // in the order they were asked for.
    task.push_back(std::move(t));
    mTaskState.taskcount++;
    GameLog::Debug("(ResmgrNative) 加入到下载队列" + url);
}

void ResmgrNative::LoadFromRemote(const std::string& path, const std::string& tag, DownTask::OnLoad onload,
                                  DownTask::OnProgress onProgress, bool download, int64_t expectedSize,
                                  const std::string& expectedHash) {
    // Asset bundles (no extension) are published in lower case; the cache copy keeps the path's own case.
    std::string key = ResPath::HasExtension(path) ? path : ResPath::ToLower(path);
    // The lowered key is used for the URL alone: "Songs/ABC" is asked for as "songs/abc" but
    // stored under "Songs/ABC", while "Notes/A.txt" keeps its case in both.
    std::string url = mRemoteUrl.UrlOf(key);
    GameLog::Debug("(ResmgrNative)Request url " + url);
    Load(url, path, tag, std::move(onload), std::move(onProgress), download, expectedSize, expectedHash,
         download ? 0 : kMaxAnswerBytes);
}

void ResmgrNative::LoadFromStreamingAssets(const std::string& path, const std::string& tag, DownTask::OnLoad onload) {
    Load(mLocalurl + "/" + path, path, tag, std::move(onload), nullptr, false);
}

void ResmgrNative::LoadFromStreamingAssetsCache(const std::string& path, const std::string& tag,
                                                DownTask::OnLoad onload) {
    // mCacheurl has no scheme of its own, so it is added here.
    Load("file:///" + mCacheurl + "/" + path, path, tag, std::move(onload), nullptr, false);
}

// Answers all callers of one finished or given-up request; failures come this way too, so onload
// has to look at the request's result. The caller must have taken the runner out of `runners` and
// must keep it alive until this returns.
void ResmgrNative::Answer(DownTaskRunner& runner, const char* downloadTrace) {
    auto& t = *runner.task;
    // Must come before the callbacks: a callback that asks for the same URL then gets a new
    // request. With the entry still there it would be added to this one, whose caller list is
    // being walked.
    taskList.erase(t.url);
    mTaskState.downloadcount++;
    float progress = runner.www->downloadProgress();
    for (auto& caller : t.callers) {
        if (caller.onProgress) caller.onProgress(progress);
        if (caller.onload) caller.onload(runner.www, caller.tag);
    }
    if (t.download) GameLog::Debug(downloadTrace, t.path, progress);
}

// One frame of work, in order: start requests, poll the running ones, advance the cache reads,
// tell the waiting listeners, update m_ResourceLoadAsync. Callbacks run inside it and may queue
// more requests; those start in a later frame.
void ResmgrNative::Update() {
    mTaskFinished = false;

    // Start as many waiting requests as fit.
    while (static_cast<int>(runners.size()) < mTaskMaxCount && !task.empty()) {
        auto t = std::move(task.front());
        task.pop_front();
        runners.push_back(std::make_unique<DownTaskRunner>(std::move(t)));
    }

    const float frameTime = engine::Time::unscaledDeltaTime();
    for (size_t i = 0; i < runners.size();) {
        DownTaskRunner& r = *runners[i];
        if (r.www->isDone()) {
            if (r.www->failed()) {
                GameLog::Error("Download Error {0},url{1}", r.www->error(), r.task->url);
                // HTTP status 416 means the server cannot serve the byte range asked for, so the
                // partial file cannot be continued. It is cleaned up, or the next try would ask
                // for the same range again.
                if (r.www->error().find("HTTP/1.1 416 Range") != std::string::npos && r.handler) r.CleanTemp();
                r.Abort();
            }
            // Out of the list before any callback runs: a callback may queue or clear requests.
            auto done = std::move(runners[i]);
            runners.erase(runners.begin() + static_cast<std::ptrdiff_t>(i));
            Answer(*done, "(GameLog)=> 下载完成 {0} : {1}");
            // Spreads the cost of callbacks over frames: five requests that finish together are
            // answered in five frames. The runners after this one are not polled until the next
            // frame.
            break;  // one answer per frame
        }
        float progress = r.www->downloadProgress();
        for (auto& caller : r.task->callers)
            if (caller.onProgress) caller.onProgress(progress);
        if (r.task->download) GameLog::Debug("(GameLog)=> 下载链接进度 {0} : {1}", r.task->path, progress);
        // True means the runner has given up on the request. Its callers are answered like the
        // others, but the loop goes on; `i` stays put because the erase moved the next runner into
        // this place.
        if (r.Update(frameTime)) {
            auto done = std::move(runners[i]);
            runners.erase(runners.begin() + static_cast<std::ptrdiff_t>(i));
            Answer(*done, "(GameLog)=> 下载超过三次结束 {0} : {1}");
            continue;
        }
        ++i;
    }

    // At most one cache read gets work done per frame. Tasks that report Nothing are passed over,
    // and the first other state ends the pass; only Finish also removes the task.
    for (size_t i = 0; i < frametask.size();) {
        FrameState state = frametask[i]->Update();
        if (state == FrameState::Nothing) {
            ++i;
            continue;
        }
        if (state == FrameState::Finish) {
            frametask.erase(frametask.begin() + static_cast<std::ptrdiff_t>(i));
            mTaskState.downloadcount++;
        }
        break;
    }

    // Cache reads in frametask are not looked at, so listeners can be told while some are still
    // waiting. A request queued by a callback above keeps `task` filled and puts the notice off.
    if (task.empty() && runners.empty()) {
        mTaskFinished = true;
        if (!TaskFinish.empty()) {
            // The list is moved out first, so a listener that calls WaitForTaskFinish again lands
            // in the new list and is called in a later frame, not in this loop.
            auto listeners = std::move(TaskFinish);
            TaskFinish.clear();
            for (auto& listener : listeners)
                if (listener) listener();
        }
    }

    m_ResourceLoadAsync.Update();
}

// Each callback is called once. If the queue is already idle, that happens in the next Update, not
// here.
void ResmgrNative::WaitForTaskFinish(std::function<void()> callback) { TaskFinish.push_back(std::move(callback)); }

// Drops the waiting requests of both kinds and the running downloads; running reads go on. No
// onload is called from here, so callers of dropped requests should not wait for an answer.
void ResmgrNative::ClearTask(const std::string&) {
    // The URL entries must go with the requests, or a later Load of the same URL would attach to
    // one that is never going to run.
    for (auto& t : task) taskList.erase(t->url);
    task.clear();
    for (size_t i = 0; i < runners.size();) {
        if (runners[i]->task->download) {
            taskList.erase(runners[i]->task->url);
            runners[i]->Abort();
            runners.erase(runners.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

// Goes to frametask, outside the URL queue: mTaskMaxCount does not apply, and asking twice for one
// path makes two reads.
void ResmgrNative::LoadBytesFromCache(const std::string& path, const std::string& tag, FrameTaskBytes::OnLoad onload) {
    frametask.push_back(std::make_unique<FrameTaskBytes>(path, tag, std::move(onload)));
    mTaskState.taskcount++;
}

// Reads at once on the calling thread, past the queue and the catalogue. A refused path gives
// nothing.
std::optional<std::vector<uint8_t>> ResmgrNative::LoadFromCacheDirect(const std::string& path) const {
    auto full = ResPath::UnderRoot(mCacheurl, path);
    if (!full) return std::nullopt;
    return FileUtility::LoadFile(*full, true);
}

// Writes the file only; no record is made or changed, so the catalogue does not learn of it from
// here. False means a refused path or a failed write.
bool ResmgrNative::SaveToCache(const std::string& path, const std::vector<uint8_t>& bytes) const {
    auto full = ResPath::UnderRoot(mCacheurl, path);
    if (!full) return false;
    return FileUtility::SaveFile(std::span<const uint8_t>(bytes), *full, true).has_value();
}

// ---------------------------------------------------------------- preload counters

void ResmgrNative::LoadStart() {
    m_LoadCount = 0;
    m_LoadMax = 0;
}

void ResmgrNative::PreLoadObject(const std::string& path, const std::function<void(engine::GameObject*)>& callback) {
    m_LoadMax++;
    if (auto it = m_DictObj.find(path); it != m_DictObj.end()) {
        m_LoadCount++;
        if (callback) callback(it->second);
    }
}

float ResmgrNative::GetProgress() const {
    // Avoids dividing by zero before the first PreLoadObject after LoadStart. With four calls,
    // three of them found in m_DictObj, the result is 3 / 4 = 0.75.
    if (m_LoadMax == 0) return 0.0f;
    return static_cast<float>(m_LoadCount) / static_cast<float>(m_LoadMax);
}

}  // namespace Pelkan
