#pragma once
// A requester that takes the reward of the rewarded ad it asked for (windows, cells, action buttons).
//
// The reward may arrive frames after the request, when the requester can be gone: the ad layer keeps the
// requester's life token (AdRewardedLife) beside the pointer and hands the reward to nobody once it expired.
// Each object has its own token; a copy gets a new one.
#include <memory>

#include "engine/core/Object.h"

class IAdRewarded {
public:
    // Called once per finished rewarded ad asked for by this object, on the main thread.
    virtual void OnAdRewarded() = 0;

    std::weak_ptr<const void> AdRewardedLife() const { return mAdLife; }

protected:
    IAdRewarded() = default;
    IAdRewarded(const IAdRewarded&) : IAdRewarded() {}
    IAdRewarded& operator=(const IAdRewarded&) { return *this; }
    virtual ~IAdRewarded() = default;
    // Ends the rewards of every request made so far (an object that is being destroyed calls it).
    void EndAdRewards() { mAdLife = std::make_shared<const int>(0); }

private:
    std::shared_ptr<const int> mAdLife = std::make_shared<const int>(0);
};

// A requester pointer that reads null once its object is gone. A requester named as a scene object that
// takes no rewards (no IAdRewarded) is kept as such, so the dispatch can say so.
class AdSource {
public:
    AdSource() = default;
    AdSource(IAdRewarded* source) : mSource(source) {  // NOLINT(google-explicit-constructor)
        if (source) mLife = source->AdRewardedLife();
    }
    // Any scene object (a window, a cell): the requester when it implements IAdRewarded.
    static AdSource Of(engine::Object* object) {
        AdSource s(dynamic_cast<IAdRewarded*>(object));
        s.mNotRewarded = object && !s.mSource;
        return s;
    }
    IAdRewarded* get() const { return mSource && !mLife.expired() ? mSource : nullptr; }
    // A requester was named (it may be gone since, or take no rewards).
    bool named() const { return mSource != nullptr || mNotRewarded; }
    // The requester named is an object that does not implement IAdRewarded.
    bool notRewarded() const { return mNotRewarded; }

private:
    IAdRewarded* mSource = nullptr;
    std::weak_ptr<const void> mLife;
    bool mNotRewarded = false;
};
