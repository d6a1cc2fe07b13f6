/*
 * Converts the analysis results of one song to a binary record and back. The constructor copies
 * bands, beats and changes out of the analysers; Encode serialises them through Writer and appends
 * a checksum, and Write saves the result. Read limits the file size, loads the bytes and passes
 * them to Decode, which verifies the checksum before it parses fields through Reader. Encode and
 * Decode must visit the fields in the same order, so a layout change touches both and calls for a
 * new kVersion.
 */
#include "rhythm/DIYSongData.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "core/FileUtility.h"
#include "rhythm/BeatTracker.h"
#include "rhythm/Segmenter.h"

namespace {

constexpr char kMagic[4] = {'R', 'T', 'H', 'M'};
constexpr uint32_t kMaxName = 4096;
constexpr uint32_t kMaxBands = 64;
// The product is 2,592,000, well within int32_t.
constexpr int32_t kMaxFrames = 30 * 60 * 60 * 24;  // a day of audio at 30 frames per second
constexpr std::uintmax_t kMaxFileBytes = 1u << 30;

// Table-driven CRC-32 in its reflected form. The table is built once, on the first call. `count`
// lets Decode cover the body without the four checksum bytes at the end, while Encode covers
// everything written so far.
uint32_t Crc32(const std::string& bytes, size_t count) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < count; ++i) crc = table[(crc ^ static_cast<unsigned char>(bytes[i])) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

class Writer {
public:
    void U32(uint32_t v) {
        // Shifting fixes the byte order whatever the host uses: 0x01020304 is stored as 04 03 02
        // 01.
        for (int i = 0; i < 4; ++i) mOut.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void F32(float v) {
        uint32_t u;
        // Copies the bit pattern, so a float comes back exactly as it was, with no rounding
        // through text.
        std::memcpy(&u, &v, 4);
        U32(u);
    }
    void Str(const std::string& s) {
        U32(static_cast<uint32_t>(s.size()));
        mOut += s;
    }
    void Floats(const std::vector<float>& v) {
        for (float f : v) F32(f);
    }
    void Raw(const char* p, size_t n) { mOut.append(p, n); }
    std::string& out() { return mOut; }

private:
    std::string mOut;
};

// Cursor over the bytes before `end`. It keeps a reference, so the string must outlive it. Each
// read checks the room first, so mPos never passes mEnd and left() cannot wrap. A failed read may
// already have moved the cursor, so the caller has to give up rather than retry.
class Reader {
public:
    Reader(const std::string& bytes, size_t end) : mBytes(bytes), mEnd(end) {}
    size_t left() const { return mEnd - mPos; }
    bool U32(uint32_t& v) {
        if (left() < 4) return false;
        v = 0;
        // The cast to unsigned char comes first because a signed char of 0xFF would widen to
        // 0xFFFFFFFF and overwrite the higher bytes.
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(mBytes[mPos + i])) << (8 * i);
        mPos += 4;
        return true;
    }
    bool I32(int32_t& v) {
        uint32_t u;
        if (!U32(u)) return false;
        std::memcpy(&v, &u, 4);
        return true;
    }
    bool F32(float& v) {
        uint32_t u;
        if (!U32(u)) return false;
        std::memcpy(&v, &u, 4);
        // NaN and infinity count as read failures. NaN in particular would slip through later
        // range tests, since `len < 0` and `bpm > 199` are both false for it.
        return std::isfinite(v);
    }
    bool Str(std::string& s, uint32_t maxLength) {
        uint32_t n;
        // The length is compared with the remaining bytes before the assignment, so a corrupt
        // count cannot trigger a huge allocation.
        if (!U32(n) || n > maxLength || n > left()) return false;
        s.assign(mBytes, mPos, n);
        mPos += n;
        return true;
    }
    bool Floats(std::vector<float>& v, uint32_t count) {
        // Multiplied in 64 bits: a count of 0x40000000 times 4 would wrap to 0 in 32 bits and
        // pass. The test precedes the resize for the same reason as in Str.
        if (static_cast<uint64_t>(count) * 4 > left()) return false;
        v.resize(count);
        for (uint32_t i = 0; i < count; ++i)
            if (!F32(v[i])) return false;
        return true;
    }
    // A count of records of `recordBytes` each that must fit in what is left.
    bool Count(uint32_t& n, size_t recordBytes) { return U32(n) && static_cast<uint64_t>(n) * recordBytes <= left(); }
    bool Magic() {
        if (left() < 4 || std::memcmp(mBytes.data() + mPos, kMagic, 4) != 0) return false;
        mPos += 4;
        return true;
    }

private:
    const std::string& mBytes;
    size_t mEnd;
    size_t mPos = 0;
};

// Records the reason if the caller wants one. Decode and Read use it in a comma expression,
// `Fail(...), std::nullopt`, which stores the text and then returns the empty optional.
bool Fail(std::string* error, const char* what) {
    if (error) *error = what;
    return false;
}

}  // namespace

// `length_` should be the frame count of the band series, because Decode rejects a record in which
// the two differ.
DIYSongData::DIYSongData(const std::vector<AnalysisData>& bands, std::string name_, int length_,
                         const BeatTracker& beatTracker, const Segmenter& segmenter)
    : name(std::move(name_)), length(length_) {
    for (const AnalysisData& data : bands) {
        Band b;
        b.name = data.name();
        b.magnitude = data.magnitude();
        b.flux = data.flux();
        b.magnitudeSmooth = data.magnitudeSmooth();
        b.magnitudeAvg = data.magnitudeAvg();
        for (const auto& [frame, onset] : data.onsets()) b.onsets.emplace(frame, onset);
        analyses.push_back(std::move(b));
    }
    beatIndices = beatTracker.beatIndices();
    for (const auto& [frame, beat] : beatTracker.beats()) beats.emplace(frame, beat);
    changeIndices = segmenter.changeIndices();
    for (const auto& [frame, value] : segmenter.changes()) changes.emplace(frame, value);
}

std::string DIYSongData::Encode() const {
    Writer w;
    w.Raw(kMagic, 4);
    w.U32(kVersion);
    w.Str(name);
    w.I32(length);
    w.U32(static_cast<uint32_t>(analyses.size()));
    for (const Band& b : analyses) {
        w.Str(b.name);
        // One count stands for all four series, so they must have equal sizes; otherwise the
        // reader would take values of one series for the next.
        w.U32(static_cast<uint32_t>(b.magnitude.size()));
        w.Floats(b.magnitude);
        w.Floats(b.flux);
        w.Floats(b.magnitudeSmooth);
        w.Floats(b.magnitudeAvg);
        w.U32(static_cast<uint32_t>(b.onsets.size()));
        // The map iterates in ascending key order, which Decode insists on. The key is what gets
        // stored, and it becomes the onset's index on reading.
        for (const auto& [frame, onset] : b.onsets) {
            w.I32(frame);
            w.F32(onset.strength);
            w.I32(onset.rank);
        }
    }
    w.U32(static_cast<uint32_t>(beatIndices.size()));
    for (int frame : beatIndices) {
        auto it = beats.find(frame);
        // A listed frame without a map entry is written with zero length and bpm rather than
        // skipped, since the count above already includes it.
        Beat beat = it == beats.end() ? Beat(0.0f, 0.0f, frame) : it->second;
        w.I32(frame);
        w.F32(beat.length);
        w.F32(beat.bpm);
    }
    w.U32(static_cast<uint32_t>(changeIndices.size()));
    for (int frame : changeIndices) {
        auto it = changes.find(frame);
        w.I32(frame);
        w.F32(it == changes.end() ? 0.0f : it->second);
    }
    std::string& out = w.out();
    // Must be computed before the next call, which appends the checksum to this same buffer.
    uint32_t crc = Crc32(out, out.size());
    w.U32(crc);
    return std::move(w.out());
}

std::optional<DIYSongData> DIYSongData::Decode(const std::string& bytes, std::string* error) {
    // Twelve bytes are magic, version and checksum. The test also keeps the subtraction below from
    // wrapping.
    if (bytes.size() < 12) return Fail(error, "file too short"), std::nullopt;
    const size_t bodyEnd = bytes.size() - 4;
    uint32_t stored = 0;
    for (int i = 0; i < 4; ++i)
        stored |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[bodyEnd + i])) << (8 * i);
    // A damaged magic or version therefore reports a checksum mismatch, not its own error. The
    // checks below still matter: a matching checksum says nothing about whether the values are in
    // range.
    if (Crc32(bytes, bodyEnd) != stored) return Fail(error, "checksum mismatch"), std::nullopt;
    // Ends at the checksum, so those four bytes are never parsed as data and the final left() test
    // can expect exactly 0.
    Reader r(bytes, bodyEnd);
    DIYSongData d;
    uint32_t version = 0;
    if (!r.Magic()) return Fail(error, "not an analysis cache"), std::nullopt;
    if (!r.U32(version) || version != kVersion) return Fail(error, "unsupported version"), std::nullopt;
    if (!r.Str(d.name, kMaxName)) return Fail(error, "bad clip name"), std::nullopt;
    int32_t length = 0;
    if (!r.I32(length) || length < 0 || length > kMaxFrames) return Fail(error, "bad frame count"), std::nullopt;
    d.length = length;

    uint32_t bandCount = 0;
    if (!r.U32(bandCount) || bandCount > kMaxBands) return Fail(error, "bad band count"), std::nullopt;
    for (uint32_t bi = 0; bi < bandCount; ++bi) {
        Band b;
        uint32_t frames = 0;
        if (!r.Str(b.name, kMaxName)) return Fail(error, "bad band name"), std::nullopt;
        for (const Band& other : d.analyses)
            if (other.name == b.name) return Fail(error, "duplicate band"), std::nullopt;
        // The cast is sound because a negative length was refused above.
        if (!r.U32(frames) || frames != static_cast<uint32_t>(length))
            return Fail(error, "band length differs from the song"), std::nullopt;
        if (!r.Floats(b.magnitude, frames) || !r.Floats(b.flux, frames) || !r.Floats(b.magnitudeSmooth, frames) ||
            !r.Floats(b.magnitudeAvg, frames))
            return Fail(error, "bad band series"), std::nullopt;
        uint32_t onsetCount = 0;
        // An onset takes 12 bytes, three fields of four. Frames must strictly ascend within the
        // song, so there cannot be more onsets than frames.
        if (!r.Count(onsetCount, 12) || onsetCount > frames) return Fail(error, "bad onset count"), std::nullopt;
        // Starting at -1 lets frame 0 pass the strict comparison.
        int previous = -1;
        for (uint32_t i = 0; i < onsetCount; ++i) {
            Onset o;
            if (!r.I32(o.index) || !r.F32(o.strength) || !r.I32(o.rank)) return Fail(error, "bad onset"), std::nullopt;
            // Strict ascent also rules out duplicates: frames 5, 5 fail here, so emplace never
            // silently drops an onset.
            if (o.index <= previous || o.index >= length || o.rank < 0 || o.rank > 5)
                return Fail(error, "onset out of range"), std::nullopt;
            previous = o.index;
            b.onsets.emplace(o.index, o);
        }
        d.analyses.push_back(std::move(b));
    }

    uint32_t beatCount = 0;
    if (!r.Count(beatCount, 12)) return Fail(error, "bad beat count"), std::nullopt;
    for (uint32_t i = 0; i < beatCount; ++i) {
        int32_t frame = 0;
        float len = 0, bpm = 0;
        if (!r.I32(frame) || !r.F32(len) || !r.F32(bpm)) return Fail(error, "bad beat"), std::nullopt;
        // The first beat has no predecessor to compare with. Later ones must be strictly greater,
        // which keeps the list and the map the same size.
        if (!d.beatIndices.empty() && frame <= d.beatIndices.back())
            return Fail(error, "beats out of order"), std::nullopt;
        if (len < 0 || bpm < 0 || bpm > 199) return Fail(error, "beat out of range"), std::nullopt;
        d.beatIndices.push_back(frame);
        d.beats.emplace(frame, Beat(len, bpm, frame));
    }

    uint32_t changeCount = 0;
    if (!r.Count(changeCount, 8)) return Fail(error, "bad change count"), std::nullopt;
    for (uint32_t i = 0; i < changeCount; ++i) {
        int32_t frame = 0;
        float value = 0;
        if (!r.I32(frame) || !r.F32(value)) return Fail(error, "bad change"), std::nullopt;
        if (frame < 0 || frame >= length || (!d.changeIndices.empty() && frame <= d.changeIndices.back()))
            return Fail(error, "change out of range"), std::nullopt;
        d.changeIndices.push_back(frame);
        d.changes.emplace(frame, value);
    }
    // Leftover bytes mean the counts do not describe the whole body, so the record is refused even
    // though its checksum matched.
    if (r.left() != 0) return Fail(error, "trailing bytes"), std::nullopt;
    return d;
}

bool DIYSongData::Write(const std::string& path, std::string* error) const {
    if (!FileUtility::SaveFile(Encode(), path, /*isAbsolutePath*/ true)) return Fail(error, "cannot write the file");
    return true;
}

std::optional<DIYSongData> DIYSongData::Read(const std::string& path, std::string* error) {
    std::error_code ec;
    // Asking for the size first avoids loading an oversized file. The error_code overload turns a
    // missing file into a returned reason instead of an exception.
    auto size = std::filesystem::file_size(path, ec);
    if (ec) return Fail(error, "cannot read the file"), std::nullopt;
    if (size > kMaxFileBytes) return Fail(error, "file too large"), std::nullopt;
    auto bytes = FileUtility::LoadFile(path, /*isAbsolutePath*/ true);
    if (!bytes) return Fail(error, "cannot read the file"), std::nullopt;
    return Decode(std::string(bytes->begin(), bytes->end()), error);
}
