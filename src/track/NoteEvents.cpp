/*
 * Keeps one handler for the whole program and passes note tokens to it, doing nothing while it is
 * empty.
 */
#include "track/NoteEvents.h"

#include "engine/core/Loop.h"

namespace {
NoteEvents::Handler& Installed() {
    static NoteEvents::Handler handler;
    // A static initialiser, so the hook is added once, on first use.
    static const int hook = engine::Engine::AddResetHook([] { handler = nullptr; });
    (void)hook;
    return handler;
}
}  // namespace

void NoteEvents::Invoke(const std::string& key, int noteIndex) {
    if (auto& handler = Installed()) handler(key, noteIndex);
}

void NoteEvents::SetHandler(Handler handler) { Installed() = std::move(handler); }
