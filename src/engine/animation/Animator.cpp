/*
 * Runs an animator controller: each layer has a current state, perhaps a cross-fade to a next one,
 * and adds to one common pose. Step applies a newly set controller, advances the layers (time,
 * events, transitions, behaviours) and then writes the blended pose to the transforms. Events and
 * behaviours may call back into the animator: a layer's generation tells the running step that the
 * layer was moved, and Busy holds a new controller back until the outermost operation ends.
 * Methods that play or query states apply the controller first, so they also work before the first
 * step.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/AnimationPass.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// Accepts the short name or the full path of the state, both compared by hash.
bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int h = AnimatorHash(name);
    return h == shortNameHash || h == fullPathHash;
}

namespace {

// How a warning names a parameter or state: its name in quotes when the caller gave one, else its hash.
std::string DescribeForLog(int hash, std::string_view name) {
    std::string out;
    if (name.empty()) {
        out = "hash ";
        out += std::to_string(hash);
    } else {
        out.reserve(name.size() + 2);
        out += '\'';
        out += name;
        out += '\'';
    }
    return out;
}

using PType = AnimatorControllerParameterType;

// One animated property of one transform; `rest` is what the base layer shows where no state animates it.
struct Channel {
    Ref<Transform> target;
    ClipProperty property = ClipProperty::LocalPosition;
    Vector3 rest;  // position, scale, or rotation as Euler degrees
    // Kept beside the Euler angles so that a channel nothing animates gets its exact rotation
    // back, not one rebuilt from angles.
    Quaternion restRotation;
};

// Ties one curve of a state's clip to its channel. The pointer leads into the clip's own curve
// list, so it holds only while that clip lives and its list does not grow; Bind makes new ones.
struct CurveBind {
    int channel = 0;
    const ClipCurve* curve = nullptr;
};

// A state being played, -1 for none. The time counts in state lengths and is not wrapped: 2.25 is
// a quarter into the third pass.
struct StateRun {
    int state = -1;
    double normalizedTime = 0;
};

// The parameter's type in the controller decides which of the three values is used.
struct ParamValue {
    float f = 0;
    int i = 0;
    bool b = false;  // bools and triggers
};

// A channel's value in the pose being built.
struct PoseValue {
    // Positions and scales use v, rotations use q; the channel's property decides.
    Vector3 v;
    Quaternion q;
};

enum class Phase { Enter, Update, Exit };

const char* PhaseName(Phase p) {
    switch (p) {
        case Phase::Enter: return "OnStateEnter";
        case Phase::Update: return "OnStateUpdate";
        case Phase::Exit: return "OnStateExit";
    }
    return "";
}

}  // namespace

struct Animator::Impl {
    struct LayerRun {
        // `next` has a meaning only while inTransition is true.
        StateRun current, next;
        bool inTransition = false;
        // Both in seconds of step time, unlike the normalized times of the states.
        double transitionTime = 0, transitionDuration = 0;
        float weight = 1;
        unsigned generation = 0;  // grows with every jump, so a step notices one made from its callbacks
        // Indexed by state and then like the state's behaviour entries; Call relies on the
        // matching order to name a failing behaviour.
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;  // per state
        std::vector<std::vector<CurveBind>> binds;                                    // per state
    };

    explicit Impl(Animator& a) : self(a) {}

    // Marks the animator busy while alive; the outermost one takes a controller set in the meantime, once
    // nothing of the old one is in use any more.
    struct Busy {
        Impl& impl;
        explicit Busy(Impl& i) : impl(i) { ++impl.busy; }
        ~Busy() {
            if (--impl.busy == 0 && impl.hasPendingController) {
                // Cleared before the call, and busy is 0 by now, so the setter takes the
                // controller at once instead of queueing it again.
                impl.hasPendingController = false;
                impl.self.SetRuntimeAnimatorController(std::move(impl.pendingController));
            }
        }
    };

    Animator& self;
    std::shared_ptr<AnimatorController> applied;  // the controller the layers below were made for
    std::vector<ParamValue> params;
    std::vector<LayerRun> layers;
    std::vector<Channel> channels;
    std::vector<PoseValue> pose;
    std::vector<Vector3> sampleA, sampleB;
    // Per channel, the stamp under which a sample or blend was last made. An entry counts only if
    // its mark equals the current stamp, so nothing needs clearing between layers.
    std::vector<uint32_t> markA, markB, markDone;
    uint32_t stamp = 0;
    int busy = 0;  // depth of steps, jumps and state set-ups under way: a controller set meanwhile waits
    // A separate flag, because a waiting null controller is a valid request to remove the present
    // one.
    bool hasPendingController = false;
    std::shared_ptr<AnimatorController> pendingController;
    std::vector<int> warned;  // hashes already reported as unknown

    const AnimatorController* controller() const { return self.mController.get(); }
    std::string Who() const { return "Animator on '" + self.name() + "'"; }

    // The hash alone is the key, so a second message under the same hash stays silent even if its
    // text differs. Setting a controller clears the list.
    bool WarnOnce(int hash, const std::string& message) {
        if (std::find(warned.begin(), warned.end(), hash) != warned.end()) return false;
        warned.push_back(hash);
        Log::Warning(Who() + ": " + message);
        return true;
    }

    // ---- parameters

    void ResetParameters() {
        params.clear();
        if (!controller()) return;
        for (const auto& p : controller()->parameters()) {
            ParamValue v;
            v.f = p.defaultFloat;
            v.i = p.defaultInt;
            // Triggers start unset whatever default they carry.
            v.b = p.type == PType::Bool && p.defaultBool;
            params.push_back(v);
        }
    }

    // The parameter's slot when it exists with this type; else reports it once and answers null.
    ParamValue* Param(int hash, PType type, std::string_view nameForLog) {
        const AnimatorController* c = controller();
        if (!c) {
            WarnOnce(0, "no controller is set");
            return nullptr;
        }
        const int index = c->FindParameter(hash);
        if (index >= 0 && c->parameters()[static_cast<size_t>(index)].type == type &&
            static_cast<size_t>(index) < params.size())
            return &params[static_cast<size_t>(index)];
        const std::string what = DescribeForLog(hash, nameForLog);
        WarnOnce(hash, index < 0 ? "no parameter " + what : "the parameter " + what + " has another type");
        return nullptr;
    }

    // All conditions must hold. An empty list holds too, which lets a transition depend on its
    // exit time alone.
    bool ConditionsHold(const AnimatorStateTransition& t) const {
        const auto& defs = controller()->parameters();
        for (const AnimatorCondition& c : t.conditions) {
            const ParamValue& v = params[static_cast<size_t>(c.parameter)];
            const bool isInt = defs[static_cast<size_t>(c.parameter)].type == PType::Int;
            bool ok = false;
            switch (c.mode) {
                case AnimatorConditionMode::If: ok = v.b; break;
                case AnimatorConditionMode::IfNot: ok = !v.b; break;
                case AnimatorConditionMode::Greater: ok = isInt ? static_cast<float>(v.i) > c.threshold : v.f > c.threshold; break;
                case AnimatorConditionMode::Less: ok = isInt ? static_cast<float>(v.i) < c.threshold : v.f < c.threshold; break;
                // The threshold is a float cut to a whole number first, so 3.9 compares as 3.
                case AnimatorConditionMode::Equals: ok = v.i == static_cast<int>(c.threshold); break;
                case AnimatorConditionMode::NotEqual: ok = v.i != static_cast<int>(c.threshold); break;
            }
            if (!ok) return false;
        }
        return true;
    }

    // Runs only for the transition taken, so a trigger whose transition still waits for its exit
    // time stays set.
    void ConsumeTriggers(const AnimatorStateTransition& t) {
        const auto& defs = controller()->parameters();
        for (const AnimatorCondition& c : t.conditions)
            if (defs[static_cast<size_t>(c.parameter)].type == PType::Trigger) params[static_cast<size_t>(c.parameter)].b = false;
    }

    // ---- setting up

    // Makes the layers, behaviours and bindings of the controller and enters the default states (once per
    // controller; a controller set during a step is taken after it).
    void Apply() {
        if (!controller() || applied == self.mController) return;
        Busy busyNow(*this);
        // Set before any behaviour runs: a callback that asks for the layer count or plays a state
        // comes back to Apply, which must then return at once instead of starting over.
        applied = self.mController;
        layers.clear();
        for (const AnimatorControllerLayer& def : controller()->layers()) {
            LayerRun l;
            // The first layer is the base and has full weight whatever the controller says.
            l.weight = layers.empty() ? 1.0f : def.defaultWeight;
            for (const AnimatorState& s : def.states) {
                std::vector<std::unique_ptr<StateMachineBehaviour>> list;
                for (const StateBehaviourEntry& entry : s.behaviours) list.push_back(entry.Make());
                l.behaviours.push_back(std::move(list));
            }
            layers.push_back(std::move(l));
        }
        // Binds before the Enter callbacks, so rest values are read before they can change the
        // transforms.
        Bind();
        const std::shared_ptr<AnimatorController> keep = applied;
        for (size_t li = 0; li < layers.size() && applied == keep; ++li) {
            LayerRun& l = layers[li];
            l.current = {controller()->layers()[li].defaultState, 0};
            Call(static_cast<int>(li), l.current, Phase::Enter, l.generation);
        }
    }

    Transform* Find(const std::string& path) const {
        Transform* root = self.transform();
        return path.empty() ? root : root->Find(path);
    }

    // Gives one channel per transform and property, shared by all states and layers, so that their
    // values can be blended with each other.
    int ChannelFor(Transform* t, ClipProperty p, const std::vector<Channel>& old) {
        for (size_t i = 0; i < channels.size(); ++i)
            if (channels[i].target.get() == t && channels[i].property == p) return static_cast<int>(i);
        Channel c;
        c.target = t;
        c.property = p;
        bool found = false;
        // When binding again, the transform already shows an animated pose, so the earlier rest
        // values are carried over instead of being read from it.
        for (const Channel& o : old)
            if (o.target.get() == t && o.property == p) {
                c.rest = o.rest;
                c.restRotation = o.restRotation;
                found = true;
            }
        if (!found) {
            c.rest = p == ClipProperty::LocalPosition ? t->localPosition()
                     : p == ClipProperty::LocalScale  ? t->localScale()
                                                      : t->localEulerAngles();
            c.restRotation = t->localRotation();
        }
        channels.push_back(c);
        return static_cast<int>(channels.size()) - 1;
    }

    // Resolves every clip curve of the applied controller to a channel. Channels the new bindings no longer
    // use get their rest values back.
    void Bind() {
        std::vector<Channel> old = std::move(channels);
        channels.clear();
        if (controller()) {
            for (size_t li = 0; li < layers.size(); ++li) {
                const AnimatorControllerLayer& def = controller()->layers()[li];
                LayerRun& l = layers[li];
                l.binds.assign(def.states.size(), {});
                for (size_t si = 0; si < def.states.size(); ++si) {
                    const AnimatorState& s = def.states[si];
                    if (!s.clip) continue;
                    for (const ClipCurve& curve : s.clip->curves()) {
                        Transform* t = Find(curve.path);
                        if (!t) {
                            WarnOnce(AnimatorHash(curve.path), "clip '" + s.clip->name() + "' animates '" + curve.path +
                                                                   "', which is not below the animator");
                            // Only this curve is dropped; the clip's other curves still play.
                            continue;
                        }
                        l.binds[si].push_back({ChannelFor(t, curve.property, old), &curve});
                    }
                }
            }
        }
        // With no controller the new list is empty, so every old channel ends up here and returns
        // to rest.
        for (const Channel& o : old) {
            Transform* t = o.target.get();
            if (!t) continue;
            bool kept = false;
            for (const Channel& c : channels) kept = kept || (c.target.get() == t && c.property == o.property);
            if (!kept) WriteChannel(o, o.rest, o.restRotation);
        }
        const size_t n = channels.size();
        pose.assign(n, {});
        sampleA.assign(n, {});
        sampleB.assign(n, {});
        // Stamps start at 1, so a mark of 0 never counts as sampled.
        markA.assign(n, 0);
        markB.assign(n, 0);
        markDone.assign(n, 0);
    }

    // ---- state info and behaviours

    AnimatorStateInfo Info(int layer, const StateRun& run) const {
        AnimatorStateInfo info;
        // Without a controller or state the caller gets a default info.
        if (!controller() || run.state < 0) return info;
        const AnimatorState& s = controller()->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(run.state)];
        info.shortNameHash = s.nameHash;
        info.fullPathHash = s.fullPathHash;
        info.normalizedTime = static_cast<float>(run.normalizedTime);
        info.length = s.length();
        info.speed = s.speed;
        info.loop = s.loop();
        return info;
    }

    // Calls the state's behaviours; stops when one of them jumped the layer elsewhere (or swapped the
    // controller). Answers whether the layer is still where the caller left it.
    bool Call(int layer, StateRun run, Phase phase, unsigned generation) {
        if (run.state < 0) return true;
        // The run comes in by value and the info is taken once, so all behaviours of this call see
        // the same state even if one of them moves the layer. The references into the layers stay
        // valid, since every caller holds a Busy and a new controller must wait.
        const std::shared_ptr<AnimatorController> keep = applied;
        auto& list = layers[static_cast<size_t>(layer)].behaviours[static_cast<size_t>(run.state)];
        const auto& entries = controller()->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(run.state)].behaviours;
        const AnimatorStateInfo info = Info(layer, run);
        for (size_t i = 0; i < list.size(); ++i) {
            StateMachineBehaviour* b = list[i].get();
            try {
                switch (phase) {
                    case Phase::Enter: b->OnStateEnter(self, info, layer); break;
                    case Phase::Update: b->OnStateUpdate(self, info, layer); break;
                    case Phase::Exit: b->OnStateExit(self, info, layer); break;
                }
            } catch (const std::exception& e) {
                // A behaviour that throws is logged and the next one still runs, so the step is
                // not cut short.
                Log::Error(Who() + ": " + entries[i].type->name + "." + PhaseName(phase) + " failed: " + e.what());
            } catch (...) {
                Log::Error(Who() + ": " + entries[i].type->name + "." + PhaseName(phase) + " failed");
            }
            if (applied != keep || layers[static_cast<size_t>(layer)].generation != generation) return false;
        }
        return true;
    }

    // ---- stepping

    const AnimatorState& StateDef(int layer, int state) const {
        return controller()->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
    }

    // Normalized time per second of step time.
    double Rate(int layer, int state) const {
        const AnimatorState& s = StateDef(layer, state);
        // Speed 2 and length 4 give 0.5, so one pass takes two seconds.
        return static_cast<double>(s.speed) / s.length();
    }

    bool Fire(int layer, int state, double from, double to, unsigned generation) {
        const AnimatorState& s = StateDef(layer, state);
        if (!s.clip || s.clip->events().empty()) return true;
        const double len = s.clip->length();
        const std::shared_ptr<AnimatorController> keep = applied;
        bool alive = true;
        // Normalized times become clip seconds: 0.9 to 1.1 on a clip of length 2 covers 1.8 to
        // 2.2, so a looping event at 0.1 fires at 2.1. When time runs backwards the range is empty
        // and nothing fires.
        s.clip->ForEachEventPassed(from * len, to * len, s.clip->isLooping(), [&](const AnimationEvent& e) {
            // The walk over the events cannot be stopped from here, so the rest are ignored once
            // an event has moved the layer.
            if (!alive) return;
            detail::SendAnimationEvent(self, e);
            alive = applied == keep && layers[static_cast<size_t>(layer)].generation == generation;
        });
        return alive;
    }

    // Whether the exit time is reached in (prev, now]; `since` gets the step time passed since then.
    static bool ExitReached(float exitTime, double prev, double now, double rate, double& since) {
        since = 0;
        // From 1 upwards the exit time counts from the start of the state and stays reached, so a
        // condition that comes true later can still use it. `since` is above 0 only in the step
        // that crosses it.
        if (exitTime >= 1) {
            if (now < exitTime) return false;
            if (prev < exitTime && rate > 0) since = (now - exitTime) / rate;
            return true;
        }
        if (!(now > prev) || rate <= 0) return false;
        // Below 1 the exit time comes round in every pass, and this finds its latest occurrence.
        // For exit time 0.75, going from 1.6 to 1.8: floor(1.05) + 0.75 = 1.75, which was just
        // passed; at rate 0.5 that is 0.05 / 0.5 = 0.1 seconds ago.
        const double at = std::floor(now - exitTime) + exitTime;
        if (!(at > prev && at <= now)) return false;
        since = (now - at) / rate;
        return true;
    }

    int FindTransition(int layer, double prev, double now, double rate, double& since) const {
        const AnimatorControllerLayer& def = controller()->layers()[static_cast<size_t>(layer)];
        const int current = layers[static_cast<size_t>(layer)].current.state;
        // The first pass looks at any-state transitions, the second at those leaving the current
        // state, so the former win. Within a pass the controller's order decides.
        for (int pass = 0; pass < 2; ++pass) {
            for (size_t i = 0; i < def.transitions.size(); ++i) {
                const AnimatorStateTransition& t = def.transitions[i];
                const bool any = t.from == AnimatorStateTransition::kAnyState;
                if (pass == 0 ? !any : t.from != current) continue;
                // Without this, a condition that stays true would restart the same state again and
                // again.
                if (any && t.to == current && !t.canTransitionToSelf) continue;
                if (!ConditionsHold(t)) continue;
                double s = 0;
                if (t.hasExitTime && !ExitReached(t.exitTime, prev, now, rate, s)) continue;
                since = s;
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // The layer moves on before the Exit call, so the behaviour already finds the new state as
    // current and may jump from there. The answer of Call is dropped; callers compare the
    // generation instead.
    void FinishTransition(int layer) {
        LayerRun& l = layers[static_cast<size_t>(layer)];
        const StateRun source = l.current;
        l.current = l.next;
        l.next = {};
        l.inTransition = false;
        Call(layer, source, Phase::Exit, l.generation);
    }

    // Starts a cross-fade to `target`, already `elapsed` seconds under way; false when callbacks moved the layer.
    bool StartTransition(int layer, StateRun target, double duration, double elapsed) {
        LayerRun& l = layers[static_cast<size_t>(layer)];
        const unsigned gen = l.generation;
        l.inTransition = true;
        l.next = target;
        l.transitionDuration = duration;
        l.transitionTime = elapsed;
        // Kept so that Fire also covers the part skipped by `elapsed`. With 0.1 seconds elapsed at
        // rate 0.5, the target starts 0.05 further on.
        const double before = l.next.normalizedTime;
        l.next.normalizedTime += elapsed * Rate(layer, target.state);
        if (!Call(layer, l.next, Phase::Enter, gen)) return false;
        if (!Fire(layer, l.next.state, before, l.next.normalizedTime, gen)) return false;
        // A duration of 0 ends here at once, so the fade never outlives its own step.
        if (l.transitionTime >= l.transitionDuration) {
            FinishTransition(layer);
            return l.generation == gen;
        }
        return true;
    }

    void StepLayer(int layer, double dt) {
        LayerRun& l = layers[static_cast<size_t>(layer)];
        if (l.current.state < 0) return;
        const unsigned gen = l.generation;
        // Transitions are looked for only while the layer rests in one state, so a running
        // cross-fade is not interrupted by another; only a jump from code does that.
        if (!l.inTransition) {
            const double rate = Rate(layer, l.current.state);
            const double prev = l.current.normalizedTime;
            l.current.normalizedTime += dt * rate;
            // Events go first, so a parameter set by one already counts for the transitions of
            // this step. A false answer means the layer was moved, and the old step must leave it
            // alone.
            if (!Fire(layer, l.current.state, prev, l.current.normalizedTime, gen)) return;
            double since = 0;
            const int t = FindTransition(layer, prev, l.current.normalizedTime, rate, since);
            if (t >= 0) {
                const AnimatorStateTransition& tr = controller()->layers()[static_cast<size_t>(layer)].transitions[static_cast<size_t>(t)];
                // Before the callbacks of the new state, so a trigger they set again is not lost.
                ConsumeTriggers(tr);
                if (!StartTransition(layer, {tr.to, tr.offset}, tr.duration, since)) return;
            }
        } else {
            // Both states keep running during a fade, each at its own rate and with its own
            // events.
            const double prevA = l.current.normalizedTime, prevB = l.next.normalizedTime;
            l.current.normalizedTime += dt * Rate(layer, l.current.state);
            l.next.normalizedTime += dt * Rate(layer, l.next.state);
            l.transitionTime += dt;
            if (!Fire(layer, l.current.state, prevA, l.current.normalizedTime, gen)) return;
            if (!Fire(layer, l.next.state, prevB, l.next.normalizedTime, gen)) return;
            if (l.transitionTime >= l.transitionDuration) {
                FinishTransition(layer);
                if (l.generation != gen) return;
            }
        }
        // While a fade runs, the source still gets its Update, then the target.
        if (!Call(layer, l.current, Phase::Update, gen)) return;
        if (l.inTransition) Call(layer, l.next, Phase::Update, gen);
    }

    void Step(double dt) {
        Busy busyNow(*this);
        Apply();
        if (!applied) return;
        // Once a new controller waits, the remaining layers and the pose are skipped, as they
        // belong to the outgoing one. Busy hands the new one over on return, and the next step or
        // state query applies it.
        for (size_t li = 0; li < layers.size() && !hasPendingController; ++li) StepLayer(static_cast<int>(li), dt);
        if (!hasPendingController) WritePose();
    }

    // ---- the pose

    void Sample(int layer, const StateRun& run, std::vector<Vector3>& out, std::vector<uint32_t>& mark, uint32_t s) {
        const AnimatorState& def = StateDef(layer, run.state);
        // A state without a clip marks nothing, so its channels count as at rest.
        if (!def.clip) return;
        const float t = def.clip->ClipTime(run.normalizedTime * def.clip->length());
        for (const CurveBind& b : layers[static_cast<size_t>(layer)].binds[static_cast<size_t>(run.state)]) {
            // Two curves may animate different axes of one channel, so a value already sampled
            // under this stamp is built upon. Otherwise missing axes come from the rest value, not
            // from last frame's pose.
            Vector3 v = mark[static_cast<size_t>(b.channel)] == s ? out[static_cast<size_t>(b.channel)]
                                                                  : channels[static_cast<size_t>(b.channel)].rest;
            if (b.curve->hasAxis[0]) v.x = b.curve->axes[0].Evaluate(t);
            if (b.curve->hasAxis[1]) v.y = b.curve->axes[1].Evaluate(t);
            if (b.curve->hasAxis[2]) v.z = b.curve->axes[2].Evaluate(t);
            out[static_cast<size_t>(b.channel)] = v;
            mark[static_cast<size_t>(b.channel)] = s;
        }
    }

    PoseValue Value(const Channel& c, const Vector3& v) const {
        PoseValue p;
        // Angles become quaternions here, because Blend mixes rotations by slerp.
        if (c.property == ClipProperty::LocalRotation) p.q = Quaternion::Euler(v);
        else p.v = v;
        return p;
    }

    static PoseValue Blend(const Channel& c, const PoseValue& a, const PoseValue& b, float w) {
        PoseValue p;
        if (c.property == ClipProperty::LocalRotation) p.q = Quaternion::Slerp(a.q, b.q, w);
        else p.v = Vector3::Lerp(a.v, b.v, w);
        return p;
    }

    // Uses `v` or `q` by property and skips a target that is gone.
    void WriteChannel(const Channel& c, const Vector3& v, const Quaternion& q) const {
        Transform* t = c.target.get();
        if (!t) return;
        switch (c.property) {
            case ClipProperty::LocalPosition: t->SetLocalPosition(v); break;
            case ClipProperty::LocalScale: t->SetLocalScale(v); break;
            case ClipProperty::LocalRotation: t->SetLocalRotation(q); break;
        }
    }

    void WritePose() {
        if (!applied) return;
        // The whole pose starts from rest and reaches the transforms only at the end, so they
        // never show a half-blended layer.
        for (size_t c = 0; c < channels.size(); ++c) {
            pose[c].v = channels[c].rest;
            pose[c].q = channels[c].restRotation;
        }
        for (size_t li = 0; li < layers.size(); ++li) {
            LayerRun& l = layers[li];
            const float layerWeight = li == 0 ? 1.0f : Mathf::Clamp01(l.weight);
            // A layer of weight 0 still steps and fires its events; it only adds nothing to the
            // pose.
            if (l.current.state < 0 || layerWeight <= 0) continue;
            const int layer = static_cast<int>(li);
            const uint32_t sa = ++stamp, sb = ++stamp, done = ++stamp;
            Sample(layer, l.current, sampleA, markA, sa);
            float w = 0;
            if (l.inTransition) {
                Sample(layer, l.next, sampleB, markB, sb);
                // A fade without duration shows the target fully, which also avoids dividing by
                // zero.
                w = l.transitionDuration > 0 ? static_cast<float>(l.transitionTime / l.transitionDuration) : 1.0f;
                w = Mathf::Clamp01(w);
            }
            auto blendIn = [&](int channel) {
                const size_t c = static_cast<size_t>(channel);
                // A channel can turn up in several curves or in both states. Blending it twice
                // would overweight the layer: a weight of 0.5 applied twice acts like 0.75.
                if (markDone[c] == done) return;
                markDone[c] = done;
                const Channel& ch = channels[c];
                const Vector3& restV = ch.rest;
                // A state that does not animate the channel takes part with the rest value, so the
                // fade moves from or to rest.
                PoseValue v = Value(ch, markA[c] == sa ? sampleA[c] : restV);
                if (l.inTransition) v = Blend(ch, v, Value(ch, markB[c] == sb ? sampleB[c] : restV), w);
                // The base layer replaces the rest pose, and higher layers blend over what lies
                // below: 10 below, 20 in the layer and weight 0.25 give 12.5.
                pose[c] = li == 0 ? v : Blend(ch, pose[c], v, layerWeight);
            };
            for (const CurveBind& b : l.binds[static_cast<size_t>(l.current.state)]) blendIn(b.channel);
            if (l.inTransition)
                for (const CurveBind& b : l.binds[static_cast<size_t>(l.next.state)]) blendIn(b.channel);
        }
        // Writes every bound channel on each step, so values other code gives these properties
        // last only until the next one.
        for (size_t c = 0; c < channels.size(); ++c) WriteChannel(channels[c], pose[c].v, pose[c].q);
    }
};

namespace {
detail::PassList<Animator>& Live() {
    static detail::PassList<Animator> list;
    return list;
}
}  // namespace

Animator::Animator() : mImpl(std::make_unique<Impl>(*this)) {}
// The pass list holds raw pointers, so the animator must leave it before it goes.
Animator::~Animator() { Live().Remove(this); }

void Animator::OnEnable() { Live().Add(this); }
// States, times and parameters are kept, so enabling again resumes where the animator stopped.
void Animator::OnDisable() { Live().Remove(this); }

void detail::StepAnimators(float deltaTime) {
    Live().ForEach([deltaTime](Animator* a) {
        if (a->isActiveAndEnabled()) a->mImpl->Step(static_cast<double>(deltaTime) * a->mSpeed);
    });
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    if (mImpl->busy > 0) {
        // Several calls during one operation overwrite each other, so the last one wins.
        mImpl->pendingController = std::move(controller);
        mImpl->hasPendingController = true;
        return;
    }
    mController = std::move(controller);
    // Done even for the same controller, which therefore starts over in its default states.
    mImpl->applied.reset();
    mImpl->warned.clear();
    // Reset here and not in Apply, so parameters set between this call and the first step are
    // kept.
    mImpl->ResetParameters();
    if (!mController) {
        // No controller: the layers go, and the transforms get their rest pose back.
        mImpl->layers.clear();
        mImpl->Bind();
    }
}

// Steps by hand, without asking whether the component is enabled.
void Animator::Update(float deltaTime) { mImpl->Step(static_cast<double>(deltaTime) * mSpeed); }

// Looks up the curve paths again, for use after the hierarchy below has changed. States, times and
// known rest values are kept.
void Animator::Rebind() {
    mImpl->Apply();
    if (mImpl->applied) mImpl->Bind();
}

// ---- parameters

void Animator::SetBool(std::string_view name, bool value) {
    // An unknown name or another type is reported once and the call ignored; the getters then
    // answer false or 0.
    if (auto* p = mImpl->Param(StringToHash(name), PType::Bool, name)) p->b = value;
}
void Animator::SetBool(int hash, bool value) {
    if (auto* p = mImpl->Param(hash, PType::Bool, {})) p->b = value;
}
bool Animator::GetBool(std::string_view name) const {
    auto* p = mImpl->Param(StringToHash(name), PType::Bool, name);
    return p && p->b;
}
bool Animator::GetBool(int hash) const {
    auto* p = mImpl->Param(hash, PType::Bool, {});
    return p && p->b;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = mImpl->Param(StringToHash(name), PType::Float, name)) p->f = value;
}
void Animator::SetFloat(int hash, float value) {
    if (auto* p = mImpl->Param(hash, PType::Float, {})) p->f = value;
}
float Animator::GetFloat(std::string_view name) const {
    auto* p = mImpl->Param(StringToHash(name), PType::Float, name);
    return p ? p->f : 0.0f;
}
float Animator::GetFloat(int hash) const {
    auto* p = mImpl->Param(hash, PType::Float, {});
    return p ? p->f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (auto* p = mImpl->Param(StringToHash(name), PType::Int, name)) p->i = value;
}
void Animator::SetInteger(int hash, int value) {
    if (auto* p = mImpl->Param(hash, PType::Int, {})) p->i = value;
}
int Animator::GetInteger(std::string_view name) const {
    auto* p = mImpl->Param(StringToHash(name), PType::Int, name);
    return p ? p->i : 0;
}
int Animator::GetInteger(int hash) const {
    auto* p = mImpl->Param(hash, PType::Int, {});
    return p ? p->i : 0;
}
void Animator::SetTrigger(std::string_view name) {
    // Stays set until a transition that lists it is taken or ResetTrigger clears it.
    if (auto* p = mImpl->Param(StringToHash(name), PType::Trigger, name)) p->b = true;
}
void Animator::SetTrigger(int hash) {
    if (auto* p = mImpl->Param(hash, PType::Trigger, {})) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (auto* p = mImpl->Param(StringToHash(name), PType::Trigger, name)) p->b = false;
}
void Animator::ResetTrigger(int hash) {
    if (auto* p = mImpl->Param(hash, PType::Trigger, {})) p->b = false;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    auto* p = mImpl->Param(StringToHash(name), PType::Trigger, name);
    return p && p->b;
}
bool Animator::IsTriggerSet(int hash) const {
    auto* p = mImpl->Param(hash, PType::Trigger, {});
    return p && p->b;
}
// Asks without logging, and whatever the parameter's type.
bool Animator::HasParameter(int hash) const { return mController && mController->FindParameter(hash) >= 0; }

// ---- states

void Animator::PlayImpl(int stateHash, int layer, float normalizedTime, std::string_view nameForLog) {
    Impl::Busy busy(*mImpl);
    mImpl->Apply();
    if (!mImpl->applied) {
        mImpl->WarnOnce(0, "no controller is set");
        return;
    }
    if (layer < 0 || layer >= layerCount()) {
        // Mixing the layer into the key lets the same state be reported separately for different
        // layers.
        mImpl->WarnOnce(stateHash ^ layer, "no layer " + std::to_string(layer));
        return;
    }
    const int state = mController->layers()[static_cast<size_t>(layer)].FindState(stateHash);
    if (state < 0) {
        const std::string what = DescribeForLog(stateHash, nameForLog);
        mImpl->WarnOnce(stateHash, "no state " + what + " in layer " + std::to_string(layer));
        return;
    }
    auto& l = mImpl->layers[static_cast<size_t>(layer)];
    // Raised before any callback: a step under way sees the change and leaves the layer, and if a
    // callback jumps again, the calls below see a newer generation and give up this older jump.
    const unsigned gen = ++l.generation;
    // The target of a broken-off fade has already been entered, so it gets its Exit before the
    // source does.
    if (l.inTransition) {
        const StateRun target = l.next;
        l.inTransition = false;
        l.next = {};
        if (!mImpl->Call(layer, target, Phase::Exit, gen)) return;
    }
    const StateRun old = l.current;
    // Playing the current state again exits and re-enters it. The pose follows with the next step.
    l.current = {state, normalizedTime};
    if (!mImpl->Call(layer, old, Phase::Exit, gen)) return;
    mImpl->Call(layer, l.current, Phase::Enter, gen);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer, float normalizedTime) {
    // Zero, negative and NaN durations all become a plain jump.
    if (!(seconds > 0)) {
        Play(stateName, layer, normalizedTime);
        return;
    }
    Impl::Busy busy(*mImpl);
    mImpl->Apply();
    if (!mImpl->applied || layer < 0 || layer >= layerCount()) {
        Play(stateName, layer, normalizedTime);  // reports what is missing
        return;
    }
    const int hash = StringToHash(stateName);
    const int state = mController->layers()[static_cast<size_t>(layer)].FindState(hash);
    if (state < 0) {
        Play(stateName, layer, normalizedTime);
        return;
    }
    auto& l = mImpl->layers[static_cast<size_t>(layer)];
    const unsigned gen = ++l.generation;
    // A running fade is completed at once, so its target becomes the source of the new one.
    if (l.inTransition) {
        mImpl->FinishTransition(layer);
        if (l.generation != gen) return;
    }
    mImpl->StartTransition(layer, {state, normalizedTime}, seconds, 0);
}

int Animator::layerCount() const {
    // Applying here means a mere query can enter the default states and run their Enter
    // behaviours.
    mImpl->Apply();
    return mImpl->applied ? static_cast<int>(mImpl->layers.size()) : 0;
}

bool Animator::IsInTransition(int layer) const {
    if (layer < 0 || layer >= layerCount()) return false;
    return mImpl->layers[static_cast<size_t>(layer)].inTransition;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return mImpl->Info(layer, mImpl->layers[static_cast<size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const auto& l = mImpl->layers[static_cast<size_t>(layer)];
    return l.inTransition ? mImpl->Info(layer, l.next) : AnimatorStateInfo{};
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0;
    return mImpl->layers[static_cast<size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer <= 0 || layer >= layerCount()) return;  // the base layer always weighs 1
    // Stored as given, so GetLayerWeight returns it unchanged; WritePose clamps it to 0..1.
    mImpl->layers[static_cast<size_t>(layer)].weight = weight;
}

}  // namespace engine
