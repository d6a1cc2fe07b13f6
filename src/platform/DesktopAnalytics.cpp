/*
 * Records analytics calls as entries in a shared sink and answers the service-like requests
 * (conversion data, dependency check, remote configuration) through the worker queue. The
 * attribution and tracking clients shape their arguments into JSON objects, stamp them with the
 * current time and write them straight away. Work that may be slow, such as reading or parsing a
 * configuration, runs on a worker and passes its result to a completion step through a shared
 * object. Completions that use a client check a weak alive token first, because the client may be
 * destroyed while the work is under way.
 */
#include "platform/DesktopAnalytics.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/WorkerQueue.h"
#include "engine/web/WebRequest.h"

namespace platform {
namespace {

// Anything but an object, null included, becomes an empty object, so a tracking entry's parameters
// are always an object. The source type keeps its keys sorted, so the entry lists them
// alphabetically, not in the order they were added.
nlohmann::ordered_json Ordered(const nlohmann::json& object) {
    return object.is_object() ? nlohmann::ordered_json(object) : nlohmann::ordered_json::object();
}

nlohmann::ordered_json Texts(const std::map<std::string, std::string>& values) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) object[key] = value;
    return object;
}

// A value of another type counts as missing: a "deviceId" of 42 gives the fallback, not "42".
// Settings that aren't an object also give the fallback, since find then answers end().
std::string TextSetting(const nlohmann::json& settings, const char* name, const char* fallback) {
    auto it = settings.find(name);
    return it != settings.end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
}

bool IsHttpUrl(const std::string& source) { return source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0; }

}  // namespace

// Cuts at whichever of "?" and "#" comes first: "/config.json?v=2#top" becomes "/config.json".
// Query strings can carry keys, so log lines should use this form.
std::string UrlForLog(const std::string& url) {
    const size_t cut = url.find_first_of("?#");
    return cut == std::string::npos ? url : url.substr(0, cut);
}

// ---- attribution ----

DesktopAttributionClient::DesktopAttributionClient(std::shared_ptr<IAnalyticsSink> sink, nlohmann::json settings)
    : mSink(std::move(sink)), mSettings(std::move(settings)) {}

void DesktopAttributionClient::SetAdditionalData(const std::map<std::string, std::string>& data) {
    mSink->Write({JsonLinesAnalyticsClient::NowMs(), "attribution", "additional_data", "", Texts(data)});
}

void DesktopAttributionClient::Start() {
    // Only the first call writes an entry and hands over conversion data.
    if (mStarted) return;
    mStarted = true;
    mSink->Write({JsonLinesAnalyticsClient::NowMs(), "attribution", "start", "", std::nullopt});
    std::map<std::string, std::string> data;
    // The callback takes texts only, so other values are written as JSON text: true becomes "true"
    // and 3 becomes "3". Strings are taken as they are, because dump() would put quotes round
    // them.
    if (auto it = mSettings.find("conversionData"); it != mSettings.end() && it->is_object())
        for (const auto& [key, value] : it->items()) data[key] = value.is_string() ? value.get<std::string>() : value.dump();
    // An absent, empty or non-object setting gives the data of an organic first launch.
    if (data.empty()) data = {{"af_status", "Organic"}, {"is_first_launch", "true"}};
    // The conversion data comes back a frame later, on the main thread, as the service answers.
    std::weak_ptr<bool> alive = mAlive;
    // There is no worker part here, only a completion. The token expires with the client, and it
    // is tested before any member is read. The callback is looked up at delivery, so one set just
    // after Start still receives the data.
    engine::WorkerQueue::Post({}, [this, alive, data = std::move(data)] {
        if (!alive.expired() && mConversion) mConversion(data);
    });
}

void DesktopAttributionClient::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    mSink->Write({JsonLinesAnalyticsClient::NowMs(), "attribution", "event", name, Texts(values)});
}

// ---- event tracking ----

DesktopEventTrackingClient::DesktopEventTrackingClient(std::shared_ptr<IAnalyticsSink> sink, nlohmann::json settings)
    : mSink(std::move(sink)),
      mDistinctId(TextSetting(settings, "distinctId", "desktop-distinct-id")),
      mDeviceId(TextSetting(settings, "deviceId", "desktop-device-id")) {}

// The one place where tracking entries reach the sink, so switching tracking off here silences
// every kind.
void DesktopEventTrackingClient::Write(const std::string& kind, const std::string& name, const nlohmann::json& params) {
    if (!mEnabled) return;
    mSink->Write({JsonLinesAnalyticsClient::NowMs(), "tracking", kind, name, Ordered(params)});
}

void DesktopEventTrackingClient::Track(const std::string& name, const nlohmann::json& properties) {
    // The event's own properties are laid over the super properties and win on a shared name:
    // super {"level":1,"mode":"a"} with {"level":2} gives {"level":2,"mode":"a"}. The merge is
    // done on a copy, so mSuper stays unchanged.
    nlohmann::json merged = mSuper;
    if (properties.is_object()) merged.update(properties);
    Write("event", name, merged);
}

void DesktopEventTrackingClient::TrackFirst(const std::string& name, const nlohmann::json& properties,
                                            const std::string& firstCheckId) {
    // Checked before the preference is touched; otherwise an event tried while tracking is off
    // would be marked as sent and never be written.
    if (!mEnabled) return;
    // Remembered in the player's preferences, so a first-time event is sent once per install, not per run.
    const std::string key = "DesktopEventTracking.first." + (firstCheckId.empty() ? name : firstCheckId);
    // The mark is kept under the check id when there is one, so two events with different names
    // but the same id count as one, and only the first is written.
    if (engine::PlayerPrefs::GetInt(key, 0) != 0) return;
    engine::PlayerPrefs::SetInt(key, 1);
    nlohmann::json merged = mSuper;
    if (properties.is_object()) merged.update(properties);
    Write("first_event", name, merged);
}

void DesktopEventTrackingClient::UserSet(const nlohmann::json& properties) {
    if (!mEnabled || !properties.is_object()) return;
    // Kept so that UserSetOnce can tell which names are taken. This memory starts empty with each
    // client object and isn't stored between runs.
    mUser.update(properties);
    Write("user_set", "", properties);
}

void DesktopEventTrackingClient::UserSetOnce(const nlohmann::json& properties) {
    if (!mEnabled || !properties.is_object()) return;
    // Only names not yet in mUser pass, whichever method set them. With {"a":1} known, a call with
    // {"a":2,"b":3} writes {"b":3} and leaves "a" at 1; if nothing new remains, no entry is
    // written.
    nlohmann::json fresh = nlohmann::json::object();
    for (const auto& [key, value] : properties.items())
        if (!mUser.contains(key)) fresh[key] = value;
    if (fresh.empty()) return;
    mUser.update(fresh);
    Write("user_set_once", "", fresh);
}

void DesktopEventTrackingClient::SetSuperProperties(const nlohmann::json& properties) {
    if (!properties.is_object()) return;
    // Merged even while tracking is off, so events sent after it is switched on again carry these
    // values. The entry holds the whole merged set, not just the change.
    mSuper.update(properties);
    Write("super_properties", "", mSuper);
}

// ---- analytics platform ----

void DesktopAnalyticsPlatform::CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) {
    // Shared by the worker, which fills it, and the completion, which reads it afterwards; neither
    // needs this object, so it may be destroyed in between.
    auto answer = std::make_shared<DependencyStatus>(DependencyStatus::UnavailableOther);
    const std::string text = TextSetting(mSettings, "dependencies", "available");
    engine::WorkerQueue::Post([answer, text] { *answer = DependencyStatusFromText(text); },
                              [answer, onDone = std::move(onDone)] {
                                  if (onDone) onDone(*answer);
                              });
}

// ---- remote configuration ----

DesktopRemoteConfigSource::DesktopRemoteConfigSource(std::string source) : mSource(std::move(source)) {
    const std::string defaultFile =
        (std::filesystem::path(engine::Application::persistentDataPath()) / kDefaultFile).string();
    if (mSource.empty()) mSource = defaultFile;
    else if (!IsHttpUrl(mSource) && std::filesystem::path(mSource).is_relative())
        mSource = (std::filesystem::path(engine::Application::persistentDataPath()) / mSource).string();
    // Compared after the path is resolved, so passing "remote_config.json" explicitly counts as
    // the default file too, and its absence is then not a warning.
    mDefaultSource = mSource == defaultFile;
}

DesktopRemoteConfigSource::~DesktopRemoteConfigSource() {
    *mAlive = false;
    if (mRequest && !mRequest->isDone()) mRequest->Abort();
}

std::string DesktopRemoteConfigSource::LoggedSource() const { return UrlForLog(mSource); }

// Ends a fetch. Success replaces the whole set of values with no merging; failure keeps the
// previous ones and changes only the status. Both are updated before onDone runs, so the callback
// can read Values() and lastFetchStatus() directly.
void DesktopRemoteConfigSource::Finish(std::optional<nlohmann::json> values, const std::string& why,
                                       const std::function<void(RemoteFetchStatus)>& onDone, bool expected) {
    if (values) {
        mValues = std::move(*values);
        mStatus = RemoteFetchStatus::Success;
    } else {
        const std::string line = "[RemoteConfig] " + LoggedSource() + ": " + why + "; the values stay as they were";
        if (expected) engine::Log::Info(line);
        else engine::Log::Warning(line);
        mStatus = RemoteFetchStatus::Failure;
    }
    if (onDone) onDone(mStatus);
}

// The cache time is ignored: each call reads the source again.
void DesktopRemoteConfigSource::Fetch(double, std::function<void(RemoteFetchStatus)> onDone) {
    struct Parsed {
        std::string text;
        bool read = false;
        std::optional<nlohmann::json> values;
    };
    auto parsed = std::make_shared<Parsed>();
    std::weak_ptr<bool> alive = mAlive;
    auto parseOnWorker = [parsed] {
        // Parsing with exceptions off gives a discarded value on bad text, which isn't an object,
        // so broken JSON and a valid array or number both leave `values` empty.
        nlohmann::json json = nlohmann::json::parse(parsed->text, nullptr, false);
        if (json.is_object()) parsed->values = std::move(json);
    };
    auto deliver = [this, parsed, alive, onDone] {
        if (alive.expired()) return;
        // `read` separates a source that couldn't be opened from one with unusable content. A
        // missing default file is an expected case; an empty one was read, so it is reported as
        // "not a JSON object".
        if (!parsed->read && mDefaultSource) {
            Finish(std::nullopt, "no file (none is needed)", onDone, true);
            return;
        }
        Finish(parsed->values, parsed->read ? "not a JSON object" : "nothing could be read", onDone);
    };
    mStatus = RemoteFetchStatus::Pending;
    if (!IsHttpUrl(mSource)) {
        // Copied so that the worker doesn't touch this object, which may be gone by the time it
        // runs.
        const std::string path = mSource;
        engine::WorkerQueue::Post(
            [parsed, path, parseOnWorker] {
                std::ifstream in(path, std::ios::binary);
                if (!in) return;
                std::ostringstream text;
                text << in.rdbuf();
                parsed->text = text.str();
                parsed->read = true;
                parseOnWorker();
            },
            deliver);
        return;
    }
    // A new fetch replaces a download still in progress, as there is room for one request only.
    if (mRequest && !mRequest->isDone()) mRequest->Abort();
    mRequest = engine::WebRequest::Get(mSource);
    mRequest->SetTimeout(30);
    mRequest->SetOnComplete([this, parsed, alive, parseOnWorker, deliver, onDone](engine::WebRequest& request) {
        if (alive.expired()) return;
        if (request.result() != engine::WebResult::Success) {
            // A status line is safe to log; a connection error's text may name the address with its query.
            Finish(std::nullopt,
                   request.isHttpError() ? "the server answered " + request.error() : std::string("no answer"), onDone);
            return;
        }
        parsed->text = request.text();
        parsed->read = true;
        // The text has arrived, but parsing still goes to a worker; `deliver` then checks the
        // alive token again, since the source may have been destroyed in the meantime.
        engine::WorkerQueue::Post(parseOnWorker, deliver);
    });
    mRequest->SendWebRequest();
}

}  // namespace platform
