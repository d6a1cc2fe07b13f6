#include "rhythm/RealFFT.h"

#include <cmath>
#include <numbers>

namespace {
bool IsPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

// One block of radix-2 butterflies: (x0, x1) -> (x0 + w x1, x0 - w x1) for h pairs, h a multiple of 4.
void Butterflies(float* __restrict r0, float* __restrict i0, float* __restrict r1, float* __restrict i1,
                 const float* __restrict wr, const float* __restrict wi, int h) {
    for (int j = 0; j < h; ++j) {
        float tr = wr[j] * r1[j] - wi[j] * i1[j];
        float ti = wr[j] * i1[j] + wi[j] * r1[j];
        float xr = r0[j], xi = i0[j];
        r1[j] = xr - tr;
        i1[j] = xi - ti;
        r0[j] = xr + tr;
        i0[j] = xi + ti;
    }
}
}  // namespace

RealFFT::RealFFT(int size) : mSize(size), mHalf(size / 2) {
    if (!IsPowerOfTwo(size) || size < 4) {
        // The analysis only ever asks for powers of two; anything else is a programming error that we refuse
        // to turn into out-of-range access.
        mSize = 0;
        mHalf = 0;
        return;
    }
    int bits = 0;
    while ((1 << bits) < mHalf) ++bits;
    mBitReverse.resize(mHalf);
    for (int i = 0; i < mHalf; ++i) {
        int r = 0;
        for (int b = 0; b < bits; ++b)
            if (i & (1 << b)) r |= 1 << (bits - 1 - b);
        mBitReverse[i] = r;
    }
    mTwRe.assign(mHalf, 0.0f);
    mTwIm.assign(mHalf, 0.0f);
    for (int h = 1; h < mHalf; h *= 2) {
        for (int j = 0; j < h; ++j) {
            double a = -std::numbers::pi * j / h;
            mTwRe[h + j] = static_cast<float>(std::cos(a));
            mTwIm[h + j] = static_cast<float>(std::sin(a));
        }
    }
    mSplitRe.resize(mHalf + 1);
    mSplitIm.resize(mHalf + 1);
    for (int k = 0; k <= mHalf; ++k) {
        double a = -2.0 * std::numbers::pi * k / mSize;
        mSplitRe[k] = static_cast<float>(std::cos(a));
        mSplitIm[k] = static_cast<float>(std::sin(a));
    }
    mRe.resize(mHalf);
    mIm.resize(mHalf);
}

void RealFFT::Forward(float* data, float scale) const {
    const int m = mHalf;
    if (m == 0) return;
    float* __restrict re = mRe.data();
    float* __restrict im = mIm.data();

    // Even samples become the real parts, odd samples the imaginary parts of a half-length complex signal,
    // stored in bit-reversed order for the in-place decimation-in-time passes.
    for (int n = 0; n < m; ++n) {
        int r = mBitReverse[n];
        re[r] = data[2 * n];
        im[r] = data[2 * n + 1];
    }

    // The first two passes (twiddles 1 and -i) fused.
    for (int b = 0; b + 3 < m; b += 4) {
        float ar = re[b] + re[b + 1], ai = im[b] + im[b + 1];
        float br = re[b] - re[b + 1], bi = im[b] - im[b + 1];
        float cr = re[b + 2] + re[b + 3], ci = im[b + 2] + im[b + 3];
        float dr = re[b + 2] - re[b + 3], di = im[b + 2] - im[b + 3];
        re[b] = ar + cr;
        im[b] = ai + ci;
        re[b + 2] = ar - cr;
        im[b + 2] = ai - ci;
        // (dr + i di) * (-i) = di - i dr
        re[b + 1] = br + di;
        im[b + 1] = bi - dr;
        re[b + 3] = br - di;
        im[b + 3] = bi + dr;
    }
    if (m == 2) {
        float ar = re[0], ai = im[0];
        re[0] = ar + re[1];
        im[0] = ai + im[1];
        re[1] = ar - re[1];
        im[1] = ai - im[1];
    }

    for (int h = 4; h < m; h *= 2) {
        const float* __restrict wr = mTwRe.data() + h;
        const float* __restrict wi = mTwIm.data() + h;
        for (int b = 0; b < m; b += 2 * h) Butterflies(re + b, im + b, re + b + h, im + b + h, wr, wi, h);
    }

    // Split the half-length transform Z into the real transform X:
    //   X[k] = (Z[k] + conj(Z[m-k])) / 2 - i/2 * w^k * (Z[k] - conj(Z[m-k])),  w = exp(-2 pi i / n).
    data[0] = (re[0] + im[0]) * scale;
    data[1] = (re[0] - im[0]) * scale;
    const float half = 0.5f * scale;
    for (int k = 1; k <= m / 2; ++k) {
        int q = m - k;
        float zr = re[k], zi = im[k];
        float cr = re[q], ci = -im[q];     // conj(Z[m-k])
        float er = zr + cr, ei = zi + ci;  // even part * 2
        float dr = zr - cr, di = zi - ci;  // odd part * 2 (before the twiddle)
        // t = w^k * d; then -i * t = (t.im, -t.re)
        float tr = mSplitRe[k] * dr - mSplitIm[k] * di;
        float ti = mSplitRe[k] * di + mSplitIm[k] * dr;
        data[2 * k] = (er + ti) * half;
        data[2 * k + 1] = (ei - tr) * half;
        if (q != k) {
            // X[m-k] = conj of the same construction seen from the other side.
            float zr2 = re[q], zi2 = im[q];
            float cr2 = re[k], ci2 = -im[k];
            float er2 = zr2 + cr2, ei2 = zi2 + ci2;
            float dr2 = zr2 - cr2, di2 = zi2 - ci2;
            float tr2 = mSplitRe[q] * dr2 - mSplitIm[q] * di2;
            float ti2 = mSplitRe[q] * di2 + mSplitIm[q] * dr2;
            data[2 * q] = (er2 + ti2) * half;
            data[2 * q + 1] = (ei2 - tr2) * half;
        }
    }
}
