// The special-ring and decoration passes of the chart generator. Each pass sees the chart as the passes
// before it left it; every random value is drawn right after SetRandomSeed, in the order written here.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "engine/core/Math.h"
#include "rhythm/BasicController.h"
#include "rhythm/NoteKind.h"

void BasicController::BlackHolePass() {
    // DrawInt must leave out its upper bound, since the draw of p below uses a list's size as the
    // bound and then indexes with the result. This line therefore asks for one or two black holes.
    const int wanted = DrawInt(1, 3);
    const int n = Count();
    std::vector<int> groups[3];
    // The first and last notes are left out, so both neighbours exist when the distances to them
    // are tested.
    for (int i = 1; i <= n - 2; ++i) {
        if (PreTime(i) >= 300.0f && NextTime(i) >= 300.0f && !IsInTimeTunnel(i)) groups[GetGroupIndex(i)].push_back(i);
    }
    using Pairs = std::vector<std::pair<int, int>>;
    std::vector<Pairs> offered;
    for (const auto& group : groups) {
        Pairs pairs;
        for (size_t a = 0; a < group.size(); ++a) {
            for (size_t b = a + 1; b < group.size(); ++b) {
                const float gap = TimeOf(group[b]) - TimeOf(group[a]);
                if (gap > 10000.0f) break;  // times only grow along the group
                // With group times 1000, 5000, 8000 and 12000, the pairs are 1000 with 8000 and
                // 5000 with 12000, both 7000 apart. 1000 with 12000 is too long, and the other
                // gaps are too short.
                if (gap >= 6000.0f) pairs.emplace_back(group[a], group[b]);
            }
        }
        // Groups without a pair are not offered, so the index draw below has at least one pair to
        // choose from.
        if (!pairs.empty()) offered.push_back(std::move(pairs));
    }
    const std::vector<Pairs> chosen = GetRandomGroup(offered, wanted);
    blcakHoleIndex.clear();
    for (const Pairs& pairs : chosen) {
        const int p = DrawInt(0, static_cast<int>(pairs.size()));
        const auto [x, y] = pairs[static_cast<size_t>(p)];
        // The pair is drawn before this test, so a skipped pair still uses up its random value. No
        // other pair replaces it, and fewer than the wanted number may result.
        if (IsInBlackHole(x) || IsInBlackHole(y)) continue;
        Become(x, NoteKind::BlackHoleRing, 270.0f, 360.0f);
        Become(y, NoteKind::BlackHoleRingEnd, 270.0f, 360.0f);
        // Notes strictly between the ends pass their own kind back in, with a centre of 170 to 225
        // and a width of 60 to 80. Swapping the two draws would change the chart.
        for (int b = x + 1; b < y; ++b) {
            const int c = DrawInt(0, 12);
            const int d = DrawInt(0, 5);
            Become(b, Type(b), 170.0f + 5.0f * static_cast<float>(c), 60.0f + 5.0f * static_cast<float>(d));
        }
        // The list is flat: a start index followed by its end index.
        blcakHoleIndex.push_back(x);
        blcakHoleIndex.push_back(y);
    }
}

void BasicController::ColorRingPass() {
    const int wanted = DrawInt(3, 7);
    const int n = Count();
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // Equal strengths keep their chart order, so the choice never depends on the sort's whims.
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return Strength(a) > Strength(b); });
    std::vector<int> chosen;
    // Going from strongest to weakest lets a strong note claim its place first; a weaker one less
    // than 800 away is then passed over.
    for (int i : order) {
        if (static_cast<int>(chosen.size()) >= wanted) break;
        if (IsCloseToTimeTunnel(i, 1000.0f) || IsCloseToBlackHole(i, 1000.0f)) continue;
        if (Strength(i) < 100.0f || Type(i) != NoteKind::Ring2DRingforge) continue;
        bool near = false;
        for (int c : chosen)
            if (std::fabs(TimeOf(i) - TimeOf(c)) < 800.0f) near = true;
        if (near) continue;
        chosen.push_back(i);
    }
    // Removal waits until the rings are placed, because deleting earlier would shift the indices
    // still held in chosen. An index can be listed twice: with rings at 0 and 900, a note at 450
    // falls into both windows.
    std::vector<int> marked;
    for (int i : chosen) {
        Become(i, NoteKind::ColorRing, 270.0f, 360.0f);
        // Chosen rings are at least 800 apart, so neither window can reach another chosen ring.
        for (int k = i - 1; k >= 0 && TimeOf(i) - TimeOf(k) < 800.0f; --k) marked.push_back(k);
        for (int k = i + 1; k < n && TimeOf(k) - TimeOf(i) < 500.0f; ++k) marked.push_back(k);
    }
    DeletePoints(std::move(marked));
}

void BasicController::RotateRingPass() {
    const int wanted = DrawInt(2, 5);
    const auto runs = GetAllGroup(250.0f, 3, 8);
    const auto chosen = GetRandomGroup(runs, wanted);
    // One mode serves all chosen runs. Mode 0 takes a positive speed and a centre of 200 to 260,
    // mode 1 a negative speed and a centre of 280 to 340. Mode 2 keeps 270 and alternates the
    // sign.
    const int mode = DrawInt(0, 3);
    const float width = 60.0f + 5.0f * static_cast<float>(DrawInt(0, 9));
    float centre = 270.0f;
    float speed = 60.0f;
    if (mode == 1) {
        const int f = DrawInt(0, 13);
        const float v = DrawFloat();
        centre = 280.0f + 5.0f * static_cast<float>(f);
        speed = v > 0.5f ? -30.0f : -60.0f;
    } else if (mode == 0) {
        const int f = DrawInt(0, 13);
        const float v = DrawFloat();
        centre = 200.0f + 5.0f * static_cast<float>(f);
        speed = v > 0.5f ? 30.0f : 60.0f;
    }
    for (const auto& run : chosen) {
        for (size_t p = 0; p < run.size(); ++p) {
            // p restarts with each run, so in mode 2 a run begins with 60.
            const float s = mode == 2 ? (p % 2 == 0 ? 60.0f : -60.0f) : speed;
            Become(run[p], NoteKind::RotateRing, centre, width, s);
        }
    }
}

void BasicController::SpiralPass() {
    const int wanted = DrawInt(1, 3);
    const int n = Count();
    std::vector<std::vector<int>> offered;
    int i = 0;
    while (i < n) {
        const float s = Strength(i);
        // The strength range applies to the head of a run; the notes that follow it only have to
        // be plain rings less than 1500 after it.
        if (!(s >= 80.0f && s <= 100.0f && Type(i) == NoteKind::Ring2DRingforge && !IsInTimeTunnel(i) &&
              !IsInBlackHole(i))) {
            ++i;
            continue;
        }
        std::vector<int> run{i};
        for (int k = i + 1; k < n && Type(k) == NoteKind::Ring2DRingforge && TimeOf(k) - TimeOf(i) < 1500.0f; ++k)
            run.push_back(k);
        const int next = run.back() + 1;
        // A run counts only if time ended it. If a note of another kind comes sooner than 1500
        // after the head, or the chart ends, the run is dropped.
        if (next < n && TimeOf(next) - TimeOf(i) >= 1500.0f) offered.push_back(run);
        // The note after the run is skipped too, so two runs have at least one note between them.
        i = next + 1;
    }
    const auto chosen = GetRandomGroup(offered, wanted);
    std::vector<int> marked;
    for (const auto& run : chosen) {
        Become(run.front(), NoteKind::ScrewRing2D, 270.0f, 1080.0f);
        // The head carries the spiral and its followers go. They are deleted after the loop, so
        // the indices of the other chosen runs stay valid.
        marked.insert(marked.end(), run.begin() + 1, run.end());
    }
    DeletePoints(std::move(marked));
}

void BasicController::HoldLinePass() {
    const int wanted = DrawInt(2, 6);
    const int n = Count();
    std::vector<std::pair<int, int>> offered;
    auto plain = [this](int k) {
        return Type(k) == NoteKind::Ring2DRingforge && !IsInTimeTunnel(k) && !IsInBlackHole(k);
    };
    int i = 1;
    while (i < n) {
        if (!(PreTime(i) >= 500.0f && plain(i))) {
            ++i;
            continue;
        }
        // After the scan, last is the final plain note within 5000 of i, and k is the first note
        // that cannot join.
        int last = i;
        int k = i + 1;
        while (k < n && plain(k) && InterTime(i, k) <= 5000.0f) last = k++;
        if (k >= n) {  // plain notes run to the end of the chart: no note closes the line
            ++i;
            continue;
        }
        // The end moves back until 300 is free behind it. With the start at 0, plain notes at
        // 1000, 1350 and 1550, and another kind at 1700, it goes from 1550 to 1350 to 1000, where
        // 350 is free and the span still reaches 1000.
        int end = last;
        while (end > i && NextTime(end) < 300.0f && InterTime(i, end) >= 1000.0f) --end;
        if (InterTime(i, end) >= 1000.0f && NextTime(end) >= 300.0f) {
            offered.emplace_back(i, end);
            i = end + 1;
        } else {
            ++i;
        }
    }
    const auto chosen = GetRandomGroup(offered, wanted);
    for (const auto& [s, e] : chosen) {
        const float centre = 225.0f + 5.0f * static_cast<float>(DrawInt(0, 19));
        const float width = 60.0f + 5.0f * static_cast<float>(DrawInt(0, 7));
        Become(s, NoteKind::LineRingNew, centre, width);
        Become(e, NoteKind::LineRingNewEnd, centre, width);
        const float half = width / 2.0f;
        const int lo = engine::Mathf::RoundToInt(centre - half);
        const int hi = engine::Mathf::RoundToInt(centre + half);
        // For centre 270 and width 60 the start is one of 240, 245 and so on up to 300.
        float position = static_cast<float>(lo + 5 * DrawInt(0, (hi - lo) / 5 + 1));
        for (int k = s + 1; k < e; ++k) {
            Become(k, NoteKind::Diamond, position, 80.0f);
            // The step is drawn after the note is placed, so the first diamond sits at the start
            // position. With an upper edge of 300, a step up from 290 gives 310 and is clamped to
            // 300.
            const float v = DrawFloat();
            position = v > 0.5f ? position + 20.0f : position - 20.0f;
            position = std::clamp(position, centre - half, centre + half);
        }
    }
}

void BasicController::DiamondPass() {
    const auto runs = GetAllGroup(500.0f, 6, 10);
    const auto chosen = GetRandomGroup(runs, 1);
    for (const auto& run : chosen) {
        Become(run.front(), NoteKind::Diamond, 270.0f, 80.0f);
        // At most 6 to 10 notes of the run become diamonds; those beyond the count keep their
        // kind.
        const int count = DrawInt(6, 11);
        float position = 270.0f;
        const int last = std::min(static_cast<int>(run.size()), count);
        for (int p = 1; p < last; ++p) {
            const float v = DrawFloat();
            // There is no clamp here, but at most nine steps of 20 follow the first note, so
            // positions stay within 90 to 450.
            position = v > 0.5f ? position + 20.0f : position - 20.0f;
            Become(run[static_cast<size_t>(p)], NoteKind::Diamond, position, 80.0f);
        }
    }
}

void BasicController::FlexRingPass() {
    const int wanted = DrawInt(4, 9);
    std::vector<int> candidates;
    for (int i = 0; i < Count(); ++i)
        if (Type(i) == NoteKind::Ring2DRingforge && !IsInBlackHole(i)) candidates.push_back(i);
    for (int i : GetRandomGroup(candidates, wanted)) {
        const int b = DrawInt(0, 37);
        Become(i, NoteKind::FlexRing, 180.0f + 5.0f * static_cast<float>(b), 360.0f, 0.0f, 80.0f, 50.0f);
    }
}

void BasicController::ShapePass() {
    for (int i = 0; i < Count(); ++i) {
        if (Type(i) != NoteKind::Ring2DRingforge || IsInBlackHole(i)) continue;
        int a = 180 + 5 * DrawInt(0, 37);
        if (i > 0) {
            // The loop runs front to back, so a plain ring before this one already has its new
            // centre, and the limit is measured from that.
            const int b = engine::Mathf::RoundToInt(timePointConfigList[static_cast<size_t>(i - 1)].MidAngle);
            const float dt = InterTime(i - 1, i);
            const int c = dt <= 200.0f ? 20 : (dt <= 400.0f ? 45 : 90);
            if (std::abs(a - b) > c) {
                // With the previous centre at 200, 300 between the notes and a first draw of 300,
                // the distance 100 exceeds 45. The window is then 0 to 65, and the second draw
                // gives 180 to 245.
                const int lo = std::max(b - c - 180, 0);
                const int hi = std::min(b + c - 180, 180);
                // An empty window (hi below lo) draws from the reversed range: the centre stays on a 5 degree step.
                a = 180 + lo + 5 * DrawInt(0, (hi - lo) / 5 + 1);
            }
        }
        const float width = 60.0f + 5.0f * static_cast<float>(DrawInt(0, 5));
        Become(i, NoteKind::Ring2DRingforge, static_cast<float>(a), width, 0.0f, 0.0f, 0.0f, 2.0f, 60.0f);
    }
}

void BasicController::StarPass() {
    const int n = Count();
    if (n == 0) return;
    auto skipped = [this](int i) {
        const int type = Type(i);
        return type == NoteKind::BlackHoleRing || type == NoteKind::BlackHoleRingEnd || type == NoteKind::TimeTunnel ||
               type == NoteKind::TimeTunnelEnd;
    };
    // The first note at or after each mark that is not a black hole or tunnel end gets the action.
    // Both marks may find the same note, and a mark with no such note sets nothing.
    for (int mark : {totalTime333, totalTime666}) {
        for (int i = 0; i < n; ++i) {
            if (skipped(i) || TimeOf(i) < static_cast<float>(mark)) continue;
            timePointConfigList[static_cast<size_t>(i)].Action = "s";
            break;
        }
    }
    // The last note gets the action whatever its kind. back() needs the check for an empty chart
    // above.
    timePointConfigList.back().Action = "s";
}

void BasicController::ScenePulsePass() {
    // Starting at -5000 lets even a note at time 0 pass the spacing test.
    float last = -5000.0f;
    for (int i = 0; i < Count(); ++i) {
        const int type = Type(i);
        if (Strength(i) >= 100.0f && !IsCloseToTimeTunnel(i, 2000.0f) && TimeOf(i) - last >= 5000.0f &&
            (type == NoteKind::Ring2DRingforge || type == NoteKind::RotateRing || type == NoteKind::FlexRing)) {
            AddAction(i, "uvMover_2");
            last = TimeOf(i);
        }
    }
}

void BasicController::FlashPass() {
    const int n = Count();
    if (n == 0) return;
    auto tunnel = [this](int i) { return Type(i) == NoteKind::TimeTunnel || Type(i) == NoteKind::TimeTunnelEnd; };
    // Index 0 means that no start was found, and its strength is also the one to beat. Among equal
    // strengths the earliest note stays.
    int start = 0;
    for (int i = 0; i < n; ++i) {
        if (TimeOf(i) < 38000.0f) continue;
        if (Rank(i) == 5 && Strength(i) > Strength(start) && !tunnel(i)) start = i;
    }
    if (start < 1) return;
    // 0 can stand for no end, since k begins above start and start is at least 1.
    int end = 0;
    for (int k = start + 1; k < n; ++k) {
        const float gap = InterTime(start, k);
        if (gap < 8000.0f || gap > 15000.0f || tunnel(k)) continue;
        if (end == 0 || Strength(k) > Strength(end)) end = k;
    }
    // With no usable note 8000 to 15000 after the start, the last note behind it that is not a
    // tunnel end closes the effect.
    if (end == 0) {
        for (int k = n - 1; k > start; --k) {
            if (!tunnel(k)) {
                end = k;
                break;
            }
        }
    }
    if (end == 0) return;
    AddAction(start, "flicker_start");
    AddAction(end, "flicker_end");
}
