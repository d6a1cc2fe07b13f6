#pragma once
// BackWnd: the back-key overlay. Opened once at start-up and left open for the run, it keeps the stack of
// back-key handlers windows push when they open and remove when they close, runs the newest one when the
// back key (Escape) is released, presses the topmost window's main button on Space or Enter (MainButtons.h),
// and plays a tap effect where the player touches the screen outside songs.
// Its template name keeps it from ever being the active window.
//
//   BackWnd::Instance()->AddBackListen(BackCallback(this, &ShopWnd::Close));     // in OnOpen
//   BackWnd::Instance()->RemoveBackListen(BackCallback(this, &ShopWnd::Close));  // in OnClose
//
// The key listener runs on the interface root, so it keeps going whatever happens to the overlay's object.
#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/GameWindows.h"
#include "ui/framework/GameWindowView.h"
#include "ui/framework/Window.h"

namespace engine {
class ParticleSystem;
class RectTransform;
}  // namespace engine

// A back-key handler. Two handlers are equal when they call the same method on the same object; a handler
// made from a plain function is equal only to its own copies.
class BackCallback {
public:
    BackCallback() = default;
    template <typename T>
    BackCallback(T* target, void (T::*method)()) : mTarget(target), mCall([target, method] { (target->*method)(); }) {
        static_assert(sizeof(method) <= sizeof(mMethod), "method pointer too large");
        std::memcpy(mMethod.data(), &method, sizeof(method));
    }
    explicit BackCallback(std::function<void()> call)
        : mIdentity(std::make_shared<const char>(0)), mTarget(mIdentity.get()), mCall(std::move(call)) {}

    void operator()() const {
        if (mCall) mCall();
    }
    explicit operator bool() const { return static_cast<bool>(mCall); }
    bool operator==(const BackCallback& other) const { return mTarget == other.mTarget && mMethod == other.mMethod; }

private:
    std::shared_ptr<const char> mIdentity;
    const void* mTarget = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> mMethod{};
    std::function<void()> mCall;
};

class BackWnd : public Window<BackWnd> {
public:
    RINGBEAT_WINDOW(BackWnd, "BackWnd");
    ~BackWnd() override;

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }

    // Pushes `back`, first taking out an equal handler already there: the newest is always last.
    void AddBackListen(const BackCallback& back);
    // Removes the first handler equal to `back`; nothing when there is none.
    void RemoveBackListen(const BackCallback& back);
    // Kept for its callers (songs, pauses, loading); the overlay behaves the same either way.
    void SetStopListener(bool is) {
        if (is) IsNextClose = false;
    }
    // Pointer handlers on the game's input manager; `v3` is a screen position in pixels.
    void OnDownClickEffect(engine::Vector3 v3);
    void OnUpClickEffect(engine::Vector3 v3) { IsDown = false; }
    // Plays tap effect `index` at `v3` in the overlay's rectangle, turned by a new random angle.
    void Play(int index, engine::Vector3 v3);

    const std::vector<BackCallback>& BackCallbacks() const { return mBackCallbackLst; }

    std::vector<engine::Ref<engine::RectTransform>> EffectLst;
    std::vector<std::vector<engine::Ref<engine::ParticleSystem>>> mBackLst;
    bool IsInit = false;
    int Index = 0;
    bool IsDown = false;
    bool IsNextClose = false;
    bool IsFirstInUI = true;
    // The rotation given to the last played effect; only its z changes.
    static inline engine::Vector3 rotation2{0, 0, 0};

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    // Every frame: a release of the back key runs the newest handler (which is not taken off).
    static engine::Routine KeyListener(std::weak_ptr<BackWnd> self);

    std::vector<BackCallback> mBackCallbackLst;
    GameWindowView<BackWnd, IBackWnd> mView{*this};
};
