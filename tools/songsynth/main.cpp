// songsynth: renders a song score into an .mp3 with its ground truth.
//
//   songsynth SCORE.json OUT [--lame PATH] [--keep-wav]
//
// writes OUT.mp3 (encoded by lame, ID3v2 title, artist and album from the score), OUT.beats.ref and
// OUT.onsets.ref (seconds, one per line, in the timeline of the rendered audio). Without --lame it writes
// OUT.wav instead of the .mp3.
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "Score.h"
#include "Synth.h"

// The parent's environment, which Run hands on to the child process.
extern char** environ;

namespace {

// Writes the low byte first whatever the host's byte order, as WAV requires; Put32 does the same
// for four bytes.
void Put16(std::ofstream& out, uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(b, 2);
}
void Put32(std::ofstream& out, uint32_t v) {
    const char b[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                       static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
    out.write(b, 4);
}

// Writes a 44-byte header and then 16-bit stereo samples.
bool WriteWav(const std::string& path, const songsynth::Rendered& song) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // stereo.size() already counts both channels, so two bytes per entry give the whole data size.
    const uint32_t bytes = static_cast<uint32_t>(song.stereo.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36 plus the data.
    Put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 2);
    Put32(out, static_cast<uint32_t>(song.rate));
    // Bytes per second: a frame is two channels of two bytes, so 44100 Hz gives 176400.
    Put32(out, static_cast<uint32_t>(song.rate) * 4);
    Put16(out, 4);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, bytes);
    std::vector<char> pcm(song.stereo.size() * 2);
    for (size_t i = 0; i < song.stereo.size(); ++i) {
        const double v = std::clamp(static_cast<double>(song.stereo[i]), -1.0, 1.0);
        // Scaling by 32767 on both sides maps -1 to -32767 and 1 to 32767, so the clamped value
        // fits int16_t.
        const auto s = static_cast<int16_t>(std::lround(v * 32767.0));
        pcm[2 * i] = static_cast<char>(s & 0xFF);
        pcm[2 * i + 1] = static_cast<char>((s >> 8) & 0xFF);
    }
    out.write(pcm.data(), static_cast<std::streamsize>(pcm.size()));
    // A failed open leaves the stream in a state that later writes do not clear, so this one test
    // reports it too.
    return static_cast<bool>(out);
}

bool WriteTimes(const std::string& path, const std::vector<double>& times) {
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    for (double t : times) std::fprintf(f, "%.6f\n", t);
    // Buffered text may reach the disk only on closing, so the result of fclose decides success.
    return std::fclose(f) == 0;
}

// Runs a program with these arguments (no shell); its exit code, or -1.
int Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    // The pointers borrow from `args`, which outlives the spawn call; the null entry after them
    // ends the list as exec requires.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so the first argument must be a path to the program.
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // A child ended by a signal has no exit code and counts as -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// Exit codes: 0 on success, 1 when loading, rendering, writing or encoding fails, 2 for a wrong
// command line.
int main(int argc, char** argv) {
    std::string scorePath, outStem, lame;
    bool keepWav = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--lame" && i + 1 < argc) lame = argv[++i];
        else if (a == "--keep-wav") keepWav = true;
        else if (scorePath.empty()) scorePath = a;
        else if (outStem.empty()) outStem = a;
        else {
            std::fprintf(stderr, "songsynth: unexpected argument %s\n", a.c_str());
            return 2;
        }
    }
    if (scorePath.empty() || outStem.empty()) {
        std::fprintf(stderr, "usage: songsynth SCORE.json OUT [--lame PATH] [--keep-wav]\n");
        return 2;
    }
    std::string error;
    auto score = songsynth::LoadScore(scorePath, error);
    songsynth::Rendered song;
    // Render runs only if loading succeeded, so `error` holds the message of whichever step
    // failed.
    if (!score || !songsynth::Render(*score, song, error)) {
        std::fprintf(stderr, "songsynth: %s\n", error.c_str());
        return 1;
    }
    // The WAV is written even when an .mp3 is wanted, because the encoder reads it as input.
    const std::string wav = outStem + ".wav";
    if (!WriteWav(wav, song) || !WriteTimes(outStem + ".beats.ref", song.beats) ||
        !WriteTimes(outStem + ".onsets.ref", song.onsets)) {
        std::fprintf(stderr, "songsynth: cannot write %s.*\n", outStem.c_str());
        return 1;
    }
    if (!lame.empty()) {
        // Run waits for the encoder to finish, so the WAV can be removed afterwards. Titles with
        // blanks or quotes need no escaping, since each string is passed as one argument.
        const int code = Run({lame, "--quiet", "--id3v2-only", "-q", "5", "-b", "160", "--tt", score->title, "--ta",
                              score->artist, "--tl", score->album, wav, outStem + ".mp3"});
        if (code != 0) {
            std::fprintf(stderr, "songsynth: %s failed (%d) on %s\n", lame.c_str(), code, wav.c_str());
            return 1;
        }
        // Reached only after a successful encode; if it fails, the WAV stays on disk.
        if (!keepWav) std::remove(wav.c_str());
    }
    std::printf("%s: %.1f s, %zu beats, %zu onsets\n", outStem.c_str(), song.seconds(), song.beats.size(),
                song.onsets.size());
    return 0;
}
