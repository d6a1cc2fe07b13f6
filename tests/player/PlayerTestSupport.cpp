#include "PlayerTestSupport.h"

#include <sstream>

#include "player/Player.h"

namespace playertest {

void ScriptedHost::AIDragHandlePlay(float angle) {
    if (runner) runner->SetRoate(angle);
    steers.push_back(angle);
    calls.push_back("AIDragHandlePlay");
}

namespace {
std::string Describe(const std::any& data) {
    std::ostringstream out;
    if (!data.has_value()) return "";
    if (auto* s = std::any_cast<std::string>(&data)) out << ':' << *s;
    else if (auto* f = std::any_cast<float>(&data)) out << ':' << *f;
    else if (auto* i = std::any_cast<int>(&data)) out << ':' << *i;
    else out << ":?";
    return out.str();
}
}  // namespace

MessageLog::MessageLog(ScriptedHost* host) : mHost(host) {
    for (const char* name :
         {"TriggerArea", "AttackSpeed", "JumpTrigger", "LineTrigger", "TrialSetState", "HidePlayerAnima"}) {
        int token = engine::Messenger::AddListener(name, [this, n = std::string(name)](const std::any& data) {
            std::string line = n + Describe(data);
            lines.push_back(line);
            if (mHost) mHost->calls.push_back(line);
        });
        mTokens.emplace_back(name, token);
    }
}

MessageLog::~MessageLog() {
    for (auto& [name, token] : mTokens) engine::Messenger::RemoveListener(name, token);
}

}  // namespace playertest
