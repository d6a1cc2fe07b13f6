#pragma once
// LineTicks: the PerfectLine ticks of a held hold-line, on the song clock. By song time t inside the lane a
// line has given floor((t - start) x 1000 / LinePerfectTimes) ticks, never more than `MaxPerfectCount`; a
// frame is given every tick that fell due since the one before, however long the frame, so a line held from
// start to end gives exactly `MaxPerfectCount` at any frame rate. A frame away from the lane gives none: the
// ticks that fall due then are lost, and the tick clock moves on by whole intervals all the same.
//
//   ticks.Begin(startTime, endTime, tuning.LinePerfectTimes);
//   for (int n = ticks.Held(song->PassedTime()); n > 0; --n) sink->SendResultScore(PerfectLine, false);
//   ticks.Away(song->PassedTime());   // a frame outside the lane
struct LineTicks {
    int MaxPerfectCount = 0;
    int perfectCount = 0;           // ticks given
    int dueCount = 0;               // whole intervals of the tick clock passed, given or lost
    float startTime = 0.0f;         // song time the line starts
    int perfectTimes = 10;          // milliseconds per tick
    float m_PerfectOldTime = 0.0f;  // song time of the tick clock: start + dueCount intervals

    // floor((end - start) x 1000 / perfectTimes) from float note times, with a hair of tolerance so that
    // 1.5 s at 10 ms is 150; 0 for a line without duration. An interval below 1 ms counts as 1 ms.
    static int MaxFor(float start, float end, int perfectTimes);
    // The whole intervals from `start` to `t`: 0 before the start.
    static int DueBy(float start, float t, int perfectTimes);

    // A new hold of the line from `start` to `end` (the clock at the start, nothing given).
    void Begin(float start, float end, int perfectTimes);
    // A frame at song time `passed` inside the lane: the ticks to give now (counted as given).
    int Held(float passed);
    // A frame at song time `passed` outside the lane: the ticks due by then are lost.
    void Away(float passed);

private:
    int DueNow(float passed) const;
    void MoveClock(int due);
};
