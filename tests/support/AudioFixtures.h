#pragma once
// Audio fixtures made by the tests themselves: synthetic signals written with libsndfile, MP3 through lame.
// Header-only; a test binary that includes it links sndfile.
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "support/TestSupport.h"  // ReadBytes, WriteBytes

namespace testsupport {

// Interleaved test signal: channel c carries a sine of `baseHz` * (c + 1) plus a quieter third harmonic, under
// a slow 3 Hz swell so that no two alignments within a few thousand frames look alike.
inline std::vector<float> MakeTone(int frames, int channels, int rate, double baseHz = 440.0, float amplitude = 0.5f) {
    std::vector<float> out(static_cast<size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            double f = baseHz * (c + 1);
            double t = static_cast<double>(i) / rate;
            double v = std::sin(2 * std::numbers::pi * f * t) + 0.25 * std::sin(2 * std::numbers::pi * 3 * f * t);
            double swell = 0.7 + 0.3 * std::sin(2 * std::numbers::pi * 3 * t);
            out[static_cast<size_t>(i) * channels + c] = static_cast<float>(amplitude * swell * v / 1.25);
        }
    }
    return out;
}

// Writes interleaved floats with libsndfile in `format` (SF_FORMAT_WAV | SF_FORMAT_FLOAT, ...).
inline bool WriteSoundFile(const std::string& path, const std::vector<float>& data, int channels, int rate,
                           int format, double quality = -1.0) {
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format = format;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) return false;
    if (quality >= 0) sf_command(f, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    // Written in blocks: some of libsndfile's encoders do not take very long writes in one call.
    const sf_count_t frames = static_cast<sf_count_t>(data.size() / channels);
    sf_count_t wrote = 0;
    while (wrote < frames) {
        sf_count_t n = std::min<sf_count_t>(frames - wrote, 8192);
        sf_count_t done = sf_writef_float(f, data.data() + wrote * channels, n);
        if (done != n) break;
        wrote += n;
    }
    sf_close(f);
    return wrote == frames;
}

inline bool HaveProgram(const std::string& name) {
    std::string cmd = "command -v " + name + " >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

// Encodes a WAV file to MP3 with lame (constant bit rate). False when lame is missing or fails.
inline bool LameEncode(const std::string& wav, const std::string& mp3, int kbps = 192) {
    if (!HaveProgram("lame")) return false;
    std::string cmd = "lame --quiet -b " + std::to_string(kbps) + " '" + wav + "' '" + mp3 + "'";
    return std::system(cmd.c_str()) == 0;
}

// Root-mean-square difference of `got` against `want` (frames of `channels`), with `got` shifted by `lag`
// frames, over the frames both cover.
inline double RmsError(const std::vector<float>& want, const std::vector<float>& got, int channels, int lag = 0) {
    long wantFrames = static_cast<long>(want.size() / channels), gotFrames = static_cast<long>(got.size() / channels);
    double sum = 0;
    long n = 0;
    for (long i = 0; i < wantFrames; ++i) {
        long j = i + lag;
        if (j < 0 || j >= gotFrames) continue;
        for (int c = 0; c < channels; ++c) {
            double d = want[static_cast<size_t>(i * channels + c)] - got[static_cast<size_t>(j * channels + c)];
            sum += d * d;
            ++n;
        }
    }
    return n ? std::sqrt(sum / static_cast<double>(n)) : 1e9;
}

inline double Rms(const std::vector<float>& v) {
    double s = 0;
    for (float x : v) s += static_cast<double>(x) * x;
    return v.empty() ? 0 : std::sqrt(s / static_cast<double>(v.size()));
}

}  // namespace testsupport
