/*
 * Drives WebRequest against a loopback HTTP server and local files and checks results, error texts
 * and the order of handler callbacks. A typical test puts a body on the server, may attach a fault
 * to its path, sends the request and then runs frames until it is done, since sending only starts
 * the transfer. The fixture names the loopback server as content server beforehand, because with
 * an empty one remote requests fail at once as offline. RecordingHandler takes the place of a real
 * download handler where a test needs to see the pieces as they arrive.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "engine/core/Loop.h"
#include "engine/web/Web.h"
#include "engine/web/WebBufferHandler.h"
#include "engine/web/WebRequest.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"

namespace {

using engine::Web;
using engine::WebRequest;
using engine::WebResult;

// The i / 251 term shifts the 26-letter cycle by one every 251 bytes, so the text does not simply
// repeat and a misplaced piece is likely to show in a comparison. For example i = 1 gives 7, 'h',
// and i = 251 gives (1757 + 1) % 26 = 16, 'q'.
std::string Pattern(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
    return s;
}

// Records every callback in order.
class RecordingHandler : public engine::WebDownloadHandler {
public:
    explicit RecordingHandler(size_t chunk, bool refuseAfterFirst = false, std::string completeError = {})
        : WebDownloadHandler(chunk), mRefuse(refuseAfterFirst), mCompleteError(std::move(completeError)) {}
    void ReceiveContentLength(uint64_t length) override {
        events.push_back("length " + std::to_string(length));
        // The status is read at this very moment because a handler may decide by it, for instance
        // whether a range was honoured, before the first byte comes. It stays -1 when no request
        // is attached.
        statusAtLength = request() ? request()->responseCode() : -1;
    }
    bool ReceiveData(const uint8_t* data, size_t length) override {
        // A run of pieces leaves a single "data" entry, so the expected list does not depend on
        // how the transfer was split. A piece that came after "complete" would add a second entry
        // and fail the comparison.
        if (events.empty() || events.back().rfind("data", 0) != 0) events.push_back("data");
        maxChunk = std::max(maxChunk, length);
        body.append(reinterpret_cast<const char*>(data), length);
        // The piece is appended before the answer is given, so a refusing handler still keeps the
        // first non-empty piece it was handed.
        return !(mRefuse && !body.empty());
    }
    void CompleteContent() override {
        events.push_back("complete");
        completed = true;
    }
    // Empty until CompleteContent has run, which models a body that arrives whole and is rejected
    // only by a final check.
    std::string GetError() const override { return completed ? mCompleteError : std::string{}; }

    std::vector<std::string> events;
    std::string body;
    size_t maxChunk = 0;
    long statusAtLength = -1;
    bool completed = false;

private:
    bool mRefuse;
    std::string mCompleteError;
};

class WebRequestTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Resetting the engine clears the content server, so the address is set after the base
        // set-up has done its work.
        Web::SetContentServer(server.url());
    }
    // Runs frames until the request is done (real time passes so the socket can deliver).
    void Await(const std::shared_ptr<WebRequest>& r, double seconds = 10) {
        // A failed ASSERT leaves only this helper: a timeout is recorded as a fatal failure, but
        // the calling test goes on with its next line.
        ASSERT_TRUE(FramesUntil([&] { return r->isDone(); }, seconds)) << r->url();
    }
    // Polls the web module (no frame) until `pred` holds.
    void PollUntil(const std::function<bool()>& pred, double seconds = 10) {
        // The qualified name is needed, as this method hides the base one and a plain call would
        // find itself again.
        ASSERT_TRUE(EngineTest::PollUntil(pred, seconds));
    }
    // gtest builds a new fixture for each test, so bodies, faults and request counts do not carry
    // over from one test to the next.
    testsupport::LoopbackServer server;
};

TEST_F(WebRequestTest, GetAnswersTextBytesStatusAndHeaders) {
    server.Put("/a.txt", "hello web");
    auto r = WebRequest::Get(server.url("/a.txt"));
    r->SendWebRequest();
    // No frame has run yet, so the answer cannot have been delivered.
    EXPECT_FALSE(r->isDone());
    Await(r);
    EXPECT_EQ(r->result(), WebResult::Success);
    EXPECT_EQ(r->responseCode(), 200);
    EXPECT_EQ(r->text(), "hello web");
    EXPECT_EQ(r->data().size(), 9u);
    EXPECT_EQ(r->contentLength(), 9);
    // Asked for in lower case and, in the next check, in mixed case: the lookup must not depend on
    // how the server spells the name.
    EXPECT_EQ(r->GetResponseHeader("content-length"), "9");
    EXPECT_EQ(r->GetResponseHeader("Accept-Ranges"), "bytes");
    EXPECT_TRUE(r->error().empty());
    EXPECT_FLOAT_EQ(r->downloadProgress(), 1.0f);
}

struct StatusCase {
    const char* name;
    // Empty means that no Range header is sent, and the server must then have recorded an empty
    // range.
    const char* range;
    testsupport::ServerFault fault;
    WebResult result;
    long code;
    const char* body;       // expected body on success
    const char* errorPart;  // fragment of the error text on failure
};

TEST_F(WebRequestTest, StatusAndRangeOutcomes) {
    const std::string file = "0123456789";
    using F = testsupport::ServerFault;
    // The file has offsets 0 to 9. "bytes=4-" leaves the six bytes from '4' on, "bytes=2-3"
    // includes both ends and gives two, and offset 10 is one past the last byte, hence 416. A
    // server that ignores the range still counts as a success, so only the code, 200 instead of
    // 206, tells a caller that the body starts at offset 0.
    const StatusCase cases[] = {
        {"range from offset", "bytes=4-", F::None(), WebResult::Success, 206, "456789", ""},
        {"bounded range", "bytes=2-3", F::None(), WebResult::Success, 206, "23", ""},
        {"range past the end", "bytes=10-", F::None(), WebResult::ProtocolError, 416, "", "HTTP/1.1 416 Range"},
        {"server ignores range", "bytes=4-", F::IgnoreRange(), WebResult::Success, 200, "0123456789", ""},
        {"not found", "", F::Status(404), WebResult::ProtocolError, 404, "", "HTTP/1.1 404 Not Found"},
        {"server error", "", F::Status(500), WebResult::ProtocolError, 500, "", "HTTP/1.1 500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Put("/f.bin", file);
        // The rows share one path, so the fault is set in each round, None included, to replace
        // that of the row before.
        server.SetFault("/f.bin", c.fault);
        auto r = WebRequest::Get(server.url("/f.bin"));
        if (*c.range) r->SetRequestHeader("Range", c.range);
        r->SendWebRequest();
        Await(r);
        EXPECT_EQ(r->result(), c.result);
        EXPECT_EQ(r->responseCode(), c.code);
        if (c.result == WebResult::Success) {
            EXPECT_EQ(r->text(), c.body);
        } else {
            EXPECT_TRUE(r->isHttpError());
            EXPECT_NE(r->error().find(c.errorPart), std::string::npos) << r->error();
        }
        // The server's record grows over the rows, so only the last entry belongs to this one.
        auto sent = server.Requests("/f.bin");
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back().range, c.range);
    }
}

TEST_F(WebRequestTest, NetworkFailuresAreConnectionErrors) {
    // A port nobody listens on.
    int closedPort;
    {
        // The server lives just long enough to be given a port; when the scope ends the number is
        // kept but nothing listens there.
        testsupport::LoopbackServer gone;
        closedPort = gone.port();
    }
    auto refused = WebRequest::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/x");
    refused->SendWebRequest();
    Await(refused);
    EXPECT_EQ(refused->result(), WebResult::ConnectionError);
    EXPECT_TRUE(refused->isNetworkError());
    EXPECT_FALSE(refused->error().empty());

    // A connection cut in the middle of the body: never completed, never a success.
    server.Put("/cut.bin", Pattern(100000));
    server.SetFault("/cut.bin", testsupport::ServerFault::CutAfter(30000));
    auto handler = std::make_shared<RecordingHandler>(4096);
    auto cut = WebRequest::Get(server.url("/cut.bin"));
    // Zero lifts the size limit, so the cut is what ends this transfer early.
    cut->SetMaxBytes(0);
    cut->SetDownloadHandler(handler);
    cut->SendWebRequest();
    Await(cut);
    EXPECT_EQ(cut->result(), WebResult::ConnectionError) << cut->error();
    EXPECT_FALSE(handler->completed);
    // Only an upper bound, as the handler may have been given less than what the server sent
    // before the cut.
    EXPECT_LE(handler->body.size(), 30000u);
}

TEST_F(WebRequestTest, StreamingHandlerSeesLengthThenChunksThenCompletion) {
    const std::string file = Pattern(1000000);
    server.Put("/big.bin", file);
    auto handler = std::make_shared<RecordingHandler>(65536);
    auto r = WebRequest::Get(server.url("/big.bin"));
    // A limit equal to the length lets the body through; only a longer one is refused.
    r->SetMaxBytes(file.size());
    r->SetDownloadHandler(handler);
    r->SendWebRequest();
    Await(r);
    ASSERT_EQ(r->result(), WebResult::Success) << r->error();
    // With at most 65536 bytes a piece, a million bytes need at least 16 pieces, yet they show as
    // one "data" entry between the length and the completion.
    EXPECT_EQ(handler->events, (std::vector<std::string>{"length 1000000", "data", "complete"}));
    EXPECT_EQ(handler->statusAtLength, 200);
    EXPECT_LE(handler->maxChunk, 65536u);
    EXPECT_EQ(handler->body, file);
    EXPECT_EQ(r->downloadedBytes(), file.size());
}

TEST_F(WebRequestTest, HandlerCanStopOrRefuseTheBody) {
    server.Put("/s.bin", Pattern(300000));
    auto stopper = std::make_shared<RecordingHandler>(1024, /*refuseAfterFirst=*/true);
    auto stopped = WebRequest::Get(server.url("/s.bin"));
    stopped->SetMaxBytes(0);
    stopped->SetDownloadHandler(stopper);
    stopped->SendWebRequest();
    Await(stopped);
    EXPECT_EQ(stopped->result(), WebResult::DataProcessingError);
    EXPECT_FALSE(stopper->completed);
    EXPECT_GT(stopper->body.size(), 0u);
    // One piece at most: after ReceiveData has returned false nothing more may be handed over, and
    // a piece is no longer than the 1024 given to the handler.
    EXPECT_LE(stopper->body.size(), 1024u);

    // The other way to fail: each piece is accepted, and the text that GetError gives after
    // CompleteContent becomes the request's own error.
    auto refuser = std::make_shared<RecordingHandler>(0, false, "size does not match");
    auto refused = WebRequest::Get(server.url("/s.bin"));
    refused->SetMaxBytes(0);
    refused->SetDownloadHandler(refuser);
    refused->SendWebRequest();
    Await(refused);
    EXPECT_EQ(refused->result(), WebResult::DataProcessingError);
    EXPECT_EQ(refused->error(), "size does not match");
}

TEST_F(WebRequestTest, ProgressGrowsAndAbortStopsWithoutCompletion) {
    server.Put("/slow.bin", Pattern(200000));
    // A tenth of the body comes, the rest waits: the request is caught part-way however slowly it is polled.
    server.SetFault("/slow.bin", testsupport::ServerFault::HoldAfter(20000));
    auto handler = std::make_shared<RecordingHandler>(0);
    auto r = WebRequest::Get(server.url("/slow.bin"));
    r->SetMaxBytes(0);
    r->SetDownloadHandler(handler);
    bool completeCalled = false;
    r->SetOnComplete([&](WebRequest&) { completeCalled = true; });
    r->SendWebRequest();
    PollUntil([&] { return r->downloadProgress() > 0.0f; });
    // No more than 20000 of the 200000 bytes can have come, so progress cannot reach 1.
    EXPECT_LT(r->downloadProgress(), 1.0f);
    EXPECT_FALSE(r->isDone());
    // Abort takes effect within the call: the state, result and error below are checked with no
    // frame in between.
    r->Abort();
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->result(), WebResult::ConnectionError);
    EXPECT_EQ(r->error(), "Request aborted");
    // The size is noted after the abort, and five more frames must not add to it.
    size_t got = handler->body.size();
    Frames(5);
    EXPECT_EQ(handler->body.size(), got);
    EXPECT_FALSE(handler->completed);
    // An abort does not run the completion callback, so code that waits for the callback alone
    // does not hear of it.
    EXPECT_FALSE(completeCalled);
    EXPECT_EQ(Web::ActiveRequestCount(), 0);
}

TEST_F(WebRequestTest, AnswersArriveInsideTheFrameOnTheMainThread) {
    server.Put("/m.txt", "main");
    auto mainThread = std::this_thread::get_id();
    int calls = 0;
    bool inFrame = false;
    bool sameThread = false;
    auto r = WebRequest::Get(server.url("/m.txt"));
    // The callback captures locals by reference, which holds because the test waits for the
    // request before they go out of scope.
    r->SetOnComplete([&](WebRequest& done) {
        ++calls;
        inFrame = engine::Loop::IsInFrame();
        sameThread = std::this_thread::get_id() == mainThread;
        EXPECT_EQ(done.text(), "main");
    });
    r->SendWebRequest();
    Await(r);
    // Further frames after the answer would bring out a second call of the callback.
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(inFrame);
    EXPECT_TRUE(sameThread);
}

TEST_F(WebRequestTest, OfflineFailsRemoteRequestsAtOnceButReadsFiles) {
    // The empty address is what puts the web module offline; the loopback server itself is still
    // up.
    Web::SetContentServer("");
    ASSERT_TRUE(Web::IsOffline());
    server.Put("/a.txt", "x");
    auto r = WebRequest::Get(server.url("/a.txt"));
    r->SendWebRequest();
    // Done straight after sending, without a frame. The request count below confirms that nothing
    // went out to the server.
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->result(), WebResult::ConnectionError);
    EXPECT_NE(r->error().find("Offline"), std::string::npos);
    EXPECT_EQ(server.RequestCount("/a.txt"), 0);

    std::string path = mData.path() + "/local.txt";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the request reads it.
    std::ofstream(path) << "local";
    auto f = WebRequest::Get("file://" + path);
    f->SendWebRequest();
    Await(f);
    EXPECT_EQ(f->result(), WebResult::Success);
    EXPECT_EQ(f->text(), "local");
}

TEST_F(WebRequestTest, FileUrlsStreamThroughTheHandler) {
    const std::string content = Pattern(700000);
    std::string path = mData.path() + "/f.bin";
    std::ofstream(path, std::ios::binary) << content;
    // With a path that starts with a slash the two URLs have three and four slashes in a row; both
    // must lead to the same file.
    for (std::string url : {"file://" + path, "file:///" + path}) {
        SCOPED_TRACE(url);
        auto handler = std::make_shared<RecordingHandler>(100000);
        auto r = WebRequest::Get(url);
        r->SetDownloadHandler(handler);
        r->SendWebRequest();
        Await(r);
        ASSERT_EQ(r->result(), WebResult::Success) << r->error();
        EXPECT_EQ(handler->events, (std::vector<std::string>{"length 700000", "data", "complete"}));
        EXPECT_LE(handler->maxChunk, 100000u);
        EXPECT_EQ(handler->body, content);
    }
    // A missing file, a folder, and a plain path (not a URL) all fail.
    for (std::string bad : {"file://" + mData.path() + "/missing.txt", "file://" + mData.path(), path}) {
        auto r = WebRequest::Get(bad);
        r->SendWebRequest();
        Await(r);
        EXPECT_EQ(r->result(), WebResult::ConnectionError) << bad;
        EXPECT_FALSE(r->error().empty());
    }
}

// A FIFO with no writer blocked the main thread in open(); it must be refused at once like any non-regular
// file. A thread opens the writing end after a while so that a blocking open would end (late) rather than hang.
TEST_F(WebRequestTest, FileUrlOfAFifoIsRefusedWithoutBlocking) {
    const std::string fifo = mData.path() + "/pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::thread unblock([&] {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        // With O_NONBLOCK this open fails at once when no reader is there, so the thread ends
        // either way and the join below cannot hang on it.
        int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    });
    const auto start = std::chrono::steady_clock::now();
    auto r = WebRequest::Get("file://" + fifo);
    r->SendWebRequest();
    // Taken before Await so that only creating and sending the request are measured. An open that
    // blocked there would last until the writer comes after about two seconds, well over the limit
    // of one.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Await(r);
    // Joined before the checks, since destroying a std::thread that is still joinable ends the
    // program. A timeout in Await does not skip this, because it returns from the helper only.
    unblock.join();
    EXPECT_LT(seconds, 1.0);
    EXPECT_EQ(r->result(), WebResult::ConnectionError);
    EXPECT_NE(r->error().find("Not a regular file"), std::string::npos) << r->error();
}

// A completion that throws is logged with the request it answered; the frame and the other answers go on.
TEST_F(WebRequestTest, AThrowingCompletionIsLoggedAndTheOthersStillArrive) {
    std::string path = mData.path() + "/small.txt";
    std::ofstream(path) << "x";
    auto bad = WebRequest::Get("file://" + path);
    auto good = WebRequest::Get("file://" + path);
    bool answered = false;
    bad->SetOnComplete([](WebRequest&) { throw std::runtime_error("completion broke"); });
    good->SetOnComplete([&](WebRequest&) { answered = true; });
    bad->SendWebRequest();
    good->SendWebRequest();
    Frames(2);
    EXPECT_TRUE(answered);
    // The exception must not leave the loop marked as being inside a frame.
    EXPECT_FALSE(engine::Loop::IsInFrame());
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "The completion of the web request for file://" + path +
                                                           " failed: completion broke"));
}

TEST_F(WebRequestTest, RedirectsFollowOnlyToHttp) {
    server.Put("/target.txt", "arrived");
    server.SetFault("/hop", testsupport::ServerFault::Redirect("/target.txt"));
    auto ok = WebRequest::Get(server.url("/hop"));
    ok->SendWebRequest();
    Await(ok);
    EXPECT_EQ(ok->result(), WebResult::Success);
    EXPECT_EQ(ok->text(), "arrived");

    std::string secret = mData.path() + "/secret.txt";
    std::ofstream(secret) << "secret";
    // The redirect changes the scheme from http to file. Following it would let a server's answer
    // choose a local file to be read.
    server.SetFault("/evil", testsupport::ServerFault::Redirect("file://" + secret));
    auto evil = WebRequest::Get(server.url("/evil"));
    evil->SendWebRequest();
    Await(evil);
    EXPECT_NE(evil->result(), WebResult::Success);
    // Checked beside the result, as the file's content must not show up in text() of a failed
    // request either.
    EXPECT_EQ(evil->text().find("secret"), std::string::npos);
}

TEST_F(WebRequestTest, SameOriginRedirectsStayOnTheRequestsServer) {
    // Both servers run on the loopback host, so it is the port that makes this a different origin.
    testsupport::LoopbackServer other;
    other.Put("/catalogue.txt", "from another origin");
    server.Put("/target.txt", "arrived");
    server.SetFault("/relative", testsupport::ServerFault::Redirect("/target.txt"));
    server.SetFault("/absolute", testsupport::ServerFault::Redirect(server.url("/target.txt")));
    server.SetFault("/away", testsupport::ServerFault::Redirect(other.url("/catalogue.txt")));
    // The first hop stays on the server and the second leaves it, so the rule has to hold for each
    // hop and not just the first.
    server.SetFault("/twice", testsupport::ServerFault::Redirect("/away"));
    struct Case {
        const char* path;
        bool followed;
    };
    const Case cases[] = {{"/relative", true}, {"/absolute", true}, {"/away", false}, {"/twice", false}};
    for (const Case& c : cases) {
        auto r = WebRequest::Get(server.url(c.path));  // the default rule
        r->SendWebRequest();
        Await(r);
        if (c.followed) {
            EXPECT_EQ(r->result(), WebResult::Success) << c.path << " " << r->error();
            EXPECT_EQ(r->text(), "arrived") << c.path;
        } else {
            EXPECT_EQ(r->result(), WebResult::ConnectionError) << c.path;
            // The error names the address that was not followed, which lets a caller see where the
            // redirect led.
            EXPECT_NE(r->error().find(other.url("/catalogue.txt")), std::string::npos) << r->error();
            EXPECT_EQ(r->text(), "") << c.path;
        }
    }
    // A refused redirect must not even send a request to the other server. This has to be checked
    // before the request below, which does reach it.
    EXPECT_EQ(other.RequestCount("/catalogue.txt"), 0);
    // A caller that must follow a redirect elsewhere says so.
    auto open = WebRequest::Get(server.url("/away"));
    open->SetSameOriginRedirects(false);
    open->SendWebRequest();
    Await(open);
    EXPECT_EQ(open->text(), "from another origin");
}

TEST_F(WebRequestTest, BufferLimitStopsALongAnswerWithOrWithoutALength) {
    // Large enough that what the loopback socket buffers take before the abort stays far below half of it.
    const std::string big = Pattern(32 << 20);
    server.Put("/big", big);
    server.Put("/chunked", big);
    // Without an announced length the limit can act only on the bytes counted as they arrive,
    // whereas "/big" gives its length in advance.
    server.SetFault("/chunked", testsupport::ServerFault::NoLength());
    server.Put("/fits", Pattern(1000));
    for (const char* path : {"/big", "/chunked", "/fits"}) {
        auto r = WebRequest::Get(server.url(path));
        r->SetMaxBytes(0);  // the handler's own limit is the one under test
        // 1 << 20 is the 1048576 that the error text has to quote.
        r->SetDownloadHandler(std::make_shared<engine::WebBufferHandler>(1 << 20));
        r->SendWebRequest();
        Await(r);
        if (std::string(path) == "/fits") {
            EXPECT_EQ(r->result(), WebResult::Success);
            EXPECT_EQ(r->data().size(), 1000u);
            continue;
        }
        EXPECT_EQ(r->result(), WebResult::DataProcessingError) << path;
        EXPECT_NE(r->error().find("limit of 1048576 bytes"), std::string::npos) << r->error();
        // A failed request shows no partial data, although bytes did arrive before the limit was
        // passed.
        EXPECT_TRUE(r->data().empty()) << path;
        // The transfer stopped: far from all of it went out.
        EXPECT_LT(server.BytesSent(path), big.size() / 2) << path;
    }
}

TEST_F(WebRequestTest, OutsideAnswersAreCappedByDefaultAndByTheCallersOwnLimit) {
    const uint64_t cap = WebRequest::kDefaultMaxBytes;
    // cap and cap + 1 pin the boundary: a body of exactly the cap passes and one more byte is
    // refused.
    const std::string over = Pattern(cap + 1), exact = Pattern(cap), big = Pattern(16 << 20);
    server.Put("/over", over);
    server.Put("/over-chunked", over);
    server.SetFault("/over-chunked", testsupport::ServerFault::NoLength());
    server.Put("/exact", exact);
    server.Put("/big", big);
    server.SetFault("/big", testsupport::ServerFault::NoLength());
    server.Put("/redirected", over);
    server.SetFault("/hop", testsupport::ServerFault::Redirect("/redirected"));
    const std::string file = mData.path() + "/big.bin";
    std::ofstream(file, std::ios::binary) << over;
    struct Case {
        std::string url;
        uint64_t maxBytes;  // set by the caller; ~0 leaves the default
        bool ok;
    };
    // Zero cannot mean "leave the default" because it already means no limit, so the largest value
    // serves as the marker and is never passed to SetMaxBytes.
    const uint64_t kDefault = ~uint64_t{0};
    const Case cases[] = {
        {server.url("/over"), kDefault, false},       // refused on its announced length
        {server.url("/over-chunked"), kDefault, false},  // refused once the bytes pass the cap
        {server.url("/hop"), kDefault, false},        // the cap holds for the answer a redirect leads to
        {server.url("/exact"), kDefault, true},
        {server.url("/over"), cap + 1, true},
        {server.url("/big"), 1 << 20, false},
        {server.url("/big"), 0, true},                // a caller that takes any length says so
        {"file://" + file, kDefault, true},           // a local read has no default cap ...
        {"file://" + file, 1000, false},              // ... but keeps the one its caller sets
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url + " cap " + std::to_string(c.maxBytes));
        auto r = WebRequest::Get(c.url);
        if (c.maxBytes != kDefault) r->SetMaxBytes(c.maxBytes);
        r->SendWebRequest();
        Await(r);
        if (c.ok) {
            EXPECT_EQ(r->result(), WebResult::Success) << r->error();
            EXPECT_FALSE(r->data().empty());
            continue;
        }
        EXPECT_EQ(r->result(), WebResult::DataProcessingError);
        // The error quotes the limit in force: the default cap when the caller set none, otherwise
        // the caller's number, such as 1048576 for the "/big" row with 1 << 20.
        const uint64_t limit = c.maxBytes == kDefault ? cap : c.maxBytes;
        EXPECT_NE(r->error().find("larger than the limit of " + std::to_string(limit) + " bytes"), std::string::npos)
            << r->error();
        EXPECT_TRUE(r->data().empty());
    }
    // The refusal stopped its transfer: of the two requests for the long answer only the one that takes it
    // all ran to its end. What the refused one sent before it was stopped is what the loopback's buffers held
    // by then, a few MiB on a loaded machine, far from a second whole answer.
    EXPECT_LT(server.BytesSent("/big"), big.size() + big.size() / 2);
}

// Nothing is sent here: the rules are in place as soon as Get returns. For a file URL the 0 stands
// for no limit.
TEST_F(WebRequestTest, OutsideRequestsCarryTheDefaultRules) {
    auto r = WebRequest::Get(server.url("/x"));
    EXPECT_TRUE(r->sameOriginRedirects());
    EXPECT_EQ(r->maxBytes(), WebRequest::kDefaultMaxBytes);
    EXPECT_EQ(r->timeoutSeconds(), WebRequest::kDefaultTimeoutSeconds);
    EXPECT_EQ(WebRequest::Get("file:///tmp/x")->maxBytes(), 0u);
}

TEST_F(WebRequestTest, DroppedRequestIsAborted) {
    server.Put("/held.bin", Pattern(1000));
    // Holding the body keeps the request unfinished, so it is still active when its last owner
    // lets go.
    server.SetFault("/held.bin", testsupport::ServerFault::HoldBody());
    {
        // This is the test's only pointer to the request. The web module must not keep the request
        // alive by itself, or the count would stay at 1 after the scope ends.
        auto r = WebRequest::Get(server.url("/held.bin"));
        r->SendWebRequest();
        Frames(2);
        EXPECT_EQ(Web::ActiveRequestCount(), 1);
    }
    Frames(1);
    EXPECT_EQ(Web::ActiveRequestCount(), 0);
    server.ReleaseAll();
}

TEST(Web, EscapePathEncodesEachSegment) {
    // The slash is kept as the separator, while characters with a meaning in URLs are encoded. A
    // percent sign is encoded as well ("100%" becomes "100%25"), so escaping a path twice changes
    // it again. Bytes beyond ASCII are encoded one by one: the two of \xC3\xA9 become %C3%A9.
    const std::pair<const char*, const char*> cases[] = {
        {"game-111/tables/Song.txt", "game-111/tables/Song.txt"},
        {"notes/my song.txt", "notes/my%20song.txt"},
        {"a/100%/b?c#d", "a/100%25/b%3Fc%23d"},
        {"sounds/\xC3\xA9t\xC3\xA9.ogg", "sounds/%C3%A9t%C3%A9.ogg"},
        {"x+y&z=1", "x%2By%26z%3D1"},
    };
    for (auto& [in, out] : cases) EXPECT_EQ(Web::EscapePath(in), out) << in;
}

TEST(Web, StatusLineCarriesTheReason) {
    EXPECT_EQ(Web::StatusLine(416), "HTTP/1.1 416 Range Not Satisfiable");
    EXPECT_EQ(Web::StatusLine(404), "HTTP/1.1 404 Not Found");
    // A code without a known reason still gives a full status line, with the plain word "Error".
    EXPECT_EQ(Web::StatusLine(599), "HTTP/1.1 599 Error");
}

TEST_F(WebRequestTest, SettingsFileSetsTheContentServer) {
    std::string path = mData.path() + "/web.json";
    std::ofstream(path) << R"({"contentUrl": "https://cdn.example.test/"})";
    EXPECT_TRUE(Web::LoadSettings(path));
    // The trailing slash of the setting is dropped, so a path that begins with a slash can be
    // appended without doubling it.
    EXPECT_EQ(Web::ContentServer(), "https://cdn.example.test");
    std::ofstream(path) << R"({"contentUrl": 5})";
    EXPECT_FALSE(Web::LoadSettings(path));
    EXPECT_FALSE(Web::LoadSettings(mData.path() + "/none.json"));
    // Neither the value of the wrong type nor the absent file has replaced the address loaded
    // before.
    EXPECT_EQ(Web::ContentServer(), "https://cdn.example.test");
}

}  // namespace

TEST_F(WebRequestTest, FileUrlsOfNamesWithHashAndPercentReadWrittenEitherWay) {
    // In a URL '#' starts a fragment, '?' a query and '%' an escape, yet all three are legal in
    // file names. Both the raw and the escaped form must reach the file.
    for (std::string name : {"Track #1.txt", "100% x.txt", "a?b.txt"}) {
        std::string path = mData.path() + "/" + name;
        std::ofstream(path) << name;
        for (std::string url : {"file://" + path, "file://" + Web::EscapePath(path)}) {
            auto r = WebRequest::Get(url);
            r->SendWebRequest();
            Await(r);
            ASSERT_EQ(r->result(), WebResult::Success) << url << ": " << r->error();
            EXPECT_EQ(r->text(), name) << url;
        }
    }
    // The loop above has written a?b.txt, so the failure comes from the host name in the URL and
    // not from an absent file.
    auto remote = WebRequest::Get("file://otherhost" + mData.path() + "/a?b.txt");
    remote->SendWebRequest();
    Await(remote);
    EXPECT_EQ(remote->result(), WebResult::ConnectionError);
    EXPECT_NE(remote->error().find("Not a local file URL"), std::string::npos) << remote->error();
}

namespace {
// A content server set before any request is made is still cleared by a reset.
TEST(Web, ResetClearsAContentServerSetBeforeAnyRequest) {
    // Clears what earlier tests in this process may have left, as this test has no fixture to do
    // so.
    engine::Engine::Reset();
    Web::SetContentServer("http://127.0.0.1:9");
    ASSERT_EQ(Web::ContentServer(), "http://127.0.0.1:9");
    engine::Engine::Reset();
    EXPECT_EQ(Web::ContentServer(), "");
}
}  // namespace
