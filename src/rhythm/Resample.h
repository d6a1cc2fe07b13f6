#pragma once
// Sample-rate conversion of the analysis input (libsamplerate, band-limited sinc).
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

// The clip's length in sample frames once converted to `rate`.
int ConvertedLength(const engine::AudioClip& clip, int rate);

// Converts mono `in` at `fromRate` to `toRate`, filling `out` from its start (its size is the number of
// frames wanted; what the conversion does not reach stays as it is). False with a reason on failure.
bool ResampleMono(const std::vector<float>& in, int fromRate, int toRate, std::vector<float>& out,
                  std::string* error);
