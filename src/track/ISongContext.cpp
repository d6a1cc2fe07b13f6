#include "track/ISongContext.h"

#include "track/WeakRegistration.h"

namespace {
WeakRegistration<ISongContext>& Registered() {
    static WeakRegistration<ISongContext> registration;
    return registration;
}
}  // namespace

ISongContext* ISongContext::Current() { return Registered().Get(); }
void ISongContext::SetCurrent(ISongContext* context, std::weak_ptr<const void> life) {
    Registered().Set(context, std::move(life));
}
void ISongContext::ClearCurrent(const ISongContext* context) { Registered().Clear(context); }
