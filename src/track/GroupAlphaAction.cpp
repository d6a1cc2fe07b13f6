/*
 * Fades material values through one shared progress: each tween reads it and writes it back
 * through UpdateAlpha, which blends every entry between its two ends. Play kills the running
 * sequence before it builds the next, so two fades never compete for the value. SceneActionListen
 * ties three named messages to the fade methods from Start until OnDestroy.
 */
#include "track/GroupAlphaAction.h"

#include <algorithm>

#include "engine/core/Messages.h"
#include "engine/render/Renderer.h"

void GroupAlphaAction::UpdateAlpha(float value) {
    progress = value;
    const float t = std::clamp(value, 0.0f, 1.0f);
    for (auto& entry : alphaActionList) {
        if (!entry.mat) continue;
        engine::Color c = entry.mat->GetColor("_TintColor");
        // Blends in 0..255 and scales to 0..1 last: inAlpha 51 and outAlpha 255 at t 0.5 give 153
        // / 255 = 0.6.
        c.a = (static_cast<float>(entry.inAlpha) + static_cast<float>(entry.outAlpha - entry.inAlpha) * t) / 255.0f;
        entry.mat->SetColor("_TintColor", c);
    }
    for (auto& entry : propActionList)
        if (entry.mat) entry.mat->SetFloat(entry.propName, entry.inAlpha + (entry.outAlpha - entry.inAlpha) * t);
}

engine::Tween GroupAlphaAction::FadeTo(float end) {
    // Both callbacks capture this, so the tween must not outlive the component; OnDestroy kills
    // the sequence for that reason.
    return engine::Tween::To([this] { return progress; }, [this](float v) { UpdateAlpha(v); }, end, delta);
}

void GroupAlphaAction::Play(std::initializer_list<float> targets) {
    Kill();
    _sequence = engine::Sequence::Create();
    bool first = true;
    for (float end : targets) {
        // The hold comes only between targets: {1, 0} takes 0.2 + 0.1 + 0.2 = 0.5 s at the default
        // delta.
        if (!first) _sequence.AppendInterval(0.1f);
        _sequence.Append(FadeTo(end));
        first = false;
    }
    _sequence.SetLink(gameObject());
}

void GroupAlphaAction::FlashStartAlpha() {
    if (FlashType != EFlashType::Effect) Play({1.0f});
}

void GroupAlphaAction::FlashEndAlpha() {
    if (FlashType != EFlashType::Effect) Play({0.0f});
}

void GroupAlphaAction::FlashAlphaEffect() {
    if (FlashType != EFlashType::AlwaysOn) Play({1.0f, 0.0f});
}

void GroupAlphaAction::OnBreak() {
    Kill();
    UpdateAlpha(0.0f);
}

void GroupAlphaAction::Kill() {
    if (_sequence.IsActive()) _sequence.Kill(false);
    _sequence = {};
}

void GroupAlphaAction::SetAutoMat() {
    alphaActionList.clear();
    for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(true)) {
        for (const engine::MaterialPtr& m : r->sharedMaterials()) {
            if (!m) continue;
            const bool seen = std::any_of(alphaActionList.begin(), alphaActionList.end(),
                                          [&](const MatAlphaData& d) { return d.mat == m; });
            if (!seen) alphaActionList.push_back({m, 0, 0});
        }
    }
}

void GroupAlphaAction::OnEnable() { UpdateAlpha(0.0f); }

void GroupAlphaAction::OnDestroy() { Kill(); }

void SceneActionListen::Start() {
    groupAlphaAction = GetComponent<GroupAlphaAction>();
    auto on = [this](const char* name, void (GroupAlphaAction::*fade)()) {
        const int token = engine::Messenger::AddListener(name, [this, fade](const std::any&) {
            // Looked up at each message, so a group that is absent or gone by then is skipped.
            if (GroupAlphaAction* group = groupAlphaAction.get()) (group->*fade)();
        });
        // The name is kept as a bare pointer, which holds because the callers below pass string
        // literals. The token is needed to remove a listener that captures this.
        _tokens.emplace_back(name, token);
    };
    on("FlashEffect", &GroupAlphaAction::FlashAlphaEffect);
    on("FlashStart", &GroupAlphaAction::FlashStartAlpha);
    on("FlashEnd", &GroupAlphaAction::FlashEndAlpha);
}

void SceneActionListen::OnDestroy() {
    for (const auto& [name, token] : _tokens) engine::Messenger::RemoveListener(name, token);
    _tokens.clear();
}
