/*
 * Keeps the set of denied permissions and treats a name absent from it as granted. A request is
 * counted, then settled at once through SetGranted with the answer set beforehand, so a check
 * right after it already sees the result.
 */
#include "platform/RuntimePermissions.h"

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"

namespace platform {
namespace {

struct State {
    std::set<std::string, std::less<>> denied;
    std::set<std::string, std::less<>> refusedOnRequest;
    std::map<std::string, int, std::less<>> requests;
};

// The reset hook is registered on first use and assigns a fresh State in place, so references to
// it stay valid.
State& S() {
    static State state;
    [[maybe_unused]] static const int hook = engine::Engine::AddResetHook([] { state = State{}; });
    return state;
}

}  // namespace

bool RuntimePermissions::HasUserAuthorizedPermission(std::string_view permission) {
    const State& s = S();
    return s.denied.find(permission) == s.denied.end();
}

void RuntimePermissions::RequestUserPermission(std::string_view permission) {
    State& s = S();
    ++s.requests[std::string(permission)];
    const bool grants = s.refusedOnRequest.find(permission) == s.refusedOnRequest.end();
    engine::Log::Info("[Permissions] " + std::string(permission) + " asked for; " +
                      (grants ? "granted" : "refused") + " on the desktop");
    SetGranted(permission, grants);
}

void RuntimePermissions::SetGranted(std::string_view permission, bool granted) {
    State& s = S();
    if (granted) {
        if (auto it = s.denied.find(permission); it != s.denied.end()) s.denied.erase(it);
    } else {
        s.denied.emplace(permission);
    }
}

// Changes only what the next request will answer, not the current state: after SetGranted(p,
// false) and SetRequestAnswer(p, true), p stays denied until it is requested.
void RuntimePermissions::SetRequestAnswer(std::string_view permission, bool grants) {
    State& s = S();
    if (grants) {
        if (auto it = s.refusedOnRequest.find(permission); it != s.refusedOnRequest.end()) s.refusedOnRequest.erase(it);
    } else {
        s.refusedOnRequest.emplace(permission);
    }
}

int RuntimePermissions::requestCount(std::string_view permission) {
    const State& s = S();
    auto it = s.requests.find(permission);
    return it == s.requests.end() ? 0 : it->second;
}

}  // namespace platform
