#include "platform/JsonLinesAnalyticsClient.h"

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace platform {

const AnalyticsValue* AnalyticsParamsFind(const AnalyticsParams& params, const std::string& name) {
    for (const auto& [key, value] : params)
        if (key == name) return &value;
    return nullptr;
}

void AnalyticsParamsSet(AnalyticsParams& params, const std::string& name, AnalyticsValue value) {
    for (auto& [key, old] : params)
        if (key == name) {
            old = std::move(value);
            return;
        }
    params.emplace_back(name, std::move(value));
}

std::string JsonLinesAnalyticsClient::FilePath() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / kFileName).string();
}

std::string JsonLinesAnalyticsClient::FormatLine(const std::string& name, const AnalyticsParams* params,
                                                 bool toAttribution) {
    // ordered_json keeps the parameters in the order the caller gave them.
    nlohmann::ordered_json line;
    line["event"] = name;
    if (params) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (const auto& [key, value] : *params)
            std::visit([&object, &key](const auto& v) { object[key] = v; }, value);
        line["params"] = std::move(object);
    }
    line["attribution"] = toAttribution;
    // Text that is not UTF-8 is written with replacement characters rather than failing the event.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void JsonLinesAnalyticsClient::LogEvent(const std::string& name, const AnalyticsParams* params, bool toAttribution) {
    const std::string text = FormatLine(name, params, toAttribution) + "\n";
    const std::string path = FilePath();
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (!file) {
        engine::Log::Error("analytics: cannot open " + path + "; event '" + name + "' dropped");
        return;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool flushed = std::fflush(file) == 0;
    std::fclose(file);
    if (!written || !flushed) engine::Log::Error("analytics: cannot write " + path + "; event '" + name + "' lost");
}

}  // namespace platform
