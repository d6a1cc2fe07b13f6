// Parse of a generated table: 30 columns (ints, decimals, texts, an enum, a bool, list texts), N rows.
// Target: 20,000 rows under 40 ms, and the time linear in rows (compare 20k with 200k).
#include <benchmark/benchmark.h>

#include <string>

#include "core/log/GameLog.h"
#include "data/ITableItem.h"
#include "data/TableParser.h"

namespace {

// Times TableParser on text generated in memory. MakeTable writes tab-separated rows whose column
// names match those WideRow registers, and BM_ParseTable parses that text once per iteration, then
// checks the row count of the last parse. The names in MakeTable's header and in RegisterFields
// have to change together.
enum class Kind { Free = 0, Ad = 1, Diamond = 2, Level = 3 };
inline constexpr EnumName<Kind> kKindNames[] = {
    {"Free", Kind::Free}, {"Ad", Kind::Ad}, {"Diamond", Kind::Diamond}, {"Level", Kind::Level}};
// The parameter serves only as a type tag; its value is never read.
constexpr TableEnum<Kind> DescribeTableEnum(Kind) { return {"Kind", kKindNames}; }

struct WideRow : ITableItem {
    int i[12] = {};
    float f[6] = {};
    double d = 0;
    std::string s[8];
    Kind kind = Kind::Free;
    bool flag = false;
    int Key() const override { return i[0]; }
    static void RegisterFields(TableFields<WideRow>& t) {
        // k is captured by value because each lambda is stored and runs after the loop variable is
        // gone.
        for (int k = 0; k < 12; ++k)
            t.Add("I" + std::to_string(k), "Int32", [k](WideRow& r, std::string_view c) { return TableCell::Convert(c, r.i[k]); });
        for (int k = 0; k < 6; ++k)
            t.Add("F" + std::to_string(k), "Single", [k](WideRow& r, std::string_view c) { return TableCell::Convert(c, r.f[k]); });
        t.Add("D", &WideRow::d);
        for (int k = 0; k < 8; ++k)
            t.Add("S" + std::to_string(k), "String", [k](WideRow& r, std::string_view c) { return TableCell::Convert(c, r.s[k]); });
        t.Add("Kind", &WideRow::kind);
        t.Add("Flag", &WideRow::flag);
    }
};

std::string MakeTable(int rows) {
    std::string header;
    for (int k = 0; k < 12; ++k) header += "I" + std::to_string(k) + "\t";
    for (int k = 0; k < 6; ++k) header += "F" + std::to_string(k) + "\t";
    header += "D\t";
    for (int k = 0; k < 8; ++k) header += "S" + std::to_string(k) + "\t";
    header += "Kind\tFlag\tUnused1\tUnused2";  // 30 columns, two of them matching no field
    std::string text = "display names\n" + header + "\n";
    // "2" is Diamond's numeric value, so every fourth row gives the enum as a number instead of a
    // name.
    static const char* kKinds[] = {"Free", "Ad", "2", "Level"};
    for (int r = 0; r < rows; ++r) {
        std::string line;
        // I0 is the row's key: r * 7 gives 0, 7, 14 and so on, so no two rows share one.
        for (int k = 0; k < 12; ++k) line += std::to_string(r * 7 + k) + "\t";
        // Row 205 with k = 3 gives "5.375".
        for (int k = 0; k < 6; ++k) line += std::to_string(r % 100) + "." + std::to_string(k * 125) + "\t";
        line += "0.5\t";
        for (int k = 0; k < 8; ++k) {
            // The cell reads "quoted ""text""", with outer quotes and doubled inner ones.
            if (k == 3) line += "\"quoted \"\"text\"\"\"\t";
            else if (k == 5) line += "1|2|3|4\t";
            else line += "text_" + std::to_string(r) + "_" + std::to_string(k) + "\t";
        }
        line += std::string(kKinds[r % 4]) + "\t" + (r % 2 ? "true" : "0") + "\tx\ty";
        text += line + "\r\n";
    }
    return text;
}

void BM_ParseTable(benchmark::State& state) {
    GameLog::SetDebugLevel(EDebugLevel::Error);
    // Built before the loop, so generating the text is not timed.
    const std::string text = MakeTable(static_cast<int>(state.range(0)));
    size_t rows = 0;
    for (auto _ : state) {
        auto parsed = TableParser::ParseValue<WideRow>(text, "Wide");
        // A null result counts as 0 rows and so fails the check after the loop.
        rows = parsed ? parsed->size() : 0;
        benchmark::DoNotOptimize(parsed);
    }
    if (rows != static_cast<size_t>(state.range(0))) state.SkipWithError("rows were lost");
    // If parsing is linear, items per second stays about equal for both sizes.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseTable)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace
