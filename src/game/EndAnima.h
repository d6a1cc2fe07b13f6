#pragma once
// EndAnima: the short finish of a passed song, owned by the in-song controller and reused for every run.
// Init places the ending item at the controller's EndTime; from the first frame past it StartAnim slows the
// runner to half speed, cheers on the in-song display, plays "game_ending" and the runner model slides from
// its sideways offset to the centre over m_PlayCenterLengthTime; 1.5 s after the start (m_Time - 2, the
// nominal length being 3.5 s) IsEnd becomes 1 and the controller ends the song with "GameOver" 1.
//
//   IsEnd   -1 not started (Init)   0 running (StartAnim)   1 finished (UpdateAnim)
//
// All times are the controller's song time. Without a controller every step does nothing.
#include <deque>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "rhythm/RingData.h"

class EndAnima {
public:
    // A new level: not started, and the ending item appended at the controller's EndTime.
    void Init();
    void StartAnim();
    void UpdateAnim();
    // One call per frame: running -> advance, false; not started -> start, false; finished -> true.
    bool IsAnimationEnd();
    // Undoes the animation when the results open: time scale 1, the model at (PlayX, 0, z). Nothing when the
    // animation never started.
    void ResetAnim();
    void MoveToCenter();

    int IsEnd = -1;
    float PlayX = 0;
    engine::Ref<engine::Transform> m_Play;  // the runner model: the first child of the runner
    float m_Time = 0;
    float m_LengTime = 3.5f;
    float m_PlayCenterTime = 0;
    float m_PlayCenterLengthTime = 1;

private:
    // The ending items' notes: the items point at them, so each outlives the track it was built for.
    std::deque<RingData> mEndNotes;
};
