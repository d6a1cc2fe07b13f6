/*
 * Opens a tracking session for a run, measures foreground time and passes the install's
 * attribution data on as user properties. Awake settles the switch, and Start reports the opening
 * events only if that switch is on. IsGameStart and TimeGameStart, set in Start, are what the
 * pause and quit handlers later measure from. Attribution runs as a routine begun through
 * InitTableTrack, while the remote switch request only rewrites the stored value.
 */
#include "services/AnalyticDataHelperComponent.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "core/CryptoPrefs.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/web/WebRequest.h"
#include "game/GlobalFunc.h"
#include "platform/DesktopAnalytics.h"
#include "platform/DeviceInfo.h"
#include "platform/ScreenInfo.h"
#include "services/AnalyticsServices.h"

namespace {

double SecondsBetween(const engine::DateTime& from, const engine::DateTime& to) {
    // The cast comes before the division, so fractions of a second survive. The result is negative
    // if the clock was set back in between.
    return static_cast<double>(to.Ticks() - from.Ticks()) / engine::DateTime::TicksPerSecond;
}

std::string Trim(const std::string& text) {
    const char* space = " \t\r\n";
    const size_t first = text.find_first_not_of(space);
    // Text of nothing but white space has to leave here, because substr would throw on a start of
    // npos.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

}  // namespace

void AnalyticDataHelperComponent::Register() {
    engine::ComponentRegistry::Add<AnalyticDataHelperComponent>("AnalyticDataHelper")
        .Field("DefaultOpen", &AnalyticDataHelperComponent::DefaultOpen);
}

int AnalyticDataHelperComponent::IsOpenState() { return CryptoPrefs::GetInt(kSwitchKey, -1); }
void AnalyticDataHelperComponent::SetIsOpenState(int state) { CryptoPrefs::SetInt(kSwitchKey, state); }

ENUM_Device_Type AnalyticDataHelperComponent::DeviceType(int width, int height, float dpi) {
    const int longSide = std::max(width, height);
    const int shortSide = std::min(width, height);
    // Rules out a division by zero below; the negated comparison also catches a NaN density.
    if (shortSide <= 0 || !(dpi > 0.0f)) return ENUM_Device_Type::Phone;
    // Integer division: 2048x1536 gives 1 and 2400x1080 gives 2, which is a Phone at any size. At
    // 264 dpi the first has a diagonal of 2560 / 264, about 9.7 inches, so it is a Pad; 1920x1080
    // at 400 dpi also has ratio 1 but only about 5.5 inches, so it is a Phone.
    const int ratio = longSide / shortSide;
    const double w = width / static_cast<double>(dpi);
    const double h = height / static_cast<double>(dpi);
    const double diagonal = std::sqrt(h * h + w * w);
    return ratio <= 1 && diagonal > 6.5 ? ENUM_Device_Type::Pad : ENUM_Device_Type::Phone;
}

std::optional<engine::DateTime> AnalyticDataHelperComponent::ParseShortDate(const std::string& text) {
    int month = 0, day = 0, year = 0;
    char tail = 0;
    // The extra %c detects trailing text: "3/7/2024" converts three fields, "3/7/2024x" four and
    // "3/7" two, so only the first is accepted. Even a trailing space is refused.
    if (std::sscanf(text.c_str(), "%d/%d/%d%c", &month, &day, &year, &tail) != 3) return std::nullopt;
    if (!engine::DateTime::IsValid(year, month, day)) return std::nullopt;
    return engine::DateTime(year, month, day);
}

std::string AnalyticDataHelperComponent::ShortDate(const engine::DateTime& date) {
    // Written without leading zeros, in the field order ParseShortDate reads back.
    return std::to_string(date.Month()) + "/" + std::to_string(date.Day()) + "/" + std::to_string(date.Year());
}

std::string AnalyticDataHelperComponent::DateTimeText(const engine::DateTime& when) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", when.Year(), when.Month(), when.Day(), when.Hour(),
                  when.Minute(), when.Second());
    return text;
}

std::string AnalyticDataHelperComponent::LastStartText(const engine::DateTime& when) {
    // The separators after the hour, minute and second are full-width colons (U+FF1A); the last field is in
    // ten-thousandths of a second.
    const int tenThousandths = static_cast<int>(when.Ticks() % engine::DateTime::TicksPerSecond / 1000);
    // Each full-width colon takes three bytes in UTF-8, so a text with a four-digit year needs 30
    // bytes plus the terminator.
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d\xEF\xBC\x9A%02d\xEF\xBC\x9A%02d\xEF\xBC\x9A%04d", when.Year(),
                  when.Month(), when.Day(), when.Hour(), when.Minute(), when.Second(), tenThousandths);
    return text;
}

void AnalyticDataHelperComponent::Awake() {
    instance = this;
    // -1 marks a switch that was never stored, so DefaultOpen applies once and a stored 0 is not
    // overwritten by it later.
    if (IsOpenState() == -1) SetIsOpenState(DefaultOpen ? 1 : 0);
    AnalyticDataHelper::SetOpenTrack(IsOpenState() == 1);
    GameLog::Debug("(AnalyticDataHelper) country {0}", GlobalFunc::GetCountryCode());
    if (auto tracking = AnalyticsServices::clients().tracking) tracking->EnableTracking(AnalyticDataHelper::OpenTrack());
}

void AnalyticDataHelperComponent::OnDestroy() {
    // Only the registered component clears the handle, so destroying an older one leaves a newer
    // registration in place.
    if (instance.get() == this) instance.Reset();
}

void AnalyticDataHelperComponent::Start() {
    // With tracking off IsGameStart stays false, which also keeps RecordGameTime from reporting
    // anything.
    if (!AnalyticDataHelper::OpenTrack()) return;
    TimeGameStart = engine::DateTime::Now();
    IsGameStart = true;
    auto tracking = AnalyticsServices::clients().tracking;
    GameLog::Debug("(AnalyticDataHelper) started; device id set {0}, distinct id set {1}",
                   tracking && !tracking->DeviceId().empty(), tracking && !tracking->DistinctId().empty());
    // Set ahead of the events below, so that they can carry these properties.
    SetSuperProperties();
    if (!DataManager::IsNoFirstGame()) AnalyticDataHelper::TrackFirst(Event_DataTypeName(Event_DataType::device_active));
    SetFirstInstallTime();
    AnalyticDataHelper::UserSet({{"last_game_start_time", LastStartText(engine::DateTime::Now())}});
    AnalyticDataHelper::Track(Event_DataType::game_start, {{"is_first", DataManager::IsFirstPlayTime}});
    TrackKestraOPen();
    // Comes last, after the opening events and user properties have been issued.
    AnalyticDataHelper::SetIsStart(true);
}

void AnalyticDataHelperComponent::SetSuperProperties() {
    auto tracking = AnalyticsServices::clients().tracking;
    if (!tracking) return;
    const ENUM_Device_Type type =
        DeviceType(platform::ScreenInfo::width(), platform::ScreenInfo::height(), platform::ScreenInfo::dpi());
    tracking->SetSuperProperties({{"is_phone", std::string(ENUM_Device_TypeName(type))},
                                  {"brand", platform::DeviceInfo::DeviceModel()},
                                  {"ram", platform::DeviceInfo::SystemMemorySize()},
                                  {"a_btest", DataManager::OtherChannel()},
                                  {"is_firstStart", DataManager::IsFirstPlayTime},
                                  {"#country", "test_country"}});
}

void AnalyticDataHelperComponent::SetFirstInstallTime() {
    const engine::DateTime today = engine::DateTime::UtcNow().Date();
    // Looked up before the default is used, because GetString's result alone does not tell a
    // stored date from today's.
    const bool stored = CryptoPrefs::HasKey(kFirstPlayTimeKey);
    const std::string text = CryptoPrefs::GetString(kFirstPlayTimeKey, ShortDate(today));
    std::optional<engine::DateTime> first = ParseShortDate(text);
    // An unreadable stored text is reported as today but left in storage, so the warning returns
    // on later runs.
    if (!first) {
        GameLog::Warn("(AnalyticDataHelper) {0} holds no month/day/year date; today is reported", std::string(kFirstPlayTimeKey));
        first = today;
    }
    // Only a missing date is written. Later runs then read the same day again: "3/7/2024" is
    // reported as "2024-03-07 00:00:00".
    if (!stored) CryptoPrefs::SetString(kFirstPlayTimeKey, text);
    AnalyticDataHelper::UserSetOnce({{"first_install_time_3", DateTimeText(*first)}});
}

void AnalyticDataHelperComponent::TrackKestraOPen() {
    // The pause count is still 0 when Start calls this without an earlier pause, giving false; a
    // resume follows a counted pause, giving true.
    AnalyticDataHelper::Track("kestra_open", {{"kestra_resume_from_background", onApplicationPauseTimes > 0}});
}

void AnalyticDataHelperComponent::RecordGameTime() {
    if (!AnalyticDataHelper::OpenTrack() || !IsGameStart) return;
    const engine::DateTime now = engine::DateTime::Now();
    const double seconds = SecondsBetween(TimeGameStart, now);
    // Restarting the clock keeps a stretch from being reported twice. Started at 0 s and paused at
    // 60 s, it reports 60; resumed at 100 s and quit at 130 s, it reports 30.
    TimeGameStart = now;
    AnalyticDataHelper::SetThisOpenGameTime(seconds);
}

void AnalyticDataHelperComponent::OnApplicationPause(bool paused) {
    if (paused) {
        RecordGameTime();
        ++onApplicationPauseTimes;
        return;
    }
    // The clock restarts on resume, which leaves the time in the background out of the next
    // stretch.
    TimeGameStart = engine::DateTime::Now();
    TrackKestraOPen();
}

void AnalyticDataHelperComponent::OnApplicationQuit() { RecordGameTime(); }

void AnalyticDataHelperComponent::InitTableTrack() {
    SendAttribution();
    // Runs with tracking off as well, when SendAttribution starts no routine.
    AnalyticDataHelper::ClearCache();
}

void AnalyticDataHelperComponent::SendAttribution() {
    if (AnalyticDataHelper::OpenTrack()) StartRoutine("AttributionRoutine", AttributionRoutine());
}

engine::Routine AnalyticDataHelperComponent::AttributionRoutine() {
    auto attribution = AnalyticsServices::clients().attribution;
    auto tracking = AnalyticsServices::clients().tracking;
    if (!attribution) co_return;
    using Conversion = std::map<std::string, std::string>;
    // The callback shares ownership of this holder, so an answer that comes after the routine has
    // ended still writes to live memory. Any answer ends the wait below, even an empty map; there
    // is no time limit, so without an answer the routine keeps waiting.
    auto conversion = std::make_shared<std::optional<Conversion>>();
    // The callback and the ids are set before Start, so an early answer is not missed and the
    // client has the ids from the beginning.
    attribution->SetConversionDataCallback([conversion](const Conversion& data) { *conversion = data; });
    attribution->SetAdditionalData({{"ta_distinct_id", tracking ? tracking->DistinctId() : std::string()},
                                    {"ta_account_id", tracking ? tracking->DeviceId() : std::string()}});
    attribution->Start();
    attribution->SendEvent("af_install", {});
    while (!conversion->has_value()) co_await engine::NextFrame{};
    // Fields the conversion data lacks are left unset rather than set to an empty text.
    AnalyticProperties once;
    // Pairs of the user property to set and the conversion field it is read from.
    const std::pair<const char*, const char*> fields[] = {
        {"af_ad_status", "af_status"}, {"af_ad_channel", "af_channel"}, {"af_media_source", "media_source"}};
    for (const auto& [property, field] : fields)
        if (auto it = (*conversion)->find(field); it != (*conversion)->end()) once[property] = it->second;
    AnalyticDataHelper::UserSetOnce(once);
}

void AnalyticDataHelperComponent::FetchRemoteSetting() {
    const std::string host = AnalyticsServices::Setting("trackingSwitchHost");
    const std::string bucket = AnalyticsServices::Setting("trackingSwitchBucket");
    if (host.empty() || bucket.empty()) {
        GameLog::Info("(AnalyticDataHelper) no remote tracking switch is set up; the stored switch stays");
        return;
    }
    const std::string url = host + "/" + bucket + "/data_open_android.txt?alt=media";
    // Stops a request still under way before its handle is replaced.
    if (mSwitchRequest && !mSwitchRequest->isDone()) mSwitchRequest->Abort();
    mSwitchRequest = engine::WebRequest::Get(url);
    mSwitchRequest->SetTimeout(30);
    // The handle lets the completion callback notice that the component is gone and drop the
    // answer.
    engine::Ref<AnalyticDataHelperComponent> self(this);
    // The text for the log is made now and kept in the callback, since the local URL no longer
    // exists when the answer arrives.
    mSwitchRequest->SetOnComplete([self, logged = platform::UrlForLog(url)](engine::WebRequest& request) {
        if (!self) return;
        if (request.result() != engine::WebResult::Success) {
            // An HTTP error logs its own message; other failures are logged as no answer.
            GameLog::Warn("(AnalyticDataHelper) remote switch {0}: {1}; the stored switch stays", logged,
                          request.isHttpError() ? request.error() : std::string("no answer"));
            return;
        }
        const std::string body = request.text();
        GameLog::Debug("(AnalyticDataHelper) remote switch answered {0}", body);
        const std::string value = Trim(body);
        // Compared after trimming, so "1" with a line break counts, while an empty body, "true" or
        // an error page changes nothing.
        if (value != "0" && value != "1") {
            GameLog::Warn("(AnalyticDataHelper) the remote switch's answer is neither 0 nor 1; the stored switch stays");
            return;
        }
        SetIsOpenState(value == "1" ? 1 : 0);
    });
    // Sent last, with the timeout and the callback already in place.
    mSwitchRequest->SendWebRequest();
}
