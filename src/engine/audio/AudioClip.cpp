/*
 * Builds clips of interleaved float samples and copies ranges in and out of them. Offsets count
 * sample frames while copy lengths count single floats, so offsets are multiplied by the channel
 * count first.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstring>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    auto clip = std::make_shared<AudioClip>();
    clip->mName = std::move(name);
    clip->mChannels = std::max(1, channels);
    clip->mFrequency = std::max(1, frequency);
    clip->mData.assign(static_cast<size_t>(std::max(0, lengthSamples)) * clip->mChannels, 0.0f);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> interleaved, int channels,
                                                  int frequency) {
    auto clip = std::make_shared<AudioClip>();
    clip->mName = std::move(name);
    clip->mChannels = std::max(1, channels);
    clip->mFrequency = std::max(1, frequency);
    // Drops a trailing partial frame: 7 floats in 2 channels become 6.
    interleaved.resize(interleaved.size() - interleaved.size() % clip->mChannels);
    clip->mData = std::move(interleaved);
    return clip;
}

bool AudioClip::GetData(float* out, size_t count, int offsetSamples) const {
    if (offsetSamples < 0 || mData.empty()) return false;
    size_t start = static_cast<size_t>(offsetSamples) * mChannels;
    // With 2 channels, 10 stored floats and offset 2, start is 4 and 6 floats remain; a request
    // for 8 copies 6 and zeroes 2.
    size_t avail = start < mData.size() ? mData.size() - start : 0;
    size_t n = std::min(count, avail);
    if (n) std::memcpy(out, mData.data() + start, n * sizeof(float));
    std::fill(out + n, out + count, 0.0f);
    return true;
}

bool AudioClip::SetData(const float* in, size_t count, int offsetSamples) {
    if (offsetSamples < 0) return false;
    size_t start = static_cast<size_t>(offsetSamples) * mChannels;
    // Unlike reading, writing from the end onwards fails; input that overruns the end is cut, as
    // the clip never grows.
    if (start >= mData.size()) return false;
    size_t n = std::min(count, mData.size() - start);
    std::memcpy(mData.data() + start, in, n * sizeof(float));
    return true;
}

}  // namespace engine
