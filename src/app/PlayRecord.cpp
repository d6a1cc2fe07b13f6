#include "app/PlayRecord.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/web/Sha1.h"

namespace app {

using nlohmann::json;

std::string ChartHash(const std::string& chartText) { return engine::Sha1::HashHex(chartText); }

std::string FormatRecord(const PlayRecord& r) {
    std::string out;
    json settings = {{"sensitivity", r.settings.sensitivity},
                     {"latency_ms", r.settings.latencyMs},
                     {"game_change_time", r.settings.gameChangeTime},
                     {"speed_rate", r.settings.speedRate},
                     {"perfect_areas", r.settings.perfectAreas},
                     {"special_blockers", r.settings.specialBlockers},
                     {"max_hp", r.settings.maxHp}};
    json header = {{"ringbeat_record", r.version}, {"song", r.songId},          {"chart", r.chart},
                   {"chart_sha1", r.chartSha1},    {"mode", r.chartMode},        {"seed", r.seed},
                   {"start_utc_ticks", r.startUtcTicks}, {"fixed_step", r.fixedStep}, {"settings", settings}};
    out += header.dump() + "\n";
    for (const auto& f : r.inputs) out += json{{"f", {f.frame, f.down ? 1 : 0, f.x, f.y}}}.dump() + "\n";
    for (const auto& j : r.judgements)
        out += json{{"j", {j.frame, j.item, j.noteTime, j.result}}}.dump() + "\n";
    out += json{{"score", r.finalScore}}.dump() + "\n";
    return out;
}

namespace {

// Reads the header object into `r`; throws json errors for missing or mistyped fields.
void ReadHeader(const json& h, PlayRecord& r) {
    r.songId = h.at("song").get<int>();
    r.chart = h.at("chart").get<std::string>();
    r.chartSha1 = h.at("chart_sha1").get<std::string>();
    r.chartMode = h.at("mode").get<int>();
    r.seed = h.at("seed").get<int>();
    r.startUtcTicks = h.at("start_utc_ticks").get<int64_t>();
    r.fixedStep = h.at("fixed_step").get<double>();
    const json& s = h.at("settings");
    r.settings.sensitivity = s.at("sensitivity").get<float>();
    r.settings.latencyMs = s.at("latency_ms").get<int>();
    r.settings.gameChangeTime = s.at("game_change_time").get<float>();
    r.settings.speedRate = s.at("speed_rate").get<float>();
    r.settings.perfectAreas = s.at("perfect_areas").get<std::vector<int>>();
    r.settings.specialBlockers = s.at("special_blockers").get<bool>();
    r.settings.maxHp = s.at("max_hp").get<int>();
}

}  // namespace

std::optional<PlayRecord> ParseRecord(const std::string& text, std::string& error) {
    PlayRecord r;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    bool header = false, score = false;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(number) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (score) return fail("nothing may follow the final score");
        json j = json::parse(line, nullptr, false);
        if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
        try {
            if (!header) {
                if (!j.contains("ringbeat_record")) return fail("not a ringbeat record (no \"ringbeat_record\")");
                r.version = j.at("ringbeat_record").get<int>();
                if (r.version != PlayRecord::kFormatVersion)
                    return fail("record format " + std::to_string(r.version) + ", this build reads format " +
                                std::to_string(PlayRecord::kFormatVersion));
                ReadHeader(j, r);
                header = true;
            } else if (j.contains("f")) {
                const json& f = j.at("f");
                if (!f.is_array() || f.size() != 4) return fail("an input needs [frame, down, x, y]");
                r.inputs.push_back({f[0].get<long long>(), f[1].get<int>() != 0, f[2].get<float>(), f[3].get<float>()});
            } else if (j.contains("j")) {
                const json& v = j.at("j");
                if (!v.is_array() || v.size() != 4) return fail("a judgement needs [frame, item, note_time, result]");
                r.judgements.push_back(
                    {v[0].get<long long>(), v[1].get<int>(), v[2].get<float>(), v[3].get<std::string>()});
            } else if (j.contains("score")) {
                r.finalScore = j.at("score").get<int>();
                score = true;
            } else {
                return fail("unknown line " + line.substr(0, 60));
            }
        } catch (const json::exception& e) {
            return fail(std::string("bad field: ") + e.what());
        }
    }
    if (!header) return fail("empty record");
    if (!score) return fail("the record ends before its final score (cut short?)");
    return r;
}

bool WriteRecord(const std::string& path, const PlayRecord& record, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << FormatRecord(record);
    out.close();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

std::optional<PlayRecord> ReadRecord(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto record = ParseRecord(text.str(), error);
    if (!record) error = path + ": " + error;
    return record;
}

std::string FormatJudgement(const RecordedJudgement& j) {
    char line[160];
    std::snprintf(line, sizeof line, "frame %lld, item %d at %.3f s: %s", j.frame, j.item,
                  static_cast<double>(j.noteTime), j.result.c_str());
    return line;
}

std::string FirstDifference(const std::vector<RecordedJudgement>& recorded,
                            const std::vector<RecordedJudgement>& replayed) {
    const size_t n = std::min(recorded.size(), replayed.size());
    for (size_t i = 0; i < n; ++i) {
        if (recorded[i] == replayed[i]) continue;
        return "judgement " + std::to_string(i + 1) + " differs\n  recorded: " + FormatJudgement(recorded[i]) +
               "\n  replayed: " + FormatJudgement(replayed[i]) + "\n";
    }
    if (recorded.size() == replayed.size()) return {};
    const bool shorter = replayed.size() < recorded.size();
    const auto& extra = shorter ? recorded[n] : replayed[n];
    return "judgement " + std::to_string(n + 1) + (shorter ? " is missing\n  recorded: " : " is extra\n  replayed: ") +
           FormatJudgement(extra) + "\n";
}

}  // namespace app
