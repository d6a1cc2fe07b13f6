#pragma once
// The analysis input: the mean of a clip's channels at the analysis rate, made as the analysis reads it.
//
//   MonoSignal signal(*clip, 44100, frames * 1470);
//   signal.Read(from, 2048, window.data());   // `from` never goes back from one read to the next
//
// A clip at the analysis rate is mixed straight from its samples. A clip at another rate is converted on the
// way, a few thousand samples at a time, so no copy of the song is made at either rate: rates in a small whole
// ratio to it (22050, 32000, 48000, 88200, 96000, ...) by a short polyphase windowed sinc, any other rate by
// libsamplerate (which converts the whole mix at once).
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

// The clip's length in sample frames once converted to `rate`.
int ConvertedLength(const engine::AudioClip& clip, int rate);

class MonoSignal {
public:
    // `length` samples at `rate` (what lies past the converted clip reads as silence). The clip must outlive
    // the signal and stay unchanged.
    MonoSignal(const engine::AudioClip& clip, int rate, long long length);
    ~MonoSignal();
    MonoSignal(const MonoSignal&) = delete;
    MonoSignal& operator=(const MonoSignal&) = delete;

    // Copies samples [from, from + count) to `dst`; samples before 0 or from `length` on read as 0.
    void Read(long long from, int count, float* dst);
    // Empty, or why the conversion failed (the signal then reads as silence).
    const std::string& error() const { return mError; }

    struct Converter;

private:
    const engine::AudioClip& mClip;
    long long mLength;
    std::unique_ptr<Converter> mConverter;  // null at the clip's own rate
    std::vector<float> mWhole;              // libsamplerate's result, for rates in no small ratio
    bool mUseWhole = false;
    std::vector<float> mBuffer;             // converted samples from mBufferStart
    long long mBufferStart = 0;
    std::string mError;
};
