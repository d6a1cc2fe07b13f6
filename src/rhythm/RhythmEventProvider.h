#pragma once
// A listener component of the song analysis driver: while a song plays, the driver calls its channels with
// what the analysis found at (or up to `targetOffset` frames ahead of) the playback position.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "rhythm/Beat.h"
#include "rhythm/Onset.h"
#include "rhythm/RhythmEvent.h"

class RhythmEventProvider : public engine::Behaviour {
public:
    // Frames ahead of playback at which this provider wants its events; clamped to [0, lead - 25].
    int targetOffset = 0;
    // Look-ahead reached so far.
    int offset = 0;
    float lastBeatTime = 0.0f;
    int currentFrame = 0;
    float interpolation = 0.0f;
    int totalFrames = 0;

    RhythmEvent<const Beat&> onBeat;
    // 0 new beat, 1 a quarter, 2 a half, 3 three quarters; with the beat before the position.
    RhythmEvent<const Beat&, int> onSubBeat;
    RhythmEvent<OnsetType, const Onset&> onOnset;
    RhythmEvent<int, float> onChange;
    // frame, interpolation, beat length, beat phase
    RhythmEvent<int, float, float, float> timingUpdate;
    // frame, last analysed frame
    RhythmEvent<int, int> onFrameChanged;
    // clip name, total frames
    RhythmEvent<const std::string&, int> onNewSong;

    // The enabled providers, in the order they were enabled.
    static const std::vector<RhythmEventProvider*>& eventProviders();
    // Raised when a provider enters the registry.
    static engine::Event<RhythmEventProvider*>& OnEventProviderEnabled();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
