/*
 * Generates a fixed song of rings, two hold-lines and one black-hole section, and plays it against
 * a runner without the real in-song controller. The constructor lays out the items, derives the
 * actions from their times and subscribes to the messages those actions send. Advance() then moves
 * song time, runs the actions that are due and updates what the host and items report. The
 * handlers pass the messages on to the runner and record its triggers.
 */
#include "ScriptedSong.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "player/PlayerController.h"
#include "player/RoleActionManager.h"

namespace playertest {

ScriptedItem* ScriptedSong::Add(float time, float pre, float angle, IAIMove::Kind kind) {
    items.push_back(std::make_unique<ScriptedItem>(time, pre, angle, kind));
    // The song owns the item. The raw pointer stays valid as the list grows, because each item has
    // its own heap allocation.
    return items.back().get();
}

ScriptedSong::ScriptedSong(ScriptedHost& host, Player* runner) : mHost(host), mRunner(runner) {
    // Ring times and angles: a fixed pattern of gaps and turns (up to 170 degrees either way).
    const float gaps[] = {0.5f, 0.25f, 0.2f, 0.45f, 0.3f, 0.5f, 0.2f, 0.35f};
    const float turns[] = {40, -75, 120, -170, 25, 90, -60, 150, -110, 10};
    float t = 1.0f, pre = 0, angle = 270;
    int made = 0, step = 0;
    auto ring = [&](IAIMove::Kind kind = IAIMove::Kind::Ordinary) {
        // Adding 360 keeps the sum positive before fmod even for the -170 turn, so angles stay in
        // 0 to 360. The first ring gets 270 + 40 + 360 = 670, which becomes 310.
        angle = std::fmod(angle + turns[step % 10] + 360.0f, 360.0f);
        ScriptedItem* item = Add(t, pre, angle, kind);
        pre = t;
        t += gaps[step % 8];
        ++step;
        return item;
    };
    while (made < 40) {
        // made counts ordinary rings only. A line adds its 2 inner rings and the black-hole
        // section 4, giving 12 to 14 and 20 to 24, so the count still lands exactly on 20 and 28;
        // a step that jumped over one of them would drop that section.
        if (made == 12 || made == 28) {
            // A new-style hold-line holding two inner rings; its angle sweeps 60 degrees while held.
            ScriptedItem* line = ring(IAIMove::Kind::LineRingNew);
            line->centerRings = 2;
            const float start = line->time;
            ring();
            ring();
            // t is now one gap past the last inner ring, and that is where the line ends. The
            // first line starts at 5.15, holds rings at 5.45 and 5.95 and ends at 6.15; the next
            // ring comes at 6.55.
            lines.push_back({line, start, t, line->angle, line->angle + 60});
            t += 0.4f;  // the line's end note, then the next ring
            actions.push_back({std::make_shared<SideStartAC>(start, start + 0.25f, 14), start});
            actions.push_back({std::make_shared<SideEndAC>(t - 0.4f, t, 14), t - 0.4f});
            made += 2;
            continue;
        }
        if (made == 20) {
            // A black-hole section of three rings; the first ring after its end note waits for nothing.
            mBlackHole = ring(IAIMove::Kind::BlackHole);
            const float start = mBlackHole->time;
            ring();
            ring();
            ring();
            mBlackHoleEnd = t;
            t += 0.5f;
            actions.push_back({std::make_shared<BlackHoleStartAction>(start, start + 0.5f, 9), start});
            actions.push_back({std::make_shared<BlackHoleEndAction>(mBlackHoleEnd, t, 9), mBlackHoleEnd});
            ScriptedItem* after = ring();
            after->preIsBlackHole = true;
            made += 4;
            continue;
        }
        ring();
        ++made;
    }
    // Every ordinary ring makes its attack from its neighbours' times.
    for (std::size_t i = 0; i < items.size(); ++i) {
        ScriptedItem& item = *items[i];
        // Lines and the black hole got their actions above. They still count as neighbours, so a
        // ring just before a line takes the line's start as its next time.
        if (item.kind != IAIMove::Kind::Ordinary) continue;
        ++rings;
        // The last ring has no successor and is given one a second later.
        const float next = i + 1 < items.size() ? items[i + 1]->time : item.time + 1;
        actions.push_back({RoleAction::CreateAtkAC(item.preTime, item.time, next, 1), item.time});
    }
    // Line and black-hole actions were added before the attacks, and Advance() runs actions in
    // list order, so they must be put in time order first.
    std::sort(actions.begin(), actions.end(), [](const Action& a, const Action& b) { return a.at < b.at; });
    endTime = t + 0.25f;
    host.endTime = endTime;
    triggers.reserve(actions.size());
    animatorTriggers.reserve(actions.size());
    reports.reserve(4 * actions.size());
    // The host receives plain pointers to items this song owns, so they are usable only as long as
    // the song lives.
    for (auto& item : items) host.items.push_back(item.get());

    // The in-song controller's message handlers.
    auto listen = [this](const char* name, std::function<void(const std::any&)> f) {
        mTokens.emplace_back(name, engine::Messenger::AddListener(name, std::move(f)));
    };
    listen("TriggerArea", [this](const std::any& d) {
        const auto& name = std::any_cast<const std::string&>(d);
        mRunner->SetState(name);
        // Separates triggers sent by an action that Advance() is executing from those sent at
        // other times, which go to reports.
        if (!mInAction) {
            reports.push_back(name);
            return;
        }
        triggers.push_back(name);
        PlayerController* driver = mRunner->Controller();
        // Checked after SetState, so this list shows which triggers really reached the animator.
        if (driver && driver->animator && driver->animator->IsTriggerSet(name)) animatorTriggers.push_back(name);
    });
    listen("AttackSpeed", [this](const std::any& d) { mRunner->SetAtkSpeed(std::any_cast<float>(d)); });
    listen("LineTrigger", [this](const std::any& d) { mRunner->DelayPos(std::any_cast<int>(d) == 0 ? 1.3f : 1.375f); });
    listen("JumpTrigger", [this](const std::any&) { mRunner->SetTail(false); });
    // Data 0, sent at a line's end, asks for the tail, and 1 hides it.
    listen("TrialSetState", [this](const std::any& d) { mRunner->SetTail(std::any_cast<int>(d) == 0); });
}

ScriptedSong::~ScriptedSong() {
    for (auto& [name, token] : mTokens) engine::Messenger::RemoveListener(name, token);
}

void ScriptedSong::Advance(float dt) {
    const float now = mHost.passed += dt;
    for (Action& a : actions) {
        // An action runs once, within the ActionDelay() seconds before its time: with a delay of
        // 0.11 and a time of 5.15, from 5.04 up to but not including 5.15. A step longer than the
        // delay can jump over that window, and the action is then never run.
        if (a.ranAt >= 0 || !a.action->Active() || now >= a.at || now < a.at - a.action->ActionDelay()) continue;
        a.ranAt = now;
        mInAction = true;
        RoleActionManager::Instance()->Execute(a.action);
        mInAction = false;
    }
    // Items are in time order, so the first one later than now is the next; after the last item
    // the song's end stands in.
    mHost.nextRing = endTime;
    for (auto& item : items) {
        if (item->time > now) {
            mHost.nextRing = item->time;
            break;
        }
    }
    for (auto& item : items) item->inUse = now >= item->time;
    for (Line& line : lines) {
        // Clamping holds the start angle before the line and the end angle after it. Halfway
        // through, the angle has turned 30 of the 60 degrees.
        const float f = std::clamp((now - line.start) / (line.end - line.start), 0.0f, 1.0f);
        line.item->angle = line.fromAngle + (line.toAngle - line.fromAngle) * f;
        line.item->lineEnded = now >= line.end;
    }
    if (mBlackHole) mBlackHole->blackHoleEnded = now >= mBlackHoleEnd + 3;
}

}  // namespace playertest
