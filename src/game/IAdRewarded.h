#pragma once
// A requester that takes the reward of the rewarded ad it asked for (windows, cells, action buttons).
//
// The reward may arrive frames after the request, when the requester can be gone: the ad layer keeps the
// requester's life token (AdRewardedLife) beside the pointer and hands the reward to nobody once it expired.
// Each object has its own token; a copy gets a new one.
#include <memory>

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

// A requester pointer that reads null once its object is gone.
class AdSource {
public:
    AdSource() = default;
    AdSource(IAdRewarded* source) : mSource(source) {  // NOLINT(google-explicit-constructor)
        if (source) mLife = source->AdRewardedLife();
    }
    IAdRewarded* get() const { return mSource && !mLife.expired() ? mSource : nullptr; }
    // A requester was named (it may be gone since).
    bool named() const { return mSource != nullptr; }

private:
    IAdRewarded* mSource = nullptr;
    std::weak_ptr<const void> mLife;
};
