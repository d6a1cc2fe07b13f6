#pragma once
// The event-tracking service's fixture: the analytics services over the desktop clients with readers of the
// tracking records.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AnalyticsFixture.h"
#include "core/ServiceSlot.h"
#include "core/StartupServices.h"
#include "services/AnalyticDataHelperComponent.h"

namespace helpertest {

class AnalyticDataHelperComponentTest : public testsupport::AnalyticsTest {
protected:
    // "kind name" of every tracking record after the super properties.
    std::vector<std::string> Tracked() const {
        std::vector<std::string> seen;
        for (const auto& r : sink->records)
            if (r.service == "tracking" && r.kind != "super_properties") seen.push_back(r.kind + " " + r.name);
        return seen;
    }
    nlohmann::ordered_json Params(const std::string& kind, const std::string& name, size_t index = 0) const {
        size_t n = 0;
        for (const auto& r : sink->records)
            if (r.service == "tracking" && r.kind == kind && r.name == name && n++ == index) return *r.params;
        ADD_FAILURE() << "no " << kind << " " << name << " #" << index;
        return {};
    }
    void InitTableTrack() { StartupServices::Analytics().Get()->InitTableTrack(); }
};

}  // namespace helpertest
