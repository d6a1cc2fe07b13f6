#pragma once
// A component's subscription to LanguagesManager::OnLanguageChange, ended by Unsubscribe or destruction.
// It remembers which manager it joined, so ending it after that manager is gone (the run is ending, or
// between tests) touches nothing.
#include <functional>

#include "data/LanguagesManager.h"

class LanguageSubscription {
public:
    LanguageSubscription() = default;
    LanguageSubscription(const LanguageSubscription&) = delete;
    LanguageSubscription& operator=(const LanguageSubscription&) = delete;
    ~LanguageSubscription() { Unsubscribe(); }

    // Joins the manager (creating it when needed); a previous subscription ends first.
    void Subscribe(std::function<void()> onChange) {
        Unsubscribe();
        mManager = LanguagesManager::Instance();
        mSerial = mManager->serial();
        mToken = mManager->AddLanguageChange(std::move(onChange));
    }
    void Unsubscribe() {
        if (active()) mManager->RemoveLanguageChange(mToken);
        mManager = nullptr;
        mToken = 0;
    }
    bool active() const {
        return mManager && LanguagesManager::Current() == mManager && mManager->serial() == mSerial;
    }

private:
    LanguagesManager* mManager = nullptr;
    long long mSerial = 0;
    int mToken = 0;
};
