/*
 * Stores a card's show counters and fetches its icon. RequestDownload queues the caller's
 * callback, starts at most one request per row through GetRemoteTexture, and FinishDownload stores
 * the result and answers the queue. Failures take the same path with a null texture, so waiting
 * callers are answered either way. The callback of a request holds the row's address, which is why
 * copying leaves the download state behind.
 */
#include "data/tables/NativeData.h"

#include <utility>

#include "core/CryptoPrefs.h"
#include "core/log/GameLog.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/DateTime.h"
#include "engine/web/Web.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebTextureHandler.h"

namespace {

// One path segment: what Web::EscapePath keeps but "/", which is encoded too.
std::string EncodeSegment(const std::string& text) {
    // EscapePath leaves "/" alone, so it is replaced in a second step: "a/b" becomes "a%2Fb".
    std::string escaped = engine::Web::EscapePath(text);
    std::string out;
    out.reserve(escaped.size());
    for (char c : escaped) {
        if (c == '/') out += "%2F";
        else out += c;
    }
    return out;
}

}  // namespace

// Field by field but the download, which belongs to the row it was started for.
NativeData::NativeData(const NativeData& other)
    : ITableItem(other),
      id(other.id),
      title(other.title),
      description(other.description),
      icon(other.icon),
      banner(other.banner),
      link(other.link),
      weights(other.weights),
      continuous_show(other.continuous_show),
      daily_show(other.daily_show),
      alltime_show(other.alltime_show),
      posId(other.posId),
      IconTexture(other.IconTexture) {}

// The default move assignment would replace mPending as well, so this row's own download is first
// parked in the copy and comes back with the move.
NativeData& NativeData::operator=(const NativeData& other) {
    if (this == &other) return *this;
    NativeData copy(other);
    copy.mPending = std::move(mPending);  // a download in flight stays with this row
    *this = std::move(copy);
    return *this;
}

NativeData::~NativeData() = default;

int NativeData::continuous_show_num() const { return CryptoPrefs::GetInt("continuous_show_num_" + std::to_string(id), 0); }
void NativeData::set_continuous_show_num(int value) const {
    CryptoPrefs::SetInt("continuous_show_num_" + std::to_string(id), value);
}

// The day text is part of the key, so a day whose key has not been written yet reads 0 without any
// reset.
int NativeData::daily_show_num() const {
    return CryptoPrefs::GetInt("daily_show_num_" + std::to_string(id) + "_" + GetCurrentDay(), 0);
}
void NativeData::set_daily_show_num(int value) const {
    CryptoPrefs::SetInt("daily_show_num_" + std::to_string(id) + "_" + GetCurrentDay(), value);
}

// Keyed by icon name, not id, so cards that share an icon share this flag.
bool NativeData::HasDownload() const { return CryptoPrefs::GetInt("has_download_" + icon, 0) != 0; }
void NativeData::SetHasDownload(bool value) const { CryptoPrefs::SetInt("has_download_" + icon, value ? 1 : 0); }

// For 17 March 2024 this gives 2024 x 100 + 17 = "202417".
std::string NativeData::GetCurrentDay() {
    const engine::DateTime now = engine::DateTime::Now();
    return std::to_string(now.Year() * 100 + now.Day());
}

// Slashes at the end of the base are dropped because the path added here begins with its own.
std::string NativeData::IconUrl() const {
    std::string base = engine::Web::ContentServer();
    if (base.empty() || icon.empty()) return {};
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/NativeAd/" + EncodeSegment(icon) + ".png";
}

void NativeData::RequestDownload(std::function<void()> done) {
    if (IconTexture) {
        if (done) done();
        return;
    }
    // Queued before the checks below, so the callback is answered by a running request, a new one
    // or the immediate failure alike.
    if (done) mPending.waiting.push_back(std::move(done));
    if (mPending.request) return;  // the download in flight answers this request too
    const std::string url = IconUrl();
    if (url.empty()) {
        GameLog::Warn("NativeData: the icon of card {0} is not requested: {1}", id,
                      icon.empty() ? "the card names no icon" : "no content server is set");
        FinishDownload(nullptr);
        return;
    }
    mPending.request = GetRemoteTexture(url, [this](std::shared_ptr<engine::Texture2D> texture) {
        FinishDownload(std::move(texture));
    });
}

// The order matters: the texture is set first so callbacks can read it, and the request is dropped
// so that a callback may start a new download.
void NativeData::FinishDownload(std::shared_ptr<engine::Texture2D> texture) {
    IconTexture = std::move(texture);
    // The request may be the one calling back: the web module holds it until its answers are over.
    mPending.request.reset();
    // The queue is moved out before the calls, since a callback that requests again may add to
    // mPending.waiting during the loop.
    std::vector<std::function<void()>> waiting = std::move(mPending.waiting);
    mPending.waiting.clear();
    for (auto& callback : waiting) callback();
}

std::shared_ptr<engine::WebRequest> NativeData::GetRemoteTexture(
    const std::string& url, std::function<void(std::shared_ptr<engine::Texture2D>)> done) {
    auto request = engine::WebRequest::Get(url);
    auto handler = std::make_shared<engine::WebTextureHandler>(kMaxIconBytes, kMaxIconDimension);
    request->SetDownloadHandler(handler);
    request->SetMaxBytes(kMaxIconBytes);
    request->SetTimeout(kDownloadTimeoutSeconds);
    // The lambda keeps the handler for its texture and error, but gets the request as an argument;
    // holding the request's shared_ptr here would make it own itself.
    request->SetOnComplete([handler, done = std::move(done)](engine::WebRequest& www) {
        // A successful transfer is not enough, as the body may not have become a texture.
        if (www.result() == engine::WebResult::Success && handler->texture()) {
            if (done) done(handler->texture());
            return;
        }
        // The handler knows why it refused a body; the request only that it stopped.
        const std::string error = handler->GetError().empty() ? www.error() : handler->GetError();
        GameLog::Error("Download Error " + error + ", URL:" + www.url());
        if (done) done(nullptr);
    });
    request->SendWebRequest();
    return request;
}
