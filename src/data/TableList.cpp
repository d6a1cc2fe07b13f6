/*
 * Reads a JSON array of names from a shipped text resource and turns it into a list of strings,
 * all or nothing. Read loads and logs, while Parse only reports its reason through `error`, so it
 * also works on text from elsewhere.
 */
#include "data/TableList.h"

#include <nlohmann/json.hpp>

#include "core/log/GameLog.h"
#include "data/ShippedText.h"

std::optional<std::vector<std::string>> TableList::Parse(std::string_view json, std::string& error) {
    // With exceptions switched off, malformed text comes back as a discarded value, which has to
    // be tested before any other use.
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!j.is_array()) {
        error = "not a JSON array";
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (size_t i = 0; i < j.size(); ++i) {
        // One bad entry rejects the whole list, and the index is 0-based: ["A", ""] reports entry
        // 1. An empty array passes and gives an empty list.
        if (!j[i].is_string() || j[i].get<std::string>().empty()) {
            error = "entry " + std::to_string(i) + " is not a non-empty string";
            return std::nullopt;
        }
        names.push_back(j[i].get<std::string>());
    }
    return names;
}

std::optional<std::vector<std::string>> TableList::Read(std::string_view resourcePath) {
    std::optional<std::string> text = ShippedText::Load(resourcePath);
    if (!text) {
        GameLog::Error("Table list " + std::string(resourcePath) + " is missing");
        return std::nullopt;
    }
    std::string error;
    auto names = Parse(*text, error);
    if (!names) GameLog::Error("Table list " + std::string(resourcePath) + ": " + error);
    return names;
}
