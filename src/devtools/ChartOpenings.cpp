/*
 * Drops the plain rings that come too soon after a black-hole section starts. The chart text is
 * split into rows that remember their exact line ends, one pass marks the rings to drop and hands
 * their actions on, and a second pass joins what is left. Rows that receive an action are rebuilt
 * from their cells; the other kept rows go back byte for byte.
 */
#include "devtools/ChartOpenings.h"

#include <cstdlib>
#include <vector>

#include "core/ColorActionTime.h"
#include "core/Utils.h"

namespace {

constexpr int kPlainRing = 1;
constexpr int kBlackHoleStart = 9;
constexpr int kBlackHoleEnd = 10;
constexpr size_t kHeaderLines = 2;
constexpr size_t kActionColumn = 10;

struct Row {
    std::string text;  // without its line end
    std::string end;   // "\n", "\r\n" or "" for a last line without one
    int type = -1;
    double timeMs = 0;
    bool note = false;  // a row of type and time (not a header or blank line)
};

// Empty cells are kept: a row with two tabs in sequence has an empty cell between them, and empty
// text gives one empty cell. Joined therefore restores the same text.
std::vector<std::string> Cells(const std::string& text) {
    std::vector<std::string> cells(1);
    for (char c : text) {
        if (c == '\t') cells.emplace_back();
        else cells.back() += c;
    }
    return cells;
}

std::string Joined(const std::vector<std::string>& cells) {
    std::string out;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) out += '\t';
        out += cells[i];
    }
    return out;
}

std::vector<Row> Rows(const std::string& chart) {
    std::vector<Row> rows;
    size_t at = 0;
    while (at < chart.size()) {
        const size_t nl = chart.find('\n', at);
        Row row;
        row.text = chart.substr(at, nl == std::string::npos ? std::string::npos : nl - at);
        row.end = nl == std::string::npos ? "" : "\n";
        // A carriage return is moved from the text to the line end, so it does not stick to the
        // last cell and the file keeps its own line style.
        if (!row.text.empty() && row.text.back() == '\r') {
            row.text.pop_back();
            row.end = nl == std::string::npos ? "\r" : "\r\n";
        }
        at = nl == std::string::npos ? chart.size() : nl + 1;
        if (rows.size() >= kHeaderLines) {
            const auto cells = Cells(row.text);
            char* typeEnd = nullptr;
            char* timeEnd = nullptr;
            if (cells.size() >= 2) {
                row.type = static_cast<int>(std::strtol(cells[0].c_str(), &typeEnd, 10));
                row.timeMs = std::strtod(cells[1].c_str(), &timeEnd);
                // Both cells must be numbers to their last character; "9x" or an empty cell leaves
                // the row a plain line that is passed through.
                row.note = typeEnd && *typeEnd == '\0' && !cells[0].empty() && timeEnd && *timeEnd == '\0' &&
                           !cells[1].empty();
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Adds `action` to the row's action cell ("|" between tokens).
void AddAction(Row& row, const std::string& action) {
    auto cells = Cells(row.text);
    // A short row is padded with empty cells up to the action column: a row of 4 cells grows to
    // 11.
    if (cells.size() <= kActionColumn) cells.resize(kActionColumn + 1);
    std::string& cell = cells[kActionColumn];
    if (!cell.empty()) cell += '|';
    cell += action;
    row.text = Joined(cells);
}

}  // namespace

double ChartOpenings::ClearSeconds() {
    static const ColorActionTime defaults;
    // Holding the shared pointer keeps the loaded tuning alive while it is read; without one, the
    // built-in defaults are used.
    const std::shared_ptr<const ColorActionTime> loaded = Utils::ColorActionTimeTools();
    const ColorActionTime& t = loaded ? *loaded : defaults;
    return static_cast<double>(t.BlackHoleDelayTime) + static_cast<double>(t.BlackHoleDelayShowTime) + kTurnSeconds;
}

ClearedChart ClearBlackHoleOpenings(const std::string& chart, double clearSeconds) {
    std::vector<Row> rows = Rows(chart);
    std::vector<bool> dropped(rows.size(), false);
    ClearedChart out;
    double sectionStart = -1;  // ms; -1 outside a section
    std::string carried;       // actions of dropped rings, for the next note of the section
    for (size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        if (!row.note) continue;
        if (row.type == kBlackHoleStart) {
            sectionStart = row.timeMs;
            continue;
        }
        // A section starting at 10000 ms with 1.5 s to clear covers times below 11500: a ring at
        // 11499 goes, one at 11500 stays.
        const bool inOpening = sectionStart >= 0 && row.timeMs < sectionStart + clearSeconds * 1000.0;
        // The end row goes on to the code below, so it can take actions that are still being
        // carried.
        if (row.type == kBlackHoleEnd) sectionStart = -1;
        if (inOpening && row.type == kPlainRing) {
            const auto cells = Cells(row.text);
            if (cells.size() > kActionColumn && !cells[kActionColumn].empty()) {
                if (!carried.empty()) carried += '|';
                carried += cells[kActionColumn];
            }
            dropped[i] = true;
            ++out.removed;
            continue;
        }
        if (!carried.empty()) {
            AddAction(row, carried);
            carried.clear();
        }
    }
    for (size_t i = 0; i < rows.size(); ++i)
        if (!dropped[i]) out.chart += rows[i].text + rows[i].end;
    return out;
}
