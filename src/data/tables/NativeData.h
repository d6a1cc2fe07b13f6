#pragma once
// One house cross-promotion card of the table "NativeAdData": an ad the game describes itself (title, texts,
// icon, link), tried in order of `weights` (smaller first) under three show limits. Its show counters live
// in the encrypted store; its icon is fetched from the content server on demand and kept in memory only.
//
//   card->RequestDownload([card] { if (card->IconTexture) ...; });   // at once when the icon is there
//
// The icon's URL is the content server's base, "/NativeAd/", the icon name as one percent-encoded path
// segment ("/" included, so a name from a downloaded table cannot leave the folder) and ".png". With no
// content server set nothing is requested. A body that is no PNG within the size limits, a failed request or
// an error status leaves IconTexture empty (logged "Download Error <why>, URL:<url>"); the next request tries
// again. Requests made while one is in flight wait for it. A row stays where its manager keeps it for the
// run (TableManager), which the download relies on; a copy of a row starts without a download of its own.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/ITableItem.h"
#include "data/TableFields.h"

namespace engine {
class Texture2D;
class WebRequest;
}  // namespace engine

class NativeData : public ITableItem {
public:
    // Four times the largest image the game ships (117 KiB).
    static constexpr uint64_t kMaxIconBytes = 512u << 10;
    static constexpr int kMaxIconDimension = 2048;
    static constexpr int kDownloadTimeoutSeconds = 30;

    int id = 0;
    std::string title;
    std::string description;
    std::string icon;  // file name without extension
    std::string banner;
    std::string link;
    int weights = 0;  // smaller weights are tried first
    int continuous_show = 0;  // limit of shows in a row
    int daily_show = 0;       // limit of shows per day
    int alltime_show = 0;     // limit of shows in all (read by no rule of the game)
    int posId = 0;

    // The downloaded icon; empty until downloaded.
    std::shared_ptr<engine::Texture2D> IconTexture;

    NativeData() = default;
    NativeData(const NativeData& other);
    NativeData& operator=(const NativeData& other);
    NativeData(NativeData&&) noexcept = default;
    NativeData& operator=(NativeData&&) noexcept = default;
    ~NativeData() override;

    int Key() const override { return id; }

    // Stored counters: "continuous_show_num_<id>", "daily_show_num_<id>_<day text>", "has_download_<icon>".
    int continuous_show_num() const;
    void set_continuous_show_num(int value) const;
    int daily_show_num() const;
    void set_daily_show_num(int value) const;
    bool HasDownload() const;
    void SetHasDownload(bool value) const;

    // The day text of the daily counter: local year x 100 + day of the month (the month is not part of it).
    static std::string GetCurrentDay();

    // Fetches the icon unless it is there; `done` runs once it is in IconTexture or the download failed (at
    // once when the icon is there already or nothing can be requested).
    void RequestDownload(std::function<void()> done = {});
    bool isDownloading() const { return mPending.request != nullptr; }
    // The icon's URL; empty when no content server is set or the row names no icon.
    std::string IconUrl() const;

    // Fetches the PNG at `url` within the icon limits; `done` gets the texture, or null (logged) on failure.
    // The request is handed back: dropping it aborts the download and `done` is not called.
    static std::shared_ptr<engine::WebRequest> GetRemoteTexture(
        const std::string& url, std::function<void(std::shared_ptr<engine::Texture2D>)> done);

    template <typename T>
    static void RegisterFields(TableFields<T>& f) {
        f.Add("id", &NativeData::id);
        f.Add("title", &NativeData::title);
        f.Add("description", &NativeData::description);
        f.Add("icon", &NativeData::icon);
        f.Add("banner", &NativeData::banner);
        f.Add("link", &NativeData::link);
        f.Add("weights", &NativeData::weights);
        f.Add("continuous_show", &NativeData::continuous_show);
        f.Add("daily_show", &NativeData::daily_show);
        f.Add("alltime_show", &NativeData::alltime_show);
        f.Add("posId", &NativeData::posId);
    }

private:
    struct PendingDownload {
        std::shared_ptr<engine::WebRequest> request;
        std::vector<std::function<void()>> waiting;
    };
    void FinishDownload(std::shared_ptr<engine::Texture2D> texture);

    PendingDownload mPending;
};
