#include "rhythm/Resample.h"

#include <samplerate.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <numeric>

#include "engine/audio/AudioClip.h"

namespace {

// The polyphase converter. Output sample n lies at input time n * down / up; it is one dot product of a
// Kaiser-windowed sinc with the input around that time, the coefficients read from a table with one row per
// phase. The sinc reaches kZeroCrossings periods of the lower rate's Nyquist frequency either side and cuts a
// little below it (kRolloff): onset detection sums spectral magnitudes over wide bands, so a few kHz of
// transition at the very top and some 50 dB against aliasing give the frames the same song at 44.1 kHz gives,
// at a small fraction of a long sinc's cost.
constexpr int kZeroCrossings = 4;
constexpr double kRolloff = 0.9;
constexpr double kKaiserBeta = 6.0;
constexpr int kLanes = 8;                   // outputs made together (one or two vector registers of floats)
constexpr long long kMaxPhases = 2048;      // rates in no small ratio go to libsamplerate
constexpr long long kChunk = 16384;         // outputs converted at a time (a multiple of kLanes)

double BesselI0(double x) {
    double sum = 1, term = 1;
    for (int k = 1; k < 50; ++k) {
        term *= (x / (2 * k)) * (x / (2 * k));
        sum += term;
        if (term < sum * 1e-12) break;
    }
    return sum;
}

// Channel means of clip frames [from, from + count), as the analysis mixes them; frames outside the clip
// read as 0.
void MixFrames(const engine::AudioClip& clip, long long from, long long count, float* dst) {
    const long long frames = clip.samples();
    const int channels = clip.channels();
    const float* data = clip.data().data();
    const long long begin = std::clamp(from, 0LL, frames) - from;
    const long long end = std::clamp(from + count, 0LL, frames) - from;
    std::fill(dst, dst + std::max(begin, 0LL), 0.0f);
    std::fill(dst + std::max(end, begin), dst + count, 0.0f);
    if (end <= begin) return;
    const float* in = data + (from + begin) * channels;
    float* out = dst + begin;
    const long long n = end - begin;
    if (channels == 1) {
        std::memcpy(out, in, static_cast<size_t>(n) * sizeof(float));
    } else if (channels == 2) {
        for (long long i = 0; i < n; ++i) out[i] = (in[2 * i] + in[2 * i + 1]) * 0.5f;
    } else {
        const float inv = 1.0f / static_cast<float>(channels);
        for (long long i = 0; i < n; ++i) {
            float s = 0.0f;
            for (int c = 0; c < channels; ++c) s += in[i * channels + c];
            out[i] = s * inv;
        }
    }
}

}  // namespace

// The kernel's rows laid out for kLanes outputs at once: the lanes' kernels side by side over the input
// window they share, so each input sample is read once per block and multiplied into every lane (one vector
// operation). The blocks repeat every `period` outputs (a multiple of the ratio's `up` and of kLanes).
struct MonoSignal::Converter {
    long long up = 1, down = 1;
    int taps = 0;                     // per phase
    int before = 0;                   // taps before the input sample at or left of the output time
    long long period = 0;             // outputs per repeat
    long long advance = 0;            // input samples per repeat
    int width = 0;                    // input samples a block reads (even: read in pairs)
    std::vector<long long> offsets;   // per block of a repeat: its first input sample
    std::vector<float> coefficients;  // per block: width rows of kLanes
    std::vector<float> scratch;       // the mixed input of one chunk

    Converter(int fromRate, int toRate) {
        const long long g = std::gcd(fromRate, toRate);
        up = toRate / g;
        down = fromRate / g;
        // Widths in input samples grow with the down-sampling factor, so the cut follows the output's Nyquist
        // frequency.
        const double scale = std::max(1.0, static_cast<double>(down) / static_cast<double>(up));
        const double half = kZeroCrossings * scale;
        const int reach = static_cast<int>(std::ceil(half));
        before = reach - 1;
        taps = 2 * reach;
        const double cut = kRolloff * 0.5 / scale;  // cycles per input sample
        const double i0Beta = BesselI0(kKaiserBeta);
        std::vector<double> table(static_cast<size_t>(up * taps), 0.0);
        for (long long p = 0; p < up; ++p) {
            const double frac = static_cast<double>(p) / static_cast<double>(up);
            double* row = table.data() + p * taps;
            double sum = 0;
            for (int k = 0; k < taps; ++k) {
                const double x = static_cast<double>(k - before) - frac;  // input sample less output time
                if (std::abs(x) >= half) continue;
                const double y = 2 * cut * x;
                const double sinc = y == 0 ? 1.0 : std::sin(std::numbers::pi * y) / (std::numbers::pi * y);
                const double r = x / half;
                row[k] = sinc * BesselI0(kKaiserBeta * std::sqrt(1 - r * r)) / i0Beta;
                sum += row[k];
            }
            for (int k = 0; k < taps; ++k) row[k] /= sum;  // every phase passes a constant unchanged
        }

        period = std::lcm(up, static_cast<long long>(kLanes));
        advance = period * down / up;
        const long long blocks = period / kLanes;
        offsets.resize(static_cast<size_t>(blocks));
        for (long long b = 0; b < blocks; ++b) {
            offsets[static_cast<size_t>(b)] = First(b * kLanes);
            width = std::max(width, static_cast<int>(First(b * kLanes + kLanes - 1) - First(b * kLanes)) + taps);
        }
        width += width % 2;
        coefficients.assign(static_cast<size_t>(blocks * width * kLanes), 0.0f);
        for (long long b = 0; b < blocks; ++b)
            for (int lane = 0; lane < kLanes; ++lane) {
                const long long n = b * kLanes + lane;
                const long long shift = First(n) - offsets[static_cast<size_t>(b)];
                const double* row = table.data() + (n * down % up) * taps;
                float* block = coefficients.data() + b * width * kLanes;
                for (int k = 0; k < taps; ++k) block[(shift + k) * kLanes + lane] = static_cast<float>(row[k]);
            }
    }

    // The first input sample output `n` reads.
    long long First(long long n) const { return n * down / up - before; }
    long long BlockFirst(long long n) const {
        return n / period * advance + offsets[static_cast<size_t>(n % period / kLanes)];
    }

    // Outputs [n0, n1) of the clip's mix (both multiples of kLanes) into `dst`.
    void Convert(const engine::AudioClip& clip, long long n0, long long n1, float* dst);
};

namespace {

// The dot products of outputs [n0, n1) (multiples of kLanes) over `x`, which holds input samples from
// `xStart`. x86-64 machines with AVX2 get the same loop over 256-bit vectors with fused multiply-adds, chosen
// when the program starts; others the plain build.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("arch=haswell", "default")))
#endif
void Blocks(const MonoSignal::Converter& cv, const float* x, long long xStart, long long n0, long long n1,
            float* dst) {
    const long long blocks = cv.period / kLanes;
    long long repeat = n0 / cv.period, b = n0 % cv.period / kLanes;
    for (long long n = n0; n < n1; n += kLanes, dst += kLanes) {
        const float* xs = x + (repeat * cv.advance + cv.offsets[static_cast<size_t>(b)] - xStart);
        const float* c = cv.coefficients.data() + b * cv.width * kLanes;
        float even[kLanes] = {}, odd[kLanes] = {};  // two sums, so the additions do not wait on each other
        for (int k = 0; k < cv.width; k += 2, c += 2 * kLanes) {
            for (int lane = 0; lane < kLanes; ++lane) even[lane] += c[lane] * xs[k];
            for (int lane = 0; lane < kLanes; ++lane) odd[lane] += c[kLanes + lane] * xs[k + 1];
        }
        for (int lane = 0; lane < kLanes; ++lane) dst[lane] = even[lane] + odd[lane];
        if (++b == blocks) {
            b = 0;
            ++repeat;
        }
    }
}

}  // namespace

void MonoSignal::Converter::Convert(const engine::AudioClip& clip, long long n0, long long n1, float* dst) {
    if (n1 <= n0) return;
    const long long from = BlockFirst(n0);
    const long long to = BlockFirst(n1 - kLanes) + width;
    scratch.resize(static_cast<size_t>(to - from));
    MixFrames(clip, from, to - from, scratch.data());
    Blocks(*this, scratch.data(), from, n0, n1, dst);
}

int ConvertedLength(const engine::AudioClip& clip, int rate) {
    if (clip.frequency() == rate) return clip.samples();
    return static_cast<int>(static_cast<long long>(clip.samples()) * rate / clip.frequency());
}

MonoSignal::MonoSignal(const engine::AudioClip& clip, int rate, long long length)
    : mClip(clip), mLength(std::max(length, 0LL)) {
    if (clip.frequency() == rate || clip.samples() == 0 || mLength == 0) return;
    if (clip.frequency() <= 0 || rate <= 0) {
        mError = "invalid sample rate";
        mUseWhole = true;
        return;
    }
    const long long g = std::gcd(clip.frequency(), rate);
    if (rate / g <= kMaxPhases) {
        mConverter = std::make_unique<Converter>(clip.frequency(), rate);
        return;
    }
    // No small ratio: libsamplerate's fastest sinc over the whole mix.
    mUseWhole = true;
    std::vector<float> mix(static_cast<size_t>(clip.samples()));
    MixFrames(clip, 0, clip.samples(), mix.data());
    mWhole.assign(static_cast<size_t>(mLength), 0.0f);
    SRC_DATA data{};
    data.data_in = mix.data();
    data.input_frames = static_cast<long>(mix.size());
    data.data_out = mWhole.data();
    data.output_frames = static_cast<long>(mWhole.size());
    data.src_ratio = static_cast<double>(rate) / clip.frequency();
    data.end_of_input = 1;
    if (int rc = src_simple(&data, SRC_SINC_FASTEST, 1); rc != 0) {
        mError = src_strerror(rc);
        std::fill(mWhole.begin(), mWhole.end(), 0.0f);
    }
}

MonoSignal::~MonoSignal() = default;

void MonoSignal::Read(long long from, int count, float* dst) {
    if (count <= 0) return;
    // Only [0, length) holds samples.
    const long long begin = std::clamp(from, 0LL, mLength) - from;
    const long long end = std::clamp(from + count, 0LL, mLength) - from;
    std::fill(dst, dst + std::max(begin, 0LL), 0.0f);
    std::fill(dst + std::max(end, begin), dst + count, 0.0f);
    if (end <= begin) return;
    const long long first = from + begin, n = end - begin;
    if (mUseWhole) {
        if (!mWhole.empty()) std::memcpy(dst + begin, mWhole.data() + first, static_cast<size_t>(n) * sizeof(float));
        return;
    }
    if (!mConverter) {
        MixFrames(mClip, first, n, dst + begin);
        return;
    }
    // Converted samples are kept from the last read on; the next chunk is made when a read passes their end.
    const long long bufferEnd = mBufferStart + static_cast<long long>(mBuffer.size());
    if (first < mBufferStart || first + n > bufferEnd) {
        const long long start = first - first % kLanes;
        if (first < mBufferStart || first >= bufferEnd) mBuffer.clear();
        else mBuffer.erase(mBuffer.begin(), mBuffer.begin() + (start - mBufferStart));
        const long long done = start + static_cast<long long>(mBuffer.size());
        const long long made = (std::min(std::max(first + n, done + kChunk), mLength) + kLanes - 1) / kLanes * kLanes;
        mBuffer.resize(static_cast<size_t>(made - start));
        mConverter->Convert(mClip, done, made, mBuffer.data() + (done - start));
        mBufferStart = start;
    }
    std::memcpy(dst + begin, mBuffer.data() + (first - mBufferStart), static_cast<size_t>(n) * sizeof(float));
}
