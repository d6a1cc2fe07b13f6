/*
 * Checks the decoder that turns WAV, FLAC, Ogg and MP3 data into clips, from a file, a file URL or
 * memory, directly or on a worker. Most tests write a known tone to a temporary folder, decode it
 * and compare the samples with the tone, within a tolerance set for each format. The asynchronous
 * tests separate two steps: the worker finishes decoding, and a later frame delivers the answer on
 * the main thread. WaitForWorker covers the first step and Frames the second, so tests call them
 * in that order.
 */
#include "engine/audio/AudioDecoder.h"

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <thread>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/web/Web.h"
#include "support/AudioFixtures.h"
#include "support/TestSupport.h"

using engine::AudioClipPtr;
using namespace testsupport;

namespace {

constexpr int kRate = 44100;
constexpr int kFrames = 22050;  // half a second

// One row of the format table; it decides both how the fixture is written and how strictly the
// decoded clip is judged.
struct FormatCase {
    const char* label;
    const char* file;
    int format;        // libsndfile format; 0 = MP3 through lame
    double maxRms;     // tolerated RMS difference (signal RMS is about 0.29)
    bool exactLength;  // decoded frame count equals the written one
};

// The fixture has the same name as the class under test, so that class is written as
// engine::AudioDecoder throughout.
class AudioDecoder : public EngineTest {
protected:
    std::string Path(const std::string& name) const { return mData.path() + "/" + name; }

    // Writes the fixture for `c`; false when its encoder is not available here.
    bool MakeFixture(const FormatCase& c, const std::vector<float>& tone, int channels, std::string& path) {
        path = Path(c.file);
        if (c.format != 0) return WriteSoundFile(path, tone, channels, kRate, c.format, 0.9);
        // The MP3 is made in two steps, since lame is given a WAV file: the tone is stored as
        // 16-bit samples and then encoded.
        std::string wav = Path("source.wav");
        if (!WriteSoundFile(wav, tone, channels, kRate, SF_FORMAT_WAV | SF_FORMAT_PCM_16)) return false;
        return LameEncode(wav, path);
    }
};

// The tolerances follow the storage: almost none for float, one 16-bit step (1/32768) for PCM and
// FLAC, and more for the lossy formats. The MP3 row has to stay at index 4, where its own test
// picks it up.
const FormatCase kFormats[] = {
    {"wav float", "tone.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1e-7, true},
    {"wav pcm16", "tone16.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1.0 / 32768, true},
    {"flac", "tone.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1.0 / 32768, true},
    {"ogg vorbis", "tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0.01, true},
    {"mp3", "tone.mp3", 0, 0.02, false},
};

// Best alignment of `got` against `want` within +-maxLag frames (codec delay), by RMS error.
int BestLag(const std::vector<float>& want, const std::vector<float>& got, int channels, int maxLag) {
    int best = 0;
    double bestErr = 1e9;
    // Tries each whole-frame shift, so a maxLag of 2400 means 4801 comparisons over the tone.
    for (int lag = -maxLag; lag <= maxLag; ++lag) {
        double e = RmsError(want, got, channels, lag);
        // The strict comparison keeps the first of equal lags, which is the most negative one. If
        // no error is below the start value, the answer is 0.
        if (e < bestErr) bestErr = e, best = lag;
    }
    return best;
}

}  // namespace

// Decodes `c` written from `tone` and compares it with the written samples.
void ExpectDecodesLikeTheSource(const FormatCase& c, const std::string& path, const std::vector<float>& tone,
                                int channels) {
    std::string error;
    AudioClipPtr clip = engine::AudioDecoder::DecodeFile(path, &error);
    // A failed ASSERT returns from this helper only; the calling test goes on with its next case.
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels(), channels);
    EXPECT_EQ(clip->frequency(), kRate);
    // Decoded into a buffer of the song's own size: no spare capacity left from growing it while reading.
    EXPECT_EQ(clip->data().capacity(), clip->data().size());
    if (c.exactLength) {
        EXPECT_EQ(clip->samples(), kFrames);
    } else {
        // An MP3 holds whole blocks of 1152 samples and the encoder adds padding, so the length
        // may be off by two blocks: 22050 plus or minus 2304 frames.
        EXPECT_NEAR(clip->samples(), kFrames, 2 * 1152);
    }
    // MP3 coding shifts the signal in time, and even a small shift would give a large error on a
    // tone. The other formats must line up at lag 0, so a shift there counts as a failure.
    int lag = c.exactLength ? 0 : BestLag(tone, clip->data(), channels, 2400);
    double err = RmsError(tone, clip->data(), channels, lag);
    EXPECT_LT(err, c.maxRms) << "lag " << lag;
    EXPECT_EQ(clip->name(), engine::AudioDecoder::ClipNameFromPath(path));
}

TEST_F(AudioDecoder, DecodesEachFormatToTheWrittenSamples) {
    for (int channels : {1, 2}) {
        auto tone = MakeTone(kFrames, channels, kRate);
        for (const auto& c : kFormats) {
            // MP3 needs the external lame program and has a separate test that can be skipped.
            if (c.format == 0) continue;
            // The trace adds the format and channel count to failures reported from inside the
            // helper.
            SCOPED_TRACE(std::string(c.label) + ", channels " + std::to_string(channels));
            std::string path;
            ASSERT_TRUE(MakeFixture(c, tone, channels, path)) << "libsndfile could not write the fixture";
            ExpectDecodesLikeTheSource(c, path, tone, channels);
        }
    }
}

TEST_F(AudioDecoder, DecodesMp3MadeByLame) {
    if (!HaveProgram("lame")) GTEST_SKIP() << "lame is not on PATH";
    const FormatCase& mp3 = kFormats[4];
    for (int channels : {1, 2}) {
        SCOPED_TRACE(channels);
        auto tone = MakeTone(kFrames, channels, kRate);
        std::string path;
        ASSERT_TRUE(MakeFixture(mp3, tone, channels, path));
        ExpectDecodesLikeTheSource(mp3, path, tone, channels);
    }
}

TEST_F(AudioDecoder, DecodesFromMemoryLikeFromTheFile) {
    auto tone = MakeTone(kFrames, 2, kRate);
    for (const auto& c : kFormats) {
        if (c.format == 0) continue;
        SCOPED_TRACE(c.label);
        std::string path;
        ASSERT_TRUE(MakeFixture(c, tone, 2, path));
        auto bytes = ReadBytes(path);
        std::string error;
        auto fromMemory = engine::AudioDecoder::DecodeMemory(bytes.data(), bytes.size(), "inmemory", &error);
        ASSERT_TRUE(fromMemory) << error;
        auto fromFile = engine::AudioDecoder::DecodeFile(path);
        ASSERT_TRUE(fromFile);
        EXPECT_EQ(fromMemory->name(), "inmemory");
        // Exact equality is right even for Ogg: both sides decode the same bytes, so coding loss
        // is the same in each.
        EXPECT_EQ(fromMemory->data(), fromFile->data());
    }
}

TEST_F(AudioDecoder, FileUrlDecodesThePercentDecodedPath) {
    auto tone = MakeTone(1000, 1, kRate);
    std::string dir = Path("My Songs");
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(WriteSoundFile(dir + "/a b#1.wav", tone, 1, kRate, SF_FORMAT_WAV | SF_FORMAT_FLOAT));
    // The folder and file names hold a space and a '#', written here as %20 and %23. The clip is
    // found only if they are decoded before the file is opened.
    std::string url = "file://" + mData.path() + "/My%20Songs/a%20b%231.wav";
    std::string error;
    auto clip = engine::AudioDecoder::DecodeFile(url, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name(), "a b#1");
    EXPECT_EQ(clip->samples(), 1000);
}

TEST_F(AudioDecoder, FileUrlToPath) {
    // An escape is decoded when two hex digits follow the '%'; otherwise the '%' stays, as in
    // "100% x" or "%zz". Decoding runs once, so "100%25%20x" becomes "100% x". '?' and '#' belong
    // to the file name and do not start a query or fragment. Relative paths, other hosts and an
    // escaped zero byte are refused.
    struct Case {
        const char* url;
        bool ok;
        const char* path;
    } cases[] = {
        {"file:///music/a.mp3", true, "/music/a.mp3"},
        {"FILE:///music/a.mp3", true, "/music/a.mp3"},
        {"file://localhost/music/a.mp3", true, "/music/a.mp3"},
        {"file:///my%20music/%E2%99%AA.ogg", true, "/my music/\xE2\x99\xAA.ogg"},
        {"file:///a.mp3?x=1", true, "/a.mp3?x=1"},
        {"file:///music/Track #1.mp3", true, "/music/Track #1.mp3"},
        {"file:///music/Track%20%231.mp3", true, "/music/Track #1.mp3"},
        {"file:///music/100% x.mp3", true, "/music/100% x.mp3"},
        {"file:///music/100%25%20x.mp3", true, "/music/100% x.mp3"},
        {"file:/music/a.mp3", true, "/music/a.mp3"},
        {"file:////music/a.mp3", true, "/music/a.mp3"},
        {"file:relative/a.mp3", false, ""},
        {"file://otherhost/a.mp3", false, ""},
        {"file://", false, ""},
        {"file:///bad%2", true, "/bad%2"},
        {"file:///bad%zz", true, "/bad%zz"},
        {"file:///nul%00byte", false, ""},
        {"http://example.invalid/a.mp3", false, ""},
        {"/plain/path.mp3", false, ""},
    };
    for (const auto& c : cases) {
        std::string path = "untouched";
        EXPECT_EQ(engine::AudioDecoder::FileUrlToPath(c.url, path), c.ok) << c.url;
        // The path is compared only on success; what a refused URL leaves in it is not fixed by
        // this test.
        if (c.ok) {
            EXPECT_EQ(path, c.path) << c.url;
        }
    }
}

TEST_F(AudioDecoder, ClipNamesAndExtensions) {
    // Both kinds of slash end the folder part, and just the last extension is dropped, so
    // "1001_song.tar.ogg" keeps ".tar". A leading dot with nothing before it is part of the name.
    EXPECT_EQ(engine::AudioDecoder::ClipNameFromPath("/a/b/Song One.mp3"), "Song One");
    EXPECT_EQ(engine::AudioDecoder::ClipNameFromPath("1001_song.tar.ogg"), "1001_song.tar");
    EXPECT_EQ(engine::AudioDecoder::ClipNameFromPath("C:\\x\\hit.wav"), "hit");
    EXPECT_EQ(engine::AudioDecoder::ClipNameFromPath(".hidden"), ".hidden");
    for (const char* e : {".wav", ".OGG", ".Mp3", ".flac"}) EXPECT_TRUE(engine::AudioDecoder::IsAudioExtension(e)) << e;
    // The extension has to match as a whole and with its dot, though in either case of letters.
    for (const char* e : {".txt", "wav", ".flac2", ""}) EXPECT_FALSE(engine::AudioDecoder::IsAudioExtension(e)) << e;
}

TEST_F(AudioDecoder, BadInputGivesAnErrorNotAClip) {
    std::string garbage = Path("noise.wav");
    WriteBytes(garbage, std::vector<unsigned char>(4096, 0x5a));
    auto tone = MakeTone(kFrames, 2, kRate);
    std::string good = Path("good.wav");
    ASSERT_TRUE(WriteSoundFile(good, tone, 2, kRate, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    auto bytes = ReadBytes(good);
    std::string headerOnly = Path("header.wav");
    // 44 bytes are the plain PCM WAV header, so this file has a valid format and not one sample.
    WriteBytes(headerOnly, std::vector<unsigned char>(bytes.begin(), bytes.begin() + 44));
    std::filesystem::create_directories(Path("folder.wav"));
    // Opening a pipe for reading blocks until something writes to it. The decoder must therefore
    // look at the file type before it opens the path, or this test would hang.
    ASSERT_EQ(::mkfifo(Path("pipe.wav").c_str(), 0600), 0);
    WriteBytes(Path("empty.mp3"), {});

    struct Case {
        std::string input;
        const char* fragment;
    } cases[] = {
        {Path("missing.ogg"), "not found"},
        {garbage, "noise.wav is not a sound file the game reads (WAV, Ogg, MP3 or FLAC)"},
        {Path("empty.mp3"), "the file is empty"},
        {headerOnly, "no audio"},
        {Path("folder.wav"), "not a file"},
        {Path("pipe.wav"), "not a file"},
        {"https://example.invalid/a.mp3", "unsupported"},
        {"file://otherhost/a.mp3", "not a local file URL"},
        {"", "empty"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::AudioDecoder::DecodeFile(c.input, &error)) << c.input;
        // Each kind of failure has its own wording, so a missing file, an empty one and a folder
        // can be told apart.
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.input << " -> " << error;
    }
    std::string error;
    EXPECT_FALSE(engine::AudioDecoder::DecodeMemory(nullptr, 0, "none", &error));
    EXPECT_FALSE(error.empty());
    error.clear();
    // 30 bytes end inside the 44-byte header, so the format itself is incomplete.
    EXPECT_FALSE(engine::AudioDecoder::DecodeMemory(bytes.data(), 30, "cut", &error));
    EXPECT_FALSE(error.empty());
}

// A float file may hold anything: samples past full scale are clipped and those that are no finite number are
// silence, so the player and the analysis get what an output would play.
TEST_F(AudioDecoder, SamplesBeyondFullScaleAreClippedAndNonNumbersSilenced) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<float> written = {0.5f, -0.25f, 1e6f, -3.0f, std::nanf(""), inf, -inf, 1.0f};
    // Finite values are clipped, 1e6 to 1 and -3 to -1, but infinities become 0 and not full
    // scale. The test for finite numbers therefore has to come before the clipping, which would
    // turn an infinity into 1.
    const std::vector<float> expected = {0.5f, -0.25f, 1.0f, -1.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    ASSERT_TRUE(WriteSoundFile(Path("wild.wav"), written, 1, kRate, SF_FORMAT_WAV | SF_FORMAT_FLOAT));
    std::string error;
    AudioClipPtr clip = engine::AudioDecoder::DecodeFile(Path("wild.wav"), &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->data(), expected);
}

TEST_F(AudioDecoder, TruncatedFileDecodesWhatIsThere) {
    auto tone = MakeTone(kFrames, 2, kRate);
    std::string good = Path("good.wav");
    ASSERT_TRUE(WriteSoundFile(good, tone, 2, kRate, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    auto bytes = ReadBytes(good);
    // A frame is 4 bytes here, two channels of 16 bits. The header still announces 22050 frames,
    // so the length has to come from the data that is present.
    bytes.resize(44 + 4 * 1000);  // a half-copied file: the header and 1000 frames
    auto clip = engine::AudioDecoder::DecodeMemory(bytes.data(), bytes.size(), "cut");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 1000);
    // The buffer must fit the 1000 frames read and not the announced length.
    EXPECT_EQ(clip->data().capacity(), clip->data().size());
}

TEST_F(AudioDecoder, AsyncAnswersOnALaterFrameOnTheMainThread) {
    auto tone = MakeTone(kFrames, 2, kRate);
    std::string path = Path("async.flac");
    ASSERT_TRUE(WriteSoundFile(path, tone, 2, kRate, SF_FORMAT_FLAC | SF_FORMAT_PCM_16));
    const auto mainThread = std::this_thread::get_id();
    int calls = 0;
    AudioClipPtr got;
    // The callback writes to locals by reference, so they have to outlive its delivery; the frames
    // run below, while they are still in scope.
    auto request = engine::AudioDecoder::DecodeFileAsync("file://" + path, [&](AudioClipPtr clip, const std::string& error) {
        ++calls;
        got = clip;
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        EXPECT_TRUE(error.empty()) << error;
    });
    ASSERT_TRUE(engine::AudioDecoder::WaitForWorker(10.0));
    // The worker is done at this point, yet the request is not: it completes when a frame delivers
    // the answer.
    EXPECT_FALSE(request->isDone()) << "answered before any frame ran";
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got, request->clip());
    EXPECT_EQ(got->samples(), kFrames);
    EXPECT_EQ(got->data(), engine::AudioDecoder::DecodeFile(path)->data());
    // Further frames must not deliver the same answer again.
    Frames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(AudioDecoder, AsyncRequestMadeInsideAFrameWaitsForTheNextFrame) {
    auto tone = MakeTone(1000, 1, kRate);
    std::string path = Path("inframe.wav");
    ASSERT_TRUE(WriteSoundFile(path, tone, 1, kRate, SF_FORMAT_WAV | SF_FORMAT_FLOAT));
    std::shared_ptr<engine::AudioLoadRequest> request;
    long long askedIn = -1, answeredIn = -1;
    int hook = engine::Loop::AddHook(engine::FramePhase::PostUpdate, 0, "test probe", [&] {
        // The hook runs in every frame, and this check limits it to a single request.
        if (request) return;
        askedIn = engine::Time::frameCount();
        request = engine::AudioDecoder::DecodeFileAsync(path, [&](AudioClipPtr, const std::string&) {
            answeredIn = engine::Time::frameCount();
        });
        // Waiting inside the hook makes the result ready within the asking frame. An answer one
        // frame later then comes from the delivery rule and not from a slow worker.
        engine::AudioDecoder::WaitForWorker(10.0);
    });
    Frames(3);
    // The hook refers to locals of this test, so it is removed before they go out of scope.
    engine::Loop::RemoveHook(hook);
    ASSERT_TRUE(request && request->isDone());
    EXPECT_EQ(answeredIn, askedIn + 1);
}

TEST_F(AudioDecoder, AsyncFailureAndCancelAndReset) {
    std::string error;
    int failed = 0, cancelledCalls = 0, resetCalls = 0;
    auto bad = engine::AudioDecoder::DecodeFileAsync(Path("nothing.mp3"), [&](AudioClipPtr clip, const std::string& e) {
        ++failed;
        EXPECT_FALSE(clip);
        error = e;
    });
    auto tone = MakeTone(1000, 1, kRate);
    std::string path = Path("c.wav");
    ASSERT_TRUE(WriteSoundFile(path, tone, 1, kRate, SF_FORMAT_WAV | SF_FORMAT_FLOAT));
    auto cancelled = engine::AudioDecoder::DecodeMemoryAsync(ReadBytes(path), "c", [&](AudioClipPtr, const std::string&) {
        ++cancelledCalls;
    });
    // Cancel stops the callback but not the request: after the next frame it is done and still
    // carries its clip.
    cancelled->Cancel();
    ASSERT_TRUE(engine::AudioDecoder::WaitForWorker(10.0));
    Frames(1);
    // A failed decode is delivered like a good one, once and on a frame, with an empty clip and
    // the error text.
    EXPECT_EQ(failed, 1);
    EXPECT_NE(error.find("not found"), std::string::npos) << error;
    EXPECT_TRUE(bad->isDone());
    EXPECT_FALSE(bad->clip());
    EXPECT_TRUE(cancelled->isDone());
    ASSERT_TRUE(cancelled->clip());
    EXPECT_EQ(cancelled->clip()->name(), "c");
    EXPECT_EQ(cancelledCalls, 0);

    // An engine reset drops answers that were not delivered yet.
    auto dropped = engine::AudioDecoder::DecodeFileAsync(path, [&](AudioClipPtr, const std::string&) { ++resetCalls; });
    // The decode has finished before the reset, so what gets dropped is a ready answer still
    // waiting for its frame.
    ASSERT_TRUE(engine::AudioDecoder::WaitForWorker(10.0));
    engine::Engine::Reset();
    Frames(2);
    EXPECT_EQ(resetCalls, 0);
    // A dropped request stays unfinished, so code that polls isDone across a reset would wait
    // without end.
    EXPECT_FALSE(dropped->isDone());
}

TEST_F(AudioDecoder, FileUrlsOfNamesWithHashAndPercentDecodeWrittenEitherWay) {
    auto tone = MakeTone(500, 1, kRate);
    for (std::string name : {"Track #1", "100% x"}) {
        ASSERT_TRUE(WriteSoundFile(Path(name + ".wav"), tone, 1, kRate, SF_FORMAT_WAV | SF_FORMAT_FLOAT));
        // The same file is asked for raw and escaped. In the raw "100% x" the '%' is followed by a
        // space, which is no hex digit, so it is kept; the escaped form gives the same name after
        // decoding.
        std::string encoded = engine::Web::EscapePath(mData.path() + "/" + name + ".wav");
        for (std::string url : {"file://" + mData.path() + "/" + name + ".wav", "file://" + encoded}) {
            std::string error;
            auto clip = engine::AudioDecoder::DecodeFile(url, &error);
            ASSERT_TRUE(clip) << url << ": " << error;
            EXPECT_EQ(clip->name(), name) << url;
            EXPECT_EQ(clip->samples(), 500) << url;
        }
    }
}
