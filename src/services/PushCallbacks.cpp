/*
 * Registers the two notification receivers under the method names the native side sends, and logs
 * what the Android one is given. Register has to run before a message arrives, or its name finds
 * no handler.
 */
#include "services/PushCallbacks.h"

#include <string>

#include "core/log/GameLog.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SendMessage.h"
#include "platform/NativeMessages.h"

void AndroidCallback::Register() {
    engine::ComponentRegistry::Add<AndroidCallback>("AndroidCallback");
    engine::ComponentMessages::Register<AndroidCallback>("OnPushMsgClick", &AndroidCallback::OnPushMsgClick);
    engine::ComponentMessages::Register<AndroidCallback>("OnPushMsgReceive", &AndroidCallback::OnPushMsgReceive);
}

void AndroidCallback::Start() {
    engine::Object::DontDestroyOnLoad(gameObject());
    // The last component to start wins, without a check for an earlier one.
    instance = this;
}

void AndroidCallback::OnDestroy() {
    // If A starts and then B, destroying A leaves `instance` on B; destroying B empties it.
    if (instance.get() == this) instance.Reset();
}

void AndroidCallback::OnPushMsgClick(const std::any& eventId) {
    GameLog::Debug("[AndroidCallback-OnPushMsgClick]" + platform::NativeMessages::TextOf(eventId));
}

void AndroidCallback::OnPushMsgReceive(const std::any& eventId) {
    GameLog::Debug("[AndroidCallback-OnPushMsgReceive]" + platform::NativeMessages::TextOf(eventId));
}

void IOSCallback::Register() {
    engine::ComponentRegistry::Add<IOSCallback>("IOSCallback");
    // Both handlers have empty bodies, but registering them gives the messages a receiver.
    engine::ComponentMessages::Register<IOSCallback>("OnPushMsgReceiveForeground", &IOSCallback::OnPushMsgReceiveForeground);
    engine::ComponentMessages::Register<IOSCallback>("OnPushMsgClickBackground", &IOSCallback::OnPushMsgClickBackground);
}

void IOSCallback::Start() {
    engine::Object::DontDestroyOnLoad(gameObject());
    instance = this;
}

void IOSCallback::OnDestroy() {
    if (instance.get() == this) instance.Reset();
}
