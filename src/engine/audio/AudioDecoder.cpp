#include "engine/audio/AudioDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>

#include "engine/core/AsciiText.h"
#include "engine/core/WorkerQueue.h"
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

// Why the last sf_open of `what` failed, once its bytes could be read: the decoder's own words for a file of
// a few bytes or of another kind blame the file system, so only its words for a damaged sound file are kept.
std::string OpenFailure(const std::string& what) {
    std::string why = what + " is not a sound file the game reads (WAV, Ogg, MP3 or FLAC)";
    const int code = sf_error(nullptr);
    if (code == SF_ERR_MALFORMED_FILE || code == SF_ERR_UNSUPPORTED_ENCODING) why += ": " + std::string(sf_strerror(nullptr));
    return why;
}

// Samples beyond full scale or not finite numbers at all (a damaged or hand-made float file) would be played
// as noise and throw the analysis off: they are clipped as an output would clip them, and silence stands for
// a sample that is not a finite number.
void Sanitise(std::vector<float>& samples) {
    for (float& x : samples) x = std::isfinite(x) ? std::clamp(x, -1.0f, 1.0f) : 0.0f;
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
        // The header's frame count sizes the buffer exactly; the song is never copied to grow it. A file that
        // holds more than its header says (or says nothing) is read on in chunks, a shorter one is cut once.
        size_t filled = 0;
        if (info.frames > 0) {
            if (info.frames > INT_MAX) {
                SetError(error, "audio too long");
                return nullptr;
            }
            data.resize(static_cast<size_t>(info.frames) * channels);
            while (filled < data.size()) {
                sf_count_t want = static_cast<sf_count_t>((data.size() - filled) / channels);
                sf_count_t got = sf_readf_float(file, data.data() + filled, want);
                if (got <= 0) break;
                filled += static_cast<size_t>(got) * channels;
            }
        }
        if (filled == data.size()) {
            std::vector<float> chunk(static_cast<size_t>(kReadChunkFrames) * channels);
            while (true) {
                sf_count_t got = sf_readf_float(file, chunk.data(), kReadChunkFrames);
                if (got <= 0) break;
                if (filled / channels + static_cast<size_t>(got) > INT_MAX) {
                    SetError(error, "audio too long");
                    return nullptr;
                }
                data.insert(data.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got) * channels);
                filled = data.size();
            }
        }
        if (filled < data.size()) {
            data.resize(filled);
            data.shrink_to_fit();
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
    Sanitise(data);
    return AudioClip::FromSamples(std::move(name), std::move(data), info.channels, info.samplerate);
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

namespace {
// Opens a local file (a path or a "file://" URL) for reading; null with the reason in `error`. `path` receives
// the local path.
SNDFILE* OpenLocal(const std::string& pathOrUrl, SF_INFO& info, std::string& path, std::string* error) {
    path = pathOrUrl;
    if (AsciiIStartsWith(pathOrUrl, "file:")) {
        if (!AudioDecoder::FileUrlToPath(pathOrUrl, path)) {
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
    // The decoder's own words for an empty file blame a pipe; say what is wrong in the player's terms.
    if (std::filesystem::file_size(path, ec) == 0 && !ec) {
        SetError(error, "the file is empty: " + path);
        return nullptr;
    }
    if (std::FILE* readable = std::fopen(path.c_str(), "rb")) {
        std::fclose(readable);
    } else {
        SetError(error, "cannot read " + path + ": " + std::strerror(errno));
        return nullptr;
    }
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) SetError(error, OpenFailure(path));
    return file;
}
}  // namespace

AudioClipPtr AudioDecoder::DecodeFile(const std::string& pathOrUrl, std::string* error) {
    SF_INFO info{};
    std::string path;
    SNDFILE* file = OpenLocal(pathOrUrl, info, path, error);
    if (!file) return nullptr;
    std::string reason;
    auto clip = ReadAll(file, info, ClipNameFromPath(path), &reason);
    if (!clip) SetError(error, path + ": " + reason);
    return clip;
}

std::optional<double> AudioDecoder::LengthSeconds(const std::string& pathOrUrl, std::string* error) {
    SF_INFO info{};
    std::string path;
    SNDFILE* file = OpenLocal(pathOrUrl, info, path, error);
    if (!file) return std::nullopt;
    sf_close(file);
    if (info.samplerate <= 0 || info.frames <= 0 || info.frames == SF_COUNT_MAX) {
        SetError(error, path + ": the length of the audio is not known before decoding");
        return std::nullopt;
    }
    return static_cast<double>(info.frames) / static_cast<double>(info.samplerate);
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
        SetError(error, OpenFailure(name));
        return nullptr;
    }
    std::string reason;
    std::string label = name;
    auto clip = ReadAll(file, info, std::move(name), &reason);
    if (!clip) SetError(error, label + ": " + reason);
    return clip;
}

namespace {
// Decoding runs on the engine's worker queue; the answer is delivered on the main thread in a later frame.
std::shared_ptr<AudioLoadRequest> Submit(std::string source, AudioLoadRequest::Callback done,
                                         std::function<AudioClipPtr(std::string*)> work) {
    struct Result {
        AudioClipPtr clip;
        std::string error;
    };
    auto request = AudioLoadRequestAccess::Make(std::move(source), std::move(done));
    auto result = std::make_shared<Result>();
    WorkerQueue::Post(
        [result, work = std::move(work)] {
            try {
                result->clip = work(&result->error);
            } catch (const std::exception& e) {
                result->clip = nullptr;
                result->error = e.what();
            }
            if (!result->clip && result->error.empty()) result->error = "decoding failed";
        },
        [request, result] {
            AudioLoadRequestAccess::Complete(*request, std::move(result->clip), std::move(result->error));
        });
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

bool AudioDecoder::WaitForWorker(double timeoutSeconds) { return WorkerQueue::WaitIdle(timeoutSeconds); }

}  // namespace engine
