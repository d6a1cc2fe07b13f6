#pragma once
// AnimatorController: the state machine an Animator runs. Resources: JSON files with the extension
// ".controller" (format in assets/README.md), loaded with Resources::Load<AnimatorController>("Anim/Runner").
//
// It holds parameters (bool, float, int, trigger, each with a default), layers (layer 0 is the base), and per
// layer the states (name, clip, speed, state behaviours), the default state and the transitions: from one
// state or from any state, with conditions on the parameters, an optional exit time (normalized), a duration
// in seconds and the normalized time at which the target starts. Clips are loaded with the controller; a
// missing clip, an unknown parameter, state or behaviour type makes the load fail, naming the field.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/assets/JsonValue.h"

namespace engine {

// The hash the animator uses for parameter and state names (32-bit FNV-1a of the UTF-8 bytes).
int AnimatorHash(std::string_view name);

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// If / IfNot: a bool is true / false, a trigger is set (If only); Greater / Less: a float or int against the
// threshold; Equals / NotEqual: an int against the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorStateTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // state index in the layer, or kAnyState
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;   // normalized; below 1 it is checked on every loop, from 1 on once it is reached
    float duration = 0;   // seconds of cross-fade
    float offset = 0;     // normalized start time of the target
    bool canTransitionToSelf = false;  // any-state transitions only
};

struct StateBehaviourEntry {
    const StateBehaviourType* type = nullptr;
    std::vector<BehaviourFieldApplier> fields;
    std::unique_ptr<StateMachineBehaviour> Make() const;
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    int fullPathHash = 0;  // hash of "<layer name>.<state name>"
    std::shared_ptr<AnimationClip> clip;  // none: a pose-less state one second long
    float speed = 1;
    std::vector<StateBehaviourEntry> behaviours;
    float length() const { return clip ? clip->length() : 1.0f; }
    bool loop() const { return clip && clip->isLooping(); }
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1;  // layer 0 always weighs 1
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> transitions;  // in file order; any-state ones are checked first
    int FindState(int hash) const;  // by short name or full path hash; -1 when absent
};

class AnimatorController {
public:
    // Reads the JSON form; empty with the reason (naming the field) in `error`. Clips are resource paths.
    static std::shared_ptr<AnimatorController> FromJson(const Json& j, std::string name, std::string& error);

    const std::string& name() const { return mName; }
    const std::vector<AnimatorControllerParameter>& parameters() const { return mParameters; }
    const std::vector<AnimatorControllerLayer>& layers() const { return mLayers; }
    int FindParameter(int hash) const;  // -1 when absent

    // Building in code (tests, tools); indices refer to what was added.
    explicit AnimatorController(std::string name = {}) : mName(std::move(name)) {}
    int AddParameter(std::string name, AnimatorControllerParameterType type);
    AnimatorControllerParameter& parameter(int index) { return mParameters[static_cast<size_t>(index)]; }
    int AddLayer(std::string name);
    AnimatorControllerLayer& layer(int index) { return mLayers[static_cast<size_t>(index)]; }
    int AddState(int layer, std::string name, std::shared_ptr<AnimationClip> clip, float speed = 1);
    AnimatorStateTransition& AddTransition(int layer, int from, int to);

private:
    std::string mName;
    std::vector<AnimatorControllerParameter> mParameters;
    std::vector<AnimatorControllerLayer> mLayers;
};

}  // namespace engine
