#pragma once
// The desktop analytics client: every event is appended as one JSON object on a line of its own to
// "analytics_events.jsonl" in the data folder (Application::persistentDataPath()):
//
//   {"event":"show_SongListWnd","params":{"user_new":"0","song_id":0,"u":0,"p":"home"},"attribution":false}
//
// Parameters keep their order; "params" is absent for an event without parameters. Each line is written and
// flushed in one call, so a crash loses at most the event being written. A file that cannot be opened or
// written is logged with the event's name and the event is dropped. Main thread only.
#include <string>

#include "platform/AnalyticsClient.h"

namespace platform {

class JsonLinesAnalyticsClient : public IAnalyticsClient {
public:
    static constexpr const char* kFileName = "analytics_events.jsonl";

    void LogEvent(const std::string& name, const AnalyticsParams* params, bool toAttribution) override;

    // The file in the current data folder.
    static std::string FilePath();
    // One event's line, without the line break.
    static std::string FormatLine(const std::string& name, const AnalyticsParams* params, bool toAttribution);
};

}  // namespace platform
