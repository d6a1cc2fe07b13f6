/*
 * Encodes a small sample song and decodes it unchanged, shortened, altered by a byte, or with a
 * single field replaced. The image ends in a CRC-32 over all the bytes before it, so tests of the
 * structure checks must patch with PutU32 and then call Reseal, or the checksum alone would reject
 * the image. The last test takes the same data through a file on disk.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "rhythm/DIYSongData.h"
#include "support/TestSupport.h"

namespace {

uint32_t Crc32(const std::string& bytes, size_t count) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < count; ++i) {
        // Without the cast, a byte of 0x80 or more could be sign-extended and disturb the upper
        // bits of the checksum; the ü in the sample name has such bytes.
        crc ^= static_cast<unsigned char>(bytes[i]);
        // Works through the byte lowest bit first, which is why the polynomial is in its reflected
        // form and the shift goes right.
        for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
}

// Re-seals a tampered image with a correct checksum, so only the structure checks can reject it.
std::string Reseal(std::string bytes) {
    // The checksum does not cover its own four bytes. The image must be at least that long, or the
    // subtraction wraps round.
    uint32_t crc = Crc32(bytes, bytes.size() - 4);
    for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
    return bytes;
}

// Overwrites four bytes in place, lowest first, so 0x01020304 is stored as 04 03 02 01. The size
// does not change, so offsets computed beforehand stay valid.
void PutU32(std::string& bytes, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

DIYSongData Sample() {
    DIYSongData d;
    d.name = "My Song ü";
    // Must agree with the four values in each array below, and every frame used as a key has to be
    // less than 4.
    d.length = 4;
    DIYSongData::Band b;
    b.name = "all";
    b.magnitude = {1, 2, 3, 4};
    b.flux = {0, 1, 1, 1};
    b.magnitudeSmooth = {0, 1.5f, 2.5f, 3};
    b.magnitudeAvg = {0, 0, 2, 0};
    b.onsets[1] = Onset(1, 5.5f, 3);
    b.onsets[3] = Onset(3, 7.25f, 0);
    d.analyses.push_back(b);
    d.beatIndices = {0, 2};
    d.beats[0] = Beat(2, 120, 0);
    d.beats[2] = Beat(2.25f, 119, 2);
    d.changeIndices = {1};
    // The fractions in this sample are exact in binary, so the tests can compare floats with plain
    // equality.
    d.changes[1] = -3.5f;
    return d;
}

TEST(DIYSongData, CrcMatchesTheStandardCheckValue) {
    EXPECT_EQ(Crc32("123456789", 9), 0xCBF43926u);  // so the test's resealing agrees with the file's CRC-32
}

TEST(DIYSongData, RoundTripKeepsEveryField) {
    DIYSongData d = Sample();
    std::string error;
    auto back = DIYSongData::Decode(d.Encode(), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->name, d.name);
    EXPECT_EQ(back->length, 4);
    ASSERT_EQ(back->analyses.size(), 1u);
    const auto& b = back->analyses[0];
    EXPECT_EQ(b.name, "all");
    EXPECT_EQ(b.magnitude, d.analyses[0].magnitude);
    EXPECT_EQ(b.flux, d.analyses[0].flux);
    EXPECT_EQ(b.magnitudeSmooth, d.analyses[0].magnitudeSmooth);
    EXPECT_EQ(b.magnitudeAvg, d.analyses[0].magnitudeAvg);
    ASSERT_EQ(b.onsets.size(), 2u);
    EXPECT_EQ(b.onsets.at(1).strength, 5.5f);
    EXPECT_EQ(b.onsets.at(1).rank, 3);
    EXPECT_EQ(back->beatIndices, d.beatIndices);
    EXPECT_EQ(back->beats.at(2), Beat(2.25f, 119, 2));
    EXPECT_EQ(back->changeIndices, d.changeIndices);
    EXPECT_EQ(back->changes.at(1), -3.5f);
}

TEST(DIYSongData, EveryTruncationIsRejected) {
    const std::string bytes = Sample().Encode();
    // Stops one short of the full size, since the whole image is valid; length 0 is included.
    for (size_t n = 0; n < bytes.size(); ++n) EXPECT_FALSE(DIYSongData::Decode(bytes.substr(0, n))) << "length " << n;
}

TEST(DIYSongData, EveryFlippedByteIsRejected) {
    const std::string bytes = Sample().Encode();
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::string bad = bytes;
        // XOR with a non-zero constant changes every byte whatever its value, and CRC-32 detects
        // any change confined to one byte. The loop also reaches the checksum itself.
        bad[i] = static_cast<char>(bad[i] ^ 0x5A);
        EXPECT_FALSE(DIYSongData::Decode(bad)) << "byte " << i;
    }
}

TEST(DIYSongData, StructureIsCheckedEvenWithAValidChecksum) {
    const std::string good = Sample().Encode();
    // Offsets follow the layout: the version at 4, the name's length at 8, then its bytes. The
    // name is measured with size() because ü takes more than one byte in UTF-8.
    const size_t nameAt = 8, lengthAt = nameAt + 4 + Sample().name.size(), bandsAt = lengthAt + 4;
    // Skips the band count, the length of the band's name and the three letters of "all".
    const size_t bandFramesAt = bandsAt + 4 + 4 + 3;
    // Skips the frame count and four arrays of four 4-byte floats, 4 + 64 bytes in all.
    const size_t onsetCountAt = bandFramesAt + 4 + 4 * 4 * 4;
    const size_t firstOnsetAt = onsetCountAt + 4;
    struct Case {
        const char* what;
        size_t at;
        uint32_t value;
    } cases[] = {
        {"an older version", 4, DIYSongData::kVersion - 1},
        {"a newer version", 4, DIYSongData::kVersion + 1},
        {"huge name", nameAt, 0xFFFFFFF0u},
        {"negative length", lengthAt, 0xFFFFFFFFu},
        {"band frames differ from the song", bandFramesAt, 5},
        {"huge band count", bandsAt, 1000000},
        {"onsets beyond the bytes", onsetCountAt, 0x10000000u},
        {"onset past the song", firstOnsetAt, 4},
        {"onset rank out of range", firstOnsetAt + 8, 6},
    };
    for (const Case& c : cases) {
        std::string bad = good;
        PutU32(bad, c.at, c.value);
        std::string error;
        EXPECT_FALSE(DIYSongData::Decode(Reseal(bad), &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    // The control case: resealing alone must not cause a rejection, so the failures above come
    // from the patched fields.
    EXPECT_TRUE(DIYSongData::Decode(Reseal(good)));
}

TEST(DIYSongData, WriteReplacesTheFileWhole) {
    testsupport::TempDir dir;
    const std::string path = dir.path() + "/song.rthm";
    {
        std::ofstream out(path, std::ios::binary);
        // Much longer than the encoded sample, so any of the old content left behind would spoil
        // the read. The inner block closes the stream before Write replaces the file.
        out << std::string(100000, 'x');
    }
    ASSERT_TRUE(Sample().Write(path));
    auto back = DIYSongData::Read(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, Sample().name);
    // No temporary file may remain beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    std::string error;
    EXPECT_FALSE(DIYSongData::Read(dir.path() + "/missing.rthm", &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
