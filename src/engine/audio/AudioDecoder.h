#pragma once
// Decodes audio files into clips with libsndfile: WAV, FLAC, OGG (Vorbis/Opus) and MP3, from a path, a
// "file://" URL or bytes in memory. Synchronous, or asynchronous: decoding runs on the engine's worker queue
// (WorkerQueue.h) and the answer is delivered on the main thread, in a later frame, from the frame loop.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// An asynchronous decode in flight. `isDone` turns true on the main thread when the answer is delivered.
class AudioLoadRequest {
public:
    using Callback = std::function<void(AudioClipPtr clip, const std::string& error)>;

    bool isDone() const { return mDone; }
    // The clip, or null when decoding failed (see error()).
    const AudioClipPtr& clip() const { return mClip; }
    const std::string& error() const { return mError; }
    const std::string& source() const { return mSource; }
    // Drops the callback; the request still completes (and reports isDone).
    void Cancel() { mCallback = nullptr; }

private:
    friend struct AudioLoadRequestAccess;
    std::string mSource;
    Callback mCallback;
    AudioClipPtr mClip;
    std::string mError;
    bool mDone = false;
};

class AudioDecoder {
public:
    // Decodes a whole file. `pathOrUrl` is a local path or a "file://" URL. The clip is named after the file
    // without its extension. Null on failure, with the reason in `error`.
    static AudioClipPtr DecodeFile(const std::string& pathOrUrl, std::string* error = nullptr);
    // Decodes an encoded file held in memory.
    // The length of a local file's audio in seconds, from its header, without decoding it; empty (with the
    // reason) when the file cannot be opened or does not tell its length.
    static std::optional<double> LengthSeconds(const std::string& pathOrUrl, std::string* error = nullptr);
    static AudioClipPtr DecodeMemory(const void* bytes, std::size_t size, std::string name,
                                     std::string* error = nullptr);

    static std::shared_ptr<AudioLoadRequest> DecodeFileAsync(std::string pathOrUrl,
                                                             AudioLoadRequest::Callback done = {});
    static std::shared_ptr<AudioLoadRequest> DecodeMemoryAsync(std::vector<unsigned char> bytes, std::string name,
                                                               AudioLoadRequest::Callback done = {});

    // The local path of a file URL, read as Web::FileUrlToPath reads it: "file:///a/b%20c.mp3" and
    // "file:///a/b c.mp3" both name "/a/b c.mp3"; false for anything but a local file URL.
    static bool FileUrlToPath(std::string_view url, std::string& path);
    // "dir/Song One.mp3" -> "Song One".
    static std::string ClipNameFromPath(std::string_view path);
    // The file extensions decoded here, lower case, in order of preference: ".wav", ".ogg", ".mp3", ".flac".
    static const std::vector<std::string>& AudioExtensions();
    // One of AudioExtensions, in any case.
    static bool IsAudioExtension(std::string_view extension);

    // Waits (up to `timeoutSeconds`) until the worker queue has no job left (decodes and every other
    // background load); answers are still delivered by the frame loop. True when idle.
    static bool WaitForWorker(double timeoutSeconds);
};

}  // namespace engine
