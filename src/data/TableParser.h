#pragma once
// The reader of the table text format (configuration tables, and song charts given as text).
//
//   line 1        display names (never read)
//   line 2        field names, tab-separated; empty names are dropped, so later names shift left
//   line 3 ...    one row per line, tab-separated cells in field-name order (empty cells kept)
//
// LF and CR both end a line and empty lines are dropped everywhere; row numbers in messages count the
// remaining lines. An empty cell (or one past the end of a short line) leaves the field at the row type's
// default. A cell that does not convert skips its row only: the error names the table, the line and the
// field, and the rest of the table loads.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/TableFields.h"
#include "data/TableGrid.h"

// Column number -> the row field it fills (nullptr for a name that matches no field).
template <typename T>
using TableColumns = std::vector<const TableField<T>*>;

class TableParser {
public:
    // Where `Parse` reads a table's text by name. The default reads the shipped text resource
    // "Tables/<name>"; the resource layer installs its text-asset cache here. nullopt = no such table.
    using TextLoader = std::function<std::optional<std::string>(const std::string& tableName)>;
    static void SetTextLoader(TextLoader loader);
    static void ResetTextLoader();
    static std::optional<std::string> LoadText(const std::string& tableName);

    // The rows of the named table, or nullopt (logged) when the table is missing or too short.
    template <TableRow T>
    static std::optional<std::vector<T>> Parse(const std::string& tableName);
    // The rows of table text given directly; `label` names it in row errors (a chart's name, say).
    template <TableRow T>
    static std::optional<std::vector<T>> ParseValue(std::string_view text, std::string_view label = {});

    // The column map of a field-name line.
    template <TableRow T>
    static TableColumns<T> GetPropertyInfos(std::string_view memberLine);
    // Builds the row of lines[idx] (0-based among the non-empty lines); nullopt (logged) on a bad cell.
    template <TableRow T>
    static std::optional<T> ParseObject(std::span<const std::string_view> lines, int idx,
                                        const TableColumns<T>& propertyInfos);
    // Converts one cell into the field; false when it does not convert (nothing logged).
    template <TableRow T>
    static bool ParsePropertyValue(T& obj, const TableField<T>& fieldInfo, std::string_view valueStr) {
        return fieldInfo.assign(obj, valueStr);
    }

    // The raw cell grid of the shipped table "tables/<name>" [column, row]: C + 1 columns (C = names on
    // line 2) and one grid row per non-empty line from line 2 on, plus an empty last row. Every line is
    // split with empty cells dropped and doubled quotes made single. A line with too many cells is left
    // out (logged). nullopt (logged) when the table is missing or has two lines or fewer.
    static std::optional<TableGrid> ParseTable(const std::string& name);

    // A line split at tabs with empty cells dropped.
    static std::vector<std::string> ParseLine(std::string_view line);
    // The non-empty lines of a text (LF and CR both split).
    static std::vector<std::string_view> SplitLines(std::string_view text);

    // Message texts of the format.
    static constexpr std::string_view kLineCountError =
        "表格文件行数错误，【1】属性名称【2】变量名称【3-...】值：";
    static constexpr std::string_view kTableError = "表格文件行数错误：";
    static constexpr std::string_view kEmptyData = "数据为空";
    static constexpr std::string_view kNoTable = "无法加载表格文件：";

private:
    template <TableRow T>
    static std::optional<std::vector<T>> ParseRows(std::string_view text, std::string_view label,
                                                   std::string_view shortSuffix);
    template <TableRow T>
    static bool FillRow(T& row, std::string_view line, int rowNumber, const TableColumns<T>& columns,
                        std::string_view text, std::string_view label);

    static void LogInfo(std::string_view message);
    static void LogError(std::string_view message);
    static void ReportCell(int rowNumber, int column, std::string_view field, std::string_view want,
                           std::string_view got, std::string_view text, std::string_view line,
                           std::string_view label);
};

// ---- templates ----

template <TableRow T>
std::optional<std::vector<T>> TableParser::Parse(const std::string& tableName) {
    std::optional<std::string> text = LoadText(tableName);
    LogInfo("Text Asset " + tableName);
    if (!text) {
        LogError("Table text not found: " + tableName);
        return std::nullopt;
    }
    return ParseRows<T>(*text, tableName, tableName);
}

template <TableRow T>
std::optional<std::vector<T>> TableParser::ParseValue(std::string_view text, std::string_view label) {
    if (text.empty()) {
        LogError(kEmptyData);
        return std::nullopt;
    }
    return ParseRows<T>(text, label.empty() ? std::string_view("(text)") : label, text);
}

template <TableRow T>
TableColumns<T> TableParser::GetPropertyInfos(std::string_view memberLine) {
    const TableFields<T>& fields = TableFields<T>::Get();
    TableColumns<T> columns;
    size_t start = 0;
    while (start <= memberLine.size()) {
        size_t tab = memberLine.find('\t', start);
        if (tab == std::string_view::npos) tab = memberLine.size();
        std::string_view name = memberLine.substr(start, tab - start);
        if (!name.empty()) columns.push_back(fields.Find(name));
        start = tab + 1;
    }
    return columns;
}

template <TableRow T>
std::optional<T> TableParser::ParseObject(std::span<const std::string_view> lines, int idx,
                                          const TableColumns<T>& propertyInfos) {
    if (idx < 0 || static_cast<size_t>(idx) >= lines.size()) return std::nullopt;
    T row;
    if (!FillRow(row, lines[idx], idx + 1, propertyInfos, {}, "(text)")) return std::nullopt;
    return row;
}

template <TableRow T>
std::optional<std::vector<T>> TableParser::ParseRows(std::string_view text, std::string_view label,
                                                     std::string_view shortSuffix) {
    std::vector<std::string_view> lines = SplitLines(text);
    if (lines.size() < 3) {
        LogError(std::string(kLineCountError) + std::string(shortSuffix));
        return std::nullopt;
    }
    const TableColumns<T> columns = GetPropertyInfos<T>(lines[1]);
    std::vector<T> rows;
    rows.reserve(lines.size() - 2);
    for (size_t i = 2; i < lines.size(); ++i) {
        rows.emplace_back();
        if (!FillRow(rows.back(), lines[i], static_cast<int>(i) + 1, columns, text, label)) rows.pop_back();
    }
    return rows;
}

template <TableRow T>
bool TableParser::FillRow(T& row, std::string_view line, int rowNumber, const TableColumns<T>& columns,
                          std::string_view text, std::string_view label) {
    const size_t count = columns.size();
    size_t start = 0;
    for (size_t k = 0; k < count && start <= line.size(); ++k) {
        size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) tab = line.size();
        const TableField<T>* field = columns[k];
        if (field && tab > start) {
            std::string_view cell = line.substr(start, tab - start);
            if (!field->assign(row, cell)) {
                ReportCell(rowNumber, static_cast<int>(k) + 1, field->name, field->typeName, cell, text, line,
                           label);
                return false;
            }
        }
        start = tab + 1;
    }
    return true;
}

// A row type's table code (its field registry and parsers) is instantiated once, in the source file of the
// code that owns the table: RINGBEAT_TABLE_ROW(Row) there, RINGBEAT_EXTERN_TABLE_ROW(Row) after the row's
// users' declarations (the table managers' macros in TableManager.h and TableManagerFactory.h do both).
#define RINGBEAT_EXTERN_TABLE_ROW(Row)                                                           \
    extern template class TableFields<Row>;                                                     \
    extern template std::optional<std::vector<Row>> TableParser::Parse<Row>(const std::string&); \
    extern template std::optional<std::vector<Row>> TableParser::ParseValue<Row>(std::string_view, std::string_view);
#define RINGBEAT_TABLE_ROW(Row)                                                           \
    template class TableFields<Row>;                                                     \
    template std::optional<std::vector<Row>> TableParser::Parse<Row>(const std::string&); \
    template std::optional<std::vector<Row>> TableParser::ParseValue<Row>(std::string_view, std::string_view);
