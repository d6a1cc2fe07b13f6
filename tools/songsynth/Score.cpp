/*
 * Parses a JSON song score into a Score and checks what the renderer relies on. LoadScore reads
 * the general fields and pattern maps first, then walks the sections and looks up their pattern
 * names in those maps. Missing fields take defaults, while malformed JSON and wrong value types
 * surface as exceptions that LoadScore turns into a message. The caller gets either a finished
 * score or nothing, with the error text filled in.
 */
#include "Score.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace songsynth {

namespace {

// A missing key and an explicit null both yield the fallback; a value of the wrong type makes get
// throw, which LoadScore catches.
template <typename T>
T Get(const nlohmann::json& j, const char* key, T fallback) {
    auto it = j.find(key);
    return it == j.end() || it->is_null() ? fallback : it->get<T>();
}

std::map<std::string, std::string> Patterns(const nlohmann::json& j, const char* key) {
    std::map<std::string, std::string> out;
    auto it = j.find(key);
    if (it == j.end()) return out;
    for (auto& [name, value] : it->items()) out[name] = value.get<std::string>();
    return out;
}

}  // namespace

std::optional<Score> LoadScore(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    try {
        nlohmann::json j = nlohmann::json::parse(in);
        Score s;
        s.title = Get<std::string>(j, "title", "");
        s.artist = Get<std::string>(j, "artist", "");
        s.album = Get<std::string>(j, "album", "");
        s.seed = Get<uint32_t>(j, "seed", 1);
        s.rate = Get<int>(j, "rate", 44100);
        s.swing = Get<double>(j, "swing", 0.5);
        s.leadIn = Get<double>(j, "leadIn", 0.5);
        s.tail = Get<double>(j, "tail", 2.0);
        // The pattern maps must be filled before the sections are read, since the name checks
        // there count entries in them.
        if (auto d = j.find("drums"); d != j.end()) {
            for (auto& [name, lanes] : d->items())
                for (auto& [lane, steps] : lanes.items()) s.drums[name][lane] = steps.get<std::string>();
        }
        s.bass = Patterns(j, "bass");
        s.lead = Patterns(j, "lead");
        s.hits = Patterns(j, "hits");
        for (const auto& sj : j.at("sections")) {
            Section sec;
            sec.bars = Get<int>(sj, "bars", 4);
            sec.bpm = Get<double>(sj, "bpm", 120.0);
            sec.chords = Get<std::vector<std::string>>(sj, "chords", {});
            sec.drums = Get<std::string>(sj, "drums", "");
            sec.bass = Get<std::string>(sj, "bass", "");
            sec.lead = Get<std::string>(sj, "lead", "");
            sec.hits = Get<std::string>(sj, "hits", "");
            sec.pad = Get<double>(sj, "pad", 0.0);
            sec.gain = Get<double>(sj, "gain", 1.0);
            // Render divides by bpm and sizes its buffer from it; at the limits a beat lasts 3 s
            // or 0.15 s.
            if (sec.bars < 1 || sec.bpm < 20 || sec.bpm > 400) {
                error = path + ": a section needs at least one bar and a tempo from 20 to 400";
                return std::nullopt;
            }
            // An empty name means a resting part and passes. The || chain below stops at the first
            // unknown name, so the error is about that one.
            auto known = [&](const std::string& name, bool found) {
                if (!name.empty() && !found) error = path + ": no pattern named \"" + name + "\"";
                return name.empty() || found;
            };
            if (!known(sec.drums, s.drums.count(sec.drums)) || !known(sec.bass, s.bass.count(sec.bass)) ||
                !known(sec.lead, s.lead.count(sec.lead)) || !known(sec.hits, s.hits.count(sec.hits)))
                return std::nullopt;
            // Render indexes straight into the bar's chord tones for bass steps, so an empty chord
            // list must not get through.
            if ((!sec.bass.empty() || !sec.hits.empty() || sec.pad > 0) && sec.chords.empty()) {
                error = path + ": a section with bass, chord hits or a pad needs chords";
                return std::nullopt;
            }
            s.sections.push_back(std::move(sec));
        }
        if (s.sections.empty() || s.rate < 8000 || s.rate > 96000) {
            error = path + ": a score needs sections and a sample rate from 8000 to 96000";
            return std::nullopt;
        }
        return s;
    } catch (const std::exception& e) {
        error = path + ": " + e.what();
        return std::nullopt;
    }
}

}  // namespace songsynth
