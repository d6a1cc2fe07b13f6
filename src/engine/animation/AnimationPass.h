#pragma once
// Internal: the animation pass. RunAnimationPass steps every enabled Animator, then every playing Animation,
// by the frame's scaled time; the frame runs it once, right after the Update callbacks (AnimationComponents.cpp).
#include <algorithm>
#include <vector>

namespace engine::detail {

void RunAnimationPass();

// The components a pass walks. Removal during a walk leaves a hole that is swept once the walk ends, so a
// component that disables another (or itself) never shifts the ones still to step; additions step at once.
template <typename T>
class PassList {
public:
    void Add(T* item) {
        if (std::find(mItems.begin(), mItems.end(), item) == mItems.end()) mItems.push_back(item);
    }
    void Remove(T* item) {
        for (auto& p : mItems)
            if (p == item) {
                p = nullptr;
                mHoles = true;
            }
        if (!mWalking) Sweep();
    }
    template <typename F>
    void ForEach(F&& step) {
        mWalking = true;
        for (size_t i = 0; i < mItems.size(); ++i)
            if (T* item = mItems[i]) step(item);
        mWalking = false;
        Sweep();
    }

private:
    void Sweep() {
        if (!mHoles) return;
        std::erase(mItems, nullptr);
        mHoles = false;
    }
    std::vector<T*> mItems;
    bool mWalking = false;
    bool mHoles = false;
};

}  // namespace engine::detail
