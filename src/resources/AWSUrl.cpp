/*
 * Builds file URLs by filling the escaped path into a pattern made from the base URL on each call.
 */
#include "resources/AWSUrl.h"

#include "engine/web/Web.h"

namespace Pelkan {

std::string AWSUrl::baseUrl() const {
    // Trailing slashes are dropped because the pattern adds its own before "Public".
    std::string base = mBase ? *mBase : engine::Web::ContentServer();
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

std::string AWSUrl::RemoteUrl() const { return baseUrl() + "/Public/{0}"; }

std::string AWSUrl::UrlOf(const std::string& path) const {
    std::string pattern = RemoteUrl();
    size_t at = pattern.find("{0}");
    std::string escaped = engine::Web::EscapePath(path);
    return at == std::string::npos ? pattern : pattern.replace(at, 3, escaped);
}

}  // namespace Pelkan
