#include "track/IJudgementSink.h"

#include "track/WeakRegistration.h"

namespace {
WeakRegistration<IJudgementSink>& Registered() {
    static WeakRegistration<IJudgementSink> registration;
    return registration;
}
}  // namespace

IJudgementSink* IJudgementSink::Current() { return Registered().Get(); }
void IJudgementSink::SetCurrent(IJudgementSink* sink, std::weak_ptr<const void> life) {
    Registered().Set(sink, std::move(life));
}
void IJudgementSink::ClearCurrent(const IJudgementSink* sink) { Registered().Clear(sink); }
