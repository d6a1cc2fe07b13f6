/*
 * Turns a Score into normalised stereo samples plus beat and onset times. Render sizes one Mixer
 * for the whole song, then takes the sections in order: a Clock maps 16th steps to seconds, chord
 * names become MIDI notes, and struck steps are synthesised as mono buffers that Mixer::Put adds
 * at their time and pan. The final level is set once the whole song is mixed. Two noise streams
 * derived from the score's seed drive the drum noise and the velocity variation, so the order in
 * which parts draw from them affects the output.
 */
#include "Synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace songsynth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// xorshift32: the synth's only noise source, seeded per event.
class Noise {
public:
    // Zero is a fixed point of xorshift: the shifts and xors would return zero forever, so a zero
    // seed is replaced.
    explicit Noise(uint32_t seed) : mState(seed ? seed : 0x9E3779B9u) {}
    // The state is never zero, so the scaled result stays strictly between -1 and 1.
    double Next() {
        mState ^= mState << 13;
        mState ^= mState >> 17;
        mState ^= mState << 5;
        return static_cast<double>(mState) / 4294967296.0 * 2.0 - 1.0;
    }

private:
    uint32_t mState;
};

// Equal temperament around MIDI 69: 69 gives 440 Hz, 57 gives 220 Hz.
double Hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Reads a letter and an optional accidental at pos and leaves pos just behind them, so the caller
// can parse the octave or chord quality from there. Returns 0 (c) to 11 (b), or -1 with pos
// unmoved. In "bb3" the first b is the note and the second the flat: 11 - 1 = 10, with pos at the
// 3.
int PitchClass(const std::string& s, size_t& pos) {
    static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (pos >= s.size()) return -1;
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[pos])));
    if (c < 'a' || c > 'g') return -1;
    int pc = base[c - 'a'];
    ++pos;
    if (pos < s.size() && s[pos] == '#') {
        ++pc;
        ++pos;
    } else if (pos < s.size() && s[pos] == 'b') {  // a flat
        --pc;
        ++pos;
    }
    // Adding 12 first keeps the remainder non-negative: c flat is -1 and becomes 11, b sharp is 12
    // and becomes 0. The octave this crosses is lost here, so NoteNumber corrects for it.
    return (pc + 12) % 12;
}

// One character is one 16th in drum, bass and hit patterns, so blanks typed for readability must
// go before indexing.
std::string Compact(const std::string& s) {
    std::string out;
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c))) out += c;
    return out;
}

std::vector<std::string> Tokens(const std::string& s) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // A last token without a blank after it is still pending here.
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// The song-long stereo buffer that the voices are summed into. Samples are doubles without
// clipping, so overlapping notes may exceed 1 until Render scales the result.
class Mixer {
public:
    Mixer(int rate, double seconds) : rate(rate), left(static_cast<size_t>(seconds * rate) + 1, 0.0), right(left) {}
    // Adds `samples` (mono) starting at time t, panned from -1 (left) to 1 (right).
    void Put(double t, const std::vector<double>& samples, double pan) {
        const long start = std::lround(t * rate);
        // Constant-power panning: the squares of l and r add up to 1, so loudness holds as pan
        // moves. Centre gives 0.707 on both sides; pan 0.35 gives about 0.57 and 0.82.
        const double l = std::sqrt(0.5 * (1.0 - pan)), r = std::sqrt(0.5 * (1.0 + pan));
        for (size_t i = 0; i < samples.size(); ++i) {
            const long k = start + static_cast<long>(i);
            // Samples outside the buffer are dropped, so a note ringing past the score's tail is
            // cut at the end.
            if (k < 0 || k >= static_cast<long>(left.size())) continue;
            left[static_cast<size_t>(k)] += samples[i] * l;
            right[static_cast<size_t>(k)] += samples[i] * r;
        }
    }
    int rate;
    // The constructor copies right from left, so left must stay declared first: members are
    // initialised in declaration order.
    std::vector<double> left, right;
};

std::vector<double> Kick(int rate, double vel, Noise& noise) {
    const size_t n = static_cast<size_t>(0.45 * rate);
    std::vector<double> out(n);
    double phase = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double f = 48.0 + 110.0 * std::exp(-t / 0.03);
        // The pitch drops from 158 Hz towards 48 Hz, so phase is accumulated per sample; sin(2 pi
        // f t) with a changing f would give the wrong pitch.
        phase += kTwoPi * f / rate;
        // A noise click fading to zero over the first 4 ms marks the attack.
        const double click = t < 0.004 ? 0.5 * noise.Next() * (1.0 - t / 0.004) : 0.0;
        out[i] = vel * (std::sin(phase) * std::exp(-t / 0.22) + click);
    }
    return out;
}

std::vector<double> Snare(int rate, double vel, Noise& noise, bool clap) {
    const size_t n = static_cast<size_t>(0.32 * rate);
    std::vector<double> out(n);
    double prev = 0.0, lp = 0.0;
    // Coefficient of a one-pole low-pass at 6 kHz, derived from the rate so the colour stays
    // similar across sample rates; at 44100 it is about 0.57.
    const double a = 1.0 - std::exp(-kTwoPi * 6000.0 / rate);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double raw = noise.Next();
        lp += a * (raw - lp);
        // The difference between successive filtered samples favours high frequencies; it is mixed
        // with lp, which carries the body.
        const double bright = lp - prev;
        prev = lp;
        double v;
        if (clap) {
            // three quick bursts, then the tail
            double env = std::exp(-t / 0.09);
            for (double b : {0.0, 0.011, 0.022})
                if (t >= b && t < b + 0.008) env += 0.8 * std::exp(-(t - b) / 0.003);
            v = 1.6 * bright * env + 0.4 * lp * env;
        } else {
            const double tone = 0.5 * std::sin(kTwoPi * 185.0 * t) + 0.3 * std::sin(kTwoPi * 330.0 * t);
            // The two-tone body dies away faster (50 ms) than the noise (110 ms), leaving a noisy
            // tail.
            v = tone * std::exp(-t / 0.05) + (1.2 * bright + 0.5 * lp) * std::exp(-t / 0.11);
        }
        out[i] = vel * v;
    }
    return out;
}

std::vector<double> Hat(int rate, double vel, Noise& noise, double decay) {
    // Seven time constants bring the level below 0.1 %. A decay of 0.018 gives 0.126 s; 0.12 would
    // give 0.84 s and is capped at 0.6 s.
    const size_t n = static_cast<size_t>(std::min(0.6, decay * 7.0) * rate);
    std::vector<double> out(n);
    double p1 = 0.0, p2 = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double x = noise.Next();
        const double hp = x - 2.0 * p1 + p2;  // second difference: bright
        p2 = p1;
        p1 = x;
        // The second difference of noise within -1 to 1 can reach 4 in size, hence the factor
        // 0.25.
        out[i] = vel * 0.25 * hp * std::exp(-t / decay);
    }
    return out;
}

std::vector<double> Tom(int rate, double vel, double pitch) {
    const size_t n = static_cast<size_t>(0.4 * rate);
    std::vector<double> out(n);
    double phase = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The pitch starts at 1.6 times its nominal value and settles: 110 Hz begins at 176 Hz. As
        // in Kick, the sliding frequency needs an accumulated phase.
        phase += kTwoPi * pitch * (1.0 + 0.6 * std::exp(-t / 0.04)) / rate;
        out[i] = vel * std::sin(phase) * std::exp(-t / 0.15);
    }
    return out;
}

// A pitched note: `wave` 0 saw, 1 pulse, 2 triangle; simple attack / decay-to-sustain / release envelope and
// a one-pole low-pass whose cutoff falls from `bright` to `cutoff`.
std::vector<double> Note(int rate, double freq, double seconds, double vel, int wave, double attack, double decay,
                         double sustain, double release, double cutoff, double bright, double vibrato = 0.0) {
    // The release is added after the held time, so the buffer is longer than `seconds` and may
    // overlap the next note in the mix.
    const double total = seconds + release;
    const size_t n = static_cast<size_t>(total * rate);
    std::vector<double> out(n);
    double phase = 0.0, lp = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        double env;
        if (t < attack) {
            env = t / attack;
        } else {
            // At t == attack this gives exactly 1, so the decay joins the attack ramp without a
            // jump.
            env = sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
        }
        // The release multiplies the running envelope, so it starts from the level reached. With a
        // quarter of the release as time constant, the note ends at exp(-4), about 2 %.
        if (t > seconds) env *= std::exp(-(t - seconds) / (release / 4.0));
        // Vibrato at 5 Hz sets in after 150 ms; its sine starts at zero there, so the pitch does
        // not jump.
        const double vib = vibrato > 0 && t > 0.15 ? 1.0 + vibrato * std::sin(kTwoPi * 5.0 * (t - 0.15)) : 1.0;
        // Phase counts cycles here, not radians, and is wrapped to 0..1 because the wave formulas
        // below expect that range.
        phase += freq * vib / rate;
        phase -= std::floor(phase);
        double x;
        switch (wave) {
            case 0: x = 2.0 * phase - 1.0; break;
            case 1: x = phase < 0.3 ? 1.0 : -1.0; break;
            default: x = 4.0 * std::fabs(phase - 0.5) - 1.0; break;
        }
        const double fc = cutoff + (bright - cutoff) * std::exp(-t / 0.08);
        lp += (1.0 - std::exp(-kTwoPi * fc / rate)) * (x - lp);
        out[i] = vel * env * lp;
    }
    return out;
}

// Converts the 16th-note grid of one section to seconds. Render builds one per section, as tempo
// and start time change between them.
struct Clock {
    double start = 0.0;  // section start, seconds
    double beat = 0.5;   // seconds per beat
    double swing = 0.5;
    // Time of 16th step n of the section.
    double At(long n) const {
        const long beatIndex = n / 4;
        const int q = static_cast<int>(n % 4);
        // Positions of the four 16ths as fractions of a beat; the odd ones sit midway between
        // their neighbours. With swing 0.5 and 0.6 s beats, step 5 is beat 1 plus 0.25, so 0.75 s
        // after the start.
        const double in[] = {0.0, swing / 2.0, swing, swing + (1.0 - swing) / 2.0};
        return start + (static_cast<double>(beatIndex) + in[q]) * beat;
    }
};

}  // namespace

int NoteNumber(const std::string& name) {
    size_t pos = 0;
    const int pc = PitchClass(name, pos);
    // At least one octave digit is required, so "a" is rejected just like "h4".
    if (pc < 0 || pos >= name.size()) return -1;
    int octave = 0;
    for (; pos < name.size(); ++pos) {
        if (!std::isdigit(static_cast<unsigned char>(name[pos]))) return -1;
        octave = octave * 10 + (name[pos] - '0');
    }
    // c4 is 60; a "b" flat of c (cb4) is b3.
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    // "a4" gives 12 * 5 + 9 = 69.
    int midi = 12 * (octave + 1) + pc;
    // Undoes the wrap in PitchClass: cb4 comes out as 71 and must be 59, b#3 as 48 and must be 60.
    if (letter == 'c' && pc == 11) midi -= 12;
    if (letter == 'b' && pc == 0) midi += 12;
    return midi;
}

std::vector<int> ChordNotes(const std::string& name, int octave) {
    size_t pos = 0;
    // PitchClass accepts either case; chord names must start with a capital, so "am" is no chord.
    if (name.empty() || !std::isupper(static_cast<unsigned char>(name[0]))) return {};
    const int pc = PitchClass(name, pos);
    if (pc < 0) return {};
    const std::string q = name.substr(pos);
    std::vector<int> iv;
    if (q.empty()) iv = {0, 4, 7};
    else if (q == "m") iv = {0, 3, 7};
    else if (q == "7") iv = {0, 4, 7, 10};
    else if (q == "m7") iv = {0, 3, 7, 10};
    else if (q == "maj7") iv = {0, 4, 7, 11};
    else if (q == "sus4") iv = {0, 5, 7};
    else if (q == "sus2") iv = {0, 2, 7};
    else if (q == "dim") iv = {0, 3, 6};
    else return {};
    int root = 12 * (octave + 1) + pc;
    // Roots from g to b drop an octave. For octave 4 they run from 55 (G) to 66 (F#), so "Am"
    // gives 57, 60, 64 and neighbouring chords stay close in pitch.
    if (pc > 6) root -= 12;  // keep voicings around the octave's C
    std::vector<int> out;
    for (int i : iv) out.push_back(root + i);
    return out;
}

// Beats and onsets are appended to `out`, so pass a fresh Rendered. On false, `error` is set and
// `out` may already hold beats of earlier sections.
bool Render(const Score& score, Rendered& out, std::string& error) {
    const int rate = score.rate;
    double length = score.leadIn;
    // Must match how t0 advances at the end of the section loop, or later sections would fall
    // outside the buffer. Eight bars at 100 bpm are 8 * 4 * 0.6 = 19.2 s.
    for (const Section& s : score.sections) length += s.bars * 4 * 60.0 / s.bpm;
    Mixer mix(rate, length + score.tail);
    std::vector<double> onsets;
    uint32_t eventSeed = score.seed * 2654435761u + 17u;
    // Steps a wrapping 32-bit generator and seeds a new Noise from it, so repeated drum hits
    // differ while the whole run stays repeatable.
    auto noiseFor = [&]() { return Noise(eventSeed = eventSeed * 1664525u + 1013904223u); };
    Noise human(score.seed ^ 0xA5A5A5A5u);
    // Scales a velocity by a factor between 0.94 and 1.06.
    auto feel = [&]() { return 1.0 + 0.06 * human.Next(); };  // a little life in the velocities

    double t0 = score.leadIn;
    for (const Section& sec : score.sections) {
        Clock clock{t0, 60.0 / sec.bpm, score.swing};
        const long steps = static_cast<long>(sec.bars) * 16;
        // Whole beats land on step 0 of the Clock table, so swing does not shift them.
        for (long b = 0; b < sec.bars * 4; ++b) out.beats.push_back(clock.At(b * 4));

        // Chords of each bar.
        std::vector<std::vector<int>> bassChord, voicing;
        for (int bar = 0; bar < sec.bars; ++bar) {
            if (sec.chords.empty()) {
                // Bars without chords still get an empty entry, which keeps both lists indexed by
                // bar.
                bassChord.emplace_back();
                voicing.emplace_back();
                continue;
            }
            const std::string& name = sec.chords[static_cast<size_t>(bar) % sec.chords.size()];
            // The same name is read twice: octave 2 for the bass, octave 4 for hits and pad.
            // Whether it parses depends on the name alone, so testing `low` covers both.
            auto low = ChordNotes(name, 2), mid = ChordNotes(name, 4);
            if (low.empty()) {
                error = "not a chord: " + name;
                return false;
            }
            bassChord.push_back(low);
            voicing.push_back(mid);
        }

        // Drums.
        if (!sec.drums.empty()) {
            // LoadScore has checked that the section's pattern names exist; for a Score built
            // otherwise, at() would throw.
            for (const auto& [lane, pattern] : score.drums.at(sec.drums)) {
                const std::string p = Compact(pattern);
                if (p.empty()) continue;
                for (long n = 0; n < steps; ++n) {
                    // Patterns wrap on their own length: 16 characters repeat every bar, 32 every
                    // two bars, and 12 shift against the bar line.
                    const char c = p[static_cast<size_t>(n) % p.size()];
                    // feel() is drawn for silent steps too, so muting a step leaves the velocity
                    // variation of later ones unchanged.
                    const double vel = (c == 'X' ? 1.0 : c == 'x' ? 0.72 : c == 'o' ? 0.38 : 0.0) * sec.gain * feel();
                    if (vel <= 0.0) continue;
                    const double t = clock.At(n);
                    Noise noise = noiseFor();
                    if (lane == "kick") mix.Put(t, Kick(rate, 0.95 * vel, noise), 0.0);
                    else if (lane == "snare") mix.Put(t, Snare(rate, 0.55 * vel, noise, false), 0.05);
                    else if (lane == "clap") mix.Put(t, Snare(rate, 0.5 * vel, noise, true), -0.1);
                    else if (lane == "hat") mix.Put(t, Hat(rate, 0.9 * vel, noise, 0.018), 0.35);
                    else if (lane == "ohat") mix.Put(t, Hat(rate, 0.7 * vel, noise, 0.12), 0.35);
                    else if (lane == "tom") mix.Put(t, Tom(rate, 0.6 * vel, 110.0), -0.3);
                    else if (lane == "rim") mix.Put(t, Tom(rate, 0.25 * vel, 820.0), 0.2);
                    else {
                        error = "unknown drum lane: " + lane;
                        return false;
                    }
                    onsets.push_back(t);
                }
            }
        }

        // A part of held notes: `step` gives the note (or -1 rest, -2 hold) of step n.
        auto play = [&](size_t count, auto&& step, auto&& voice) {
            for (long n = 0; n < steps; ++n) {
                const int note = step(static_cast<size_t>(n) % count, n);
                if (note < 0) continue;
                // Holds extend the note up to the section's end. Steps wrap, so a hold opening the
                // pattern prolongs a note from the previous repeat, while one with nothing before
                // it stays silent. "a4 - - ." yields length 3.
                long len = 1;
                while (n + len < steps && step(static_cast<size_t>(n + len) % count, n + len) == -2) ++len;
                const double t = clock.At(n), end = clock.At(n + len);
                voice(note, t, end - t);
                onsets.push_back(t);
            }
        };

        if (!sec.bass.empty()) {
            const std::string p = Compact(score.bass.at(sec.bass));
            if (!p.empty()) {
                play(
                    p.size(),
                    [&](size_t k, long n) -> int {
                        const char c = p[k];
                        if (c == '-') return -2;
                        const auto& chord = bassChord[static_cast<size_t>(n / 16)];
                        switch (c) {
                            case '1': return chord[0];
                            case '3': return chord[1];
                            case '5': return chord[2];
                            // Triads have no fourth tone, so 7 falls back to the octave: over "Am"
                            // it plays 33 + 12 = 45.
                            case '7': return chord.size() > 3 ? chord[3] : chord[0] + 12;
                            case '8': return chord[0] + 12;
                            default: return -1;
                        }
                    },
                    [&](int note, double t, double d) {
                        // Sounding 92 % of the step's length leaves a small gap before the next
                        // note, which the 50 ms release partly fills.
                        mix.Put(t, Note(rate, Hz(note), d * 0.92, 0.42 * sec.gain * feel(), 0, 0.004, 0.12, 0.6, 0.05,
                                        380.0, 1400.0),
                                -0.05);
                    });
            }
        }

        if (!sec.lead.empty()) {
            const auto tokens = Tokens(score.lead.at(sec.lead));
            // Tokens are converted up front, so a bad name is reported before any of this lead is
            // mixed, and play sees the same -1 and -2 codes as for the bass.
            std::vector<int> notes;
            for (const auto& tok : tokens) {
                if (tok == "-") notes.push_back(-2);
                else if (tok == ".") notes.push_back(-1);
                else {
                    const int m = NoteNumber(tok);
                    if (m < 0) {
                        error = "not a note: " + tok;
                        return false;
                    }
                    notes.push_back(m);
                }
            }
            if (!notes.empty()) {
                play(
                    notes.size(), [&](size_t k, long) { return notes[k]; },
                    [&](int note, double t, double d) {
                        mix.Put(t, Note(rate, Hz(note), d * 0.95, 0.2 * sec.gain * feel(), 1, 0.006, 0.3, 0.55, 0.09,
                                        2600.0, 5200.0, 0.006),
                                0.25);
                    });
            }
        }

        if (!sec.hits.empty()) {
            const std::string p = Compact(score.hits.at(sec.hits));
            for (long n = 0; n < steps && !p.empty(); ++n) {
                const char c = p[static_cast<size_t>(n) % p.size()];
                // Hits know two levels, x and X; other characters rest, "o" included.
                if (c != 'x' && c != 'X') continue;
                const double t = clock.At(n);
                for (int note : voicing[static_cast<size_t>(n / 16)])
                    mix.Put(t, Note(rate, Hz(note), 0.12, (c == 'X' ? 0.13 : 0.1) * sec.gain, 2, 0.002, 0.08, 0.15,
                                    0.12, 1800.0, 4000.0),
                            -0.3);
                // One onset for the whole chord, not one per tone.
                onsets.push_back(t);
            }
        }

        if (sec.pad > 0.0) {
            for (int bar = 0; bar < sec.bars; ++bar) {
                // The pad is struck anew each bar even if the chord stays; its 0.6 s release
                // overlaps the next bar's 0.35 s attack, which smooths the change.
                const double t = clock.At(bar * 16), d = clock.At(bar * 16 + 16) - t;
                int voiceIndex = 0;
                for (int note : voicing[static_cast<size_t>(bar)]) {
                    const double pan = (voiceIndex++ % 2 == 0) ? -0.4 : 0.4;
                    // Two saws 0.3 % below and above the pitch beat slowly against each other,
                    // which thickens the tone.
                    for (double detune : {0.997, 1.003})
                        mix.Put(t, Note(rate, Hz(note) * detune, d, 0.045 * sec.pad * sec.gain, 0, 0.35, 1.0, 1.0,
                                        0.6, 1100.0, 1100.0),
                                pan);
                }
            }
        }
        t0 += sec.bars * 4 * 60.0 / sec.bpm;
    }

    // Master: peak at -1 dBFS.
    double peak = 1e-9;
    for (size_t i = 0; i < mix.left.size(); ++i)
        peak = std::max({peak, std::fabs(mix.left[i]), std::fabs(mix.right[i])});
    const double g = 0.891 / peak;
    out.rate = rate;
    out.stereo.resize(mix.left.size() * 2);
    for (size_t i = 0; i < mix.left.size(); ++i) {
        out.stereo[2 * i] = static_cast<float>(mix.left[i] * g);
        out.stereo[2 * i + 1] = static_cast<float>(mix.right[i] * g);
    }

    // Onsets were gathered part by part, so they must be sorted before near neighbours can be
    // merged. The gap is measured from the last one kept: 1.00, 1.02 and 1.04 leave 1.00 and 1.04.
    std::sort(onsets.begin(), onsets.end());
    for (double t : onsets)
        if (out.onsets.empty() || t - out.onsets.back() >= 0.03) out.onsets.push_back(t);
    return true;
}

}  // namespace songsynth
