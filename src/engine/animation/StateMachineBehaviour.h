#pragma once
// State behaviours: small objects an animator controller places on its states. The animator calls
// OnStateEnter when a state starts (a transition's target when the transition starts, a Play target at once),
// OnStateUpdate once per step while the state runs (both states while a transition runs) and OnStateExit when
// it is left (a transition's source when the transition ends). Each animator makes its own instances, so
// fields persist between visits of a state of that animator.
//
// A behaviour type joins with one registration naming it and its fields, before the first controller that
// names it is loaded:
//
//   engine::StateMachineBehaviours::Add<IdleLoop>("IdleLoop")
//       .Field("triggerName", &IdleLoop::triggerName)
//       .Field("LoopCount", &IdleLoop::LoopCount);
//
// A controller then lists it on a state: {"behaviour": "IdleLoop", "triggerName": "idle2", "LoopCount": 2}.
// Field values take the JSON forms of JsonValue.h.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/JsonValue.h"

namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
};

using BehaviourFieldApplier = std::function<void(StateMachineBehaviour&)>;

struct StateBehaviourType {
    struct FieldInfo {
        std::string name;
        std::function<bool(const Json&, BehaviourFieldApplier&, std::string&)> decode;
    };
    std::string name;
    std::function<std::unique_ptr<StateMachineBehaviour>()> make;
    std::vector<FieldInfo> fields;
    const FieldInfo* FindField(std::string_view field) const;
};

template <typename T>
class StateBehaviourBuilder {
public:
    explicit StateBehaviourBuilder(StateBehaviourType* entry) : mEntry(entry) {}
    template <typename V, typename C>
    StateBehaviourBuilder& Field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the behaviour type");
        StateBehaviourType::FieldInfo f;
        f.name = std::move(name);
        f.decode = [member](const Json& j, BehaviourFieldApplier& out, std::string& error) {
            V value{};
            if (!FromJson(j, value, error)) return false;
            out = [member, value](StateMachineBehaviour& b) { static_cast<T&>(b).*member = value; };
            return true;
        };
        mEntry->fields.push_back(std::move(f));
        return *this;
    }

private:
    StateBehaviourType* mEntry;
};

class StateMachineBehaviours {
public:
    // Registers (or replaces) the type under `name`.
    template <typename T>
    static StateBehaviourBuilder<T> Add(std::string name) {
        static_assert(std::is_base_of_v<StateMachineBehaviour, T>, "only state behaviours can be registered");
        StateBehaviourType* e = NewEntry(std::move(name));
        e->make = [] { return std::make_unique<T>(); };
        return StateBehaviourBuilder<T>(e);
    }
    static const StateBehaviourType* Find(std::string_view name);

private:
    static StateBehaviourType* NewEntry(std::string name);
};

}  // namespace engine
