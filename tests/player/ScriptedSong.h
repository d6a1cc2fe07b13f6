#pragma once
// A whole song played by scripted track items and a scripted in-song controller, for the runner's tests and
// benchmark: rings every 0.2 to 0.5 s at changing angles, new-style hold-lines whose angle moves while held,
// and one black-hole section. Each step advances song time, runs each item's role action when its moment
// comes (as the track items do), marks items reached and forwards the actions' messages to the runner as the
// in-song controller does.
#include <memory>
#include <string>
#include <vector>

#include "PlayerTestSupport.h"
#include "player/RoleAction.h"

namespace playertest {

class ScriptedSong {
public:
    struct Action {
        std::shared_ptr<RoleAction> action;
        float at;            // the song time the action is for
        float ranAt = -1;    // the song time of the frame it ran in
    };
    struct Line {
        ScriptedItem* item;
        float start, end, fromAngle, toAngle;
    };

    // 40 rings (and the items of the lines and the section) on `host`, steering `runner`.
    ScriptedSong(ScriptedHost& host, Player* runner);
    ~ScriptedSong();
    // Song time forward by dt, then what the items and the controller do before the frame runs.
    void Advance(float dt);

    std::vector<std::unique_ptr<ScriptedItem>> items;
    std::vector<Action> actions;
    std::vector<Line> lines;
    std::vector<std::string> triggers;  // every "TriggerArea" name the actions sent, in order
    std::vector<std::string> reports;   // the "TriggerArea" names the animator's state behaviours sent
    std::vector<std::string> animatorTriggers;  // the names that set a trigger of the runner's animator, in order
    float endTime = 0;
    int rings = 0;  // ordinary rings

private:
    ScriptedItem* Add(float time, float pre, float angle, IAIMove::Kind kind = IAIMove::Kind::Ordinary);
    ScriptedHost& mHost;
    Player* mRunner;
    bool mInAction = false;
    ScriptedItem* mBlackHole = nullptr;
    float mBlackHoleEnd = 0;
    std::vector<std::pair<std::string, int>> mTokens;
};

}  // namespace playertest
