/*
 * Turns tab-separated text into lines, cells and raw grids, and supplies the non-template half of
 * the row parser: text loading, line splitting and error reports. SplitLines returns views into
 * the caller's text, so that text must outlive them, and error reports use the same views to
 * recover file line numbers. ParseTable reads the shipped resource directly, while LoadText asks
 * an installed loader first.
 */
#include "data/TableParser.h"

#include <cstring>
#include <string>

#include "data/ShippedText.h"
#include "data/TableCell.h"
#include "engine/core/Log.h"
#include "core/log/GameLog.h"

namespace {

// An empty function means no loader is installed, which is the state ResetTextLoader restores.
TableParser::TextLoader& Loader() {
    static TableParser::TextLoader loader;
    return loader;
}

// 1-based line number in the file of the line starting at `at` (CR LF, LF and lone CR each end a line).
int FileLineOf(std::string_view text, const char* at) {
    // Zero means the position is unknown, as when ParseObject passes no text; ReportCell then
    // names the row alone.
    if (text.empty() || at < text.data() || at > text.data() + text.size()) return 0;
    int line = 1;
    for (const char* p = text.data(); p < at; ++p) {
        // A CR LF pair is counted once, at its LF; a CR counts by itself only when no LF follows.
        if (*p == '\n') ++line;
        else if (*p == '\r' && (p + 1 >= at || p[1] != '\n')) ++line;
    }
    return line;
}

}  // namespace

void TableParser::SetTextLoader(TextLoader loader) { Loader() = std::move(loader); }
void TableParser::ResetTextLoader() { Loader() = nullptr; }

std::optional<std::string> TableParser::LoadText(const std::string& tableName) {
    if (Loader()) return Loader()(tableName);
    return ShippedText::Load("Tables/" + tableName);
}

std::vector<std::string_view> TableParser::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        // Find the next LF with memchr, then any CR before it, so long lines are scanned in bulk.
        const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        const char* stop = lf ? lf : end;
        // Cuts the stretch before the LF at each CR. For "a\r\nb" the first pass emits "a" and
        // leaves p on the LF, so the empty piece between CR and LF yields no line; the second pass
        // finds no LF and emits "b".
        while (p < stop) {
            const char* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(stop - p)));
            const char* cut = cr ? cr : stop;
            if (cut > p) lines.emplace_back(p, static_cast<size_t>(cut - p));
            p = cut + (cr ? 1 : 0);
            if (!cr) break;
        }
        if (!lf) break;
        p = lf + 1;
    }
    return lines;
}

std::vector<std::string> TableParser::ParseLine(std::string_view line) {
    std::vector<std::string> cells;
    size_t start = 0;
    // Using <= lets a trailing tab end in one last empty cell, which is dropped like the others;
    // start then passes the size and the loop stops. "a\t\tb" gives "a" and "b".
    while (start <= line.size()) {
        size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) tab = line.size();
        if (tab > start) cells.emplace_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    return cells;
}

std::optional<TableGrid> TableParser::ParseTable(const std::string& name) {
    std::optional<std::string> text = ShippedText::Load("tables/" + name);
    if (!text) {
        LogError(std::string(kNoTable) + name);
        return std::nullopt;
    }
    std::vector<std::string_view> lines = SplitLines(*text);
    if (lines.size() <= 2) {
        LogError(std::string(kLineCountError) + name);
        return std::nullopt;
    }
    // With three names on the second non-empty line the grid is four wide, so a line of four cells
    // still fits and one of five is skipped.
    const int width = static_cast<int>(ParseLine(lines[1]).size()) + 1;
    const int height = static_cast<int>(lines.size());
    TableGrid grid(width, height);
    for (size_t l = 1; l < lines.size(); ++l) {
        // Grid row 0 is the field-name line. A skipped line keeps its own row, with no strings in
        // it, so the rows after it do not move up.
        const int r = static_cast<int>(l) - 1;
        std::vector<std::string> cells = ParseLine(lines[l]);
        if (static_cast<int>(cells.size()) > width) {
            LogError(std::string(kTableError) + name);
            LogError("Table " + name + ": line " + std::to_string(FileLineOf(*text, lines[l].data())) + " has " +
                     std::to_string(cells.size()) + " cells for " + std::to_string(width) +
                     " columns; the line is skipped");
            continue;
        }
        // Cells beyond the end of a short line are never set, so Get answers nullptr for them.
        for (size_t j = 0; j < cells.size(); ++j) grid.Set(static_cast<int>(j), r, TableCell::CollapseQuotes(cells[j]));
    }
    return grid;
}

void TableParser::LogInfo(std::string_view message) { GameLog::Info(message); }
void TableParser::LogError(std::string_view message) { GameLog::Error(message); }

void TableParser::ReportCell(int rowNumber, int column, std::string_view field, std::string_view want,
                             std::string_view got, std::string_view text, std::string_view line,
                             std::string_view label) {
    std::string message = "ParseError: Row=" + std::to_string(rowNumber) + " Column=" + std::to_string(column) +
                          " Name=" + std::string(field) + " Want=" + std::string(want) +
                          " Get=" + engine::Log::Outside(got);
    LogError(message);
    std::string where = "Table " + std::string(label) + ": ";
    if (int fileLine = FileLineOf(text, line.data()); fileLine > 0)
        where += "line " + std::to_string(fileLine) + " (row " + std::to_string(rowNumber) + ")";
    else
        where += "row " + std::to_string(rowNumber);
    LogError(where + " skipped: field " + std::string(field) + " wants " + std::string(want) + ", got \"" +
             engine::Log::Outside(got) + "\"");
}
