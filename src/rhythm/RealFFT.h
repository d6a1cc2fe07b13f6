#pragma once
// Forward transform of real input, single precision, radix 2.
//
// For n real values (n a power of two, at least 4) the result is packed in place in the n floats:
//   [0] real part of bin 0, [1] real part of bin n/2, [2k], [2k + 1] real and imaginary part of bin k
//   for k = 1 .. n/2 - 1.
// Every output is multiplied by `scale` (1/sqrt(n) for the analysis spectrum). No window is applied.
// The object owns its tables and scratch; one object serves one thread at a time.
#include <vector>

class RealFFT {
public:
    explicit RealFFT(int size);

    int size() const { return mSize; }
    // Transforms `data` (size() floats) in place.
    void Forward(float* data, float scale) const;

private:
    int mSize;
    int mHalf;  // length of the complex transform
    std::vector<int> mBitReverse;
    // Twiddles of every stage, stage of half-length h at [h, 2h): exp(-i pi j / h), split real / imaginary.
    std::vector<float> mTwRe, mTwIm;
    // exp(-2 pi i k / size) for k in [0, half] used to split the packed complex transform.
    std::vector<float> mSplitRe, mSplitIm;
    mutable std::vector<float> mRe, mIm;
};
