/*
 * Builds animation controllers, either step by step through the Add methods or in one pass from
 * JSON. Names become hashes, and references between parts become indices into the parameter and
 * state lists, so whatever is referred to must be added first: parameters before layers, and
 * within a layer, states before the default state and transitions. The JSON readers nest the way
 * the data does and share one error string. The first failure travels up as false, and FromJson
 * then drops the partly built controller and returns null.
 */
#include "engine/animation/AnimatorController.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/animation/AnimationJson.h"
#include "engine/assets/Resources.h"

namespace engine {

// 32-bit FNV-1a over the bytes of the name. Iterating as unsigned char keeps bytes from 0x80 up
// from being sign-extended, which would give different hashes on platforms where char is signed.
// The multiplication wraps modulo 2^32 by design. Hashing is case-sensitive.
int AnimatorHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    // Values from 2^31 up come out negative: "a" hashes to 3826002220, returned as -468965076. A
    // negative hash is therefore normal and must not be read as "not found"; only the indices from
    // the Find methods use -1 that way.
    return static_cast<int>(h);
}

// Each call makes a new instance and replays the decoded field values on it in the order they were
// stored, so instances share no field writes. `type` must be set, since it is dereferenced
// unchecked.
std::unique_ptr<StateMachineBehaviour> StateBehaviourEntry::Make() const {
    auto b = type->make();
    for (auto& apply : fields) apply(*b);
    return b;
}

// Accepts the hash of the bare name or of the layer-qualified one: in a layer "Base", both "Run"
// and "Base.Run" find the state Run. The first match wins, and -1 means none.
int AnimatorControllerLayer::FindState(int hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    return -1;
}

// Returns the index that conditions store, or -1. With two equal hashes the earlier parameter is
// found.
int AnimatorController::FindParameter(int hash) const {
    for (size_t i = 0; i < mParameters.size(); ++i)
        if (mParameters[i].nameHash == hash) return static_cast<int>(i);
    return -1;
}

// The hash has to be taken before the name is moved from. Duplicates are not checked here as they
// are in FromJson: a second parameter of the same name gets its own index, while lookups by hash
// keep finding the first.
int AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.nameHash = AnimatorHash(name);
    p.name = std::move(name);
    p.type = type;
    mParameters.push_back(std::move(p));
    return static_cast<int>(mParameters.size()) - 1;
}

int AnimatorController::AddLayer(std::string name) {
    AnimatorControllerLayer l;
    l.name = std::move(name);
    mLayers.push_back(std::move(l));
    return static_cast<int>(mLayers.size()) - 1;
}

// `layer` must be an index returned by AddLayer; it is not range-checked. Both hashes are computed
// before `name` is moved into the state. The clip may be null, and the result is the state's
// index, as AddTransition expects it.
int AnimatorController::AddState(int layer, std::string name, std::shared_ptr<AnimationClip> clip, float speed) {
    AnimatorControllerLayer& l = mLayers[static_cast<size_t>(layer)];
    AnimatorState s;
    s.nameHash = AnimatorHash(name);
    s.fullPathHash = AnimatorHash(l.name + "." + name);
    s.name = std::move(name);
    s.clip = std::move(clip);
    s.speed = speed;
    l.states.push_back(std::move(s));
    return static_cast<int>(l.states.size()) - 1;
}

// `from` and `to` are state indices of this layer, or kAnyState for `from`, and are stored
// unchecked. The returned reference is for filling in conditions and timing. It points into a
// vector, so finish with it before adding another transition to the same layer, which may
// reallocate and leave it dangling.
AnimatorStateTransition& AnimatorController::AddTransition(int layer, int from, int to) {
    AnimatorControllerLayer& l = mLayers[static_cast<size_t>(layer)];
    AnimatorStateTransition t;
    t.from = from;
    t.to = to;
    l.transitions.push_back(std::move(t));
    return l.transitions.back();
}

namespace {

using detail::AnimJsonReader;
using PType = AnimatorControllerParameterType;

const std::pair<const char*, PType> kParameterTypes[] = {
    {"Float", PType::Float}, {"Int", PType::Int}, {"Bool", PType::Bool}, {"Trigger", PType::Trigger}};
const std::pair<const char*, AnimatorConditionMode> kModes[] = {
    {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
    {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
    {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};

// A null result has two meanings, told apart by `ok`: true when an optional key is absent, false
// when a required key is missing or the value is not an array. Callers must look at `ok` whenever
// they get null.
const Json* ArrayField(const AnimJsonReader& r, std::string_view key, bool required, bool& ok) {
    ok = true;
    const Json* a = r.Find(key);
    if (!a) {
        if (required) ok = r.Fail(key, "missing");
        return nullptr;
    }
    if (!a->is_array()) {
        ok = r.Fail(key, "expected an array, found " + JsonKind(*a));
        return nullptr;
    }
    return a;
}

bool ReadParameter(const Json& j, const std::string& where, AnimatorControllerParameter& p, std::string& error) {
    AnimJsonReader r(j, where, error);
    if (!r.IsObject() || !r.OnlyKeys({"name", "type", "default"}) || !r.Read("name", p.name, true)) return false;
    if (p.name.empty()) return r.Fail("name", "must not be empty");
    const Json* type = r.Find("type");
    if (!type) return r.Fail("type", "missing");
    std::string why;
    if (!EnumFromJson(*type, kParameterTypes, p.type, why)) return r.Fail("type", why);
    p.nameHash = AnimatorHash(p.name);
    // The default is read into the member that matches the type, so a value of the wrong kind
    // fails to load instead of landing in an unused member.
    switch (p.type) {
        case PType::Float: return r.Read("default", p.defaultFloat);
        case PType::Int: return r.Read("default", p.defaultInt);
        case PType::Bool: return r.Read("default", p.defaultBool);
        case PType::Trigger:
            if (r.Has("default")) return r.Fail("default", "a trigger has no default (it starts unset)");
            return true;
    }
    return true;
}

// The allowed keys depend on the behaviour type, so they are checked one by one against its fields
// rather than with OnlyKeys.
bool ReadBehaviour(const Json& j, const std::string& where, StateBehaviourEntry& entry, std::string& error) {
    AnimJsonReader r(j, where, error);
    if (!r.IsObject()) return false;
    std::string typeName;
    if (!r.Read("behaviour", typeName, true)) return false;
    entry.type = StateMachineBehaviours::Find(typeName);
    if (!entry.type) return r.Fail("behaviour", "no state behaviour is registered as '" + typeName + "'");
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        // Keys that start with // serve as comments in the JSON and are skipped.
        if (key == "behaviour" || key.starts_with("//")) continue;
        const StateBehaviourType::FieldInfo* f = entry.type->FindField(key);
        if (!f) return r.Fail(key, "unknown field of " + typeName);
        BehaviourFieldApplier apply;
        std::string why;
        // Values are decoded once at load time into appliers that Make runs later. A bad value is
        // thus reported with its key here, not when an instance is made.
        if (!f->decode(it.value(), apply, why)) return r.Fail(key, why);
        entry.fields.push_back(std::move(apply));
    }
    return true;
}

bool ReadState(const Json& j, const std::string& where, const std::string& layerName, AnimatorState& s,
               std::string& error) {
    AnimJsonReader r(j, where, error);
    if (!r.IsObject() || !r.OnlyKeys({"name", "clip", "speed", "behaviours"}) || !r.Read("name", s.name, true))
        return false;
    // "*" is reserved because a transition's `from` uses it for any state; a state of that name
    // could not be referred to there.
    if (s.name.empty() || s.name == "*") return r.Fail("name", "must be a name other than \"*\"");
    s.nameHash = AnimatorHash(s.name);
    s.fullPathHash = AnimatorHash(layerName + "." + s.name);
    // A missing or null clip is allowed and leaves the state without one. A path that is given
    // must load, otherwise the whole controller fails.
    if (const Json* clip = r.Find("clip"); clip && !clip->is_null()) {
        if (!clip->is_string()) return r.Fail("clip", "expected a resource path, found " + JsonKind(*clip));
        s.clip = Resources::Load<AnimationClip>(clip->get<std::string>());
        if (!s.clip) return r.Fail("clip", "no clip at the resource path '" + clip->get<std::string>() + "'");
    }
    if (!r.Read("speed", s.speed)) return false;
    if (!std::isfinite(s.speed)) return r.Fail("speed", "must be a finite number");
    bool ok = true;
    if (const Json* list = ArrayField(r, "behaviours", false, ok)) {
        for (size_t i = 0; i < list->size(); ++i) {
            StateBehaviourEntry entry;
            if (!ReadBehaviour((*list)[i], r.PathOf("behaviours", i), entry, error)) return false;
            s.behaviours.push_back(std::move(entry));
        }
    }
    // False only when "behaviours" is present but not an array; an absent list is fine.
    return ok;
}

bool ReadCondition(const Json& j, const std::string& where, const AnimatorController& c, AnimatorCondition& out,
                   std::string& error) {
    AnimJsonReader r(j, where, error);
    if (!r.IsObject() || !r.OnlyKeys({"parameter", "mode", "threshold"})) return false;
    std::string name;
    if (!r.Read("parameter", name, true)) return false;
    // Conditions keep the parameter's index, not its name, so the controller's parameters must be
    // complete and keep their order from here on.
    out.parameter = c.FindParameter(AnimatorHash(name));
    if (out.parameter < 0) return r.Fail("parameter", "no parameter named '" + name + "'");
    const PType type = c.parameters()[static_cast<size_t>(out.parameter)].type;
    if (const Json* mode = r.Find("mode")) {
        std::string why;
        if (!EnumFromJson(*mode, kModes, out.mode, why)) return r.Fail("mode", why);
    } else {
        // Without a mode, Bool and Trigger conditions mean "is set", and numeric ones compare with
        // Greater. {"parameter": "speed", "threshold": 0.1} on a Float thus tests for more than
        // 0.1.
        out.mode = (type == PType::Bool || type == PType::Trigger) ? AnimatorConditionMode::If
                                                                   : AnimatorConditionMode::Greater;
    }
    using M = AnimatorConditionMode;
    // Modes each type accepts: Trigger only If, Bool If or IfNot, Float Greater or Less, and Int
    // all but If and IfNot. Equals therefore passes for an Int but is refused for a Float.
    // Defaulted modes always pass.
    const bool fits = type == PType::Trigger ? out.mode == M::If
                      : type == PType::Bool  ? (out.mode == M::If || out.mode == M::IfNot)
                      : type == PType::Float ? (out.mode == M::Greater || out.mode == M::Less)
                                             : (out.mode != M::If && out.mode != M::IfNot);
    if (!fits) return r.Fail("mode", "does not apply to a parameter of this type");
    const bool numeric = type == PType::Float || type == PType::Int;
    // A numeric condition must state its threshold even when it is 0, while a Bool or Trigger
    // condition must not have one.
    if (numeric && !r.Has("threshold")) return r.Fail("threshold", "missing");
    if (!numeric && r.Has("threshold")) return r.Fail("threshold", "only numeric conditions have one");
    return r.Read("threshold", out.threshold);
}

bool ReadTransition(const Json& j, const std::string& where, const AnimatorController& c,
                    const AnimatorControllerLayer& layer, AnimatorStateTransition& t, std::string& error) {
    AnimJsonReader r(j, where, error);
    if (!r.IsObject() ||
        !r.OnlyKeys({"from", "to", "conditions", "exitTime", "duration", "offset", "canTransitionToSelf"}))
        return false;
    std::string from, to;
    if (!r.Read("from", from, true) || !r.Read("to", to, true)) return false;
    if (from == "*") {
        t.from = AnimatorStateTransition::kAnyState;
    } else {
        // The lookup goes through FindState, so the layer-qualified name works here as well as the
        // bare one.
        t.from = layer.FindState(AnimatorHash(from));
        if (t.from < 0) return r.Fail("from", "no state named '" + from + "' (\"*\" is any state)");
    }
    t.to = layer.FindState(AnimatorHash(to));
    if (t.to < 0) return r.Fail("to", "no state named '" + to + "'");
    // Presence is recorded separately because 0 is a valid exit time and cannot stand for "none".
    t.hasExitTime = r.Has("exitTime");
    if (!r.Read("exitTime", t.exitTime) || !r.Read("duration", t.duration) || !r.Read("offset", t.offset) ||
        !r.Read("canTransitionToSelf", t.canTransitionToSelf))
        return false;
    // Written as a negated >= so that NaN, for which every comparison is false, is rejected along
    // with negative numbers. The two checks below do the same and also refuse infinity.
    if (t.hasExitTime && !(t.exitTime >= 0)) return r.Fail("exitTime", "must not be negative");
    if (!(t.duration >= 0) || !std::isfinite(t.duration)) return r.Fail("duration", "must not be negative");
    if (!(t.offset >= 0) || !std::isfinite(t.offset)) return r.Fail("offset", "must not be negative");
    if (t.from != AnimatorStateTransition::kAnyState && r.Has("canTransitionToSelf"))
        return r.Fail("canTransitionToSelf", "only any-state transitions have it");
    bool ok = true;
    if (const Json* list = ArrayField(r, "conditions", false, ok)) {
        for (size_t i = 0; i < list->size(); ++i) {
            AnimatorCondition cond;
            if (!ReadCondition((*list)[i], r.PathOf("conditions", i), c, cond, error)) return false;
            t.conditions.push_back(cond);
        }
    }
    // An any-state transition with neither a condition nor an exit time would have nothing to hold
    // it back, whatever state is current. Transitions from a named state may omit both.
    if (ok && t.from == AnimatorStateTransition::kAnyState && !t.hasExitTime && t.conditions.empty())
        return r.Fail("conditions", "an any-state transition needs a condition or an exit time");
    return ok;
}

// `l` must arrive empty and is filled in a fixed order: the name first, as full-path hashes
// include it, then the states, then the default state and transitions, which look states up by
// name.
bool ReadLayer(const Json& j, const std::string& where, const AnimatorController& c, AnimatorControllerLayer& l,
               std::string& error) {
    AnimJsonReader r(j, where, error);
    if (!r.IsObject() || !r.OnlyKeys({"name", "weight", "defaultState", "states", "transitions"})) return false;
    if (!r.Read("name", l.name, true) || !r.Read("weight", l.defaultWeight)) return false;
    bool ok = true;
    const Json* states = ArrayField(r, "states", true, ok);
    if (!ok) return false;
    if (states->empty()) return r.Fail("states", "a layer needs at least one state");
    for (size_t i = 0; i < states->size(); ++i) {
        AnimatorState s;
        if (!ReadState((*states)[i], r.PathOf("states", i), l.name, s, error)) return false;
        // Checked before the state is pushed, so it cannot match itself. The test compares hashes,
        // so two different names that collide are refused too; lookups by hash could not tell them
        // apart. The error is raised on the state's own reader so that its path leads to the
        // second state.
        if (l.FindState(s.nameHash) >= 0)
            return AnimJsonReader((*states)[i], r.PathOf("states", i), error).Fail("name", "a second state named '" + s.name + "'");
        l.states.push_back(std::move(s));
    }
    std::string def;
    if (!r.Read("defaultState", def)) return false;
    // A missing or empty "defaultState" keeps the layer's initial index.
    if (!def.empty()) {
        l.defaultState = l.FindState(AnimatorHash(def));
        if (l.defaultState < 0) return r.Fail("defaultState", "no state named '" + def + "'");
    }
    if (const Json* list = ArrayField(r, "transitions", false, ok)) {
        for (size_t i = 0; i < list->size(); ++i) {
            AnimatorStateTransition t;
            if (!ReadTransition((*list)[i], r.PathOf("transitions", i), c, l, t, error)) return false;
            l.transitions.push_back(std::move(t));
        }
    }
    return ok;
}

}  // namespace

// Returns the finished controller, or null with the reason in `error`. Unlike AddParameter, it
// refuses a second parameter whose name hashes the same.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& j, std::string name, std::string& error) {
    AnimJsonReader r(j, "", error);
    if (!r.IsObject() || !r.OnlyKeys({"parameters", "layers"})) return nullptr;
    auto c = std::make_shared<AnimatorController>(std::move(name));
    bool ok = true;
    if (const Json* list = ArrayField(r, "parameters", false, ok)) {
        for (size_t i = 0; i < list->size(); ++i) {
            AnimatorControllerParameter p;
            if (!ReadParameter((*list)[i], r.PathOf("parameters", i), p, error)) return nullptr;
            if (c->FindParameter(p.nameHash) >= 0) {
                AnimJsonReader((*list)[i], r.PathOf("parameters", i), error)
                    .Fail("name", "a second parameter named '" + p.name + "'");
                return nullptr;
            }
            c->mParameters.push_back(std::move(p));
        }
    }
    // Needed because ArrayField also returns null for a malformed "parameters"; the next call
    // resets `ok` and would hide that failure.
    if (!ok) return nullptr;
    const Json* layers = ArrayField(r, "layers", true, ok);
    if (!ok) return nullptr;
    if (layers->empty()) {
        r.Fail("layers", "a controller needs at least one layer");
        return nullptr;
    }
    // Layers come after all parameters, since ReadCondition resolves names against `*c`. Each
    // layer is appended only once it has been read completely.
    for (size_t i = 0; i < layers->size(); ++i) {
        AnimatorControllerLayer l;
        if (!ReadLayer((*layers)[i], r.PathOf("layers", i), *c, l, error)) return nullptr;
        c->mLayers.push_back(std::move(l));
    }
    return c;
}

}  // namespace engine
