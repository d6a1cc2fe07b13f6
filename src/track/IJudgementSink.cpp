#include "track/IJudgementSink.h"

#include "track/WeakRegistration.h"

namespace {
WeakRegistration<IJudgementSink>& Registered() {
    // Never destroyed: an owner may be destroyed at exit after the statics of this file.
    static auto* const registration = new WeakRegistration<IJudgementSink>;
    return *registration;
}
}  // namespace

IJudgementSink* IJudgementSink::Current() { return Registered().Get(); }
void IJudgementSink::SetCurrent(IJudgementSink* sink, std::weak_ptr<const void> life) {
    Registered().Set(sink, std::move(life));
}
void IJudgementSink::ClearCurrent(const IJudgementSink* sink) { Registered().Clear(sink); }
