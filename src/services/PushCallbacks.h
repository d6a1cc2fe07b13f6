#pragma once
// Receivers of the native side's notification messages, sent by object name with the notification's id as
// text (template components "AndroidCallback" and "IOSCallback"; on no shipped scene). They only log (the iOS
// one not even that). Each survives scene loads and is its type's `instance` once it starts.
#include <any>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class AndroidCallback : public engine::Behaviour {
public:
    static inline engine::Ref<AndroidCallback> instance;

    void OnPushMsgClick(const std::any& eventId);
    void OnPushMsgReceive(const std::any& eventId);

    static void Register();

protected:
    void Start() override;
    void OnDestroy() override;
};

class IOSCallback : public engine::Behaviour {
public:
    static inline engine::Ref<IOSCallback> instance;

    void OnPushMsgReceiveForeground(const std::any&) {}
    void OnPushMsgClickBackground(const std::any&) {}

    static void Register();

protected:
    void Start() override;
    void OnDestroy() override;
};
