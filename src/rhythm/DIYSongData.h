#pragma once
// The analysis cache record of one clip: every band's series and onsets, the beats, the loudness changes,
// the clip name and its frame count.
//
// File format (all numbers little-endian):
//   "RTHM", u32 version (2)
//   string name, i32 length (frames)
//   u32 bands; per band: string name, u32 frames (= length), f32 magnitude[frames], flux[frames],
//                        magnitudeSmooth[frames], magnitudeAvg[frames],
//                        u32 onsets; per onset: i32 frame, f32 strength, i32 rank (frames ascending)
//   u32 beats; per beat: i32 frame, f32 length, f32 bpm (frames ascending, list order)
//   u32 changes; per change: i32 frame, f32 value (frames ascending)
//   u32 CRC-32 of every byte before it
// string = u32 byte count + UTF-8 bytes. Every count is checked against the bytes left and every value
// against its range before anything is taken over; a file that fails any check is rejected whole.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rhythm/AnalysisData.h"
#include "rhythm/Beat.h"
#include "rhythm/Onset.h"

class BeatTracker;
class Segmenter;

class DIYSongData {
public:
    // 2: songs not at 44.1 kHz are analysed resampled to it (their version-1 results were wrong).
    static constexpr unsigned kVersion = 2;

    struct Band {
        std::string name;
        std::vector<float> magnitude;
        std::vector<float> flux;
        std::vector<float> magnitudeSmooth;
        std::vector<float> magnitudeAvg;
        std::map<int, Onset> onsets;
        AnalysisData view() const {
            return AnalysisData(&name, &magnitude, &flux, &magnitudeSmooth, &magnitudeAvg, &onsets);
        }
    };

    DIYSongData() = default;
    DIYSongData(const std::vector<AnalysisData>& analyses, std::string name, int length, const BeatTracker& beatTracker,
                const Segmenter& segmenter);

    std::vector<Band> analyses;
    std::vector<int> beatIndices;
    std::map<int, Beat> beats;
    std::vector<int> changeIndices;
    std::map<int, float> changes;
    std::string name;
    int length = 0;

    std::string Encode() const;
    // Parses a whole file image; nullopt with a reason when it is not a complete, consistent record.
    static std::optional<DIYSongData> Decode(const std::string& bytes, std::string* error = nullptr);

    // Writes through a temporary file and a rename, so a crash never leaves half a record behind.
    bool Write(const std::string& path, std::string* error = nullptr) const;
    static std::optional<DIYSongData> Read(const std::string& path, std::string* error = nullptr);
};
