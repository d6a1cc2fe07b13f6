#pragma once
// Version comparison of three-part version strings ("major.minor.patch").
#include <string_view>

class BuildUtils {
public:
    // True when targetVersion (the server's) is newer than sourceVersion (the client's). Parts after the
    // third are ignored; fewer than three parts, equal versions and unparsable parts answer false (the last
    // with a logged error).
    static bool CheckIsNewVersion(std::string_view sourceVersion, std::string_view targetVersion);
};
