#pragma once
// One file of an asset group, shared by reference between the live catalogue and pending requests.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "resources/ResState.h"

namespace Pelkan {

class LocalVersion;

// Loads and downloads of one record (see ResmgrNative.h for the routing): every answer comes from the request
// queue's per-frame update, on the main thread in a later frame.
class ResInfo : public std::enable_shared_from_this<ResInfo> {
public:
    using BundleCallback = std::function<void(engine::AssetBundlePtr bundle, const std::string& tag)>;
    using DataCallback = std::function<void(std::optional<std::vector<uint8_t>> bytes, const std::string& tag)>;
    using TextCallback = std::function<void(const std::string& text, const std::string& tag)>;
    using DownloadCallback =
        std::function<void(const std::shared_ptr<ResInfo>& record, const std::optional<std::string>& error)>;
    using ProgressCallback = std::function<void(float)>;

    std::string FileName;               // last piece of `name`
    std::vector<std::string> PathList;  // `name` split at "/"
    ResState state = ResState_UseLocal;
    bool needupdate = false;
    std::string groupname;
    std::string grouppath;  // the owning group's location prefix (carries its own trailing "/")
    std::string name;       // path of the file inside its group
    int size = 0;
    std::string hash;       // Base64 SHA-1 of the file's bytes
    // `size` and `hash` describe the copy the record reads (for a record with no copy yet, the file to fetch).
    // When the server has a different file, its length and hash wait here until that file is downloaded,
    // verified and installed; 0 and empty otherwise.
    int updatesize = 0;
    std::string updatehash;

    // The server's file differs from the copy: `updatesize` and `updatehash` describe it.
    bool HasUpdateTarget() const { return updatesize > 0; }
    // Records that the server's file is (`serverHash`, `serverSize`): the same as the copy clears any earlier
    // target, another sets it. True when the server's file differs from the copy.
    bool SetServerFile(const std::string& serverHash, int serverSize);

    // The record of `name` in group `group` of the live catalogue `live`, taking the group's name and
    // location from there; nothing when the catalogue lacks the group, or (logged) when the name is unsafe.
    static std::shared_ptr<ResInfo> Create(const LocalVersion& live, const std::string& group,
                                           const std::string& name, const std::string& hash, int size);

    // `grouppath` + `groupname`: the location used in every path and URL of the group's files.
    std::string group() const { return grouppath + groupname; }
    // The stored state code: state, plus 16 when the file needs an update.
    int StateCode() const { return static_cast<int>(state) + (needupdate ? ResState_NeedUpdate : 0); }
    void SetStateCode(int code);

    // Reads the file from where `state` says (shipped folder for UseLocal/UseRemote, cache folder for
    // UseDownloaded). A read that gives nothing (missing, empty, not a bundle) turns the record to UseRemote, so
    // the next asynchronous load downloads it again (bundle and text loads). A cached copy is also checked against
    // the record (its size, and its SHA-1 when it is small): a damaged one answers as a failed read and marks the
    // record for download, in the stored catalogue too, so the next online boot fetches it again.
    void BeginLoadAssetBundle(std::string tag, BundleCallback callback);
    void BeginLoadAssetData(std::string tag, DataCallback callback);
    void BeginLoadTextAsset(std::string tag, TextCallback callback);
    // As BeginLoadTextAsset, but an empty text is not answered.
    void BeginLoadString(std::string tag, TextCallback callback);
    // Downloads the file into the cache folder. When the record knows the server's file (its update target, else
    // its own size and hash), the download must match it. Success: the record reads the downloaded copy from now
    // on, takes its size and hash and drops the target (and with `save` the stored catalogue is written). Any failure is reported as an error and changes nothing but the
    // update mark, which stays set so that the file is fetched again later; the old copy stays in use.
    void Download(DownloadCallback callback, ProgressCallback progress, bool save);

    // The location and URL the record is read from; empty for ResState_Error.
    std::string SourceUrl() const;
    std::string Location() const { return group() + "/" + name; }

    // `pathname` with "\\" turned into "/", split at "/".
    static std::vector<std::string> GetPathList(std::string_view pathname);
};

}  // namespace Pelkan
