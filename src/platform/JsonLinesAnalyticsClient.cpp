/*
 * Turns analytics calls into records and appends each as a line of JSON to a file that is rotated
 * by size. The event methods convert their parameters and hand the record to Write, which formats
 * it, makes the folder, rotates when needed and appends. The file is opened and closed within each
 * Write, so between calls only the folder and failure flags are remembered. ParseLine goes the
 * other way, from a line back to a record.
 */
#include "platform/JsonLinesAnalyticsClient.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"

namespace platform {

// A linear scan that answers the first match. The pointer leads into `params`, so it is good only
// until that list changes.
const AnalyticsValue* AnalyticsParamsFind(const AnalyticsParams& params, const std::string& name) {
    for (const auto& [key, value] : params)
        if (key == name) return &value;
    return nullptr;
}

// An existing name keeps its place and only its value changes; a new name goes to the end. This
// keeps names unique and the order stable.
void AnalyticsParamsSet(AnalyticsParams& params, const std::string& name, AnalyticsValue value) {
    for (auto& [key, old] : params)
        if (key == name) {
            old = std::move(value);
            return;
        }
    params.emplace_back(name, std::move(value));
}

// The result holds copies, so later writes to the sink do not alter it.
std::deque<AnalyticsRecord> RecordingAnalyticsSink::Find(const std::string& service, const std::string& name) const {
    std::deque<AnalyticsRecord> found;
    for (const AnalyticsRecord& r : records)
        if (r.service == service && r.name == name) found.push_back(r);
    return found;
}

// Null and empty differ: null gives nullopt and the line has no "params", while an empty list
// gives "params":{}. Should a name occur twice, the later value lands in the first one's place.
std::optional<nlohmann::ordered_json> AnalyticsParamsJson(const AnalyticsParams* params) {
    if (!params) return std::nullopt;
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : *params)
        std::visit([&object, &key](const auto& v) { object[key] = v; }, value);
    return object;
}

namespace {

// The attribution service takes texts only.
nlohmann::ordered_json AsTexts(const AnalyticsParams* params) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // Unlike AnalyticsParamsJson, null gives an empty object here, so an attribution line still
    // has its "params".
    if (!params) return object;
    for (const auto& [key, value] : *params)
        std::visit(
            [&object, &key](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // Texts are copied as they are because dump() would put quotes around them; a
                // number such as 3 becomes "3".
                if constexpr (std::is_same_v<T, std::string>) object[key] = v;
                else if constexpr (std::is_same_v<T, bool>) object[key] = v ? "true" : "false";
                else object[key] = nlohmann::ordered_json(v).dump();
            },
            value);
    return object;
}

}  // namespace

int64_t JsonLinesAnalyticsClient::NowMs() {
    return (engine::DateTime::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks) / engine::DateTime::TicksPerMillisecond;
}

std::string JsonLinesAnalyticsClient::FilePath() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / kFileName).string();
}

std::string JsonLinesAnalyticsClient::RotatedFilePath() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / kRotatedFileName).string();
}

std::string JsonLinesAnalyticsClient::FormatLine(const AnalyticsRecord& record) {
    // ordered_json keeps the fields, and the parameters, in the order they were given.
    nlohmann::ordered_json line;
    line["time"] = record.timeMs;
    line["service"] = record.service;
    line["kind"] = record.kind;
    line["name"] = record.name;
    if (record.params) line["params"] = *record.params;
    // Text that is not UTF-8 is written with replacement characters rather than failing the line.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<AnalyticsRecord> JsonLinesAnalyticsClient::ParseLine(const std::string& line) {
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(line, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    auto text = [&json](const char* field) -> const nlohmann::ordered_json* {
        auto it = json.find(field);
        return it != json.end() && it->is_string() ? &*it : nullptr;
    };
    auto time = json.find("time");
    // The four fields are required with their types: a time of 1.5 or a numeric name rejects the
    // line.
    if (time == json.end() || !time->is_number_integer() || !text("service") || !text("kind") || !text("name"))
        return std::nullopt;
    AnalyticsRecord record{time->get<int64_t>(), text("service")->get<std::string>(), text("kind")->get<std::string>(),
                           text("name")->get<std::string>(), std::nullopt};
    if (auto params = json.find("params"); params != json.end()) {
        // Missing params are fine, but params of another type, null included, reject the whole
        // line.
        if (!params->is_object()) return std::nullopt;
        record.params = *params;
    }
    return record;
}

void JsonLinesAnalyticsClient::LogEvent(const std::string& name, const AnalyticsParams* params, bool toAttribution) {
    // The clock is read once so that both lines of an event carry the same time.
    const int64_t now = NowMs();
    Write({now, "platform", "event", name, AnalyticsParamsJson(params)});
    if (toAttribution) Write({now, "attribution", "event", name, AsTexts(params)});
}

void JsonLinesAnalyticsClient::LogAttributionEvent(const std::string& name,
                                                   const std::map<std::string, std::string>& values) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) object[key] = value;
    Write({NowMs(), "attribution", "event", name, std::move(object)});
}

void JsonLinesAnalyticsClient::Write(const AnalyticsRecord& record) {
    namespace fs = std::filesystem;
    const std::string text = FormatLine(record) + "\n";
    const std::string path = FilePath();
    std::error_code ec;
    // The folder is made once per path; a failed write makes it again at the next line.
    if (path != mFolderMadeFor) {
        fs::create_directories(fs::path(path).parent_path(), ec);
        mFolderMadeFor = path;
    }
    // For a file that does not exist yet this sets `ec`, which skips the rotation below.
    const auto size = fs::file_size(path, ec);
    // The new line counts too: with a limit of 100, a file of 80 bytes takes a 20-byte line but is
    // moved before a 21-byte one. An empty file is not moved, so a line longer than the limit is
    // still written.
    if (!ec && static_cast<int64_t>(size + text.size()) > mRotateBytes && size > 0) {
        fs::rename(path, RotatedFilePath(), ec);
        // The line is not lost when the move fails: it is appended to the old file, and the next
        // Write tries again.
        if (ec) engine::Log::Warning("analytics: cannot rotate " + path + ": " + ec.message());
    }
    std::FILE* file = std::fopen(path.c_str(), "ab");
    bool ok = file != nullptr;
    if (file) {
        ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
        // `ok` stands last so that the flush and the close run even after a short write; a failure
        // in any of the three counts.
        ok = std::fflush(file) == 0 && ok;
        ok = std::fclose(file) == 0 && ok;
    }
    if (ok) {
        mFailureLogged = false;
        return;
    }
    // Cleared before the early return below, so that failures which are not logged also have the
    // folder made again.
    mFolderMadeFor.clear();
    if (mFailureLogged) return;
    mFailureLogged = true;
    engine::Log::Error("analytics: cannot write " + path + "; " + record.service + " '" + record.name +
                       "' dropped (further failures are not logged until a write succeeds)");
}

}  // namespace platform
