#pragma once
// One registered implementation of an interface, held weakly: it reads as none once the owner's life token
// expires, and an engine reset forgets it. Keep one per interface in a function-local static pointer that is
// never deleted: its owners clear it from their destructors, which may run during static destruction at exit.
#include <memory>

#include "engine/core/Loop.h"

template <typename Interface>
class WeakRegistration {
public:
    Interface* Get() const { return mLife.expired() ? nullptr : mTarget; }
    // The registered owner's life token; empty when none is registered.
    std::weak_ptr<const void> Life() const { return mTarget ? mLife : std::weak_ptr<const void>(); }
    void Set(Interface* target, std::weak_ptr<const void> life) {
        Hook();
        mTarget = target;
        mLife = target ? std::move(life) : std::weak_ptr<const void>();
    }
    void Clear(const Interface* target) {
        if (mTarget == target) {
            mTarget = nullptr;
            mLife.reset();
        }
    }

private:
    void Hook() {
        if (mHooked) return;
        mHooked = true;
        engine::Engine::AddResetHook([this] {
            mTarget = nullptr;
            mLife.reset();
        });
    }

    Interface* mTarget = nullptr;
    std::weak_ptr<const void> mLife;
    bool mHooked = false;
};
