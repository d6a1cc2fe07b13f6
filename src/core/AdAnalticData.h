#pragma once
// The property map of one ad event for the event-tracking service.
//
//   AdAnalticData("SongListWnd", 3, 1).GetPostData("no_fill")
//     -> {"page": "SongListWnd", "event_situation": 3, "ads_type": 1, "fail_reason": "no_fill"}
#include <string>
#include <string_view>

#include "core/IAnalyticsTracker.h"

struct AdAnalticData {
    AdAnalticData(std::string pageName, int situation, int adsType)
        : page(std::move(pageName)), event_situation(situation), ads_type(adsType) {}

    // A new map each call; "fail_reason" only for a non-empty error code.
    AnalyticProperties GetPostData(std::string_view errorCode = {}) const {
        AnalyticProperties data{{"page", page},
                                {"event_situation", int64_t{event_situation}},
                                {"ads_type", int64_t{ads_type}}};
        if (!errorCode.empty()) data["fail_reason"] = std::string(errorCode);
        return data;
    }

    std::string page;
    int event_situation = 0;
    int ads_type = 0;
};
