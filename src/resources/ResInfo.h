#pragma once
// One file of an asset group, shared by reference between the live catalogue and pending requests.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "resources/ResState.h"

namespace Pelkan {

class LocalVersion;

class ResInfo {
public:
    std::string FileName;               // last piece of `name`
    std::vector<std::string> PathList;  // `name` split at "/"
    ResState state = ResState_UseLocal;
    bool needupdate = false;
    std::string groupname;
    std::string grouppath;  // the owning group's location prefix (carries its own trailing "/")
    std::string name;       // path of the file inside its group
    int size = 0;
    std::string hash;       // Base64 SHA-1 of the file's bytes

    // The record of `name` in group `group` of the live catalogue `live`, taking the group's name and
    // location from there; nothing when the catalogue lacks the group, or (logged) when the name is unsafe.
    static std::shared_ptr<ResInfo> Create(const LocalVersion& live, const std::string& group,
                                           const std::string& name, const std::string& hash, int size);
    // The same against the manager's live catalogue.
    static std::shared_ptr<ResInfo> Create(const std::string& group, const std::string& name,
                                           const std::string& hash, int size);

    // `grouppath` + `groupname`: the location used in every path and URL of the group's files.
    std::string group() const { return grouppath + groupname; }
    // The stored state code: state, plus 16 when the file needs an update.
    int StateCode() const { return static_cast<int>(state) + (needupdate ? ResState_NeedUpdate : 0); }
    void SetStateCode(int code);

    // `pathname` with "\\" turned into "/", split at "/".
    static std::vector<std::string> GetPathList(std::string_view pathname);
};

}  // namespace Pelkan
