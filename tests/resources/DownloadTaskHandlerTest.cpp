// Downloads into the cache folder: the partial file, resume by Range, the checks before a file is replaced,
// and the runner's watchdog.
#include <unistd.h>

#include "ResKitFixture.h"
#include "engine/core/Time.h"

namespace {

using namespace Pelkan;
using namespace reskit_test;
using testsupport::ServerFault;

// Builds n capital letters that depend on the index, so a block written at the wrong offset
// changes the hash. The i / 97 term shifts the sequence as it goes and breaks the plain period of
// 26. With seed 0, index 0 gives 'A' and index 1 gives 31 % 26 = 5, 'F'. Seed 7 moves each letter
// by seven, so the text differs from seed 0 at every position.
std::string Pattern(size_t n, int seed = 0) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>('A' + (i * 31 + seed + i / 97) % 26);
    return s;
}

// Collects what the callbacks of one download deliver. calls stays 0 until the final answer, and
// www must not be read before that; frame then holds the frame of the answer.
struct Result {
    int calls = 0;
    std::shared_ptr<engine::WebRequest> www;
    std::vector<float> progress;
    long long frame = -1;
};

class DownloadTaskHandlerTest : public ResKitTest {
protected:
    // The same relative path names the file in the cache and, behind "/Public/", on the server.
    const std::string kPath = "resources/notes/song.txt";
    const std::string kUrlPath = "/Public/resources/notes/song.txt";
    const std::string kContent = Pattern(1500);

    // Queues the download and returns before it has finished. Both callbacks write through the
    // reference r, so the Result has to stay at its address until the answer is in. The defaults,
    // size 0 and an empty hash, ask for a download without catalogue values to check against.
    Result& Start(int64_t expectedSize = 0, const std::string& expectedHash = {}) {
        auto& r = results.emplace_back();
        mgr->LoadFromRemote(
            kPath, "",
            [&r](const std::shared_ptr<engine::WebRequest>& www, const std::string&) {
                ++r.calls;
                r.www = www;
                r.frame = engine::Time::frameCount();
            },
            [&r](float p) { r.progress.push_back(p); }, true, expectedSize, expectedHash);
        return r;
    }
    Result& Download(int64_t expectedSize = 0, const std::string& expectedHash = {}) {
        auto& r = Start(expectedSize, expectedHash);
        PumpUntil([&] { return r.calls > 0; });
        return r;
    }
    std::string Final() { return ReadText(Cache(kPath)); }
    std::string Temp() { return ReadText(Cache(kPath + ".temp")); }
    bool TempExists() { return Exists(Cache(kPath + ".temp")); }

    // A deque keeps references to its elements valid when more are appended at the end. The
    // callbacks and the tests hold such references across later Start calls, which a vector would
    // break when it grows.
    std::deque<Result> results;
};

TEST_F(DownloadTaskHandlerTest, ResumesFromThePartialFileAndReportsProgressFromThere) {
    server.Put(kUrlPath, kContent);
    server.SetFault(kUrlPath, ServerFault::HoldBody());
    PutCache(kPath + ".temp", kContent.substr(0, 1000));
    auto& r = Start(1500, Hash(kContent));
    // A known content length means the headers are in while the body is still held back. The
    // progress seen next, 1000 of 1500, therefore comes from the partial file alone.
    PumpUntil([&] { return !mgr->runners.empty() && mgr->runners[0]->www->contentLength() >= 0; });
    Frames(1);
    auto* runner = mgr->runners[0].get();
    ASSERT_TRUE(runner->handler);
    EXPECT_EQ(runner->handler->mLocalFileSize, 1000);
    EXPECT_EQ(runner->handler->TotalFileSize, 1500);
    EXPECT_FLOAT_EQ(runner->www->downloadProgress(), 1000.0f / 1500.0f);
    ASSERT_FALSE(r.progress.empty());
    EXPECT_FLOAT_EQ(r.progress.back(), 1000.0f / 1500.0f);

    server.Release(kUrlPath);
    PumpUntil([&] { return r.calls > 0; });
    ASSERT_EQ(r.www->result(), engine::WebResult::Success) << r.www->error();
    EXPECT_EQ(server.Requests(kUrlPath).back().range, "bytes=1000-");
    // The server sent just the missing 1500 - 1000 = 500 bytes.
    EXPECT_EQ(server.BytesSent(kUrlPath), 500u);
    EXPECT_EQ(Final(), kContent);
    EXPECT_FALSE(TempExists());
    EXPECT_FLOAT_EQ(r.progress.back(), 1.0f);
    auto* handler = dynamic_cast<DownloadTaskHandler*>(r.www->downloadHandler());
    ASSERT_TRUE(handler);
    // Size, hash and data cover the whole file, including the 1000 bytes that were on disk before
    // the request.
    EXPECT_EQ(handler->ReceivedSize(), 1500);
    EXPECT_EQ(handler->ReceivedHash(), Hash(kContent));
    EXPECT_EQ(std::string(handler->GetData().begin(), handler->GetData().end()), kContent);
}

TEST_F(DownloadTaskHandlerTest, FreshDownloadAsksFromZeroAndReplacesTheOldFile) {
    server.Put(kUrlPath, kContent);
    PutCache(kPath, "old copy");
    auto& r = Download();
    ASSERT_EQ(r.www->result(), engine::WebResult::Success) << r.www->error();
    EXPECT_EQ(server.Requests(kUrlPath).back().range, "bytes=0-");
    EXPECT_EQ(Final(), kContent);
    EXPECT_TRUE(mLog.Contains("(GameLog)=> 下载完成 " + kPath + " : 1"));
}

TEST_F(DownloadTaskHandlerTest, FailuresNeverReplaceTheGoodCopy) {
    struct Case {
        const char* name;
        std::string served;        // what the server has
        ServerFault fault;
        std::string partial;       // ".temp" before the download ("" = none)
        int64_t expectedSize;
        bool useExpectedHash;
        bool success;
        const char* errorPart;
        const char* tempAfter;     // "same", "gone" or "kept"
    };
    const std::string wrong = Pattern(1500, 7);
    testsupport::LoopbackServer other;  // serves the right file, but is not the content server
    other.Put(kUrlPath, kContent);
    const Case cases[] = {
        {"200 to a range restarts the file", kContent, ServerFault::IgnoreRange(), Pattern(1000, 3), 1500, true, true,
         "", "gone"},
        {"416 deletes the partial file", kContent, ServerFault::None(), kContent, 1500, true, false,
         "HTTP/1.1 416 Range", "gone"},
        {"404 keeps the partial file", kContent, ServerFault::Status(404), kContent.substr(0, 1000), 1500, true, false,
         "HTTP/1.1 404", "same"},
        {"corrupted download", wrong, ServerFault::None(), "", 1500, true, false, "hash", "gone"},
        {"longer than the catalogue", kContent, ServerFault::None(), "", 1400, false, false, "longer", "gone"},
        {"shorter than the catalogue", kContent, ServerFault::None(), "", 1600, false, false, "catalogue", "gone"},
        {"empty answer", "", ServerFault::IgnoreRange(), "", 0, false, false, "empty", "gone"},
        {"connection cut", kContent, ServerFault::CutAfter(700), "", 1500, true, false, "", "kept"},
        // A partial file that never got a byte is not left behind.
        {"404 to a fresh download", kContent, ServerFault::Status(404), "", 1500, true, false, "HTTP/1.1 404", "gone"},
        {"cut before the first byte", kContent, ServerFault::CutAfter(0), "", 1500, true, false, "", "gone"},
        {"redirected to another origin", kContent, ServerFault::Redirect(other.url(kUrlPath)), "", 1500, true, false,
         "Redirect refused", "gone"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying the cache keeps a partial file of one case from being resumed by the next.
        std::filesystem::remove_all(Cache(""));
        PutCache(kPath, "good old copy");
        if (!c.partial.empty()) PutCache(kPath + ".temp", c.partial);
        server.Put(kUrlPath, c.served);
        server.SetFault(kUrlPath, c.fault);
        // The hash is that of the right content even when the server holds something else, which
        // is how the corrupted row fails. The rows about length pass no hash, so the size check
        // has to answer: 1500 bytes served are "longer" than 1400 and fall short of the
        // "catalogue" size of 1600.
        auto& r = Download(c.expectedSize, c.useExpectedHash ? Hash(kContent) : std::string{});
        ASSERT_TRUE(r.www);
        if (c.success) {
            EXPECT_EQ(r.www->result(), engine::WebResult::Success) << r.www->error();
            EXPECT_EQ(Final(), kContent);
        } else {
            EXPECT_TRUE(r.www->failed());
            EXPECT_NE(r.www->error().find(c.errorPart), std::string::npos) << r.www->error();
            EXPECT_EQ(Final(), "good old copy");
        }
        std::string after = c.tempAfter;
        if (after == "gone") {
            EXPECT_FALSE(TempExists());
        } else if (after == "same") {
            EXPECT_EQ(Temp(), c.partial);
        } else {
            // The cut came after 700 bytes, and those stay on disk for a later resume.
            EXPECT_EQ(Temp().size(), 700u);
        }
    }
    // The redirect was refused before a request went to the other server, although it holds the
    // right content.
    EXPECT_EQ(other.RequestCount(kUrlPath), 0);
}

// A link under the partial file's name is removed, never written through, and costs no download: the file is
// started afresh, appending or restarting.
TEST_F(DownloadTaskHandlerTest, APartialFileLinkPlantedInTheCacheIsRemovedNotFollowed) {
    // The process id in the name keeps test runs that share a parent folder from using the same
    // file.
    const std::string outside = mData.path() + "/../outside-" + std::to_string(::getpid()) + ".txt";
    WriteText(outside, "not the game's");
    server.Put(kUrlPath, kContent);
    // With no fault the server honours the range, and with IgnoreRange it sends the file from the
    // start. The link must be gone before the first byte is written in both cases.
    for (auto fault : {ServerFault::None(), ServerFault::IgnoreRange()}) {
        PutCache(kPath, "good old copy");
        std::filesystem::remove(Cache(kPath + ".temp"));
        std::filesystem::create_symlink(outside, Cache(kPath + ".temp"));
        server.SetFault(kUrlPath, fault);
        auto& r = Download(1500, Hash(kContent));
        ASSERT_TRUE(r.www);
        EXPECT_EQ(r.www->result(), engine::WebResult::Success) << r.www->error();
        EXPECT_EQ(ReadText(outside), "not the game's");
        EXPECT_FALSE(std::filesystem::is_symlink(Cache(kPath + ".temp")));
        EXPECT_EQ(Final(), kContent);
        EXPECT_TRUE(mLog.Contains(engine::LogLevel::Warning, "removed a link planted at"));
    }
    std::filesystem::remove(outside);
}

TEST_F(DownloadTaskHandlerTest, CutDownloadResumesNextTime) {
    server.Put(kUrlPath, kContent);
    server.SetFault(kUrlPath, ServerFault::CutAfter(700));
    auto& first = Download(1500, Hash(kContent));
    EXPECT_EQ(first.www->result(), engine::WebResult::ConnectionError);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "Download Error"));
    server.SetFault(kUrlPath, ServerFault::None());
    // The 700 bytes of the cut attempt are still in the partial file, so this request starts at
    // offset 700 and the hash is checked over both pieces together.
    auto& second = Download(1500, Hash(kContent));
    ASSERT_EQ(second.www->result(), engine::WebResult::Success) << second.www->error();
    EXPECT_EQ(server.Requests(kUrlPath).back().range, "bytes=700-");
    EXPECT_EQ(Final(), kContent);
}

TEST_F(DownloadTaskHandlerTest, SilentRequestIsRestartedTwiceThenGivenUp) {
    server.Put(kUrlPath, kContent);
    server.SetFault(kUrlPath, ServerFault::Stall());
    auto& r = Start();
    Frames(1);
    long long start = engine::Time::frameCount();
    ASSERT_EQ(mgr->runnerCount(), 1);
    auto* runner = mgr->runners[0].get();
    std::vector<long long> restarts;
    int seen = 1;
    while (r.calls == 0 && engine::Time::frameCount() < start + 1000) {
        Frames(1);
        // The order of the test matters: the runner is gone once the answer has come, so its
        // attempts may be read only while calls is still 0.
        if (r.calls == 0 && runner->attempts != seen) {
            seen = runner->attempts;
            restarts.push_back(engine::Time::frameCount() - start);
        }
    }
    ASSERT_EQ(r.calls, 1);
    ASSERT_EQ(restarts.size(), 2u);
    // A silent request gets about 300 frames. The first attempt ends near 300, the second near
    // 600, and the third near 900, where the failure is reported instead of another restart. The
    // loop above stops at 1000 frames so that a missing answer cannot hang the test.
    EXPECT_NEAR(static_cast<double>(restarts[0]), 300.0, 2.0);
    EXPECT_NEAR(static_cast<double>(restarts[1]), 600.0, 2.0);
    EXPECT_NEAR(static_cast<double>(r.frame - start), 900.0, 2.0);
    EXPECT_TRUE(r.www->failed());
    EXPECT_TRUE(mLog.Contains("(GameLog)=> 下载超过三次结束 " + kPath));
    // One first request and two restarts make three. The wait runs on real time because the server
    // may count the last one a little later than the frames pass.
    WaitReal([&] { return server.RequestCount(kUrlPath) == 3; });
    EXPECT_EQ(Final(), "");
}

TEST_F(DownloadTaskHandlerTest, TransferThatStartedIsNeverCut) {
    server.Put(kUrlPath, kContent);
    ServerFault slow = ServerFault::Drip(100, 5);
    slow.holdBody = true;
    server.SetFault(kUrlPath, slow);
    auto& r = Start();
    Frames(1);
    long long start = engine::Time::frameCount();
    auto* runner = mgr->runners[0].get();
    WaitReal([&] { return server.Waiting() == 1; });  // the headers are out, the body is held
    while (engine::Time::frameCount() < start + 240) Frames(1);  // 4 s of silence
    // The body is released after 240 silent frames, short of the 300 at which a silent request is
    // restarted. The loop below may run to frame 1200, past the 900 at which a silent download
    // would have been given up, so a limit on total time would show as a second attempt or a
    // failure.
    server.Release(kUrlPath);
    WaitReal([&] { return runner->www->downloadedBytes() > 0; });
    // 20 s, however slow. The runner is gone once the answer is in (a loaded machine may get there first).
    int attempts = runner->attempts;
    while (engine::Time::frameCount() < start + 1200 && r.calls == 0) {
        Frames(1);
        if (r.calls == 0) attempts = runner->attempts;
    }
    EXPECT_EQ(attempts, 1);
    PumpUntil([&] { return r.calls > 0; });
    EXPECT_EQ(r.www->result(), engine::WebResult::Success) << r.www->error();
    EXPECT_EQ(server.RequestCount(kUrlPath), 1);
    EXPECT_EQ(Final(), kContent);
}

TEST_F(DownloadTaskHandlerTest, ResumeAnsweredWithoutALengthFinishesAtOnce) {
    server.Put(kUrlPath, kContent);
    server.SetFault(kUrlPath, ServerFault::NoLength());
    PutCache(kPath, "good old copy");
    PutCache(kPath + ".temp", kContent.substr(0, 1000));
    // With no length in the answer, completeness is judged from the 1000 bytes on disk plus the
    // 500 received, which match the catalogue size. A single request shows that the watchdog did
    // not have to step in.
    auto& r = Download(1500, Hash(kContent));
    ASSERT_EQ(r.www->result(), engine::WebResult::Success) << r.www->error();
    EXPECT_EQ(server.RequestCount(kUrlPath), 1);
    EXPECT_EQ(server.Requests(kUrlPath).back().range, "bytes=1000-");
    EXPECT_EQ(Final(), kContent);
    EXPECT_FALSE(TempExists());

    // Without a catalogue size the content is taken as sent, however long.
    std::filesystem::remove_all(Cache(""));
    // Here 600 bytes are on disk and the other 900 come from the server, with neither a length nor
    // a catalogue size to compare them with.
    PutCache(kPath + ".temp", kContent.substr(0, 600));
    auto& plain = Download();
    ASSERT_EQ(plain.www->result(), engine::WebResult::Success) << plain.www->error();
    EXPECT_EQ(Final(), kContent);
}

}  // namespace
