#pragma once
// EffectManager: pools of interface effect objects (particle bursts), one pool per EffectType, and timed effects.
//
// Borrowing: GetObj hands out an active object of the type (an idle one, oldest first, else a new copy of the
// type's "Effect/" template under the root); ReturnObj deactivates it and puts it back at the end of the idle
// list. An idle object destroyed while it waited is handed out as no object: borrowers check for that.
//
//   engine::GameObject* fx = EffectManager::Instance()->GetObj(EffectType::Eff_SongList);
//   if (fx) fx->transform()->SetParent(cell->transform());
//   ...
//   EffectManager::Instance()->ReturnObj(EffectType::Eff_SongList, fx);
//
// Timed effects: PlayEffect shows an effect at a local position under the root, now or after a delay, and takes
// it back once the type's lifetime has passed (counted from the frame after it showed). A type registered with a
// priority excludes the others with one: a lower priority is refused while the last one is shown or waiting, an
// equal or higher one replaces it.
//
// One manager per run (MonoSingleton), kept across scene loads; Init registers the built-in types once.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

enum class EffectType : int {
    Effect_EndingHit = 0,
    Eff_good = 1,
    Eff_perfect = 2,
    Eff_perfectcombo = 3,
    Eff_SongList = 4,
    EFF_LEVEL_SKATE = 5,
    EFF_LEVEL_Weapon = 6,
    EFF_LEVEL_Song = 7,
    EFF_LEVEL_Currency = 8,
    EFF_LEVEL_HeadFrame = 9,
    EFF_LEVEL_Actor = 10,
};

class EffectManager;

// One timed effect: it waits (delay above 0), is shown, and ends once hidden with no delay left.
class Effect {
public:
    explicit Effect(EffectManager* owner);

    void Init(EffectType type, engine::Vector3 pos, float lifetime);
    // Shows now for a delay of exactly 0, else waits that long (a negative delay never shows).
    void Show(float delay);
    // Gives the object back to the pool; nothing while not shown.
    void Hide();
    bool IsEnd() const { return !IsShown() && m_Delay <= 0.0f; }
    bool IsShown() const { return m_GO.get() != nullptr; }
    void SetPosition(engine::Vector3 pos);
    void SetPosZ(float z);
    EffectType GetEffectType() const { return m_Type; }
    // One frame of `elapsed` seconds: a waiting effect counts its delay down and shows when it is over; any other
    // counts its lifetime down and hides when it is over.
    void Step(float elapsed);

    engine::Vector3 m_Pos;
    engine::Ref<engine::GameObject> m_GO;
    EffectType m_Type = EffectType::Effect_EndingHit;
    float m_Time = 0.0f;
    float m_Delay = 0.0f;

private:
    engine::Ref<EffectManager> mOwner;
};

// A group of types; IsMutualQueue2 answers whether one running effect per entry exists. `Count` is not read.
struct MutualQueue {
    std::vector<EffectType> ETLst;
    int Count = 0;
};

class EffectManager : public MonoSingleton<EffectManager> {
public:
    // The built-in types and their templates ("Effect/" + name) and lifetimes.
    struct Registration {
        EffectType type;
        const char* name;
        float lifetime;
    };
    static const std::vector<Registration>& BuiltInTypes();
    // The manager when one is alive, without creating one.
    static EffectManager* Existing() { return sExisting.get(); }

    // Once only: registers the built-in types and makes one idle instance of each.
    void Init() override;
    // An active object of the type, idle or new; none for a type without a template (logged) or when the idle
    // object taken was destroyed.
    engine::GameObject* GetObj(EffectType type);
    // Deactivates the object and appends it to the type's idle list under the root; nothing for no object.
    void ReturnObj(EffectType type, engine::GameObject* obj);
    // Registers a type; a priority below 0 means none.
    void AddResourceObj(EffectType type, const std::string& name, float lifetime, int priority);
    // Makes `count` idle instances of the type.
    void PreLoadCount(EffectType type, int count);
    // Starts a timed effect at a local position under the root; none for an unregistered type or when a shown or
    // waiting effect of a higher priority excludes it.
    std::shared_ptr<Effect> PlayEffect(EffectType type, engine::Vector3 localPos, float delay);
    bool IsMutualQueue(EffectType type) const { return m_MutualQueue.count(type) != 0; }
    // Priority of a is at least that of b; false unless both have one.
    bool IsReplace(EffectType a, EffectType b) const;
    // Some group of m_MutualQueue2 is complete (the argument is not read).
    bool IsMutualQueue2(EffectType type) const;

    // The root under which idle and new objects live (the manager's own object unless set).
    engine::GameObject* root() const { return m_ItemManagerObj.get(); }
    void SetRoot(engine::GameObject* root) { m_ItemManagerObj = root; }
    // Idle objects of a type, oldest first.
    size_t IdleCount(EffectType type) const;
    const std::vector<std::shared_ptr<Effect>>& runningEffects() const { return m_EffectLst; }
    bool isInited() const { return mIsInited; }

    std::vector<MutualQueue> m_MutualQueue2;

protected:
    void Awake() override;
    void Update() override;

private:
    friend class Effect;
    void ResourceLoad();
    void PreLoadEffect();
    engine::Transform* RootTransform() const;

    std::vector<std::shared_ptr<Effect>> m_EffectLst;
    std::vector<std::shared_ptr<Effect>> m_RemoveEffectLst;
    std::map<EffectType, std::vector<engine::Ref<engine::GameObject>>> m_IdleObjLst;
    std::map<EffectType, std::shared_ptr<engine::GameObjectTemplate>> m_ResourceDict;
    std::map<EffectType, float> m_TimeDict;
    engine::Ref<engine::GameObject> m_ItemManagerObj;
    std::map<EffectType, int> m_MutualQueue;
    std::shared_ptr<Effect> m_MutualEffect;
    bool mIsInited = false;
    float time = 0.0f;
    static inline engine::Ref<EffectManager> sExisting;
};
