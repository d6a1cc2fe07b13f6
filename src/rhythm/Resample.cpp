#include "rhythm/Resample.h"

#include <samplerate.h>

#include "engine/audio/AudioClip.h"

int ConvertedLength(const engine::AudioClip& clip, int rate) {
    if (clip.frequency() == rate) return clip.samples();
    return static_cast<int>(static_cast<long long>(clip.samples()) * rate / clip.frequency());
}

bool ResampleMono(const std::vector<float>& in, int fromRate, int toRate, std::vector<float>& out,
                  std::string* error) {
    if (fromRate <= 0 || toRate <= 0) {
        if (error) *error = "invalid sample rate";
        return false;
    }
    if (in.empty() || out.empty()) return true;
    SRC_DATA data{};
    data.data_in = in.data();
    data.input_frames = static_cast<long>(in.size());
    data.data_out = out.data();
    data.output_frames = static_cast<long>(out.size());
    data.src_ratio = static_cast<double>(toRate) / fromRate;
    data.end_of_input = 1;
    // The fastest sinc converter: band-limited, and far cleaner than onset detection needs.
    int rc = src_simple(&data, SRC_SINC_FASTEST, 1);
    if (rc != 0) {
        if (error) *error = src_strerror(rc);
        return false;
    }
    return true;
}
