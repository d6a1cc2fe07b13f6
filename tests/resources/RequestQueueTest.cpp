// The manager's request queue: de-duplication, the in-flight limit, one answer per frame, cancelling,
// refusals, the remote URL rules and the per-frame cache reads.
#include "ResKitFixture.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Time.h"
#include "platform/AndroidBridge.h"
#include "resources/DiskSpace.h"

namespace {

using namespace Pelkan;
using namespace reskit_test;

// What one caller was told. The count shows an answer that comes twice, and frame stays -1 until
// the first answer arrives.
struct Answer {
    int calls = 0;
    std::string tag;
    std::shared_ptr<engine::WebRequest> www;
    long long frame = -1;
};

class RequestQueueTest : public ResKitTest {
protected:
    // The callback holds a reference, so the Answer must outlive the request and must not move
    // while the request is pending.
    DownTask::OnLoad Into(Answer& a) {
        return [&a](const std::shared_ptr<engine::WebRequest>& www, const std::string& tag) {
            ++a.calls;
            a.tag = tag;
            a.www = www;
            a.frame = engine::Time::frameCount();
        };
    }
};

TEST_F(RequestQueueTest, SameUrlTwiceIsOneRequestAndBothCallersAreAnswered) {
    PutRemote("a.txt", "alpha");
    Answer first, second;
    mgr->LoadFromRemote("a.txt", "one", Into(first), nullptr, false);
    mgr->LoadFromRemote("a.txt", "two", Into(second), nullptr, false);
    // The second call joins the waiting request and does not add one; each caller keeps its own
    // tag.
    EXPECT_EQ(mgr->taskCount(), 1);
    EXPECT_TRUE(mLog.Contains("(ResmgrNative) 已经在下载队列" + server.url("/Public/a.txt")));
    PumpUntil([&] { return first.calls && second.calls; });
    // Extra frames, so that a second request or a repeated answer would have time to show up in
    // the counts.
    Frames(3);
    EXPECT_EQ(server.RequestCount("/Public/a.txt"), 1);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(first.tag, "one");
    EXPECT_EQ(second.tag, "two");
    EXPECT_EQ(first.www, second.www);
    EXPECT_EQ(second.www->text(), "alpha");
    // The state counts requests and not callers: two callers, one request, "1/1".
    EXPECT_EQ(mgr->taskState().ToString(), "1/1");
}

TEST_F(RequestQueueTest, AtMostTheLimitRunsAndOneAnswerComesPerFrame) {
    // Sized up front because the callbacks refer to the elements; growing the vector later would
    // leave them dangling.
    std::vector<Answer> answers(6);
    for (int i = 0; i < 6; ++i) {
        PutRemote("f" + std::to_string(i) + ".txt", "file " + std::to_string(i));
        mgr->LoadFromRemote("f" + std::to_string(i) + ".txt", "", Into(answers[i]), nullptr, false);
    }
    mgr->SettaskMaxCount(5);
    // Loads are queued by the call and started by the update, so one frame takes five of the six
    // and leaves one waiting.
    Frames(1);
    EXPECT_EQ(mgr->runnerCount(), 5);
    EXPECT_EQ(mgr->taskCount(), 1);
    WaitRunnersDone();  // all five finish before the next frame

    auto answered = [&] {
        int n = 0;
        for (auto& a : answers) n += a.calls;
        return n;
    };
    // All five are finished by now, so the count of 1 shows that the limit is on answers per frame
    // and not on how fast downloads end.
    Frames(1);
    EXPECT_EQ(answered(), 1);
    EXPECT_EQ(answers[0].calls, 1);
    EXPECT_EQ(mgr->taskCount(), 1);  // the sixth starts in the update after the first answer
    Frames(1);
    EXPECT_EQ(answered(), 2);
    EXPECT_EQ(mgr->taskCount(), 0);
    // Five ran, two have been answered and the sixth has started: 5 - 2 + 1 = 4.
    EXPECT_EQ(mgr->runnerCount(), 4);
    // The sixth started just now. It has to be finished before the loop, which expects a new
    // answer in each single frame.
    WaitRunnersDone();
    for (int expected = 3; expected <= 6; ++expected) {
        Frames(1);
        EXPECT_EQ(answered(), expected);
    }
    for (int i = 0; i < 6; ++i) EXPECT_EQ(answers[i].www->text(), "file " + std::to_string(i));
    // Answers came in order, one frame apart.
    for (int i = 1; i < 6; ++i) EXPECT_EQ(answers[i].frame, answers[i - 1].frame + 1);
    EXPECT_TRUE(mgr->taskFinished());
}

TEST_F(RequestQueueTest, TaskFinishListenersFireOnceWhenTheQueueIsEmpty) {
    int fired = 0;
    mgr->WaitForTaskFinish([&] { ++fired; });
    // With nothing queued there is no completion to wait for, so the listener is answered by the
    // next update.
    Frames(1);
    EXPECT_EQ(fired, 1);

    PutRemote("slow.txt", "s");
    // Holding the body keeps the request in flight for as long as the test needs, without
    // depending on timing.
    server.SetFault("/Public/slow.txt", testsupport::ServerFault::HoldBody());
    Answer a;
    mgr->LoadFromRemote("slow.txt", "", Into(a), nullptr, false);
    mgr->WaitForTaskFinish([&] { ++fired; });
    // Ten frames without a call show that a request already running counts as unfinished, not just
    // one still waiting.
    Frames(10);
    EXPECT_EQ(fired, 1);
    server.Release("/Public/slow.txt");
    PumpUntil([&] { return fired == 2; });
    EXPECT_EQ(a.calls, 1);
    // The first listener stayed at one call through the second round, and neither fires again on
    // later frames with an empty queue.
    Frames(5);
    EXPECT_EQ(fired, 2);
}

TEST_F(RequestQueueTest, ClearTaskDropsWaitingAndDownloadsButNotRunningReads) {
    PutRemote("read.txt", "read");
    PutRemote("dl.bin", std::string(5000, 'd'));
    PutRemote("wait.txt", "w");
    server.SetFault("/Public/read.txt", testsupport::ServerFault::HoldBody());
    // The cut gives the partial file a known size, 1000 of 5000 bytes, which the resume at the end
    // depends on.
    server.SetFault("/Public/dl.bin", testsupport::ServerFault::CutAfter(1000));
    // With room for two, the read and the download run while wait.txt stays queued, so one clear
    // meets all three situations.
    mgr->SettaskMaxCount(2);
    Answer read, dl, waiting;
    mgr->LoadFromRemote("read.txt", "", Into(read), nullptr, false);
    mgr->LoadFromRemote("dl.bin", "", Into(dl), nullptr, true);
    mgr->LoadFromRemote("wait.txt", "", Into(waiting), nullptr, false);
    Frames(1);
    ASSERT_EQ(mgr->runnerCount(), 2);
    // Runners stand in the order they were started, so index 1 is the download. The plain pointer
    // may be used only until ClearTask, which drops that runner.
    auto* dlRunner = mgr->runners[1].get();
    // The cut may end the request before the byte count is seen, so a finished request is accepted
    // as well.
    WaitReal([&] { return dlRunner->www->downloadedBytes() >= 1000 || dlRunner->www->isDone(); });
    std::string before = mgr->taskState().ToString();
    mgr->ClearTask("");
    EXPECT_EQ(mgr->runnerCount(), 1);
    EXPECT_EQ(mgr->taskCount(), 0);
    // The hold only lets go of requests that have reached the server; on a busy machine it may not have yet.
    WaitReal([&] { return server.RequestCount("/Public/read.txt") > 0; });
    server.Release("/Public/read.txt");
    PumpUntil([&] { return read.calls > 0; });
    // Gives the two dropped requests time to answer, which they must not do.
    Frames(10);
    EXPECT_EQ(read.www->text(), "read");
    EXPECT_EQ(dl.calls, 0);
    EXPECT_EQ(waiting.calls, 0);
    EXPECT_FALSE(server.RequestCount("/Public/wait.txt"));
    // The aborted download's partial file stays for a later resume.
    EXPECT_EQ(ReadText(Cache("dl.bin.temp")).size(), 1000u);
    EXPECT_EQ(before, "0/3");
    // Dropped requests stay in the total but are not counted as done: three were asked for, and
    // only the read finished.
    EXPECT_EQ(mgr->taskState().ToString(), "1/3");

    // The URLs are free again: asking anew queues anew.
    server.SetFault("/Public/dl.bin", testsupport::ServerFault::None());
    mgr->LoadFromRemote("dl.bin", "", Into(dl), nullptr, true);
    PumpUntil([&] { return dl.calls > 0; });
    EXPECT_EQ(dl.www->result(), engine::WebResult::Success);
    // The 1000 bytes kept in the temp file set the start of the range, and the finished file has
    // all 5000.
    EXPECT_EQ(server.Requests("/Public/dl.bin").back().range, "bytes=1000-");
    EXPECT_EQ(ReadText(Cache("dl.bin")), std::string(5000, 'd'));
}

TEST_F(RequestQueueTest, RemoteUrlRules) {
    struct Case {
        const char* path;
        const char* target;  // what the server is asked for
    };
    const Case cases[] = {
        {"Bundles/UI_Main", "/Public/bundles/ui_main"},  // no extension: lower case
        {"Notes/Song_A.txt", "/Public/Notes/Song_A.txt"},  // extension: case kept
        {"notes/my song#1.txt", "/Public/notes/my%20song%231.txt"},  // pieces percent-encoded
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string decoded = c.target;
        // The server files its content under the decoded path but records the target as it was
        // sent, so the encoded case needs both spellings.
        if (decoded.find('%') != std::string::npos) decoded = "/Public/notes/my song#1.txt";
        server.Put(decoded, std::string("body of ") + c.path);
        Answer a;
        // The last argument asks for a download into the cache, which is what lets the cached copy
        // be checked below.
        mgr->LoadFromRemote(c.path, "", Into(a), nullptr, true);
        PumpUntil([&] { return a.calls > 0; });
        ASSERT_EQ(a.www->result(), engine::WebResult::Success) << a.www->error();
        auto seen = server.Requests(decoded);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].target, c.target);
        EXPECT_EQ(ReadText(Cache(c.path)), std::string("body of ") + c.path);  // cached under its own case
    }
}

TEST_F(RequestQueueTest, DownloadsAreRefusedForAFullDiskOrAnUnsafePath) {
    // A reading of 10 counts as too little room, and the log line gives it as 10MB.
    platform::AndroidBridge::currentActivity()->SetFreeDiskSpaceOverride(10);
    Answer refused;
    mgr->LoadFromRemote("a.bin", "tagA", Into(refused), nullptr, true);
    EXPECT_EQ(refused.calls, 1);  // at once
    EXPECT_EQ(refused.tag, "tagA");
    // A refusal reaches the callback as a null request with the caller's tag, so callbacks must
    // check for null before they read a result.
    EXPECT_FALSE(refused.www);
    EXPECT_EQ(mgr->taskCount(), 0);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "ResmgrNative insufficient memory :10MB"));
    Answer read;
    PutRemote("r.txt", "r");
    mgr->LoadFromRemote("r.txt", "", Into(read), nullptr, false);  // reads are never refused
    EXPECT_EQ(mgr->taskCount(), 1);
    platform::AndroidBridge::currentActivity()->SetFreeDiskSpaceOverride(std::nullopt);
    // With no activity the file system is asked directly (a desktop disk is not "full").
    platform::AndroidBridge::SetCurrentActivity(nullptr);
    EXPECT_TRUE(DiskSpace::IsFreeDiskSpace(mgr->cacheurl()));

    // Covers a step up at the start, an absolute path, a climb hidden behind a folder, and a
    // backslash. The third goes down one and up two, so it ends one level above the cache.
    for (const char* hostile : {"../escape.txt", "/tmp/abs.txt", "a/../../escape.txt", "a\\b.txt"}) {
        SCOPED_TRACE(hostile);
        Answer a;
        // The address serves a body, so a load that was not refused would write it out.
        const std::string path = "/Public/x" + std::to_string(a.calls);
        server.Put(path, "evil");
        mgr->Load(server.url(path), hostile, "", Into(a), nullptr, true);
        EXPECT_EQ(a.calls, 1);
        EXPECT_FALSE(a.www);
    }
    // A download that had been queued in spite of the refusal would run in these frames.
    Frames(5);
    EXPECT_FALSE(Exists(mData.path() + "/escape.txt"));
    // Downloads are written under a ".temp" name first, so a started but unfinished one would
    // leave this file.
    EXPECT_FALSE(Exists(mData.path() + "/escape.txt.temp"));
    EXPECT_TRUE(mLog.Contains("refused unsafe path"));
}

TEST_F(RequestQueueTest, ShippedAndCachedReads) {
    PutShipped("config/x.txt", "shipped");
    PutCache("game-111/y.txt", "cached");
    Answer a, b;
    mgr->LoadFromStreamingAssets("config/x.txt", "sx", Into(a));
    mgr->LoadFromStreamingAssetsCache("game-111/y.txt", "cy", Into(b));
    PumpUntil([&] { return a.calls && b.calls; });
    EXPECT_EQ(a.www->text(), "shipped");
    EXPECT_EQ(b.www->text(), "cached");
    // A search that may match only at position 0 is a test for how the address starts.
    EXPECT_EQ(b.www->url().rfind("file:////", 0), 0u);
}

TEST_F(RequestQueueTest, FrameTasksFinishOnePerFrame) {
    PutCache("a.bin", "AAA");
    std::vector<std::string> got;
    auto onBytes = [&](const std::optional<std::vector<uint8_t>>& bytes, const std::string& tag) {
        // Missing bytes are recorded as "none", which keeps them apart from a file that is empty.
        got.push_back(tag + "=" + (bytes ? std::string(bytes->begin(), bytes->end()) : std::string("none")));
    };
    mgr->LoadBytesFromCache("a.bin", "first", onBytes);
    mgr->LoadBytesFromCache("missing.bin", "second", onBytes);
    mgr->LoadBytesFromCache("../outside.bin", "third", onBytes);
    // Each cache read takes a frame of its own, including the missing file and the refused path,
    // so three reads need three frames and come in the order asked.
    Frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"first=AAA"}));
    Frames(1);
    Frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"first=AAA", "second=none", "third=none"}));
    // Reads without a result count as done too; otherwise the state would stop at 1/3 and the
    // queue would look busy for good.
    EXPECT_EQ(mgr->taskState().ToString(), "3/3");
    // The folder "deep" is not there beforehand; saving creates it.
    EXPECT_TRUE(mgr->SaveToCache("deep/new.bin", {1, 2, 3}));
    EXPECT_EQ(mgr->LoadFromCacheDirect("deep/new.bin")->size(), 3u);
    EXPECT_FALSE(mgr->SaveToCache("../../out.bin", {1}));
}

TEST_F(RequestQueueTest, BuiltInAsyncLoadsAreAnsweredByTheUpdate) {
    WriteText(mAssets.path() + "/Resources/Tables/Song.txt", "song table");
    // Has to follow the write, so that the new table can be found by name.
    engine::Resources::Refresh();
    std::vector<std::string> got;
    mgr->m_ResourceLoadAsync.AsyncLoad<engine::TextAsset>("Tables/Song", [&](engine::TextAssetPtr t) {
        got.push_back(t ? t->text() : "none");
    });
    mgr->m_ResourceLoadAsync.AsyncLoad<engine::TextAsset>("Tables/Missing", [&](engine::TextAssetPtr t) {
        got.push_back(t ? t->text() : "none");
    });
    // AsyncLoad does not call back from inside the call; answers come from the manager's update.
    EXPECT_TRUE(got.empty());
    Frames(3);
    EXPECT_EQ(got, (std::vector<std::string>{"song table", "none"}));
    // Answered loads leave the run list, the one that found nothing included.
    EXPECT_TRUE(mgr->m_ResourceLoadAsync.m_RunList.empty());
}

}  // namespace
