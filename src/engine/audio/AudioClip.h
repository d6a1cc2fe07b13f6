#pragma once
// Decoded audio: float PCM, interleaved by channel. Immutable once loaded, so analysis threads may read it.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // A silent clip of `lengthSamples` sample frames.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
    // A clip over interleaved samples (size must be a multiple of `channels`).
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> interleaved, int channels,
                                                  int frequency);

    const std::string& name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    int channels() const { return mChannels; }
    int frequency() const { return mFrequency; }
    // Length in sample frames (per channel).
    int samples() const { return mChannels > 0 ? static_cast<int>(mData.size() / mChannels) : 0; }
    // Length in seconds.
    float length() const { return mFrequency > 0 ? static_cast<float>(samples()) / static_cast<float>(mFrequency) : 0.0f; }

    // Copies `count` interleaved floats starting at sample frame `offsetSamples`; past the end reads zeros.
    // Returns false when the offset is negative or the clip is empty.
    bool GetData(float* out, size_t count, int offsetSamples) const;
    bool SetData(const float* in, size_t count, int offsetSamples);
    const std::vector<float>& data() const { return mData; }

private:
    std::string mName;
    int mChannels = 1;
    int mFrequency = 44100;
    std::vector<float> mData;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
