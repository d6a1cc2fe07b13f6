#pragma once
// Marks the frames where the song gets clearly louder or quieter, from the mid-line envelope of the "all"
// band: a rise (or fall) opens when the envelope climbs (drops) fast and closes when it levels off or turns;
// a large enough run records a change at the steepest step of the smoothed loudness inside it.
#include <map>
#include <vector>

#include "core/ReadOnlyDictionary.h"
#include "rhythm/AnalysisData.h"

class DIYSongData;

class Segmenter {
public:
    explicit Segmenter(AnalysisData analysis);
    Segmenter(const Segmenter&) = delete;
    Segmenter& operator=(const Segmenter&) = delete;

    void Init();
    void Init(const DIYSongData& record);
    // Examines one frame; negative frames are ignored.
    void DetectChanges(int frame);

    int NextChangeIndex(int frame) const;
    int PrevChangeIndex(int frame) const;
    bool IsChange(int frame) const;
    float NextChange(int frame) const;
    float PrevChange(int frame) const;

    // Read-only view of the changes by frame.
    const ReadOnlyDictionary<int, float, std::map<int, float>>& changes() const { return mChangesView; }
    const std::vector<int>& changeIndices() const { return mChangeIndices; }

    AnalysisData analysis;
    float lastDif = 0.0f;
    bool increaseDetected = false;
    int increaseStart = 0, increaseEnd = 0;
    bool decreaseDetected = false;
    int decreaseStart = 0, decreaseEnd = 0;

private:
    void Record(int frame, float value);
    float ValueAt(int frame) const;
    std::map<int, float> mChanges;
    ReadOnlyDictionary<int, float, std::map<int, float>> mChangesView{mChanges};
    std::vector<int> mChangeIndices;
};
