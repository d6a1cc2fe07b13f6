/*
 * Turns the game's event calls into calls on one installed client. The public FireEvent and
 * WXFireEvent overloads differ in the rule they pass to Fire for the common parameters; Fire
 * completes the list through AddCommon and ends in LogEvent, which can also be called directly to
 * skip that step. Attribution-only events take a separate path as text maps. Location and user
 * type are shared state read at the moment of sending, so they must be set before the events that
 * should carry them.
 */
#include "core/AnalyticHelper.h"

#include <charconv>

#include "core/ServiceSlot.h"
#include "core/log/GameLog.h"
#include "engine/core/AsciiText.h"
#include "engine/core/Loop.h"

namespace {

using ClientSlot = ServiceSlot<platform::IAnalyticsClient, platform::RecordingAnalyticsClient>;

struct State {
    std::string location;
    int useType = 0;
};

State& S() { return engine::ResetWithEngine<State>(); }

ClientSlot& Slot() {
    static ClientSlot slot;
    return slot;
}

// How AddCommon treats a "u" already in the list: Overwrite replaces it, KeepCallers leaves it,
// Append adds another pair without looking.
enum class UserType { Overwrite, KeepCallers, Append };

void AddCommon(platform::AnalyticsParams& params, bool paged, UserType user) {
    const auto u = static_cast<int32_t>(S().useType);
    if (user == UserType::Append) params.emplace_back("u", u);
    else if (user == UserType::Overwrite || !platform::AnalyticsParamsFind(params, "u"))
        platform::AnalyticsParamsSet(params, "u", u);
    if (!paged || S().location.empty()) return;
    // Lowered here because SetCurrentLocation stores its text as given: "SongListWnd" goes out as
    // "songlistwnd".
    if (user == UserType::Append || !platform::AnalyticsParamsFind(params, "p"))
        params.emplace_back("p", engine::AsciiLower(S().location));
}

void Fire(std::string_view name, platform::AnalyticsParams* data, bool paged, bool reportAttribution, UserType user) {
    platform::AnalyticsParams local;
    // A null list is replaced by a local one, so the common parameters are still sent; it lives
    // only until Fire returns.
    platform::AnalyticsParams& params = data ? *data : local;
    AddCommon(params, paged, user);
    AnalyticHelper::LogEvent(name, &params, reportAttribution);
}

template <typename T>
std::string Shortest(T value) {
    // Room for any 64-bit integer and for the shortest form of a double, at most 24 characters, so
    // the error code is not checked. to_chars writes no terminating zero, hence the range up to
    // ptr.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

void AnalyticHelper::FireEvent(std::string_view name, Params* data, bool paged, bool reportAttribution) {
    Fire(name, data, paged, reportAttribution, UserType::Overwrite);
}

void AnalyticHelper::FireEvent(Event_Type type, Params* data, bool paged, bool reportAttribution) {
    Fire(Event_TypeName(type), data, paged, reportAttribution, UserType::KeepCallers);
}

void AnalyticHelper::WXFireEvent(std::string_view name, Params* data, bool paged, bool reportAttribution) {
    Fire(name, data, paged, reportAttribution, UserType::Append);
}

void AnalyticHelper::WXFireEvent(Event_Type type, Params* data, bool paged, bool reportAttribution) {
    Fire(Event_TypeName(type), data, paged, reportAttribution, UserType::Append);
}

void AnalyticHelper::LogEvent(std::string_view name, const Params* param, bool reportAttribution) {
    // The installed client writes the event's debug line (the services' sender does, with its parameters).
    Slot().Get()->LogEvent(std::string(name), param, reportAttribution);
}

void AnalyticHelper::FirstShowWndEvnet(std::string_view name) {
    LogEvent("show_" + std::string(name) + "_first", nullptr, false);
}

void AnalyticHelper::FireEventToAF(std::string_view name, const Params* data) {
    // Keys become unique here: one that occurs twice in the list keeps its last value.
    std::map<std::string, std::string> texts;
    if (data)
        for (const auto& [key, value] : *data) texts[key] = ValueText(value);
    FireEventToAF2(name, &texts);
}

void AnalyticHelper::FireEventToAF2(std::string_view name, const std::map<std::string, std::string>* data) {
    const std::string event(name);
    GameLog::Debug("FireEventToAF {0}", event);
    Slot().Get()->LogAttributionEvent(event, data ? *data : std::map<std::string, std::string>{});
}

void AnalyticHelper::SongEvent(Event_Type type, int songId, const Params* data, bool reportAttribution) {
    // Built as a separate list, so the caller's stays unchanged. A "u" or "p" among the caller's
    // entries survives, since FireEvent by type keeps both.
    Params params{{"sid", static_cast<int32_t>(songId)}};
    if (data)
        for (const auto& [key, value] : *data) platform::AnalyticsParamsSet(params, key, value);
    FireEvent(type, &params, true, reportAttribution);
}

void AnalyticHelper::EquipEvent(Event_Type type, std::string equip) {
    FireEvent(type, Params{{"eid", std::move(equip)}}, true, false);
}

void AnalyticHelper::SetLocaltion(std::string_view location) {
    // "SongList" becomes "show_songlist", both as the stored page and as the event name.
    S().location = "show_" + engine::AsciiLower(std::string(location));
    LogEvent(S().location, nullptr, false);
}

void AnalyticHelper::SetCurrentLocation(std::string location) { S().location = std::move(location); }
const std::string& AnalyticHelper::CurrentLocation() { return S().location; }
void AnalyticHelper::SetUseType(int type) { S().useType = type; }
int AnalyticHelper::UseType() { return S().useType; }

std::string AnalyticHelper::ValueText(const platform::AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // bool needs its own branch because to_chars does not accept it.
            if constexpr (std::is_same_v<T, std::string>) return v;
            else if constexpr (std::is_same_v<T, bool>) return v ? "True" : "False";
            else return Shortest(v);
        },
        value);
}

void AnalyticHelper::SetClient(std::shared_ptr<platform::IAnalyticsClient> client) { Slot().Set(std::move(client)); }
std::shared_ptr<platform::IAnalyticsClient> AnalyticHelper::Client() { return Slot().Get(); }
platform::RecordingAnalyticsClient* AnalyticHelper::RecordingClient() { return Slot().DefaultService(); }
