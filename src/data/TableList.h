#pragma once
// The shipped lists that start-up reads: "LocalData/Tables.json" (the table names whose texts are
// preloaded) and "LocalData/TableIntances.json" (the type names of the table managers to create). Both are
// a JSON array of non-empty strings; see assets/README.md.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TableList {
public:
    static constexpr std::string_view kTables = "LocalData/Tables";
    static constexpr std::string_view kManagers = "LocalData/TableIntances";

    // The list in the shipped resource, or nullopt (logged, naming the file) when it is missing or not an
    // array of non-empty strings.
    static std::optional<std::vector<std::string>> Read(std::string_view resourcePath);
    // The same for JSON text; `error` says what is wrong.
    static std::optional<std::vector<std::string>> Parse(std::string_view json, std::string& error);
};
