/*
 * Gives tests a controlled surrounding: captured log lines, environment variables and temporary
 * folders that are put back or removed on destruction, JSON helpers, a child process killed at a
 * chosen moment, and the engine fixtures. EngineTest resets the engine around each test and steps
 * it at a fixed rate, finishing background work before each frame. AssetsFolderTest builds on it
 * and points the data path at a folder of its own. The two waiting helpers measure real time, not
 * game time.
 */
#include "support/TestSupport.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/WorkerQueue.h"
#include "engine/core/Prefs.h"
#include "engine/assets/Resources.h"
#include "engine/web/Web.h"
#include "support/JsonSupport.h"

// GoogleTest finds PrintTo through the namespace of the value's type, so these have to live in the
// JSON library's namespace and not in testsupport.
NLOHMANN_JSON_NAMESPACE_BEGIN
void PrintTo(const json& value, std::ostream* os) { *os << value.dump(); }
void PrintTo(const ordered_json& value, std::ostream* os) { *os << value.dump(); }
NLOHMANN_JSON_NAMESPACE_END

namespace testsupport {

LogCapture::LogCapture() {
    // The sink holds this object's address, so the capture must stay in place until its destructor
    // removes the sink.
    mToken = engine::Log::AddSink([this](engine::LogLevel level, const std::string& text) {
        mLines.push_back({level, text});
    });
}
LogCapture::~LogCapture() { engine::Log::RemoveSink(mToken); }

bool LogCapture::Contains(const std::string& fragment) const { return Count(fragment) > 0; }
bool LogCapture::Contains(engine::LogLevel level, const std::string& fragment) const {
    for (auto& l : mLines)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}
// Counts lines, not occurrences: a line holding the fragment twice adds one.
int LogCapture::Count(const std::string& fragment) const {
    int n = 0;
    for (auto& l : mLines)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

std::vector<std::string> LogCapture::Lines(engine::LogLevel level) const {
    std::vector<std::string> out;
    for (auto& l : mLines)
        if (l.level == level) out.push_back(l.text);
    return out;
}

ScopedEnv::ScopedEnv(std::string name, const char* value) : mName(std::move(name)) {
    const char* old = std::getenv(mName.c_str());
    // Remembers whether the variable existed, since unset and set to empty are different states to
    // restore. The old value is copied before Apply, because setenv may invalidate the pointer
    // from getenv.
    mHad = old != nullptr;
    if (old) mOld = old;
    Apply(value);
}
ScopedEnv::~ScopedEnv() { Apply(mHad ? mOld.c_str() : nullptr); }
void ScopedEnv::Apply(const char* value) const {
    if (value) ::setenv(mName.c_str(), value, 1);
    else ::unsetenv(mName.c_str());
    // The C library keeps the time zone it has read, so a changed TZ takes effect for local times
    // only after tzset.
    if (mName == "TZ") ::tzset();
}

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "ringbeat-test-XXXXXX").string();
    // mkdtemp overwrites the trailing X characters in place, hence the writable string.
    char* made = ::mkdtemp(tmpl.data());
    mPath = made ? made : tmpl;
}
TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form reports a failed removal through ec instead of throwing out of a
    // destructor.
    std::filesystem::remove_all(mPath, ec);
}

nlohmann::json ParseJson(const std::string& text) { return nlohmann::json::parse(text); }

std::string TemplateWithout(const std::string& templateText, const std::vector<std::string>& names) {
    auto json = ParseJson(templateText);
    // A std::function because the lambda calls itself. It removes matching children first and then
    // descends into those left; the root itself is never removed.
    std::function<void(nlohmann::json&)> strip = [&](nlohmann::json& node) {
        if (!node.contains("children")) return;
        auto& children = node["children"];
        children.erase(std::remove_if(children.begin(), children.end(),
                                      [&](const nlohmann::json& c) {
                                          // Each child needs a "name" key: the lookup is on a
                                          // const value, which cannot add a missing one.
                                          return std::find(names.begin(), names.end(), c["name"]) != names.end();
                                      }),
                       children.end());
        for (auto& c : children) strip(c);
    };
    strip(json);
    return json.dump();
}

// Forks, runs body in the child and kills the child killAfterMs after it calls ready. The result
// says only whether ready was reached, not how the child ended.
bool RunChildAndKill(const std::function<void(const std::function<void()>& ready)>& body, int killAfterMs) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    pid_t pid = fork();
    if (pid < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return false;
    }
    if (pid == 0) {
        close(pipeFds[0]);
        bool told = false;
        body([&] {
            // The pipe end is closed after the first call, so further calls must do nothing.
            if (told) return;
            told = true;
            char one = 1;
            (void)!write(pipeFds[1], &one, 1);
            close(pipeFds[1]);
        });
        // Leaves without the exit handlers and stream flushing inherited from the test program,
        // which belong to the parent.
        _exit(0);
    }
    // The parent has to close its own write end; otherwise the read below would never see the end
    // of the pipe if the child ended without calling ready.
    close(pipeFds[1]);
    char got = 0;
    bool ready = read(pipeFds[0], &got, 1) == 1;
    close(pipeFds[0]);
    if (ready) std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs));
    // Harmless if the child has already ended: its process id stays reserved until waitpid
    // collects it.
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return ready;
}

void EngineTest::SetUp() { Relaunch(); }

// Starts the engine afresh within a test. The data folder is the same one each time, so files
// written before a relaunch are still there after it.
void EngineTest::Relaunch() {
    engine::Engine::Reset();
    engine::Loop::UseFixedStep(1.0 / 60.0);
    // Every answer ready at a frame is delivered in it, however slow the machine: the 2 ms default would let a
    // loaded machine (sanitizers, a busy CI) spread one frame's answers over several. Tests of the budget set
    // their own.
    engine::WorkerQueue::SetFrameBudget(1.0);
    engine::Application::SetPersistentDataPath(mData.path());
    engine::PlayerPrefs::Reload();
}

void EngineTest::TearDown() {
    engine::Engine::Reset();
    engine::PlayerPrefs::Reload();
}

void EngineTest::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        // Background loads posted so far are finished first, so their answers come in this frame as on a fast
        // machine and the test does not depend on thread timing. Tests of the waiting itself call Loop::Step.
        engine::WorkerQueue::WaitIdle(10.0);
        engine::Loop::Step();
    }
}

void AssetsFolderTest::SetUp() {
    // The base class resets the engine, so the data path is set after it; TearDown goes the other
    // way round.
    EngineTest::SetUp();
    engine::Application::SetDataPath(mAssets.path());
}

void AssetsFolderTest::TearDown() {
    engine::Application::SetDataPath("");
    EngineTest::TearDown();
}

void AssetsFolderTest::UseShippedAssets() {
    engine::Application::SetDataPath("");
    engine::Resources::Refresh();
}

// Creates the parent folders too, so the caller can write at once. The path must not begin with a
// slash, as joining an absolute path would drop the folder in front of it.
std::string AssetsFolderTest::ResourcePath(const std::string& relative) const {
    std::filesystem::path p = std::filesystem::path(mAssets.path()) / "Resources" / relative;
    std::error_code ec;
    std::filesystem::create_directories(p.parent_path(), ec);
    return p.string();
}

void AssetsFolderTest::Write(const std::string& relative, const std::string& content) {
    WriteText(ResourcePath(relative), content);
    engine::Resources::Refresh();
}

// Checks before the first frame, so a condition already met runs none. It is asked several times
// per round and must have no side effects. If it comes true in the third frame, the pause is taken
// twice.
bool EngineTest::FramesUntil(const std::function<bool()>& done, double seconds, std::chrono::microseconds pause) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < until) {
        Frames(1);
        if (!done()) std::this_thread::sleep_for(pause);
    }
    return done();
}

// Unlike FramesUntil, this runs no frames: only web answers are polled, with a pause after each
// poll. The last check decides the result even when time has run out.
bool EngineTest::PollUntil(const std::function<bool()>& done, double seconds, std::chrono::microseconds pause) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < until) {
        engine::Web::Poll();
        std::this_thread::sleep_for(pause);
    }
    return done();
}

}  // namespace testsupport
