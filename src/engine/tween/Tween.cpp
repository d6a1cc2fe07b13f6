/*
 * Runs tweens and sequences: each frame it advances their time, applies the eased value and fires
 * callbacks. A TweenCore holds the state of one tween, and the Tween and Sequence methods act on
 * it through Core(). The manager owns top-level cores and UpdateAll steps them through Goto, while
 * a sequence owns its nested cores and moves them from Render, which calls Goto again. Killing
 * only marks a core dead; the sweep at the end of UpdateAll drops it. Callbacks may kill or create
 * tweens, so the code rechecks alive after running them.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"

namespace engine {
namespace detail {

struct SequenceItem {
    // Seconds from the start of the sequence's timeline. A nested tween's own delay counts from
    // here.
    double at = 0;
    std::shared_ptr<TweenCore> tween;  // empty for a callback
    std::function<void()> callback;
};

struct TweenCore;

namespace {

// The tweens of each target, so that kill and complete by target do not walk every tween: the in-song display
// kills and completes by target every frame with hundreds of tweens running. Kept on the heap for good: tweens
// held by handles may outlive every static.
std::unordered_map<const void*, std::vector<TweenCore*>>& ByTarget() {
    static auto* index = new std::unordered_map<const void*, std::vector<TweenCore*>>();
    return *index;
}

// Drops the map entry together with its last tween, so the index does not fill up with targets
// that no longer have tweens.
void Unindex(const void* target, TweenCore* core) {
    if (!target) return;
    auto& index = ByTarget();
    auto it = index.find(target);
    if (it == index.end()) return;
    std::erase(it->second, core);
    if (it->second.empty()) index.erase(it);
}

// Never reset, so serials keep rising and sorting by them gives creation order.
uint64_t gNextSerial = 0;

}  // namespace

// Not copyable, because the target index stores the plain address of each core and the destructor
// removes exactly that address.
struct TweenCore {
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    ~TweenCore() { Unindex(target, this); }

    void SetTarget(const void* t) {
        // Setting the same target again must not add a second index entry, or OfTarget would
        // return the tween twice.
        if (t == target) return;
        Unindex(target, this);
        target = t;
        if (t) ByTarget()[t].push_back(this);
    }

    std::unique_ptr<TweenTrack> track;  // empty for sequences and delayed calls
    bool isSequence = false;
    std::vector<SequenceItem> items;
    double lastInsert = 0;  // where Join puts the next tween

    // Length of one loop in seconds, without the delay.
    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = Tween::kDefaultOvershoot;
    float period = 0;
    std::function<float(float)> curve;
    bool unscaled = false;
    float timeScale = 1;
    bool autoKill = true;
    bool relative = false;
    std::string id;

    const void* target = nullptr;  // set through SetTarget, which keeps the index
    uint64_t serial = 0;           // creation order: the order the manager keeps its top-level tweens in
    // Weak because the sequence already owns this core through its items; a strong pointer back
    // would keep both alive forever.
    std::weak_ptr<TweenCore> parent;  // the sequence it was added to
    std::weak_ptr<const void> targetLife;
    // Needed beside targetLife: an empty weak_ptr also reports expired, so without this flag an
    // untracked tween would look as if its target had died.
    bool targetTracked = false;
    Ref<GameObject> link;
    bool linked = false;
    LinkBehaviour linkBehaviour = LinkBehaviour::KillOnDestroy;

    std::function<void()> onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete, onKill;

    // Goes from true to false once and is never set back here. A finished tween with autoKill off
    // stays alive with complete set, and can be restarted.
    bool alive = true;
    bool playing = true;
    bool started = false;
    bool complete = false;
    bool inSequence = false;
    double elapsed = 0;  // since creation, delay included
    int completedLoops = 0;
    // Sequences: position on their own timeline after the last render, and the loop it was in.
    double seqTime = -1;
    int seqLoop = 0;

    bool Endless() const { return loops < 0; }
    // Delay plus all loops: delay 0.5, duration 2 and 3 loops give 6.5. An endless tween counts as
    // one loop.
    double FullDuration() const { return delay + duration * std::max(1, loops); }
    float Evaluate(double t) const {
        if (duration <= 0) return 1.0f;
        // A custom curve replaces the ease. It receives the fraction 0..1 of the loop, and its
        // result is used as it comes.
        if (curve) return curve(static_cast<float>(t / duration));
        return EaseEvaluate(ease, static_cast<float>(t), static_cast<float>(duration), overshoot, period);
    }
    bool TargetDead() const { return targetTracked && targetLife.expired(); }
};

namespace {

struct Manager {
    std::vector<std::shared_ptr<TweenCore>> tweens;
    float timeScale = 1;
    Ease defaultEase = Ease::OutQuad;
    bool hooked = false;
};

void UpdateAll();

Manager& M() {
    static Manager m;
    if (!m.hooked) {
        // Set before the hooks are added, so they are registered once, on first use.
        m.hooked = true;
        Loop::AddToSlot(EngineSlot::Tweens, UpdateAll);
        Engine::AddToResetSlot(ResetSlot::Tweens, [] {
            // Nothing is called back: the objects the callbacks know are gone.
            for (auto& t : M().tweens) t->alive = false;
            M().tweens.clear();
            M().timeScale = 1;
            M().defaultEase = Ease::OutQuad;
        });
    }
    return m;
}

void Call(const std::function<void()>& fn) {
    if (!fn) return;
    auto copy = fn;  // the callback may replace itself
    copy();
}

void KillCore(TweenCore& c) {
    if (!c.alive) return;
    // Cleared before anything else, so a Kill from inside onKill returns at once and onKill runs a
    // single time. Nested tweens are killed before the sequence's own onKill runs.
    c.alive = false;
    c.playing = false;
    for (auto& item : c.items)
        if (item.tween) KillCore(*item.tween);
    Call(c.onKill);
}

// A tween whose tracked target was destroyed is killed before it touches it (quietly when linked: its link
// usually went with the target). True when it was.
bool KillIfTargetDead(TweenCore& c) {
    if (!c.TargetDead()) return false;
    if (!c.linked) Log::Warning("Tween: its target was destroyed; the tween is killed");
    KillCore(c);
    return true;
}

void Goto(TweenCore& c, double t);

// Plays the sequence's timeline from `from` to `to` (both inside one loop): callbacks passed on the way run,
// nested tweens whose window was reached are moved to their time.
void Render(TweenCore& s, double from, double to) {
    const bool forward = to >= from;
    auto visit = [&](SequenceItem& item) {
        // Checked per item, since an earlier item's callback may have killed the sequence.
        if (!s.alive) return;
        if (!item.tween) {
            // The start of the step is excluded and its end included, so a callback on the border
            // of two frames runs once. With at = 1.0, the step 0.9 to 1.0 runs it and 1.0 to 1.1
            // does not.
            bool passed = forward ? (from < item.at && item.at <= to) : (to <= item.at && item.at < from);
            if (passed) Call(item.callback);
            return;
        }
        TweenCore& child = *item.tween;
        if (!child.alive) return;
        // The child's own time, its delay included: an item at 2 seen from 2.5 gives 0.5.
        double local = to - item.at;
        double full = child.FullDuration();
        if (local < 0) {
            if (!child.started) return;  // not reached yet: its start value is read when it is
            local = 0;
        }
        if (local > full) {
            // A step may jump past the end of a child. It is then moved to its exact end once, and
            // skipped on later steps.
            if (child.complete) return;
            local = full;
        }
        Goto(child, local);
    };
    if (forward) {
        // By index and with the size read each time, because a callback may add items and move the
        // vector's storage.
        for (size_t i = 0; i < s.items.size(); ++i) visit(s.items[i]);
    } else {
        // Going back, later items are undone first, so where two tweens drive the same value the
        // earlier one has the last word.
        for (size_t i = s.items.size(); i-- > 0;) visit(s.items[i]);
    }
}

// Puts started children back to their first value for another pass, last to first for the same
// reason as in a backward Render. They stay marked as started, so their start values are not read
// again and onStart does not repeat.
void RewindChildren(TweenCore& s) {
    for (size_t i = s.items.size(); i-- > 0;) {
        auto& item = s.items[i];
        if (!item.tween || !item.tween->alive || !item.tween->started) continue;
        TweenCore& child = *item.tween;
        child.complete = false;
        // Time equal to the delay, not 0: Goto returns before applying anything while the time is
        // below the delay.
        Goto(child, std::min(child.delay, child.FullDuration()));
    }
}

void ApplyLoop(TweenCore& c, int loop, double pos) {
    const bool backwards = c.loopType == LoopType::Yoyo && (loop % 2 == 1);
    // Odd Yoyo loops are mirrored: at 0.5 into loop 1 of a 2 second tween, p is 1.5.
    const double p = backwards ? c.duration - pos : pos;
    if (c.track) {
        // Only Incremental passes the loop number on, so that the track can build on the loops
        // before; the other types pass 0.
        c.track->Apply(c.Evaluate(p), c.loopType == LoopType::Incremental ? loop : 0);
        return;
    }
    if (!c.isSequence) return;
    // The ease of a sequence bends its whole timeline: progress is turned back into seconds before
    // the items are rendered.
    const double seqT = c.duration > 0 ? c.Evaluate(p) * c.duration : 0;
    if (loop != c.seqLoop) {
        // Finish the loop that was playing, then start the new one from its beginning.
        const bool wasBackwards = c.loopType == LoopType::Yoyo && (c.seqLoop % 2 == 1);
        Render(c, c.seqTime, wasBackwards ? 0.0 : c.duration);
        if (c.loopType != LoopType::Yoyo) {
            RewindChildren(c);
            // Before every item, so that a callback at time 0 passes the "from < at" test again in
            // the new loop.
            c.seqTime = -1;
        } else {
            // A Yoyo sequence is not rewound; the next loop starts at the end where the last one
            // stopped.
            c.seqTime = backwards ? c.duration : 0.0;
        }
        c.seqLoop = loop;
    }
    Render(c, c.seqTime, seqT);
    c.seqTime = seqT;
}

// Moves a tween to absolute time t, delay included, for frame steps and seeks alike. The order is
// start callbacks, value, onUpdate, onStepComplete, onComplete, then the automatic kill. Time
// spent in the delay is recorded but applies nothing.
void Goto(TweenCore& c, double t) {
    if (!c.alive || KillIfTargetDead(c)) return;
    if (t < 0) t = 0;
    c.elapsed = t;
    if (t < c.delay) return;
    if (!c.started) {
        c.started = true;
        // Left until the delay is over, so the track starts up when the tween really begins and
        // not when it was made.
        if (c.track) c.track->Startup(c.relative);
        Call(c.onStart);
        Call(c.onPlay);
        if (!c.alive) return;
    }
    const double local = t - c.delay;
    int loop = 0;
    double pos = 0;
    bool done = false;
    // With no length there is nothing to divide by: the tween is done as soon as its delay has
    // passed. DelayedCall relies on this.
    if (c.duration <= 0) {
        loop = c.Endless() ? 0 : c.loops - 1;
        pos = 0;
        // The last loop is held at its end. With duration 2 and 3 loops, local 6 gives loop 2 at
        // position 2; the division below would give loop 3 at position 0 and show the start value.
        // The small tolerance absorbs rounding in the summed time.
        done = !c.Endless();
    } else if (!c.Endless() && local >= c.duration * c.loops - 1e-9) {
        loop = c.loops - 1;
        pos = c.duration;
        done = true;
    } else {
        // With duration 2, local 5 is loop 2 at position 1.
        loop = static_cast<int>(std::floor(local / c.duration));
        pos = local - loop * c.duration;
    }
    ApplyLoop(c, loop, pos);
    if (!c.alive) return;
    Call(c.onUpdate);
    if (!c.alive) return;
    const int finished = done ? c.loops : loop;
    if (finished > c.completedLoops) {
        // One call per loop finished in this step, so a long frame that goes from 1 to 3 finished
        // loops calls it twice.
        for (int i = c.completedLoops; i < finished && c.alive; ++i) Call(c.onStepComplete);
    }
    // Also lowered by a seek backwards, so the loops played again report again.
    c.completedLoops = finished;
    if (!c.alive) return;
    if (done && !c.complete) {
        // Set before the callback, so a Complete() from inside onComplete does nothing.
        c.complete = true;
        c.playing = false;
        Call(c.onComplete);
        // Read after onComplete, which can therefore still change it or restart the tween's
        // settings for later use.
        if (c.autoKill) KillCore(c);
    } else if (!done) {
        c.complete = false;
    }
}

void CompleteCore(TweenCore& c) {
    if (!c.alive || c.complete) return;
    if (!c.Endless()) {
        Goto(c, c.FullDuration());
        return;
    }
    // An endless tween completes its current loop.
    double local = std::max(0.0, c.elapsed - c.delay);
    // Just short of the loop's end, so that floor still finds the current loop. With duration 2
    // and local 5 the target is 6 minus 1e-7: loop 2, almost at position 2. Exactly 6 would be the
    // start of loop 3.
    double end = c.delay + (c.duration > 0 ? (std::floor(local / c.duration) + 1) * c.duration : 0) - 1e-7;
    Goto(c, end);
    if (!c.alive) return;
    c.complete = true;
    c.playing = false;
    Call(c.onComplete);
    if (c.autoKill) KillCore(c);
}

void KillWithComplete(TweenCore& c, bool complete) {
    if (!c.alive) return;
    if (complete) CompleteCore(c);
    // Still needed after completing, for tweens with autoKill off; for the others it returns at
    // once.
    KillCore(c);
}

void UpdateAll() {
    Manager& m = M();
    const size_t n = m.tweens.size();  // tweens made during the pass start next frame
    for (size_t i = 0; i < n; ++i) {
        // A plain pointer: the manager keeps every core it holds alive until the sweep below, so there is no
        // need to count a reference for every tween every frame.
        TweenCore* c = m.tweens[i].get();
        // Nested tweens get their time from their sequence; stepping them here too would move them
        // twice.
        if (!c->alive || c->inSequence) continue;
        if (c->linked) {
            GameObject* go = c->link.get();
            if (!go) {
                KillCore(*c);
                continue;
            }
            if (!go->activeInHierarchy()) {
                if (c->linkBehaviour == LinkBehaviour::KillOnDisable) {
                    KillCore(*c);
                    continue;
                }
                // Only skips the step. The playing flag stays as it is and onPause is not called,
                // so the tween goes on by itself once the object is active again.
                if (c->linkBehaviour == LinkBehaviour::PauseOnDisable) continue;
            }
        }
        if (KillIfTargetDead(*c)) continue;  // paused ones too: they are never played again
        if (!c->playing) continue;
        double dt = c->unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        // The tween's own and the global tween scale apply to unscaled tweens too: a delta of 0.02
        // with scales 0.5 and 3 gives 0.03.
        dt *= static_cast<double>(c->timeScale) * m.timeScale;
        // When Guarded reports failure the tween is killed, so the same callback is not tried
        // again every frame, and the pass goes on with the next tween.
        if (!Guarded("A tween's callback", [&] { Goto(*c, c->elapsed + dt); })) KillCore(*c);
    }
    // Done after the loop so the indices above stay valid. Adopted tweens leave the manager here
    // and live on through their sequence's items.
    std::erase_if(m.tweens, [](const std::shared_ptr<TweenCore>& t) { return !t->alive || t->inSequence; });
}

// Nested tweens of sequences are owned by their sequence; the manager only keeps top-level ones, but kill by
// target must reach the nested ones too.
template <typename F>
void VisitCore(TweenCore& c, F& f) {
    if (c.alive) f(c);
    for (auto& item : c.items)
        if (item.tween) VisitCore(*item.tween, f);
}

// `f` only looks: callers gather what they want and act after the walk.
template <typename F>
void ForEachCore(F f) {
    for (auto& c : M().tweens)
        if (c->alive && !c->inSequence) VisitCore(*c, f);
}

// The alive tweens of `target` in the order a walk of every tween meets them: top-level ones in the order
// they were made, each with the nested tweens of its sequences where the walk reaches them. Only the
// top-level tweens that hold a tween of the target are walked. `topLevelOnly` leaves nested ones out.
std::vector<TweenCore*> OfTarget(const void* target, bool topLevelOnly) {
    std::vector<TweenCore*> hits;
    auto it = ByTarget().find(target);
    if (it == ByTarget().end()) return hits;
    std::vector<TweenCore*> roots;
    bool nested = false;
    for (TweenCore* c : it->second) {
        if (!c->alive) continue;
        if (!c->inSequence) {
            roots.push_back(c);
            continue;
        }
        if (topLevelOnly) continue;
        nested = true;
        std::shared_ptr<TweenCore> root = c->parent.lock();
        while (root && root->inSequence) root = root->parent.lock();
        if (root && root->alive) roots.push_back(root.get());  // alive sequences are owned by the manager
    }
    std::sort(roots.begin(), roots.end(), [](const TweenCore* a, const TweenCore* b) { return a->serial < b->serial; });
    // unique removes only neighbours, so it depends on the sort above. A sequence holding three
    // tweens of the target appears three times before this.
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    // Without nested hits the roots are themselves the tweens of the target, and the walk can be
    // spared.
    if (!nested) return roots;
    auto take = [&](TweenCore& c) {
        if (c.target == target) hits.push_back(&c);
    };
    for (TweenCore* root : roots) VisitCore(*root, take);
    return hits;
}

}  // namespace

void RegisterTween(const std::shared_ptr<TweenCore>& core) { M().tweens.push_back(core); }

std::shared_ptr<TweenCore> NewTweenCore(std::unique_ptr<TweenTrack> track, float duration) {
    auto c = std::make_shared<TweenCore>();
    c->serial = gNextSerial++;
    c->track = std::move(track);
    c->duration = std::max(0.0f, duration);
    // Copied at creation, so SetDefaultEase affects only tweens made afterwards.
    c->ease = M().defaultEase;
    RegisterTween(c);
    return c;
}

TweenTrack* TrackOf(TweenCore& core) { return core.track.get(); }

}  // namespace detail

using detail::TweenCore;

// ---------------------------------------------------------------- making

Tween Tween::Make(std::unique_ptr<detail::TweenTrack> track, float duration) {
    return Tween(detail::NewTweenCore(std::move(track), duration));
}

Tween Tween::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    auto c = detail::NewTweenCore(nullptr, 0.0f);
    c->delay = std::max(0.0f, delay);
    c->unscaled = ignoreTimeScale;
    // The callback is the tween's onComplete: Complete() runs it early, a plain Kill() drops it,
    // and setting OnComplete on the returned tween replaces it.
    c->onComplete = std::move(callback);
    return Tween(c);
}

Sequence Sequence::Create() {
    auto c = detail::NewTweenCore(nullptr, 0.0f);
    c->isSequence = true;
    // Overrides the default ease, so that the timeline runs at an even pace and each nested tween
    // is shaped by its own ease alone.
    c->ease = Ease::Linear;
    return Sequence(c);
}

// ---------------------------------------------------------------- state

bool Tween::IsActive() const {
    auto c = Core();
    return c && c->alive;
}
bool Tween::IsPlaying() const {
    auto c = Core();
    return c && c->alive && c->playing;
}
bool Tween::IsComplete() const {
    auto c = Core();
    return c && c->complete;
}
float Tween::Duration(bool includeLoops) const {
    auto c = Core();
    if (!c) return 0;
    if (!includeLoops) return static_cast<float>(c->duration);
    // -1 stands for a tween that loops without end.
    return c->Endless() ? -1.0f : static_cast<float>(c->duration * c->loops);
}
float Tween::Elapsed(bool includeLoops) const {
    auto c = Core();
    if (!c) return 0;
    double local = std::max(0.0, c->elapsed - c->delay);
    // Position inside the current loop: 5 seconds into a tween of duration 2 gives 1.
    if (!includeLoops && c->duration > 0) local = std::fmod(local, c->duration);
    return static_cast<float>(local);
}
int Tween::CompletedLoops() const {
    auto c = Core();
    return c ? c->completedLoops : 0;
}
int Tween::Loops() const {
    auto c = Core();
    return c ? c->loops : 0;
}
float Tween::Delay() const {
    auto c = Core();
    return c ? static_cast<float>(c->delay) : 0.0f;
}
const void* Tween::target() const {
    auto c = Core();
    return c ? c->target : nullptr;
}

// ---------------------------------------------------------------- settings

#define TWEEN_SET(body)                  \
    if (auto c = Core(); c && c->alive) { \
        body;                            \
    }                                    \
    return *this

// The curve is cleared because Evaluate prefers it; a leftover one would hide the new ease. Like
// all these setters, it does nothing on a dead tween and still returns the handle for chaining.
Tween& Tween::SetEase(Ease ease) { TWEEN_SET(c->ease = ease; c->curve = nullptr); }
Tween& Tween::SetEase(Ease ease, float overshoot) {
    TWEEN_SET(c->ease = ease; c->overshoot = overshoot; c->curve = nullptr);
}
Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
    TWEEN_SET(c->ease = ease; c->overshoot = amplitude; c->period = period; c->curve = nullptr);
}
Tween& Tween::SetEase(std::function<float(float)> curve) { TWEEN_SET(c->curve = std::move(curve)); }
Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count becomes -1, endless, and 0 becomes 1.
    TWEEN_SET(c->loops = loops < 0 ? -1 : std::max(1, loops); c->loopType = type;
              if (c->inSequence && c->loops < 0) {
                  Log::Warning("Tween: a tween inside a sequence cannot loop without end; it plays once");
                  c->loops = 1;
              });
}
Tween& Tween::SetDelay(float seconds) { TWEEN_SET(c->delay = std::max(0.0f, seconds)); }
Tween& Tween::SetLink(GameObject* go, LinkBehaviour behaviour) {
    TWEEN_SET(c->link.Reset(go); c->linked = go != nullptr; c->linkBehaviour = behaviour);
}
Tween& Tween::SetTarget(const Object* target) {
    // The life token lets the tween notice that the object was destroyed, and be killed before it
    // writes to it.
    TWEEN_SET(c->SetTarget(static_cast<const void*>(target)); c->targetLife = target ? target->LifeToken() : std::weak_ptr<const void>();
              c->targetTracked = target != nullptr);
}
Tween& Tween::SetTarget(const void* target) {
    // A plain address serves only for finding the tween by target. Its lifetime is not tracked, so
    // the owner has to kill the tween before the memory goes away.
    TWEEN_SET(c->SetTarget(target); c->targetLife.reset(); c->targetTracked = false);
}
Tween& Tween::SetId(std::string id) { TWEEN_SET(c->id = std::move(id)); }
Tween& Tween::SetUpdate(bool ignoreTimeScale) { TWEEN_SET(c->unscaled = ignoreTimeScale); }
Tween& Tween::SetRelative(bool relative) { TWEEN_SET(c->relative = relative); }
Tween& Tween::SetAutoKill(bool autoKill) { TWEEN_SET(c->autoKill = autoKill); }
// 0 freezes the tween; negative scales are clamped, so time does not run backwards.
Tween& Tween::SetTimeScale(float scale) { TWEEN_SET(c->timeScale = std::max(0.0f, scale)); }
Tween& Tween::From(bool relative) {
    TWEEN_SET(if (c->track) c->track->FromCurrent(relative));
}
Tween& Tween::OnStart(std::function<void()> fn) { TWEEN_SET(c->onStart = std::move(fn)); }
Tween& Tween::OnPlay(std::function<void()> fn) { TWEEN_SET(c->onPlay = std::move(fn)); }
Tween& Tween::OnPause(std::function<void()> fn) { TWEEN_SET(c->onPause = std::move(fn)); }
Tween& Tween::OnUpdate(std::function<void()> fn) { TWEEN_SET(c->onUpdate = std::move(fn)); }
Tween& Tween::OnStepComplete(std::function<void()> fn) { TWEEN_SET(c->onStepComplete = std::move(fn)); }
Tween& Tween::OnComplete(std::function<void()> fn) { TWEEN_SET(c->onComplete = std::move(fn)); }
Tween& Tween::OnKill(std::function<void()> fn) { TWEEN_SET(c->onKill = std::move(fn)); }

#undef TWEEN_SET

// ---------------------------------------------------------------- control

void Tween::Kill(bool complete) {
    if (auto c = Core()) detail::KillWithComplete(*c, complete);
}
void Tween::Complete() {
    if (auto c = Core()) detail::CompleteCore(*c);
}
void Tween::Pause() {
    auto c = Core();
    if (!c || !c->alive || !c->playing) return;
    c->playing = false;
    detail::Call(c->onPause);
}
void Tween::Play() {
    auto c = Core();
    // A completed tween is not resumed by this; Restart or Goto clears its complete flag first.
    if (!c || !c->alive || c->playing || c->complete) return;
    c->playing = true;
    detail::Call(c->onPlay);
}
void Tween::TogglePause() {
    auto c = Core();
    if (!c) return;
    if (c->playing) Pause();
    else Play();
}
void Tween::Restart(bool includeDelay) {
    auto c = Core();
    if (!c || !c->alive || detail::KillIfTargetDead(*c)) return;
    if (c->started) {
        // Shows the start value at once. The started flag stays set, so the track keeps the values
        // it read and onStart does not run again.
        if (c->track) c->track->Apply(c->Evaluate(0), 0);
        if (c->isSequence) {
            detail::RewindChildren(*c);
            c->seqTime = -1;
            c->seqLoop = 0;
        }
    }
    c->elapsed = includeDelay ? 0 : c->delay;
    c->completedLoops = 0;
    c->complete = false;
    c->playing = true;
}
void Tween::Goto(float seconds, bool andPlay) {
    auto c = Core();
    if (!c || !c->alive) return;
    // Cleared first, so that a jump to the end reports completion again. The time given leaves out
    // the delay: 1 with a delay of 0.5 moves to 1.5.
    c->complete = false;
    detail::Goto(*c, c->delay + std::max(0.0f, seconds));
    if (c->alive && andPlay && !c->complete) c->playing = true;
}

Until Tween::WaitForCompletion() const {
    // Held weakly, so waiting does not keep the tween alive. A tween killed early ends the wait as
    // well.
    std::weak_ptr<TweenCore> w = mCore;
    return Until{[w] {
        auto c = w.lock();
        return !c || !c->alive || c->complete;
    }};
}
Until Tween::WaitForKill() const {
    std::weak_ptr<TweenCore> w = mCore;
    return Until{[w] {
        auto c = w.lock();
        return !c || !c->alive;
    }};
}

// ---------------------------------------------------------------- all tweens

int Tween::KillTarget(const void* target, bool complete) {
    if (!target) return 0;
    // Collected before the first kill, since callbacks may change the index during the loop.
    // Nested tweens are included.
    const std::vector<TweenCore*> hits = detail::OfTarget(target, false);
    for (TweenCore* c : hits) detail::KillWithComplete(*c, complete);
    return static_cast<int>(hits.size());
}

int Tween::KillId(std::string_view id, bool complete) {
    std::vector<TweenCore*> hits;
    detail::ForEachCore([&](TweenCore& c) {
        if (!c.id.empty() && c.id == id) hits.push_back(&c);
    });
    for (TweenCore* c : hits) detail::KillWithComplete(*c, complete);
    return static_cast<int>(hits.size());
}

int Tween::KillAll(bool complete) {
    // Holds its own references, because callbacks may add tweens to the manager's list while this
    // runs. Nested tweens are killed through their sequences and are not counted.
    std::vector<std::shared_ptr<TweenCore>> top;
    for (auto& c : detail::M().tweens)
        if (c->alive && !c->inSequence) top.push_back(c);
    for (auto& c : top) detail::KillWithComplete(*c, complete);
    return static_cast<int>(top.size());
}

int Tween::CompleteTarget(const void* target) {
    if (!target) return 0;
    // Top-level tweens only: the time of a nested one is set by its sequence.
    const std::vector<TweenCore*> hits = detail::OfTarget(target, true);
    for (TweenCore* c : hits) detail::CompleteCore(*c);
    return static_cast<int>(hits.size());
}

bool Tween::IsTweening(const void* target) {
    return target && !detail::OfTarget(target, false).empty();
}

int Tween::ActiveCount() {
    int n = 0;
    for (auto& c : detail::M().tweens) n += c->alive && !c->inSequence;
    return n;
}

float Tween::globalTimeScale() { return detail::M().timeScale; }
void Tween::SetGlobalTimeScale(float scale) { detail::M().timeScale = std::max(0.0f, scale); }
Ease Tween::defaultEase() { return detail::M().defaultEase; }
void Tween::SetDefaultEase(Ease ease) { detail::M().defaultEase = ease; }

// ---------------------------------------------------------------- sequences

namespace {
// The sequence lasts until its last item ends (intervals appended at the end count too).
void Extend(TweenCore& s, const detail::SequenceItem& item) {
    // An item at 2 whose tween takes 1.5 in full makes the sequence at least 3.5 long.
    s.duration = std::max(s.duration, item.at + (item.tween ? item.tween->FullDuration() : 0.0));
}

// Checks that the tween can be nested and marks it as such; on success out holds a strong
// reference, which the caller must store in the items, as the manager will let go of the tween.
bool Adopt(const std::shared_ptr<TweenCore>& sequence, std::shared_ptr<TweenCore>& out,
           const std::weak_ptr<TweenCore>& w) {
    TweenCore& s = *sequence;
    out = w.lock();
    if (!out || !out->alive) {
        Log::Warning("Sequence: the tween to add is no longer alive");
        return false;
    }
    if (out.get() == &s || out->inSequence) {
        Log::Warning("Sequence: a tween can belong to one sequence only, once");
        return false;
    }
    if (out->started) Log::Warning("Sequence: the tween added had already started");
    if (out->Endless()) {
        Log::Warning("Sequence: a tween inside a sequence cannot loop without end; it plays once");
        out->loops = 1;
    }
    out->inSequence = true;
    out->parent = sequence;
    out->playing = true;
    // A child that killed itself at its end could not be rewound for the next loop or played
    // backwards.
    out->autoKill = false;  // nested tweens live as long as their sequence
    return true;
}
}  // namespace

Sequence& Sequence::Insert(float time, Tween t) {
    auto s = Core();
    std::shared_ptr<TweenCore> child;
    if (!s || !s->alive || !Adopt(s, child, t.mCore)) return *this;
    double at = std::max(0.0f, time);
    s->items.push_back({at, child, nullptr});
    s->lastInsert = at;
    Extend(*s, s->items.back());
    return *this;
}

Sequence& Sequence::Append(Tween t) {
    auto s = Core();
    if (!s || !s->alive) return *this;
    // The current length is the start of the new tween: after one of 1 second, the next begins at
    // 1.
    return Insert(static_cast<float>(s->duration), std::move(t));
}

Sequence& Sequence::Join(Tween t) {
    auto s = Core();
    if (!s || !s->alive) return *this;
    // The start of the tween added last, so both run side by side.
    double at = s->lastInsert;
    Insert(static_cast<float>(at), std::move(t));
    return *this;
}

Sequence& Sequence::Prepend(Tween t) {
    auto s = Core();
    std::shared_ptr<TweenCore> child;
    if (!s || !s->alive || !Adopt(s, child, t.mCore)) return *this;
    double shift = child->FullDuration();
    // Everything moves back by the new tween's full time: with 0.5, an item at 1 goes to 1.5.
    for (auto& item : s->items) item.at += shift;
    s->items.insert(s->items.begin(), {0.0, child, nullptr});
    s->lastInsert = 0;
    s->duration += shift;
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    auto s = Core();
    // An interval is only extra length, not an item. The next Append starts after it, and at the
    // end it delays completion or the next loop.
    if (s && s->alive) s->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    auto s = Core();
    if (!s || !s->alive) return *this;
    double shift = std::max(0.0f, seconds);
    for (auto& item : s->items) item.at += shift;
    s->duration += shift;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    auto s = Core();
    // Placed at the current end. lastInsert is left alone, so a Join after this still lines up
    // with the last tween.
    if (s && s->alive) s->items.push_back({s->duration, nullptr, std::move(fn)});
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> fn) {
    auto s = Core();
    if (!s || !s->alive) return *this;
    double at = std::max(0.0f, time);
    s->items.push_back({at, nullptr, std::move(fn)});
    // Extended where needed, so that the timeline reaches the callback.
    s->duration = std::max(s->duration, at);
    return *this;
}

}  // namespace engine
