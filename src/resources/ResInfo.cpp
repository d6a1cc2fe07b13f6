#include "resources/ResInfo.h"

#include <algorithm>

#include "core/log/GameLog.h"
#include "engine/core/Log.h"
#include "engine/web/Sha1.h"
#include "engine/web/WebRequest.h"
#include "resources/DownloadTaskHandler.h"
#include "resources/LocalVersion.h"
#include "resources/ResPath.h"
#include "resources/ResmgrNative.h"

namespace Pelkan {

std::shared_ptr<ResInfo> ResInfo::Create(const LocalVersion& live, const std::string& group,
                                         const std::string& name, const std::string& hash, int size) {
    const auto* owner = live.groups.Find(group);
    if (!owner) return nullptr;
    if (!ResPath::IsSafeName(name)) {
        GameLog::Error("(ver)refused unsafe file name in group " + group + ": " + engine::Log::Outside(name));
        return nullptr;
    }
    auto info = std::make_shared<ResInfo>();
    info->PathList = GetPathList(name);
    info->FileName = info->PathList.empty() ? name : info->PathList.back();
    info->groupname = (*owner)->groupname;
    info->grouppath = (*owner)->grouppath;
    info->name = name;
    info->hash = hash;
    info->size = size;
    return info;
}

bool ResInfo::SetServerFile(const std::string& serverHash, int serverSize) {
    if (serverHash == hash && serverSize == size) {
        updatehash.clear();
        updatesize = 0;
        return false;
    }
    updatehash = serverHash;
    updatesize = serverSize;
    return true;
}

void ResInfo::SetStateCode(int code) {
    state = static_cast<ResState>(code % ResState_NeedUpdate);
    needupdate = code >= ResState_NeedUpdate;
}

std::vector<std::string> ResInfo::GetPathList(std::string_view pathname) {
    std::string path(pathname);
    for (auto& c : path)
        if (c == '\\') c = '/';
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) {
            pieces.push_back(path.substr(start));
            return pieces;
        }
        pieces.push_back(path.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace Pelkan

// ---------------------------------------------------------------- loads and downloads

namespace Pelkan {

namespace {
constexpr const char* kCannotLoad = "这个资源不能加载";

std::optional<std::vector<uint8_t>> BytesOf(const std::shared_ptr<engine::WebRequest>& www) {
    if (!www || www->failed()) return std::nullopt;
    return www->data();
}

// Copies this small are hashed on every read from the cache folder; longer ones are checked by size.
constexpr size_t kHashOnReadBytes = 1 << 20;

// What is wrong with `bytes` as the file of length `size` and hash `hash` (null when nothing is).
const char* CopyDamage(const std::optional<std::vector<uint8_t>>& bytes, int size, const std::string& hash) {
    if (!bytes) return "is missing";
    if (bytes->size() != static_cast<size_t>(size)) return "has the wrong size";
    if (bytes->size() <= kHashOnReadBytes && !hash.empty() &&
        engine::Sha1::HashBase64(bytes->data(), bytes->size()) != hash)
        return "does not match its hash";
    return nullptr;
}

// A copy read from the cache folder must still be the file it was installed as (when the record knows it): its
// size, and its SHA-1 when it is small. The server's newer file, once verified and moved in place, passes too,
// for a read answered before the download's own answer has updated the record. A missing or damaged copy turns
// the record back to the server, marked for download and stored so, which the next boot acts on; the read then
// answers as a failed one.
bool CachedCopyIntact(ResInfo& info, const std::optional<std::vector<uint8_t>>& bytes) {
    if (info.size <= 0) return true;
    const char* damage = CopyDamage(bytes, info.size, info.hash);
    if (damage && info.HasUpdateTarget() && !CopyDamage(bytes, info.updatesize, info.updatehash)) damage = nullptr;
    if (!damage) return true;
    GameLog::Warn("(Res) the cached copy of " + info.Location() + " " + damage + " (" +
                  std::to_string(bytes ? bytes->size() : 0) + " bytes, the record says " + std::to_string(info.size) +
                  "): it is fetched again");
    info.state = ResState_UseRemote;
    info.needupdate = true;
    if (auto live = ResmgrNative::Instance()->verLocal()) live->SaveGroup(info.groupname);
    return false;
}

// The start every read shares: an empty tag becomes the record's location; a record with no readable copy is
// logged and answered `empty` at once. The URL to read, or empty when already answered.
template <typename Callback, typename Empty>
std::string OpenRead(const ResInfo& info, std::string& tag, const Callback& callback, const Empty& empty) {
    if (tag.empty()) tag = info.Location();
    std::string url = info.SourceUrl();
    if (url.empty()) {
        GameLog::Error(std::string(kCannotLoad) + " " + info.Location());
        if (callback) callback(empty, tag);
    }
    return url;
}
}  // namespace

std::string ResInfo::SourceUrl() const {
    auto* mgr = ResmgrNative::Instance();
    if (state & 1) return mgr->localurl() + "/" + Location();
    if (state & 2) return "file:///" + mgr->cacheurl() + "/" + Location();
    return {};
}

void ResInfo::BeginLoadAssetBundle(std::string tag, BundleCallback callback) {
    const std::string url = OpenRead(*this, tag, callback, nullptr);
    if (url.empty()) return;
    GameLog::Debug(state & 1 ? "(ResmgrNative) Load Asset {0} From Use Local " : "(ResmgrNative) Load Asset {0} From Use Downloaded",
                   name);
    auto self = shared_from_this();
    const bool cached = state == ResState_UseDownloaded;
    ResmgrNative::Instance()->Load(
        url, Location(), tag,
        [self, callback, cached](const std::shared_ptr<engine::WebRequest>& www, const std::string& answerTag) {
            auto bytes = BytesOf(www);
            if (cached && !CachedCopyIntact(*self, bytes)) bytes.reset();
            std::string why;
            engine::AssetBundlePtr bundle;
            if (bytes && !bytes->empty()) bundle = engine::AssetBundle::LoadFromMemory(*bytes, answerTag, &why);
            if (bundle) {
                GameLog::Debug("(Res) Success create asset bundle from memory, tag: {0}", answerTag);
            } else {
                GameLog::Error("(Res) Failed create asset bundle from memory, tag: {0}", answerTag);
                if (!why.empty()) GameLog::Error("assetBundle加载失败:{0} - {1}", answerTag, engine::Log::Outside(why));
                self->state = ResState_UseRemote;
            }
            if (callback) callback(std::move(bundle), answerTag);
        },
        nullptr, false);
}

void ResInfo::BeginLoadAssetData(std::string tag, DataCallback callback) {
    const std::string url = OpenRead(*this, tag, callback, std::nullopt);
    if (url.empty()) return;
    GameLog::Debug(state & 1 ? "(ResmgrNative) Load Asset {0} From Use Local " : "(ResmgrNative) Load Asset {0} From Use Downloaded",
                   name);
    auto self = shared_from_this();
    const bool cached = state == ResState_UseDownloaded;
    ResmgrNative::Instance()->Load(
        url, Location(), tag,
        [self, callback, cached](const std::shared_ptr<engine::WebRequest>& www, const std::string& answerTag) {
            auto bytes = BytesOf(www);
            if (cached && !CachedCopyIntact(*self, bytes)) bytes.reset();
            if (!bytes || bytes->empty()) {
                GameLog::Error("(Res) Failed create asset bundle from memory, tag: {0}", answerTag);
                bytes.reset();
            }
            if (callback) callback(std::move(bytes), answerTag);
        },
        nullptr, false);
}

void ResInfo::BeginLoadTextAsset(std::string tag, TextCallback callback) {
    const std::string url = OpenRead(*this, tag, callback, std::string());
    if (url.empty()) return;
    auto self = shared_from_this();
    const bool cached = state == ResState_UseDownloaded;
    ResmgrNative::Instance()->Load(
        url, Location(), tag,
        [self, callback, cached](const std::shared_ptr<engine::WebRequest>& www, const std::string& answerTag) {
            std::string text = www && !www->failed() ? www->text() : std::string();
            if (cached && !CachedCopyIntact(*self, BytesOf(www))) text.clear();
            if (text.empty()) self->state = ResState_UseRemote;
            if (callback) callback(text, answerTag);
        },
        nullptr, false);
}

void ResInfo::BeginLoadString(std::string tag, TextCallback callback) {
    BeginLoadTextAsset(std::move(tag), [callback](const std::string& text, const std::string& answerTag) {
        if (!text.empty() && callback) callback(text, answerTag);
    });
}

void ResInfo::Download(DownloadCallback callback, ProgressCallback progress, bool save) {
    GameLog::Debug("(ResmgrNative)   Download {0}", name);
    needupdate = true;
    auto self = shared_from_this();
    auto* mgr = ResmgrNative::Instance();
    const std::string path = Location();
    mgr->LoadFromRemote(
        path, "",
        [self, callback, save](const std::shared_ptr<engine::WebRequest>& www, const std::string&) {
            std::optional<std::string> error;
            if (!www) {
                error = "磁盘空间已满";
            } else if (www->failed()) {
                // Nothing changes: the mark stays, so the file is fetched again later; reads keep the old copy.
                error = "下载失败:" + www->url() + " " + www->error();
            } else {
                auto* handler = dynamic_cast<DownloadTaskHandler*>(www->downloadHandler());
                int64_t received = handler ? handler->ReceivedSize() : 0;
                if (received > 0 && received <= INT32_MAX) {
                    self->size = static_cast<int>(received);
                    self->hash = handler->ReceivedHash();
                    self->updatesize = 0;
                    self->updatehash.clear();
                    self->state = ResState_UseDownloaded;
                    self->needupdate = false;
                    ResmgrNative::Instance()->downloaded.push_back(self->Location());
                } else {
                    error = "下载size==0" + www->url();
                }
            }
            if (error) GameLog::Warn("(ResmgrNative) download of " + self->Location() + " failed: " + *error);
            if (save && !error) {
                auto live = ResmgrNative::Instance()->verLocal();
                if (live) {
                    // The catalogue save writes the requested groups' files; another group is written on its own.
                    const auto& saved = live->mGroups;
                    const bool written = live->Save();
                    if (!written || std::find(saved.begin(), saved.end(), self->groupname) == saved.end())
                        live->SaveGroup(self->groupname);
                }
            }
            if (callback) callback(self, error);
        },
        progress, true, HasUpdateTarget() ? updatesize : std::max(size, 0), HasUpdateTarget() ? updatehash : hash);
}

}  // namespace Pelkan
