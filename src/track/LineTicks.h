#pragma once
// LineTicks: the PerfectLine ticks of a held hold-line. A tick is due once LinePerfectTimes milliseconds of song
// time have passed since the last one (the last tick time starts at 0, so the first held frame ticks), at most
// once per frame and never more than `MaxPerfectCount` for the line. The caller reports each tick it is given.
//
//   ticks.MaxPerfectCount = LineTicks::MaxFor(endTime - startTime, tuning.LinePerfectTimes);
//   if (ticks.Tick(song->PassedTime(), tuning.LinePerfectTimes)) sink->SendResultScore(PerfectLine, false);
struct LineTicks {
    int MaxPerfectCount = 0;
    int perfectCount = 0;
    float m_PerfectOldTime = 0.0f;  // song time of the last tick

    // floor(duration x 1000 / perfectTimes); 0 for a line without duration. A tick interval below 1 ms
    // counts as 1 ms.
    static int MaxFor(float duration, int perfectTimes);
    // One frame at song time `passed`: true (and counted) when a tick is due.
    bool Tick(float passed, int perfectTimes);
};
