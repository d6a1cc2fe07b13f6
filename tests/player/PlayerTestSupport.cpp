/*
 * Builds the runner the tests act on and records what it and its actions do. The scripted host
 * writes its operations into one list, and MessageLog can add the messages to that same list,
 * which lets a test compare the order across both. RunnerRig assembles the character and a
 * hit-effect object in code, and its Playing() and StopAll() read and reset the particle systems
 * between checks. Child names and their creation order matter, since they decide the text and the
 * order that Playing() returns.
 */
#include "PlayerTestSupport.h"

#include <sstream>

#include "player/Player.h"

namespace playertest {

void ScriptedHost::AIDragHandlePlay(float angle) {
    // Steering happens before the record check, so a host with recording off still turns the
    // runner.
    if (runner) runner->SetRoate(angle);
    if (!record) return;
    steers.push_back(angle);
    calls.push_back("AIDragHandlePlay");
}

namespace {
// Casting a std::any matches the exact type, so a message sent with a const char* or a double
// comes out as ":?". Empty data adds nothing, and a float prints in its short form, 0.75f as
// ":0.75" and 1.0f as ":1".
std::string Describe(const std::any& data) {
    std::ostringstream out;
    if (!data.has_value()) return "";
    if (auto* s = std::any_cast<std::string>(&data)) out << ':' << *s;
    else if (auto* f = std::any_cast<float>(&data)) out << ':' << *f;
    else if (auto* i = std::any_cast<int>(&data)) out << ':' << *i;
    else out << ":?";
    return out.str();
}
}  // namespace

MessageLog::MessageLog(ScriptedHost* host) : mHost(host) {
    for (const char* name :
         {"TriggerArea", "AttackSpeed", "JumpTrigger", "LineTrigger", "TrialSetState", "HidePlayerAnima"}) {
        // The listener captures this, so the log has to stay at one address until its destructor
        // removes the listeners. The name is copied into the closure.
        int token = engine::Messenger::AddListener(name, [this, n = std::string(name)](const std::any& data) {
            std::string line = n + Describe(data);
            lines.push_back(line);
            // Goes straight into the host's list, not through Note(), so messages are added even
            // when the host's recording is off.
            if (mHost) mHost->calls.push_back(line);
        });
        mTokens.emplace_back(name, token);
    }
}

MessageLog::~MessageLog() {
    for (auto& [name, token] : mTokens) engine::Messenger::RemoveListener(name, token);
}

}  // namespace playertest

#include "player/skins/ShowcaseComponents.h"

namespace playertest {

namespace {
engine::ParticleSystem* System(engine::Transform* parent, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    // Neither activation nor creation may leave a system running, or Playing() would report
    // effects that no test started.
    ps->main.playOnAwake = false;
    ps->Stop();
    return ps;
}
}  // namespace

RunnerRig::RunnerRig(std::shared_ptr<engine::AnimatorController> controller, const char* skip) {
    namespace e = engine;
    root = e::GameObject::Create("Runner");
    // The root stays inactive until the references below are filled in, so code that runs on
    // activation finds them set.
    root->SetActive(false);
    auto child = [&](const char* name, e::Transform* parent) {
        e::GameObject* go = e::GameObject::Create(name);
        go->transform()->SetParent(parent, false);
        return go;
    };
    e::GameObject* model = child("Model", root->transform());
    model->transform()->SetLocalPosition({1.375f, 0, 0});
    tail = child("tail", root->transform());
    tail->transform()->SetLocalPosition({0, 0.5f, -2});
    System(tail->transform(), "tailGlow");
    TailController* tailController = tail->AddComponent<TailController>();
    emitter = System(root->transform(), "trail");
    e::GameObject* explode = child("explode", root->transform());
    child("cameraFrontPos1", root->transform());
    child("weapon", model->transform());
    child("board", model->transform());

    animator = root->AddComponent<e::Animator>();
    if (controller) animator->SetRuntimeAnimatorController(std::move(controller));
    auto* driver = root->AddComponent<::PlayerController>();
    driver->animator = animator;
    player = root->AddComponent<Player>();
    player->tail = tailController;
    player->tempTails = {emitter};
    player->explodeParent = explode->transform();
    player->ModelTs = model->transform();
    player->weaponPos = model->transform()->Find("weapon");
    player->skatePos = model->transform()->Find("board");
    root->SetActive(true);

    effect = e::GameObject::Create("ExploreNormal");
    effect->transform()->SetParent(explode->transform(), false);
    // This order is the order Playing() reports. SE_ZY_daoguang stands before SE_strike_daoguang,
    // for instance, so a knife checkpoint hit lists it first.
    const char* named[] = {"SE_ligature",     "SE_ZY_daoguang",     "SE_ZY_yuan",         "SE_strike_stars",
                           "SE_strike_stars_ruo", "SE_strike_yuan", "SE_strike_yuan_ruo", "SE_strike_daoguang",
                           "SE_daoguang",     "SE_daoguang2",       "SE_strike_zuan",     "SE_xuanzhuan"};
    for (const char* name : named) {
        if (skip && std::string(skip) == name) continue;
        e::GameObject* c = child(name, effect->transform());
        children[name] = c;
        std::string n(name);
        // The ring sets hold three siblings, with "quan" second. The other sets nest "a_child"
        // under "a", which shows whether starting a system also starts the ones below it.
        if (n == "SE_strike_yuan" || n == "SE_strike_yuan_ruo") {
            for (const char* s : {"ring", "quan", "spark"}) System(c->transform(), s);
        } else if (n != "SE_ligature" && n != "SE_xuanzhuan") {
            engine::ParticleSystem* first = System(c->transform(), "a");
            System(first->transform(), "a_child");
            System(c->transform(), "b");
        }
    }
    // Indexing the map adds a null entry if this child was skipped, hence the test before the
    // call. The spin starts hidden so that a test can see it appear.
    children["SE_xuanzhuan"] ? children["SE_xuanzhuan"]->SetActive(false) : void();
}

std::vector<std::string> RunnerRig::Playing() const {
    std::vector<std::string> out;
    for (engine::ParticleSystem* ps : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        if (!ps->isPlaying(false)) continue;
        // Climbs to the direct child of the effect object, so a nested system is named after its
        // set: "SE_daoguang/a_child", not "a/a_child".
        engine::Transform* t = ps->transform();
        while (t->parent() && t->parent() != effect->transform()) t = t->parent();
        out.push_back(t->gameObject()->name() + "/" + ps->gameObject()->name());
    }
    return out;
}

void RunnerRig::StopAll() const {
    // Each system is stopped on its own, nested ones included, since the list already holds the
    // whole hierarchy.
    for (engine::ParticleSystem* ps : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Stop(false);
}

}  // namespace playertest
