/*
 * Queues messages under a mutex and hands them to scene objects from a frame hook. The first Post
 * installs that hook and the one that empties the queue on reset; before it there is nothing to
 * deliver.
 */
#include "platform/NativeMessages.h"

#include <any>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/core/SendMessage.h"

namespace platform {
namespace {

struct Message {
    std::string object;
    std::string method;
    std::string text;
};

struct Queue {
    std::mutex lock;
    std::vector<Message> messages;
};

Queue& Q() {
    static Queue q;
    return q;
}

void EnsureHooks() {
    static const bool installed = [] {
        engine::Loop::AddHook(engine::FramePhase::PreUpdate, -50, "native messages", [] { NativeMessages::Deliver(); });
        engine::Engine::AddResetHook([] {
            std::lock_guard<std::mutex> lock(Q().lock);
            Q().messages.clear();
        });
        return true;
    }();
    (void)installed;
}

}  // namespace

void NativeMessages::Post(std::string object, std::string method, std::string text) {
    EnsureHooks();
    std::lock_guard<std::mutex> lock(Q().lock);
    Q().messages.push_back({std::move(object), std::move(method), std::move(text)});
}

std::size_t NativeMessages::pendingCount() {
    std::lock_guard<std::mutex> lock(Q().lock);
    return Q().messages.size();
}

// Takes the whole queue by swap and sends it without holding the lock, which is not recursive: a
// receiver that posts would otherwise deadlock. If A and B are queued and A's receiver posts C,
// this call sends A and B, and C waits for the next one.
void NativeMessages::Deliver() {
    std::vector<Message> batch;
    {
        std::lock_guard<std::mutex> lock(Q().lock);
        batch.swap(Q().messages);
    }
    for (const Message& m : batch) {
        engine::GameObject* target = engine::GameObject::Find(m.object);
        if (!target) {
            engine::Log::Warning("[NativeMessages] no object '" + m.object + "' for " + m.method);
            continue;
        }
        if (engine::SendMessage(target, m.method, std::any(m.text)) == 0)
            engine::Log::Warning("[NativeMessages] '" + m.object + "' has no method " + m.method);
    }
}

}  // namespace platform
