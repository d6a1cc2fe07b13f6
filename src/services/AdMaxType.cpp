/*
 * Reads the mediation settings from a JSON asset entry by entry. Unusable values become empty
 * strings, so callers test for those rather than for a failed load.
 */
#include "services/AdMaxType.h"

#include <nlohmann/json.hpp>

#include "core/log/GameLog.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/Resources.h"

namespace {

std::string Text(const nlohmann::json& object, const char* name) {
    // Lets Load pass on whatever sits under "units": a number or a list there yields empty ids,
    // since a lookup by name needs an object.
    if (!object.is_object()) return {};
    const auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

AdMaxSettings AdMaxSettings::Load() {
    AdMaxSettings s;
    auto asset = engine::Resources::Load<engine::JsonAsset>(kAsset);
    if (!asset || !asset->data().is_object()) {
        GameLog::Warn("AdMax: the setting {0} is missing; no SDK key and no ad units", kAsset);
        // With everything empty, AdMax::init also skips the threshold download.
        return s;
    }
    const nlohmann::json& data = asset->data();
    s.appKey = Text(data, "sdkKey");
    const auto units = data.find("units");
    if (units != data.end()) {
        s.units.Reward_Android = Text(*units, "Reward_Android");
        s.units.Interstitial_android = Text(*units, "Interstitial_android");
        s.units.BannerID = Text(*units, "BannerID");
        s.units.OpenID = Text(*units, "OpenID");
        s.units.Reward_Android_Revive = Text(*units, "Reward_Android_Revive");
    }
    s.revenueTableEndpoint = Text(data, "revenueTableEndpoint");
    s.revenueTableToken = Text(data, "revenueTableToken");
    return s;
}
