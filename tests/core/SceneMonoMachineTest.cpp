/*
 * Follows the calls that a SceneMonoMachine makes on its states. The states write their name and
 * the call into one shared journal, so comparing that list checks both which state was reached and
 * in what order. A machine is given its table by InitState, then Start, ChangeState and Update act
 * on one running state, and Clear drops the table again. The last test waits on PreloadAll from a
 * coroutine and checks in which frame it continues.
 */
#include "core/SceneMonoMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "support/TestSupport.h"

namespace {

// Records every call it gets into a shared journal.
class RecordingState : public ISceneState {
public:
    // The journal is borrowed and not owned, so it has to outlive the state.
    RecordingState(std::string name, std::vector<std::string>* journal) : mName(std::move(name)), mJournal(journal) {}
    std::string StateName() const override { return mName; }
    // Writes no flag or time, so a call to this overload would stand out from the entries that the
    // tests expect.
    void OnEnter() override { Note("enter"); }
    void OnEnter(bool isFirst, float time) override {
        // The time is cut to whole seconds to keep the text simple: 12.0 becomes "12".
        Note(std::string("enter ") + (isFirst ? "first " : "switch ") + std::to_string(static_cast<int>(time)));
    }
    void OnUpdate() override { Note("update"); }
    void OnExit() override { Note("exit"); }
    void Clear() override { Note("clear"); }
    // The frame number shows whether several preloads ran in the same frame or were spread out.
    void Preload() override { Note("preload@" + std::to_string(engine::Time::frameCount())); }

private:
    void Note(const std::string& what) { mJournal->push_back(mName + " " + what); }
    std::string mName;
    std::vector<std::string>* mJournal;
};

using Journal = std::vector<std::string>;

class SceneMonoMachine : public testsupport::EngineTest {
protected:
    std::shared_ptr<RecordingState> Make(const std::string& name) {
        return std::make_shared<RecordingState>(name, &journal);
    }
    // Declared before the machine, so the journal is destroyed after the machine and can still
    // take entries from its states.
    Journal journal;
    ::SceneMonoMachine<RecordingState> machine;
};

TEST_F(SceneMonoMachine, StartSwitchAndUpdate) {
    machine.InitState({Make("2007"), Make("2008")});
    machine.Start("2007", 12.0f);
    machine.Update();
    // The old state leaves before the new one enters, and flag and time are handed on unchanged to
    // OnEnter.
    machine.ChangeState("2008", false, 30.0f);
    machine.Update();
    EXPECT_EQ(journal, Journal({"2007 enter first 12", "2007 update", "2007 exit", "2008 enter switch 30",
                                "2008 update"}));
}

TEST_F(SceneMonoMachine, SameNameExitsAndReenters) {
    machine.InitState({Make("a")});
    machine.Start("a");
    // Switching to the running state is not skipped: it exits and enters again, here with the
    // first flag and time 5 from the call.
    machine.ChangeState("a", true, 5.0f);
    EXPECT_EQ(journal, Journal({"a enter first 0", "a exit", "a enter first 5"}));
}

TEST_F(SceneMonoMachine, UnknownNameLeavesNoStateRunning) {
    machine.InitState({Make("a")});
    machine.Start("a");
    // The running state exits even though no state has the new name, so nothing runs afterwards
    // and the Update and Clear below add no entries.
    machine.ChangeState("A");  // names compare exactly
    machine.Update();
    machine.Clear();
    EXPECT_EQ(journal, Journal({"a enter first 0", "a exit"}));
    EXPECT_EQ(machine.RunState(), nullptr);
}

TEST_F(SceneMonoMachine, ClearReachesOnlyTheRunningState) {
    machine.InitState({Make("a"), Make("b")});
    machine.Clear();  // nothing running: only the table goes
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(machine.StateCount(), 0u);
    machine.Start("a");  // the table is gone
    EXPECT_TRUE(journal.empty());

    machine.InitState({Make("a"), Make("b")});
    machine.Start("b");
    machine.Clear();
    // The running state gets a clear but no exit, and "a", which never ran, hears nothing.
    EXPECT_EQ(journal, Journal({"b enter first 0", "b clear"}));
    machine.Update();
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(SceneMonoMachine, DuplicateNamesKeepTheFirst) {
    auto first = Make("a");
    // Four items give two states: the second "a" is dropped with an error, and the null is
    // skipped.
    machine.InitState({first, Make("a"), nullptr, Make("b")});
    EXPECT_EQ(machine.StateCount(), 2u);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "a state named \"a\" is already registered"));
    machine.Start("a");
    EXPECT_EQ(machine.RunState(), first);
}

// Waits on the machine's preload and notes the frame it continues in.
class Loader : public engine::Behaviour {
public:
    // Both pointers are used again after the wait, so what they point to must live until the
    // routine has finished.
    engine::Routine Load(::SceneMonoMachine<RecordingState>* m, long long* doneAt) {
        co_await m->PreloadAll();
        *doneAt = engine::Time::frameCount();
    }
};

TEST_F(SceneMonoMachine, PreloadAllPreloadsInOrderAndEndsAFrameLater) {
    machine.InitState({Make("x"), Make("y"), Make("z")});
    auto* loader = engine::GameObject::Create("Loader")->AddComponent<Loader>();
    Frames(1);
    long long doneAt = -1;
    long long startFrame = engine::Time::frameCount();
    // The routine runs up to its first wait inside this call, so all three preloads carry the
    // current frame number.
    loader->StartRoutine(loader->Load(&machine, &doneAt));
    std::string at = "@" + std::to_string(startFrame);
    EXPECT_EQ(journal, Journal({"x preload" + at, "y preload" + at, "z preload" + at}));
    // Still -1: the preloads are done, but the routine continues only in the next frame.
    EXPECT_EQ(doneAt, -1);
    Frames(1);
    EXPECT_EQ(doneAt, startFrame + 1);
}

}  // namespace
