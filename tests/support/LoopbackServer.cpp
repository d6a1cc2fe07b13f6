#include "support/LoopbackServer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>

#include <httplib.h>

namespace testsupport {

namespace {
// What one path serves. Put and PutFile each clear the other source, so at most one is set.
// Requests copy the whole struct, which stays cheap because the content is shared.
struct Entry {
    std::shared_ptr<const std::string> content;  // in memory, or
    std::string diskPath;                        // streamed from disk
    ServerFault fault;
    // Grows with each release. A waiting request remembers the value it copied and goes on once
    // the number differs.
    uint64_t releaseGeneration = 0;
    bool released = false;  // a Release came after the last SetFault: later requests are not held
};

// Parses "bytes=N-" and "bytes=N-M"; false for anything else (multi-range included).
bool ParseRange(const std::string& value, uint64_t& first, int64_t& last) {
    const std::string prefix = "bytes=";
    if (value.rfind(prefix, 0) != 0) return false;
    std::string rangeText = value.substr(prefix.size());
    size_t dash = rangeText.find('-');
    // A dash at position 0 is the suffix form (the last N bytes), refused like a comma, which
    // would list several ranges.
    if (dash == std::string::npos || dash == 0 || rangeText.find(',') != std::string::npos) return false;
    try {
        first = std::stoull(rangeText.substr(0, dash));
        std::string tail = rangeText.substr(dash + 1);
        // Both ends are inclusive and -1 means open: "bytes=10-19" gives 10 and 19, "bytes=10-"
        // gives 10 and -1.
        last = tail.empty() ? -1 : static_cast<int64_t>(std::stoull(tail));
    } catch (...) {
        // stoull throws on text that does not start with a number and on values too big for its
        // type; either makes the range unreadable.
        return false;
    }
    // A backward range such as 5-4 is refused; 5-5 is valid and means one byte.
    return last < 0 || static_cast<uint64_t>(last) >= first;
}
}  // namespace

struct LoopbackServer::Impl {
    httplib::Server server;
    std::thread thread;
    // Guards the members below, which handler threads and the test's own thread both use.
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Entry> entries;
    std::vector<ServedRequest> requests;
    std::map<std::string, uint64_t> bytesSent;
    int waiting = 0;
    bool stopping = false;

    // Waits until `path` is released (its generation moves past `seen`) or the server stops.
    void WaitForRelease(const std::string& path, uint64_t seen) {
        std::unique_lock lock(mutex);
        // Counted under the lock that the wait gives up, so a test that sees Waiting() at 1 knows
        // the request has reached its hold. If the release came first, the wait returns at once
        // and the count is never seen raised.
        ++waiting;
        changed.wait(lock, [&] {
            auto it = entries.find(path);
            return stopping || it == entries.end() || it->second.releaseGeneration != seen;
        });
        --waiting;
    }

    void Handle(const httplib::Request& req, httplib::Response& res) {
        // The library would apply the Range itself; this server answers ranges (and faults) on its own.
        const_cast<httplib::Request&>(req).ranges.clear();
        std::string range = req.get_header_value("Range");
        Entry entry;
        bool found;
        {
            std::lock_guard lock(mutex);
            // Logged before any fault or lookup, so stalled, failed and unknown requests count
            // too.
            requests.push_back({req.path, req.target, range});
            auto it = entries.find(req.path);
            found = it != entries.end();
            if (found) entry = it->second;
        }
        // Changes only this request's copy; the stored fault keeps its settings. Other faults,
        // such as a cut or a drip, still apply after a release.
        if (entry.released) {
            entry.fault.stall = entry.fault.holdBody = false;
            entry.fault.holdAfter = -1;
        }
        const ServerFault& fault = entry.fault;
        if (found && fault.stall) {
            // Uses the generation copied together with the entry, so a release that lands between
            // the copy and this wait is not lost.
            WaitForRelease(req.path, entry.releaseGeneration);
            res.status = 503;
            res.set_content("released", "text/plain");
            return;
        }
        if (found && !fault.redirectTo.empty()) {
            res.set_redirect(fault.redirectTo);
            return;
        }
        if (found && fault.status) {
            res.status = fault.status;
            res.set_content("fault " + std::to_string(fault.status), "text/plain");
            return;
        }
        if (!found) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            return;
        }

        uint64_t size = 0;
        if (entry.content) {
            size = entry.content->size();
        } else {
            struct stat st {};
            // The size is read anew for each request, so a file replaced on disk is served at its
            // current length.
            if (::stat(entry.diskPath.c_str(), &st) != 0) {
                res.status = 404;
                res.set_content("not found", "text/plain");
                return;
            }
            size = static_cast<uint64_t>(st.st_size);
        }

        uint64_t first = 0;
        uint64_t end = size;  // one past the last byte sent
        res.status = 200;
        uint64_t rangeFirst = 0;
        int64_t rangeLast = -1;
        if (!range.empty() && !fault.ignoreRange) {
            // An empty file has no first byte, so any range on it ends here as well.
            if (!ParseRange(range, rangeFirst, rangeLast) || rangeFirst >= size) {
                res.status = 416;
                res.set_header("Content-Range", "bytes */" + std::to_string(size));
                res.set_content("", "text/plain");
                return;
            }
            first = rangeFirst;
            // The end is clamped to the file: with 100 bytes, "bytes=90-200" gives first 90 and
            // end 100, so 10 bytes go out under "bytes 90-99/100".
            if (rangeLast >= 0) end = std::min<uint64_t>(size, static_cast<uint64_t>(rangeLast) + 1);
            res.status = 206;
            res.set_header("Content-Range", "bytes " + std::to_string(first) + "-" + std::to_string(end - 1) +
                                                "/" + std::to_string(size));
        }
        res.set_header("Accept-Ranges", "bytes");

        if (end == first) {
            // The library sends no length for an empty provider: answer an empty body plainly.
            res.set_content("", "application/octet-stream");
            return;
        }
        auto content = entry.content;
        std::string diskPath = entry.diskPath;
        std::string path = req.path;
        uint64_t generation = entry.releaseGeneration;
        auto fd = std::make_shared<int>(-1);
        if (!content) {
            *fd = ::open(diskPath.c_str(), O_RDONLY | O_CLOEXEC);
            if (*fd < 0) {
                res.status = 404;
                res.set_content("not found", "text/plain");
                return;
            }
        }
        // The provider is copied and called once per piece, so its progress lives behind shared
        // pointers that all copies see.
        auto sent = std::make_shared<uint64_t>(0);
        auto held = std::make_shared<bool>(fault.holdBody);
        auto heldAfter = std::make_shared<bool>(fault.holdAfter >= 0);
        // Runs after Handle has returned: everything local is captured by value, the fault
        // included, and only the Impl is reached through this. The offset counts from the start of
        // the body, not of the file.
        auto provide = [this, content, fd, first, fault, path, generation, sent, held, heldAfter](
                           size_t offset, size_t length, httplib::DataSink& sink) {
            if (*held || (*heldAfter && *sent >= static_cast<uint64_t>(fault.holdAfter))) {
                // Must be called without the mutex, which WaitForRelease locks itself. Clearing
                // both flags afterwards lets one release free the rest of the body.
                WaitForRelease(path, generation);
                *held = *heldAfter = false;
                std::lock_guard lock(mutex);
                // Shutdown also ends the wait; returning false drops the answer instead of sending
                // the rest.
                if (stopping) return false;
            }
            size_t piece = std::min<size_t>(length, fault.dripBytes ? fault.dripBytes : 256 * 1024);
            // Ends a piece exactly at the hold point: with holdAfter 1000 and pieces of 300, the
            // sizes are 300, 300, 300 and 100, then the wait begins.
            if (*heldAfter) piece = std::min<size_t>(piece, static_cast<size_t>(fault.holdAfter - *sent));
            if (fault.cutAfter >= 0) {
                // Returning false makes the library give up the connection, so the client gets
                // fewer bytes than announced.
                if (*sent >= static_cast<uint64_t>(fault.cutAfter)) return false;
                piece = std::min<size_t>(piece, static_cast<size_t>(fault.cutAfter - *sent));
            }
            std::string buffer;
            const char* data;
            if (content) {
                data = content->data() + first + offset;
            } else {
                buffer.resize(piece);
                // pread takes an explicit position, so no file offset has to be kept between
                // pieces. It returns 0 if the file has shrunk since its size was read, and the
                // answer is then broken off.
                ssize_t n = ::pread(*fd, buffer.data(), piece, static_cast<off_t>(first + offset));
                if (n <= 0) return false;
                piece = static_cast<size_t>(n);
                data = buffer.data();
            }
            if (!sink.write(data, piece)) return false;
            *sent += piece;
            {
                // Locked only for the count, after the write, so a slow client never blocks the
                // other requests.
                std::lock_guard lock(mutex);
                bytesSent[path] += piece;
            }
            if (fault.dripMillis > 0) std::this_thread::sleep_for(std::chrono::milliseconds(fault.dripMillis));
            return true;
        };
        // The library calls this when it is finished with the answer, also after a failed one, so
        // the descriptor is closed on cut connections too.
        auto release = [fd](bool) {
            if (*fd >= 0) ::close(*fd);
            *fd = -1;
        };
        const size_t total = static_cast<size_t>(end - first);
        if (fault.noLength) {
            // Chunked transfer: the answer carries no Content-Length.
            res.set_chunked_content_provider(
                "application/octet-stream",
                [provide, total](size_t offset, httplib::DataSink& sink) {
                    // A chunked body has no length to stop at, so the provider has to report the
                    // end itself.
                    if (offset >= total) {
                        sink.done();
                        return true;
                    }
                    return provide(offset, total - offset, sink);
                },
                release);
        } else {
            res.set_content_provider(total, "application/octet-stream", provide, release);
        }
    }
};

LoopbackServer::LoopbackServer() : mImpl(std::make_unique<Impl>()) {
    auto* impl = mImpl.get();
    // A stalled or held request blocks its worker thread, so the pool size limits how many can
    // wait while others are still answered.
    impl->server.new_task_queue = [] { return new httplib::ThreadPool(24); };
    impl->server.set_tcp_nodelay(true);
    impl->server.Get(".*", [impl](const httplib::Request& req, httplib::Response& res) { impl->Handle(req, res); });
    mPort = impl->server.bind_to_any_port("127.0.0.1");
    if (mPort <= 0) throw std::runtime_error("LoopbackServer: cannot bind a port on 127.0.0.1");
    // The destructor's stop() does nothing before the listen loop runs (and join would then wait forever), so
    // the server is not handed out until it listens; a loop that ended at once fails loudly instead.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    impl->thread = std::thread([impl, ended] {
        impl->server.listen_after_bind();
        ended->store(true);
    });
    while (!impl->server.is_running()) {
        if (ended->load()) {
            // Joined before throwing: destroying a joinable std::thread would terminate the
            // program, and the destructor does not run for an object whose constructor throws.
            impl->thread.join();
            throw std::runtime_error("LoopbackServer: the server on 127.0.0.1 stopped before listening");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(mImpl->mutex);
        // Set before the wake-up, so woken requests see it and leave. Without this the join below
        // would wait for handlers that are still held.
        mImpl->stopping = true;
    }
    mImpl->changed.notify_all();
    mImpl->server.stop();
    if (mImpl->thread.joinable()) mImpl->thread.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(mPort) + path;
}

// Replaces only the body and keeps the path's fault. Answers under way hold their own pointer to
// the old content.
void LoopbackServer::Put(const std::string& path, std::string content) {
    std::lock_guard lock(mImpl->mutex);
    auto& e = mImpl->entries[path];
    e.content = std::make_shared<const std::string>(std::move(content));
    e.diskPath.clear();
}

void LoopbackServer::PutFile(const std::string& path, const std::string& diskPath) {
    std::lock_guard lock(mImpl->mutex);
    auto& e = mImpl->entries[path];
    e.content.reset();
    e.diskPath = diskPath;
}

void LoopbackServer::Remove(const std::string& path) {
    {
        std::lock_guard lock(mImpl->mutex);
        mImpl->entries.erase(path);
    }
    // A waiting request also goes on when its entry is gone.
    mImpl->changed.notify_all();
}

void LoopbackServer::SetFault(const std::string& path, ServerFault fault) {
    std::lock_guard lock(mImpl->mutex);
    // Creates the entry if needed, so a fault can be set before the content. The generation stays
    // as it is, so requests already waiting keep waiting.
    mImpl->entries[path].fault = fault;
    mImpl->entries[path].released = false;
}

void LoopbackServer::Release(const std::string& path) {
    {
        std::lock_guard lock(mImpl->mutex);
        auto it = mImpl->entries.find(path);
        if (it != mImpl->entries.end()) {
            // The generation wakes the requests waiting now; the flag lets later ones pass. A path
            // without an entry is ignored.
            it->second.releaseGeneration++;
            it->second.released = true;
        }
    }
    mImpl->changed.notify_all();
}

void LoopbackServer::ReleaseAll() {
    {
        std::lock_guard lock(mImpl->mutex);
        for (auto& [p, e] : mImpl->entries) {
            e.releaseGeneration++;
            e.released = true;
        }
    }
    mImpl->changed.notify_all();
}

int LoopbackServer::RequestCount(const std::string& path) const { return static_cast<int>(Requests(path).size()); }

std::vector<ServedRequest> LoopbackServer::Requests(const std::string& path) const {
    std::lock_guard lock(mImpl->mutex);
    std::vector<ServedRequest> out;
    for (auto& r : mImpl->requests)
        if (r.path == path) out.push_back(r);
    return out;
}

std::vector<ServedRequest> LoopbackServer::AllRequests() const {
    std::lock_guard lock(mImpl->mutex);
    return mImpl->requests;
}

int LoopbackServer::Waiting() const {
    std::lock_guard lock(mImpl->mutex);
    return mImpl->waiting;
}

uint64_t LoopbackServer::BytesSent(const std::string& path) const {
    std::lock_guard lock(mImpl->mutex);
    auto it = mImpl->bytesSent.find(path);
    return it == mImpl->bytesSent.end() ? 0 : it->second;
}

}  // namespace testsupport
