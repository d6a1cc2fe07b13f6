/*
 * Converts a dependency status to its text and back through one table, so both directions use the
 * same names. Whatever the table does not hold comes out as the "other" status.
 */
#include "platform/AnalyticsPlatform.h"

#include <array>
#include <utility>

namespace platform {
namespace {

constexpr std::array<std::pair<DependencyStatus, std::string_view>, 5> kNames{{
    {DependencyStatus::Available, "available"},
    {DependencyStatus::UnavailableDisabled, "disabled"},
    {DependencyStatus::UnavailableInvalid, "invalid"},
    {DependencyStatus::UnavailableMissing, "missing"},
    {DependencyStatus::UnavailableOther, "other"},
}};

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    for (const auto& [s, name] : kNames)
        if (s == status) return name;
    return "other";
}

DependencyStatus DependencyStatusFromText(std::string_view text) {
    for (const auto& [s, name] : kNames)
        if (name == text) return s;
    // The match is exact, so "Disabled" with a capital ends here too.
    return DependencyStatus::UnavailableOther;
}

}  // namespace platform
