#pragma once
// The remote URL holder: the content server's base URL followed by "/Public/{0}", {0} standing for a file's
// path. The base URL is the web module's content-server setting unless one is given here; empty means
// offline, and every remote request then fails at once.
#include <optional>
#include <string>

namespace Pelkan {

class AWSUrl {
public:
    AWSUrl() = default;
    explicit AWSUrl(std::string baseUrl) : mBase(std::move(baseUrl)) {}

    std::string RemoteUrl() const;
    std::string baseUrl() const;
    // The URL of `path` (each path piece percent-encoded).
    std::string UrlOf(const std::string& path) const;
    std::string ToString() const { return RemoteUrl(); }

private:
    std::optional<std::string> mBase;
};

}  // namespace Pelkan
