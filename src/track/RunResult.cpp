/*
 * Holds one open run and the last closed one in a single slot: Begin fills the open side, the
 * counting calls change it in place, End moves it to the closed side, and Credit adds to that
 * closed run.
 */
#include "track/RunResult.h"

#include <algorithm>
#include <utility>

#include "engine/core/Loop.h"

namespace {

struct Slot {
    std::optional<RunResult> live;
    std::optional<RunResult> last;
    long long serial = 0;
};

Slot& State() { return engine::ResetWithEngine<Slot>(); }

}  // namespace

void RunResults::Begin(RunResult run) {
    run.ending = RunResult::Ending::Playing;
    State().live = std::move(run);
}

// The pointer leads straight into the slot, so it is valid only until End empties the open side.
RunResult* RunResults::Live() {
    Slot& s = State();
    return s.live ? &*s.live : nullptr;
}

void RunResults::End(RunResult::Ending ending) {
    Slot& s = State();
    if (!s.live) return;
    s.live->ending = ending;
    s.last = std::move(*s.live);
    s.live.reset();
    ++s.serial;
}

void RunResults::Credit(const RunSettlement& credited) {
    Slot& s = State();
    if (!s.last) return;
    RunSettlement& settled = s.last->settlement ? *s.last->settlement : s.last->settlement.emplace();
    settled.starsCredited += credited.starsCredited;
    settled.diamondsCredited += credited.diamondsCredited;
    settled.bestStars = std::max(settled.bestStars, credited.bestStars);
    // A score of 0 counts as not given, so a step that credits only diamonds keeps the earlier
    // score.
    if (credited.score != 0) settled.score = credited.score;
    ++s.serial;
}

const RunResult* RunResults::Last() {
    Slot& s = State();
    return s.last ? &*s.last : nullptr;
}

long long RunResults::Serial() { return State().serial; }

void RunResults::CountJudgement(CollisionResult kind, int combo, int hp) {
    RunResult* run = Live();
    if (!run) return;
    const auto index = static_cast<size_t>(kind);
    // A kind outside the array is not tallied, but its combo and hp still count below.
    if (index < run->judgements.size()) ++run->judgements[index];
    run->highestCombo = std::max(run->highestCombo, combo);
    // The value only falls, so the run handed to Begin must carry its starting hp here.
    run->lowestHp = std::min(run->lowestHp, hp);
}

void RunResults::CountChestKey() {
    if (RunResult* run = Live()) ++run->chestKeys;
}
