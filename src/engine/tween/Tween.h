#pragma once
// Tweens: values animated over time, driven by the frame loop after the routines and before LateUpdate.
//
//   Tween t = Tween::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 0.5f)
//                 .SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo).SetLink(go);
//   DOScale(tr, 1.0f, 0.3f).SetDelay(0.1f).OnComplete([] { ... });      // shortcuts: TweenShortcuts.h
//   Sequence s = Sequence::Create();
//   s.Append(DOMoveX(tr, 3, 1)).Join(DOFade(img, 0, 1)).AppendInterval(0.5f).AppendCallback(done);
//
// Timing: a tween advances by each frame's delta (scaled time, or unscaled with SetUpdate(true)) in every
// tween pass after it was made; tweens made during the pass itself (in a tween callback) start in the next
// frame. The start value is read when the tween starts (after its delay), unless From fixed it. A delay is
// waited once, not per loop. Loops: 1 by default, -1 endless; Restart replays from the start, Yoyo goes back
// and forth (the ease is mirrored in time), Incremental adds the change each loop. Callbacks run in the order
// OnStart, OnUpdate, OnStepComplete, OnComplete, OnKill.
//
// Lifetime: a completed tween is killed (unless SetAutoKill(false)). A tween whose target object is destroyed
// is killed without completing (with a warning unless the tween was linked to it: link tweens that may outlive
// their target). SetLink kills a tween when another object is destroyed (or deactivated, by choice).
// A Tween handle is weak: it tests false once the tween is gone, and every call on it is then ignored.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };
enum class LinkBehaviour { KillOnDestroy, KillOnDisable, PauseOnDisable };
enum class RotateMode { Fast, FastBeyond360 };

namespace detail {

// The value plumbing of one tween: how to read the start, apply a progress, and so on.
struct TweenTrack {
    virtual ~TweenTrack() = default;
    // Reads the start value (unless From fixed it) and applies relative ends.
    virtual void Startup(bool relative) = 0;
    // Applies the eased progress of loop `loop` (only Incremental loops pass a loop index above 0).
    virtual void Apply(float eased, int loop) = 0;
    // The current value becomes the end and the end the start, set at once.
    virtual void FromCurrent(bool relative) = 0;
};

template <typename V>
struct TweenValueOps {
    static V Lerp(const V& start, const V& change, float t) { return start + change * t; }
    static V Add(const V& a, const V& b) { return a + b; }
    static V Sub(const V& a, const V& b) { return a - b; }
    static V Snap(const V& v) { return v; }
};
// Whole numbers round to the nearest; snapping rounds each coordinate.
template <>
inline int TweenValueOps<int>::Lerp(const int& start, const int& change, float t) {
    return static_cast<int>(std::nearbyint(static_cast<double>(start) + static_cast<double>(change) * t));
}
template <>
inline float TweenValueOps<float>::Snap(const float& v) {
    return std::nearbyint(v);
}
template <>
inline Vector2 TweenValueOps<Vector2>::Snap(const Vector2& v) {
    return {std::nearbyint(v.x), std::nearbyint(v.y)};
}
template <>
inline Vector3 TweenValueOps<Vector3>::Snap(const Vector3& v) {
    return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)};
}

template <typename V>
struct ValueTrack : TweenTrack {
    using Ops = TweenValueOps<V>;
    std::function<V()> get;
    std::function<void(V)> set;
    V start{}, end{}, change{};
    bool startFixed = false;
    bool snapping = false;

    void Startup(bool relative) override {
        if (!startFixed) {
            start = get();
            if (relative) end = Ops::Add(start, end);
            startFixed = true;
        }
        change = Ops::Sub(end, start);
    }
    void Apply(float eased, int loop) override {
        V base = start;
        for (int i = 0; i < loop; ++i) base = Ops::Add(base, change);
        V v = Ops::Lerp(base, change, eased);
        set(snapping ? Ops::Snap(v) : v);
    }
    // The current value becomes the end, the end (or current + end) the start.
    void FromCurrent(bool relative) override {
        V now = get();
        V from = relative ? Ops::Add(now, end) : end;
        end = now;
        SetStart(from, true);
    }
    void SetStart(V from, bool setNow) {
        start = from;
        startFixed = true;
        change = Ops::Sub(end, start);
        if (setNow) set(snapping ? Ops::Snap(start) : start);
    }
};

struct TweenCore;
void RegisterTween(const std::shared_ptr<TweenCore>& core);
std::shared_ptr<TweenCore> NewTweenCore(std::unique_ptr<TweenTrack> track, float duration);
TweenTrack* TrackOf(TweenCore& core);

}  // namespace detail

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : mCore(std::move(core)) {}

    // ---- making tweens
    // A tween of any value reachable through a getter and a setter (float, int, Vector2, Vector3, Color ...).
    template <typename V, typename G, typename S>
    static Tween To(G getter, S setter, V end, float duration) {
        auto track = std::make_unique<detail::ValueTrack<V>>();
        track->get = [getter] { return static_cast<V>(getter()); };
        track->set = [setter](V v) { setter(v); };
        track->end = end;
        return Make(std::move(track), duration);
    }
    // A tween with no value that runs `callback` after `delay` seconds.
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);
    static Tween Make(std::unique_ptr<detail::TweenTrack> track, float duration);

    // ---- state
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    bool IsComplete() const;
    // Duration of one loop (or of all loops, without the delay; -1 for endless tweens).
    float Duration(bool includeLoops = true) const;
    // Time played since the delay ended (within the current loop unless `includeLoops`).
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    int Loops() const;
    float Delay() const;
    const void* target() const;
    bool operator==(const Tween& o) const { return Core() == o.Core(); }

    // ---- settings (ignored on a dead tween)
    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshoot);
    Tween& SetEase(Ease ease, float amplitude, float period);
    // A custom curve: progress 0..1 in, eased progress out.
    Tween& SetEase(std::function<float(float)> curve);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    Tween& SetLink(GameObject* go, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy);
    // The object the tween animates: kill by target finds it, and its destruction kills the tween.
    Tween& SetTarget(const Object* target);
    Tween& SetTarget(const void* target);
    Tween& SetId(std::string id);
    // true: runs on unscaled time (ignores Time::timeScale, pauses included).
    Tween& SetUpdate(bool ignoreTimeScale);
    Tween& SetRelative(bool relative = true);
    Tween& SetAutoKill(bool autoKill);
    Tween& SetTimeScale(float scale);
    // The current value becomes the end and the given end the start (relative: end = current + given).
    Tween& From(bool relative = false);
    // Starts from the given value instead of the current one (set at once unless `setImmediately` is false);
    // relative: from the current value plus the given one.
    template <typename V>
    Tween& From(V value, bool setImmediately = true, bool relative = false) {
        if (auto* track = TypedTrack<V>()) track->SetStart(relative ? track->get() + value : value, setImmediately);
        return *this;
    }

    Tween& OnStart(std::function<void()> fn);
    Tween& OnPlay(std::function<void()> fn);
    Tween& OnPause(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    // ---- control
    // Kills the tween, after sending it to its end (and running OnComplete) when `complete`.
    void Kill(bool complete = false);
    // Sends the tween to its end: the end of the last loop, or of the current loop of an endless tween.
    void Complete();
    void Pause();
    void Play();
    void TogglePause();
    // Back to the start and playing again (a killed tween cannot restart: use SetAutoKill(false)).
    void Restart(bool includeDelay = true);
    // Jumps to `seconds` after the delay (loops included).
    void Goto(float seconds, bool andPlay = false);

    // Awaitable in a Routine: `co_await tween.WaitForCompletion();` resumes once it completed or died.
    Until WaitForCompletion() const;
    Until WaitForKill() const;

    // ---- all tweens
    // Kills every tween whose target is `target`; answers how many.
    static int KillTarget(const void* target, bool complete = false);
    static int KillTarget(const Object* target, bool complete = false) {
        return KillTarget(static_cast<const void*>(target), complete);
    }
    static int KillId(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static int CompleteTarget(const void* target);
    static int CompleteTarget(const Object* target) { return CompleteTarget(static_cast<const void*>(target)); }
    // Whether a live tween (playing or paused) has this target.
    static bool IsTweening(const void* target);
    static bool IsTweening(const Object* target) { return IsTweening(static_cast<const void*>(target)); }
    static int ActiveCount();
    // Scales the time of every tween.
    static float globalTimeScale();
    static void SetGlobalTimeScale(float scale);
    // The ease of tweens that set none (OutQuad unless changed); sequences default to Linear.
    static Ease defaultEase();
    static void SetDefaultEase(Ease ease);
    static constexpr float kDefaultOvershoot = 1.70158f;

protected:
    friend class Sequence;
    std::shared_ptr<detail::TweenCore> Core() const { return mCore.lock(); }
    template <typename V>
    detail::ValueTrack<V>* TypedTrack() const;
    std::weak_ptr<detail::TweenCore> mCore;
};

using Tweener = Tween;

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
    static Sequence Create();

    // Adds a tween at the end / at the start time of the last added one / at `time` / before everything.
    Sequence& Append(Tween t);
    Sequence& Join(Tween t);
    Sequence& Insert(float time, Tween t);
    Sequence& Prepend(Tween t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float time, std::function<void()> fn);
};

template <typename V>
detail::ValueTrack<V>* Tween::TypedTrack() const {
    auto core = Core();
    if (!core) return nullptr;
    auto* track = dynamic_cast<detail::ValueTrack<V>*>(detail::TrackOf(*core));
    if (!track) detail::LogError("Tween.From: the value does not match the tween's type");
    return track;
}

}  // namespace engine
