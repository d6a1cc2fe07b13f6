#pragma once
// JSON in tests through functions compiled once in the support library: GoogleTest's printer of a JSON value
// (its own would build the library's serializer in every test file that compares JSON), reading a text, and a
// window template without some of its children.
#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The printer GoogleTest finds for a JSON value of a failed check.
NLOHMANN_JSON_NAMESPACE_BEGIN
void PrintTo(const json& value, std::ostream* os);
void PrintTo(const ordered_json& value, std::ostream* os);
NLOHMANN_JSON_NAMESPACE_END

namespace testsupport {

// `text` read as JSON.
nlohmann::json ParseJson(const std::string& text);

// `templateText` (a window template's JSON) without the children, at any depth, whose "name" is one of `names`.
std::string TemplateWithout(const std::string& templateText, const std::vector<std::string>& names);

}  // namespace testsupport
