#include "engine/audio/AudioDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <new>
#include <thread>

#include "engine/core/AsciiText.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/web/Web.h"

namespace engine {

// Fills AudioLoadRequest's private fields.
struct AudioLoadRequestAccess {
    static std::shared_ptr<AudioLoadRequest> Make(std::string source, AudioLoadRequest::Callback done) {
        auto request = std::make_shared<AudioLoadRequest>();
        request->mSource = std::move(source);
        request->mCallback = std::move(done);
        return request;
    }
    static void Complete(AudioLoadRequest& r, AudioClipPtr clip, std::string error) {
        r.mClip = std::move(clip);
        r.mError = std::move(error);
        r.mDone = true;
        auto callback = std::move(r.mCallback);
        r.mCallback = nullptr;
        if (callback) callback(r.mClip, r.mError);
    }
};

namespace {

constexpr int kMaxChannels = 64;
constexpr sf_count_t kReadChunkFrames = 65536;

// ---- reading from memory through libsndfile's virtual I/O ----

struct MemoryFile {
    const unsigned char* data;
    sf_count_t size;
    sf_count_t pos;
};

sf_count_t MemLength(void* user) { return static_cast<MemoryFile*>(user)->size; }

sf_count_t MemSeek(sf_count_t offset, int whence, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    sf_count_t base = whence == SEEK_CUR ? f->pos : (whence == SEEK_END ? f->size : 0);
    sf_count_t target = base + offset;
    if (target < 0) return -1;
    f->pos = std::min(target, f->size);
    return f->pos;
}

sf_count_t MemRead(void* out, sf_count_t count, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    sf_count_t n = std::clamp<sf_count_t>(f->size - f->pos, 0, count < 0 ? 0 : count);
    if (n > 0) std::memcpy(out, f->data + f->pos, static_cast<size_t>(n));
    f->pos += n;
    return n;
}

sf_count_t MemWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t MemTell(void* user) { return static_cast<MemoryFile*>(user)->pos; }

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Reads every frame of an open file and closes it.
AudioClipPtr ReadAll(SNDFILE* file, const SF_INFO& info, std::string name, std::string* error) {
    struct Closer {
        SNDFILE* f;
        ~Closer() { sf_close(f); }
    } closer{file};
    if (info.channels <= 0 || info.channels > kMaxChannels) {
        SetError(error, "unsupported channel count " + std::to_string(info.channels));
        return nullptr;
    }
    if (info.samplerate <= 0) {
        SetError(error, "invalid sample rate " + std::to_string(info.samplerate));
        return nullptr;
    }
    const size_t channels = static_cast<size_t>(info.channels);
    std::vector<float> data;
    try {
        if (info.frames > 0 && info.frames < INT_MAX) data.reserve(static_cast<size_t>(info.frames) * channels);
        sf_count_t total = 0;
        while (true) {
            size_t old = data.size();
            data.resize(old + static_cast<size_t>(kReadChunkFrames) * channels);
            sf_count_t got = sf_readf_float(file, data.data() + old, kReadChunkFrames);
            if (got < 0) got = 0;
            data.resize(old + static_cast<size_t>(got) * channels);
            total += got;
            if (total > INT_MAX) {
                SetError(error, "audio too long");
                return nullptr;
            }
            if (got == 0) break;
        }
    } catch (const std::bad_alloc&) {
        SetError(error, "out of memory while decoding");
        return nullptr;
    }
    if (sf_error(file) != SF_ERR_NO_ERROR) {
        SetError(error, sf_strerror(file));
        return nullptr;
    }
    if (data.empty()) {
        SetError(error, "no audio frames");
        return nullptr;
    }
    return AudioClip::FromSamples(std::move(name), std::move(data), info.channels, info.samplerate);
}

// ---- asynchronous decoding: one worker thread, answers delivered by a frame-loop hook ----

struct Job {
    std::shared_ptr<AudioLoadRequest> request;
    std::function<AudioClipPtr(std::string*)> work;
    unsigned generation;
};

struct Finished {
    std::shared_ptr<AudioLoadRequest> request;
    AudioClipPtr clip;
    std::string error;
    unsigned generation;
    long long frame;  // frame in which the request was made
};

struct AsyncState {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::pair<Job, long long>> jobs;
    std::vector<Finished> finished;
    bool busy = false;
    bool stop = false;
    std::thread worker;
    std::atomic<unsigned> generation{1};
    bool hooked = false;

    ~AsyncState() {
        {
            std::lock_guard lock(mutex);
            stop = true;
            jobs.clear();
        }
        wake.notify_all();
        if (worker.joinable()) worker.join();
    }

    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return stop || !jobs.empty(); });
            if (stop) return;
            auto [job, frame] = std::move(jobs.front());
            jobs.pop_front();
            busy = true;
            lock.unlock();
            Finished done{job.request, nullptr, {}, job.generation, frame};
            try {
                done.clip = job.work(&done.error);
            } catch (const std::exception& e) {
                done.clip = nullptr;
                done.error = e.what();
            }
            if (!done.clip && done.error.empty()) done.error = "decoding failed";
            lock.lock();
            finished.push_back(std::move(done));
            busy = false;
            if (jobs.empty()) idle.notify_all();
        }
    }

    void Deliver() {
        std::vector<Finished> ready;
        {
            std::lock_guard lock(mutex);
            const unsigned gen = generation.load();
            const long long now = Time::frameCount();
            // Keep what is not due yet (made in this frame); deliver the rest; drop answers from before a reset.
            auto it = std::stable_partition(finished.begin(), finished.end(), [&](const Finished& f) {
                return f.generation == gen && f.frame >= now;
            });
            for (auto i = it; i != finished.end(); ++i)
                if (i->generation == gen) ready.push_back(std::move(*i));
            finished.erase(it, finished.end());
        }
        for (auto& f : ready) AudioLoadRequestAccess::Complete(*f.request, std::move(f.clip), std::move(f.error));
    }
};

AsyncState& Async() {
    static AsyncState state;
    return state;
}

}  // namespace

bool AudioDecoder::FileUrlToPath(std::string_view url, std::string& path) { return Web::FileUrlToPath(url, path); }

std::string AudioDecoder::ClipNameFromPath(std::string_view path) {
    size_t slash = path.find_last_of("/\\");
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    size_t dot = file.find_last_of('.');
    if (dot != std::string_view::npos && dot > 0) file = file.substr(0, dot);
    return std::string(file);
}

const std::vector<std::string>& AudioDecoder::AudioExtensions() {
    static const std::vector<std::string> extensions = {".wav", ".ogg", ".mp3", ".flac"};
    return extensions;
}

bool AudioDecoder::IsAudioExtension(std::string_view extension) {
    for (const std::string& e : AudioExtensions())
        if (AsciiIEquals(extension, e)) return true;
    return false;
}

AudioClipPtr AudioDecoder::DecodeFile(const std::string& pathOrUrl, std::string* error) {
    std::string path = pathOrUrl;
    if (AsciiIStartsWith(pathOrUrl, "file:")) {
        if (!FileUrlToPath(pathOrUrl, path)) {
            SetError(error, "not a local file URL: " + pathOrUrl);
            return nullptr;
        }
    } else if (pathOrUrl.find("://") != std::string::npos) {
        SetError(error, "unsupported address: " + pathOrUrl);
        return nullptr;
    }
    if (path.empty()) {
        SetError(error, "empty path");
        return nullptr;
    }
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        SetError(error, "file not found: " + path);
        return nullptr;
    }
    if (!std::filesystem::is_regular_file(status)) {  // a folder, a pipe or a device would never end
        SetError(error, "not a file: " + path);
        return nullptr;
    }
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        SetError(error, std::string("cannot read ") + path + ": " + sf_strerror(nullptr));
        return nullptr;
    }
    std::string reason;
    auto clip = ReadAll(file, info, ClipNameFromPath(path), &reason);
    if (!clip) SetError(error, path + ": " + reason);
    return clip;
}

AudioClipPtr AudioDecoder::DecodeMemory(const void* bytes, std::size_t size, std::string name, std::string* error) {
    if (!bytes || size == 0) {
        SetError(error, "no data");
        return nullptr;
    }
    MemoryFile mem{static_cast<const unsigned char*>(bytes), static_cast<sf_count_t>(size), 0};
    SF_VIRTUAL_IO io{&MemLength, &MemSeek, &MemRead, &MemWrite, &MemTell};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &mem);
    if (!file) {
        SetError(error, std::string("cannot read ") + name + ": " + sf_strerror(nullptr));
        return nullptr;
    }
    std::string reason;
    std::string label = name;
    auto clip = ReadAll(file, info, std::move(name), &reason);
    if (!clip) SetError(error, label + ": " + reason);
    return clip;
}

namespace {
std::shared_ptr<AudioLoadRequest> Submit(std::string source, AudioLoadRequest::Callback done,
                                         std::function<AudioClipPtr(std::string*)> work) {
    auto& s = Async();
    if (!s.hooked) {
        s.hooked = true;
        Loop::AddToSlot(EngineSlot::AudioDelivery, [] { Async().Deliver(); });
        Engine::AddToResetSlot(ResetSlot::AudioDecoder, [] {
            auto& st = Async();
            std::lock_guard lock(st.mutex);
            st.generation++;
            st.jobs.clear();
            st.finished.clear();
        });
    }
    auto request = AudioLoadRequestAccess::Make(std::move(source), std::move(done));
    {
        std::lock_guard lock(s.mutex);
        if (!s.worker.joinable()) s.worker = std::thread([&s] { s.Run(); });
        s.jobs.push_back({Job{request, std::move(work), s.generation.load()}, Time::frameCount()});
    }
    s.wake.notify_one();
    return request;
}
}  // namespace

std::shared_ptr<AudioLoadRequest> AudioDecoder::DecodeFileAsync(std::string pathOrUrl,
                                                                AudioLoadRequest::Callback done) {
    std::string source = pathOrUrl;
    return Submit(std::move(source), std::move(done),
                                      [p = std::move(pathOrUrl)](std::string* error) { return DecodeFile(p, error); });
}

std::shared_ptr<AudioLoadRequest> AudioDecoder::DecodeMemoryAsync(std::vector<unsigned char> bytes, std::string name,
                                                                  AudioLoadRequest::Callback done) {
    std::string source = name;
    return Submit(
        std::move(source), std::move(done),
        [b = std::move(bytes), n = std::move(name)](std::string* error) {
            return DecodeMemory(b.data(), b.size(), n, error);
        });
}

bool AudioDecoder::WaitForWorker(double timeoutSeconds) {
    auto& s = Async();
    std::unique_lock lock(s.mutex);
    return s.idle.wait_for(lock, std::chrono::duration<double>(timeoutSeconds > 0 ? timeoutSeconds : 0),
                           [&s] { return s.jobs.empty() && !s.busy; });
}

}  // namespace engine
