/*
 * Handles the back key and the tap effect for the interface. The first OnOpen gives InputManager
 * the press handlers, collects the effect objects and starts KeyListener on UIRoot. After that an
 * Escape release goes to the listener added last, and a press outside a playing song shows an
 * effect at the touched point. The handlers and the routine hold the window weakly, so they do
 * nothing once it is gone.
 */
#include "ui/framework/BackWnd.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/ISongPlayState.h"
#include "game/InputManager.h"
#include "ui/framework/MainButtons.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"

using namespace engine;


namespace {
constexpr int kEffectCount = 1;
}

// Adding a listener again moves it to the end, where it is first in line for the key, and keeps it
// in the list once, so one removal takes it off.
void BackWnd::AddBackListen(const BackCallback& back) {
    auto it = std::find(mBackCallbackLst.begin(), mBackCallbackLst.end(), back);
    if (it != mBackCallbackLst.end()) mBackCallbackLst.erase(it);
    mBackCallbackLst.push_back(back);
}

void BackWnd::RemoveBackListen(const BackCallback& back) {
    auto it = std::find(mBackCallbackLst.begin(), mBackCallbackLst.end(), back);
    if (it != mBackCallbackLst.end()) mBackCallbackLst.erase(it);
}

bool BackWnd::OnOpen() {
    // Reopening must not repeat this block: a second KeyListener would make one key release run
    // two handlers, and the effects would be listed twice.
    if (!IsInit) {
        std::weak_ptr<BackWnd> weak = std::static_pointer_cast<BackWnd>(shared_from_this());
        if (InputManager* input = InputManager::Instance()) {
            input->downHandler = [weak](Vector3 p) {
                if (auto self = weak.lock()) self->OnDownClickEffect(p);
            };
            input->upHandler = [weak](Vector3 p) {
                if (auto self = weak.lock()) self->OnUpClickEffect(p);
            };
        }
        mWindowStyle = mWindowStyle + WindowStyle::IgnoreBlur;
        IsInit = true;
        for (int i = 1; i <= kEffectCount; ++i) {
            GameObject* effect = Control("Effect" + std::to_string(i));
            if (!effect) continue;
            // EffectLst and mBackLst grow together, so one index serves both; a missing effect
            // adds to neither.
            EffectLst.emplace_back(effect->rectTransform());
            std::vector<Ref<ParticleSystem>> systems;
            for (ParticleSystem* ps : effect->GetComponentsInChildren<ParticleSystem>(true)) systems.emplace_back(ps);
            mBackLst.push_back(std::move(systems));
        }
        if (UIRoot* root = UIRoot::Instance()) root->StartRoutine(KeyListener(weak));
        Index = 0;
    }
    GameWindows::Back.Register(&mView);
    return Window::OnOpen();
}

bool BackWnd::OnClose() {
    GameWindows::Back.Unregister(&mView);
    return Window::OnClose();
}

BackWnd::~BackWnd() { GameWindows::Back.Unregister(&mView); }

Routine BackWnd::KeyListener(std::weak_ptr<BackWnd> self) {
    for (;;) {
        co_await NextFrame{};
        auto wnd = self.lock();
        if (!wnd) co_return;
        if (Input::GetKeyUp(KeyCode::Escape) && !wnd->mBackCallbackLst.empty()) {
            const BackCallback back = wnd->mBackCallbackLst.back();  // the handler may take itself off
            back();
        }
        // Runs each frame, whether or not a back listener took the key.
        MainButtons::PressOnKey();
    }
}

void BackWnd::OnDownClickEffect(Vector3 v3) {
    // Set before the early returns, so a press is recorded even when no effect is shown.
    IsDown = true;
    if (ISongPlayState::IsPlaying()) return;
    GameObject* go = WndObject();
    if (!go || EffectLst.empty()) return;
    UIRoot* root = UIRoot::Instance();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(go->rectTransform(), {v3.x, v3.y},
                                                                  root ? root->MainUICamera() : nullptr, local))
        return;
    Play(Index, {local.x, local.y, 0});
    // With one effect the index stays at (0 + 1) % 1 = 0. The empty check above also keeps this
    // divisor from being zero.
    Index = (Index + 1) % static_cast<int>(EffectLst.size());
}

void BackWnd::Play(int index, Vector3 v3) {
    if (index < 0 || index >= static_cast<int>(EffectLst.size())) return;
    for (const Ref<ParticleSystem>& ps : mBackLst[index])
        if (ps) {
            // The effect may still be running from an earlier press, so its old particles are
            // cleared before it restarts elsewhere.
            ps->Stop(false);
            ps->Clear(false);
            ps->Play(false);
        }
    rotation2.z = static_cast<float>(Random::Range(0, 360));
    if (RectTransform* root = EffectLst[index].get()) {
        root->SetEulerAngles(rotation2);
        root->SetAnchoredPosition3D(v3);
    }
}
