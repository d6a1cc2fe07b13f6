/*
 * Runs a spinning wheel whose segments carry score multipliers, and holds the runner at it until
 * one is hit. InitTurntable must come before RunTurntable, because it pairs the triggers with
 * their multipliers and finds the turning part and the effect. A trigger's hit goes through
 * TirggerCallback, which moves the state from Start to Stop; Update then counts m_DelayEnd down to
 * End, where IsEndGame turns true. The x4 segment takes longer, as a window borrows the wheel and
 * gives it back through ReleaseTurntable.
 */
#include "game/Turntable.h"

#include <cmath>
#include <iterator>
#include <memory>
#include <string>

#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/TextMesh.h"
#include "game/GameWindows.h"
#include "game/Gamer.h"
#include "game/GlobalFunc.h"
#include "game/ScoreManager.h"
#include "player/Player.h"
#include "resources/SoundManager.h"

namespace e = engine;

namespace {
constexpr const char* kOpenAD = "OpenADWindow";

void SetActive(e::Transform* parent, const char* child, bool on) {
    if (e::Transform* t = parent ? parent->Find(child) : nullptr) t->gameObject()->SetActive(on);
}
}  // namespace

void TurntableTirgger::Init(Turntable* turntable, float multiple) {
    m_Turntable = turntable;
    m_Multiple = multiple;
    e::Transform* parent = transform()->parent();
    if (!parent) return;
    SetActive(parent, "Text", true);
    SetActive(parent, "AD", false);
    if (e::Transform* text = parent->Find("Text")) {
        // The label drops any fraction, just as TirggerCallback does, so the number shown is the
        // one that is applied.
        if (e::TextMesh* mesh = text->GetComponentInChildren<e::TextMesh>(true))
            mesh->SetText("X" + std::to_string(static_cast<int>(multiple)));
    }
    e::Transform* show = parent->Find("Show");
    m_Color = show ? show->gameObject() : nullptr;
}

void TurntableTirgger::OnTriggerEnter(e::Collider* other) { Hit(other); }

void TurntableTirgger::OnCollisionEnter(const e::Collision& collision) { Hit(collision.collider); }

void TurntableTirgger::Hit(e::Collider* other) {
    if (!other || !other->GetComponentInParent<Player>()) return;
    Turntable* wheel = m_Turntable.get();
    // The comparison relies on the order of the states: Stop and those after it refuse hits. Only
    // the first segment touched counts and lights up, even if the runner overlaps two.
    if (!wheel || wheel->m_State >= TurntableState::Turntable_Stop) return;
    wheel->TirggerCallback(m_Multiple);
    if (e::GameObject* show = m_Color.get()) show->SetActive(true);
}

void Turntable::Awake() { gameObject()->SetActive(false); }

void Turntable::InitTurntable() {
    m_TTLst.clear();
    constexpr int kSegments = static_cast<int>(std::size(kMultiples));
    int i = 0;
    // Triggers and multipliers are paired by position: the third trigger found gets kMultiples[2].
    // Reordering the child objects therefore changes which segment pays what.
    for (TurntableTirgger* trigger : GetComponentsInChildren<TurntableTirgger>(true)) {
        if (i < kSegments) {
            trigger->Init(this, kMultiples[i]);
            m_TTLst.emplace_back(trigger);
        } else {
            GameLog::Warn("Turntable: segment trigger {0} past the {1} multipliers is switched off",
                          trigger->gameObject()->name(), kSegments);
            trigger->gameObject()->SetActive(false);
        }
        ++i;
    }
    if (i < kSegments) GameLog::Warn("Turntable: only {0} segment triggers on {1}", i, gameObject()->name());
    m_TRot = transform()->Find("Move");
    e::Transform* effect = transform()->Find("damuzhi");
    m_Effect = effect ? effect->gameObject() : nullptr;
}

void Turntable::RunTurntable() {
    GameLog::Info("Turntable+countryCode:" + GlobalFunc::GetCountryCode() + "  OtherChannel:" +
                  DataManager::OtherChannel());
    if (e::Transform* rot = m_TRot.get()) {
        e::Vector3 euler = rot->localEulerAngles();
        euler.z = static_cast<float>(e::Random::Range(0, 360));
        rot->SetLocalEulerAngles(euler);
    }
    gameObject()->SetActive(true);
    m_DelayEnd = 2;
    m_State = TurntableState::Turntable_Start;
}

void Turntable::HideTurntable() {
    gameObject()->SetActive(false);
    // Switched off on its own as well, or the effect of the last hit would show again as soon as
    // RunTurntable activates the wheel.
    if (e::GameObject* effect = m_Effect.get()) effect->SetActive(false);
    m_State = TurntableState::Turntable_None;
}

bool Turntable::IsEndGame() const {
    // None counts as ended too, so a wheel that was never started or has been hidden holds nobody
    // up.
    return m_State == TurntableState::Turntable_None || m_State == TurntableState::Turntable_End;
}

Player* Turntable::Runner() {
    Gamer* gamer = Gamer::Instance();
    return gamer ? gamer->player() : nullptr;
}

void Turntable::Update() {
    const float dt = e::Time::deltaTime();
    if (m_State == TurntableState::Turntable_Start) {
        if (e::Transform* rot = m_TRot.get()) {
            e::Vector3 euler = rot->localEulerAngles();
            euler.z = std::fmod(euler.z + m_RotSpeed * dt, 360.0f);
            // fmod keeps the sign of its input, so a negative speed can leave -10, which becomes
            // 350 here; 370 has already become 10.
            if (euler.z < 0) euler.z += 360.0f;
            rot->SetLocalEulerAngles(euler);
        }
        if (Player* runner = Runner()) {
            e::Vector3 at = runner->transform()->position();
            const float depth = transform()->position().z;
            // Until a segment is hit, the runner cannot pass the wheel: at z 100.4 with the wheel
            // at 100 it is put back to 100. Only z changes, so sideways steering still works.
            if (at.z > depth) {
                at.z = depth;
                runner->transform()->SetPosition(at);
            }
        }
    } else if (m_State == TurntableState::Turntable_Stop) {
        m_DelayEnd -= dt;
        if (m_DelayEnd <= 0) m_State = TurntableState::Turntable_End;
    }
}

void Turntable::TirggerCallback(float multiple) {
    if (m_State >= TurntableState::Turntable_Stop) return;
    const int whole = static_cast<int>(multiple);
    if (whole == 4) {
        // The window opens only after kADDelay, so the countdown gets this hold instead of the
        // usual 2 seconds. ReleaseTurntable or a failed opening later sets it to 2.
        m_DelayEnd = kHoldForAD;
        Invoke(kOpenAD, [this] { OpenADWindow(); }, kADDelay);
    } else {
        m_DelayEnd = 2;
    }
    m_State = TurntableState::Turntable_Stop;
    Player* runner = Runner();
    if (runner) {
        runner->Move(false);
        runner->IsLock = true;
        runner->ClearTrail();
    }
    ScoreManager::Instance()->SetTurntableMultiple(whole);
    SoundManager::Instance()->PlaySound("cheerlevel", 0, 1);
    if (e::GameObject* effect = m_Effect.get()) {
        effect->SetActive(true);
        for (e::ParticleSystem* ps : effect->GetComponentsInChildren<e::ParticleSystem>()) ps->Play(false);
        // The effect is placed at the runner's first child, not at the runner's own root position.
        if (runner && runner->transform()->childCount() > 0)
            effect->transform()->SetPosition(runner->transform()->GetChild(0)->position());
    }
}

void Turntable::OpenADWindow() {
    // Shared with the callback so that the flag stays valid even if the callback outlives this
    // call. The window counts as having taken the wheel only if the callback ran before OpenWnd
    // returned.
    auto handed = std::make_shared<bool>(false);
    e::Ref<Turntable> self = this;
    GlobalFunc::OpenWnd(kADWindow, [self, handed] {
        ITurntableADWnd* wnd = GameWindows::TurntableAD.Existing();
        if (!wnd || !self) return;
        wnd->m_Turntable = self.get();
        *handed = true;
    });
    if (*handed) return;
    // Without the window nothing would ever hand the wheel back: end it as after any other hit.
    GameLog::Warn("Turntable: the x4-diamonds window could not be opened; the wheel ends in 2 s");
    m_DelayEnd = 2;
}

void Turntable::OnDestroy() {
    ITurntableADWnd* wnd = GameWindows::TurntableAD.Registered();
    // Clears the window's handle only if it points to this wheel; another wheel's handle is left
    // alone.
    if (wnd && wnd->m_Turntable.get() == this) wnd->m_Turntable = nullptr;
}

void ITurntableADWnd::ReleaseTurntable() {
    // Restarts the end countdown at 2 seconds. The handle is dropped afterwards, so a second call
    // finds no wheel and cannot prolong the wait.
    if (Turntable* wheel = m_Turntable.get()) wheel->m_DelayEnd = 2;
    m_Turntable = nullptr;
}
