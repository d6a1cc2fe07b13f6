#include "resources/ResInfo.h"

#include "core/log/GameLog.h"
#include "resources/LocalVersion.h"
#include "resources/ResPath.h"
#include "resources/ResmgrNative.h"

namespace Pelkan {

std::shared_ptr<ResInfo> ResInfo::Create(const LocalVersion& live, const std::string& group,
                                         const std::string& name, const std::string& hash, int size) {
    const auto* owner = live.groups.Find(group);
    if (!owner) return nullptr;
    if (!ResPath::IsSafeName(name)) {
        GameLog::Error("(ver)refused unsafe file name in group " + group + ": " + name);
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

std::shared_ptr<ResInfo> ResInfo::Create(const std::string& group, const std::string& name,
                                         const std::string& hash, int size) {
    auto live = ResmgrNative::Instance()->verLocal();
    if (!live) return nullptr;
    return Create(*live, group, name, hash, size);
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
