#pragma once
// The remote catalogue and the group files of the groups that changed on the content server.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/OrderedMap.h"

namespace Pelkan {

class RemoteVersion : public std::enable_shared_from_this<RemoteVersion> {
public:
    struct FileInfo {
        std::string name;
        std::string hash;
        int length = 0;
    };
    struct Group {
        std::string groupname;
        std::string grouppath;
        std::string hash;
        int filecount = 0;
        int ver = 0;  // from its group file header
        OrderedMap<FileInfo> files;
        // The group changed but its group file could not be fetched (or did not match its hash): the merge
        // leaves the local group as it was, so the change is looked at again next time.
        bool fetchFailed = false;

        std::string group() const { return grouppath + groupname; }
        // Parses a remote group file into the group.
        void Read(std::string_view text);
    };

    using Callback = std::function<void(const std::optional<std::string>& error)>;

    int ver = 0;
    OrderedMap<Group> groups;

    // Fetches the remote catalogue and the group files of the requested groups that changed, then calls
    // `onDone` once (with the request's error text when the catalogue could not be fetched).
    void BeginInit(Callback onDone, std::vector<std::string> groupNames);
    // Parses the remote catalogue.
    void ReadVerAll(std::string_view text);

private:
    void OnCatalogue(const std::string& text);
    void Finish(const std::optional<std::string>& error);
    Callback mOnDone;
    std::vector<std::string> mGroups;
    int mPending = 0;
};

}  // namespace Pelkan
