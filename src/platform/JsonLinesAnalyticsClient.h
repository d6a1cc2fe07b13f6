#pragma once
// The desktop analytics writer: every leg of the analytics services (the analytics platform's events, the
// attribution service, the event-tracking service, the social platform's app events) appends one JSON object
// per line to "analytics.jsonl" in the data folder (Application::persistentDataPath()):
//
//   {"time":1767000000123,"service":"platform","kind":"event","name":"show_SongListWnd",
//    "params":{"user_new":"0","song_id":0,"u":0,"p":"home"}}
//
// "time" is milliseconds since 1970 (UTC, the engine's clock); "params" keeps the given order and types
// (texts, integers, numbers, booleans, and objects for property sets) and is absent when there are none. Each
// line is written and flushed in one call, so a crash loses at most the line being written. A line that would
// take the file over 10 MB first moves it to "analytics.1.jsonl" (replacing the older one). A file that
// cannot be written is logged once (with the service and the name that was lost) until a write succeeds
// again; the lines are dropped meanwhile. Main thread only.
//
// As the analytics platform's client (IAnalyticsClient) each event is a "platform" line, and also an
// "attribution" line with its values as texts when the caller asks for the attribution copy.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/AnalyticsClient.h"

namespace platform {

struct AnalyticsRecord {
    int64_t timeMs = 0;
    std::string service;  // "platform", "attribution", "tracking", "social"
    std::string kind;     // "event", "first_event", "user_set", "super_properties", ...
    std::string name;
    std::optional<nlohmann::ordered_json> params;  // an object, or none
};

// Where the analytics legs write.
class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    virtual void Write(const AnalyticsRecord& record) = 0;
};

// Keeps what it is given (tests).
class RecordingAnalyticsSink : public IAnalyticsSink {
public:
    void Write(const AnalyticsRecord& record) override { records.push_back(record); }
    // The records of one service and name, oldest first.
    std::deque<AnalyticsRecord> Find(const std::string& service, const std::string& name) const;
    std::deque<AnalyticsRecord> records;
};

// The parameters as a JSON object in their order (null: none).
std::optional<nlohmann::ordered_json> AnalyticsParamsJson(const AnalyticsParams* params);

class JsonLinesAnalyticsClient : public IAnalyticsClient, public IAnalyticsSink {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kRotatedFileName = "analytics.1.jsonl";
    static constexpr int64_t kRotateBytes = 10 * 1024 * 1024;

    void LogEvent(const std::string& name, const AnalyticsParams* params, bool toAttribution) override;
    void LogAttributionEvent(const std::string& name, const std::map<std::string, std::string>& values) override;
    void Write(const AnalyticsRecord& record) override;

    // The size over which the file is rotated (tests make it small).
    void SetRotateBytes(int64_t bytes) { mRotateBytes = bytes; }

    // The file in the current data folder, and its rotated predecessor.
    static std::string FilePath();
    static std::string RotatedFilePath();
    // One record's line, without the line break; and a line read back (nullopt when it is not one).
    static std::string FormatLine(const AnalyticsRecord& record);
    static std::optional<AnalyticsRecord> ParseLine(const std::string& line);
    // The current time as "time" holds it.
    static int64_t NowMs();

private:
    int64_t mRotateBytes = kRotateBytes;
    bool mFailureLogged = false;
    std::string mFolderMadeFor;  // the file path whose folder was made
};

}  // namespace platform
