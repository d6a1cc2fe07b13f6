/*
 * Lends pooled effect objects out by type and runs timed effects on top of the same pools.
 * PlayEffect makes an Effect, which borrows its object through GetObj at once or when its delay
 * runs out; Update steps the running effects each frame, and an expired one gives its object back
 * through ReturnObj and is dropped. Registration has to come first, since it fills the template
 * and lifetime maps that both uses look types up in. m_MutualEffect remembers the latest effect
 * started with a priority, which the next such request is weighed against.
 */
#include "ui/widgets/EffectManager.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

Effect::Effect(EffectManager* owner) : mOwner(owner) {}

void Effect::Init(EffectType type, engine::Vector3 pos, float lifetime) {
    m_Type = type;
    m_Pos = pos;
    m_Time = lifetime;
}

void Effect::Show(float delay) {
    if (IsShown()) return;
    // A delay is just stored here; Step counts it down and calls Show again with 0, which takes
    // the path below.
    if (delay != 0.0f) {
        m_Delay = delay;
        return;
    }
    m_Delay = 0.0f;
    EffectManager* owner = mOwner.get();
    if (!owner) return;
    // When no object comes back, the effect has neither object nor delay, so IsEnd is true and the
    // next Update drops it.
    m_GO = owner->GetObj(m_Type);
    if (engine::GameObject* go = m_GO.get()) go->transform()->SetLocalPosition(m_Pos);
}

void Effect::Hide() {
    engine::GameObject* go = m_GO.get();
    if (!go) return;
    if (EffectManager* owner = mOwner.get()) owner->ReturnObj(m_Type, go);
    // IsShown tests this handle, so clearing it ends the effect and keeps a second Hide from
    // returning the same object twice.
    m_GO.Reset();
}

void Effect::SetPosition(engine::Vector3 pos) {
    if (engine::GameObject* go = m_GO.get()) go->transform()->SetLocalPosition(pos);
}

void Effect::SetPosZ(float z) {
    engine::GameObject* go = m_GO.get();
    if (!go) return;
    engine::Vector3 p = go->transform()->localPosition();
    p.z = z;
    go->transform()->SetLocalPosition(p);
}

void Effect::Step(float elapsed) {
    if (m_Delay > 0.0f) {
        m_Delay -= elapsed;
        // The overshoot is not taken off the lifetime: a delay of 0.02 with frames of 0.016 goes
        // to 0.004, then -0.012 and shows, with m_Time still whole.
        if (m_Delay <= 0.0f) Show(0.0f);
    } else {
        m_Time -= elapsed;
        if (m_Time <= 0.0f) Hide();
    }
}

// A lifetime of 0 means PlayEffect's object is hidden at its first Step after showing; objects
// borrowed directly with GetObj have no timer and stay out until returned.
const std::vector<EffectManager::Registration>& EffectManager::BuiltInTypes() {
    // In registration order.
    static const std::vector<Registration> kTypes{
        {EffectType::Effect_EndingHit, "EndingHitEff", 1.5f},
        {EffectType::Eff_good, "Eff_good", 1.5f},
        {EffectType::Eff_perfect, "Eff_perfect", 1.5f},
        {EffectType::Eff_perfectcombo, "Eff_perfectcombo", 1.5f},
        {EffectType::Eff_SongList, "SongListEffect", 0.0f},
        {EffectType::EFF_LEVEL_Actor, "LevelEffectActor", 0.0f},
        {EffectType::EFF_LEVEL_HeadFrame, "LevelEffectHeadFrame", 0.0f},
        {EffectType::EFF_LEVEL_Currency, "LevelEffectCurrency", 0.0f},
        {EffectType::EFF_LEVEL_Song, "LevelEffectSong", 0.0f},
        {EffectType::EFF_LEVEL_Weapon, "LevelEffectWeapon", 0.0f},
        {EffectType::EFF_LEVEL_SKATE, "LevelEffectSkate", 0.0f},
    };
    return kTypes;
}

void EffectManager::Awake() {
    // The handle is taken before the base Awake, which may remove this object, so the test
    // afterwards does not rely on a bare `this`.
    engine::Ref<EffectManager> self(this);
    MonoSingleton<EffectManager>::Awake();  // a second manager removes itself here
    if (self && !sExisting) sExisting = self;
}

void EffectManager::Init() {
    if (mIsInited) return;
    mIsInited = true;
    // Must precede the registrations, because it empties the lifetime map they fill and
    // PreLoadEffect walks.
    ResourceLoad();
    if (!m_ItemManagerObj) m_ItemManagerObj = gameObject();
    for (const Registration& r : BuiltInTypes()) AddResourceObj(r.type, r.name, r.lifetime, -1);
    PreLoadEffect();
}

void EffectManager::ResourceLoad() {
    m_IdleObjLst.clear();
    m_TimeDict.clear();
}

void EffectManager::PreLoadEffect() {
    for (const auto& e : m_EffectLst) e->Hide();
    for (const auto& [type, lifetime] : m_TimeDict) PreLoadCount(type, 1);
}

void EffectManager::AddResourceObj(EffectType type, const std::string& name, float lifetime, int priority) {
    auto& tmpl = m_ResourceDict[type];
    // Registering a type again keeps the template already loaded, even under a different name, but
    // replaces the lifetime.
    if (!tmpl) tmpl = engine::Resources::Load<engine::GameObjectTemplate>("Effect/" + name);
    if (priority >= 0) m_MutualQueue[type] = priority;
    m_IdleObjLst[type].clear();
    m_TimeDict[type] = lifetime;
}

engine::Transform* EffectManager::RootTransform() const {
    engine::GameObject* r = m_ItemManagerObj.get();
    // A root that is being destroyed is not used as a parent; callers then get null.
    return r && !r->IsDestroying() ? r->transform() : nullptr;
}

void EffectManager::PreLoadCount(EffectType type, int count) {
    auto it = m_ResourceDict.find(type);
    if (it == m_ResourceDict.end() || !it->second) return;
    auto& idle = m_IdleObjLst[type];
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy = engine::Object::Instantiate(it->second, RootTransform());
        if (!copy) continue;
        copy->SetActive(false);
        idle.emplace_back(copy);
    }
}

engine::GameObject* EffectManager::GetObj(EffectType type) {
    auto& idle = m_IdleObjLst[type];
    if (!idle.empty()) {
        // Copied out before the erase, which destroys the list's own handle. A dead entry is used
        // up as well, so the next call tries the following one.
        engine::Ref<engine::GameObject> taken = idle.front();
        idle.erase(idle.begin());
        engine::GameObject* go = taken.get();
        if (!go || go->IsDestroying()) return nullptr;
        go->SetActive(true);
        return go;
    }
    auto it = m_ResourceDict.find(type);
    if (it == m_ResourceDict.end() || !it->second) {
        engine::Log::Warning("EffectManager: no template for effect type " + std::to_string(static_cast<int>(type)));
        return nullptr;
    }
    engine::GameObject* copy = engine::Object::Instantiate(it->second, RootTransform());
    if (copy) copy->SetActive(true);
    return copy;
}

void EffectManager::ReturnObj(EffectType type, engine::GameObject* obj) {
    if (!obj) return;
    obj->SetActive(false);
    obj->transform()->SetParent(RootTransform());
    m_IdleObjLst[type].emplace_back(obj);
}

std::shared_ptr<Effect> EffectManager::PlayEffect(EffectType type, engine::Vector3 localPos, float delay) {
    auto res = m_ResourceDict.find(type);
    if (res == m_ResourceDict.end()) return nullptr;
    const auto priority = m_MutualQueue.find(type);
    // With priority 2 held, a request of 1 is refused, while 2 or 3 hides the holder. Types
    // without a priority, such as the built-in ones registered with -1, skip this block.
    if (priority != m_MutualQueue.end() && m_MutualEffect && !m_MutualEffect->IsEnd()) {
        const auto held = m_MutualQueue.find(m_MutualEffect->GetEffectType());
        if (held != m_MutualQueue.end() && priority->second < held->second) return nullptr;
        m_MutualEffect->Hide();
        // A displaced effect that is still waiting must not show later either.
        m_MutualEffect->m_Delay = 0.0f;
    }
    auto effect = std::make_shared<Effect>(this);
    const auto lifetime = m_TimeDict.find(type);
    effect->Init(type, localPos, lifetime == m_TimeDict.end() ? 0.0f : lifetime->second);
    effect->Show(delay);
    m_EffectLst.push_back(effect);
    if (priority != m_MutualQueue.end()) m_MutualEffect = effect;
    return effect;
}

bool EffectManager::IsReplace(EffectType a, EffectType b) const {
    const auto pa = m_MutualQueue.find(a);
    const auto pb = m_MutualQueue.find(b);
    return pa != m_MutualQueue.end() && pb != m_MutualQueue.end() && pa->second >= pb->second;
}

bool EffectManager::IsMutualQueue2(EffectType) const {
    for (const MutualQueue& group : m_MutualQueue2) {
        size_t running = 0;
        for (const auto& e : m_EffectLst)
            if (std::find(group.ETLst.begin(), group.ETLst.end(), e->GetEffectType()) != group.ETLst.end()) ++running;
        // Running effects are counted, not distinct types: for a group of two types, two effects
        // of the same type are enough. An empty group counts as complete at once.
        if (running >= group.ETLst.size()) return true;
    }
    return false;
}

size_t EffectManager::IdleCount(EffectType type) const {
    auto it = m_IdleObjLst.find(type);
    return it == m_IdleObjLst.end() ? 0 : it->second.size();
}

void EffectManager::Update() {
    time = engine::Time::deltaTime();
    for (size_t i = 0; i < m_EffectLst.size(); ++i) {
        // The index and the copied pointer stay valid even if the list grows during Step.
        const std::shared_ptr<Effect> e = m_EffectLst[i];
        e->Step(time);
        if (e->IsEnd()) m_RemoveEffectLst.push_back(e);
    }
    if (m_RemoveEffectLst.empty()) return;
    // Erasing waits until the loop is over, so that no effect is skipped by elements shifting
    // down.
    for (const auto& e : m_RemoveEffectLst) std::erase(m_EffectLst, e);
    m_RemoveEffectLst.clear();
}
