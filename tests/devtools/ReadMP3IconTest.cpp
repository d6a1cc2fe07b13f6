#include "devtools/ReadMP3Icon.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "support/TestSupport.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes Syncsafe(uint32_t v) {
    return {static_cast<uint8_t>((v >> 21) & 0x7F), static_cast<uint8_t>((v >> 14) & 0x7F),
            static_cast<uint8_t>((v >> 7) & 0x7F), static_cast<uint8_t>(v & 0x7F)};
}

Bytes BigEndian(uint32_t v) {
    return {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
            static_cast<uint8_t>(v)};
}

// A frame with this body (encoding byte included); `declared` overrides the size field.
Bytes Frame(const std::string& id, const Bytes& body, int version = 3, int64_t declared = -1) {
    const uint32_t size = declared >= 0 ? static_cast<uint32_t>(declared) : static_cast<uint32_t>(body.size());
    return Cat({Text(id), version >= 4 ? Syncsafe(size) : BigEndian(size), {0, 0}, body});
}

Bytes TextFrame(const std::string& id, const std::string& text, uint8_t encoding = 0) {
    return Frame(id, Cat({{encoding}, Text(text)}));
}

// A tag around the frames; `declared` overrides the tag size (default: the frames plus the padding).
Bytes Tag(const Bytes& frames, uint8_t version = 3, uint8_t flags = 0, size_t padding = 16, int64_t declared = -1) {
    Bytes body = frames;
    body.resize(body.size() + padding, 0);
    const uint32_t size = declared >= 0 ? static_cast<uint32_t>(declared) : static_cast<uint32_t>(body.size());
    return Cat({Text("ID3"), {version, 0, flags}, Syncsafe(size), body});
}

class ReadMP3Icon : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ::ReadMP3Icon::coverFolder = mData.path() + "/covers";
    }
    void TearDown() override {
        ::ReadMP3Icon::coverFolder.clear();
        EngineTest::TearDown();
    }
    ::ReadMP3Icon::Slots Read(const Bytes& file, const std::string& icon = "cover") {
        const std::string path = mData.path() + "/song.mp3";
        testsupport::WriteBytes(path, file);
        return ::ReadMP3Icon::ReadMp3(path, icon);
    }
    Bytes Cover(const std::string& icon = "cover") {
        return testsupport::ReadBytes(::ReadMP3Icon::coverFolder + "/" + icon + ".jpeg");
    }
    int Warnings() const {
        int n = 0;
        for (auto& l : mLog.lines()) n += l.level == engine::LogLevel::Warning;
        return n;
    }
};

const Bytes kMpegFrame = {0xFF, 0xFB, 0x90, 0x64, 0, 0, 0, 0};

TEST_F(ReadMP3Icon, TagSizeIsSyncsafe) {
    // 00 01 02 01 = 16384 + 256 + 1 = 16641 bytes after the header: the artist frame ends right there and the
    // album frame just behind it is audio, not tag.
    const Bytes title = TextFrame("TIT2", "Morning Run");
    const Bytes artist = TextFrame("TPE1", "Blue Sky");
    const size_t filler = 16641 - title.size() - artist.size() - 10;
    Bytes tag = Cat({Text("ID3"), {3, 0, 0}, {0x00, 0x01, 0x02, 0x01}, title,
                     Frame("PRIV", Bytes(filler, 0x55)), artist, TextFrame("TALB", "Not a tag"), kMpegFrame});
    auto slots = Read(tag);
    EXPECT_EQ(slots[0], "TIT2Morning Run");
    EXPECT_EQ(slots[1], "TPE1Blue Sky");
    EXPECT_EQ(slots[2], "");
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(ReadMP3Icon, TextEncodings) {
    struct Case {
        const char* what;
        Bytes body;
        std::string value;
    } cases[] = {
        {"ISO-8859-1", {0, 'C', 'a', 'f', 0xE9}, "TIT2Caf\xC3\xA9"},
        {"UTF-16LE keeps its byte-order mark", {1, 0xFF, 0xFE, 'H', 0, 'i', 0}, "TIT2\xEF\xBB\xBFHi"},
        {"UTF-16BE", {2, 0, 'H', 0, 'i'}, "TIT2Hi"},
        {"UTF-16 surrogate pair", {1, 0x3C, 0xD8, 0xB5, 0xDF}, "TIT2\xF0\x9F\x8E\xB5"},
        {"UTF-8", {3, 0xC3, 0x9C, 'n', 'i'}, "TIT2\xC3\x9Cni"},
        {"unknown encoding gives an empty text", {7, 'x', 'y'}, "TIT2"},
        {"terminators are not text", {0, 'A', 'b', 0}, "TIT2Ab"},
        {"UTF-16 terminator", {1, 'A', 0, 0, 0}, "TIT2A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto slots = Read(Cat({Tag(Frame("TIT2", c.body)), kMpegFrame}));
        EXPECT_EQ(slots[0], c.value);
    }
    // Text() drops the frame id and the byte-order mark.
    auto slots = Read(Cat({Tag(Frame("TPE1", {1, 0xFF, 0xFE, 'M', 0, 'V', 0})), kMpegFrame}));
    EXPECT_EQ(::ReadMP3Icon::Text(slots, ::ReadMP3Icon::Artist), "MV");
}

TEST_F(ReadMP3Icon, SlotsLabelsAndRepeats) {
    const Bytes frames = Cat({TextFrame("TIT2", "First"), TextFrame("TYER", "2024"),
                              Frame("COMM", Cat({{0}, Text("eng"), {0}, Text("nice")})), TextFrame("TALB", "Album"),
                              TextFrame("TIT2", "Second"), TextFrame("TPE1", "Artist")});
    auto slots = Read(Cat({Tag(frames), kMpegFrame}));
    EXPECT_EQ(slots[0], "TIT2Second");  // the last one wins
    EXPECT_EQ(slots[1], "TPE1Artist");
    EXPECT_EQ(slots[2], "TALBAlbum");
    EXPECT_EQ(slots[3], "TYER2024");
    EXPECT_EQ(slots[4], std::string("COMMeng\0nice", 12));  // language and description come with it
    EXPECT_EQ(slots[5], "");

    // No tag at all: six empty slots and not a word.
    mLog.Clear();
    auto none = Read(kMpegFrame);
    for (const auto& s : none) EXPECT_EQ(s, "");
    EXPECT_TRUE(mLog.lines().empty());
    // The magic is compared ignoring case.
    Bytes lower = Tag(TextFrame("TIT2", "x"));
    lower[0] = 'i';
    lower[1] = 'd';
    EXPECT_EQ(Read(lower)[0], "TIT2x");
}

TEST_F(ReadMP3Icon, ExtendedHeaderAndVersion4Sizes) {
    const Bytes ext = {0, 0, 0, 6, 0, 0, 0, 0, 0, 0};
    auto slots = Read(Cat({Tag(Cat({ext, TextFrame("TIT2", "After")}), 3, 0x40), kMpegFrame}));
    EXPECT_EQ(slots[0], "TIT2After");

    // In a v2.4 tag frame sizes are syncsafe: 200 is written 00 00 01 48 (which would read 328 plainly).
    const Bytes longText(199, 'a');
    const Bytes v4 = Cat({Frame("TIT2", Cat({{0}, longText}), 4), TextFrame("TPE1", "Next")});
    slots = Read(Cat({Tag(v4, 4), kMpegFrame}));
    EXPECT_EQ(slots[0], "TIT2" + std::string(199, 'a'));
    EXPECT_EQ(slots[1], "TPE1Next");
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(ReadMP3Icon, TruncatedOrLyingFramesStopTheRead) {
    struct Case {
        const char* what;
        Bytes file;
    } cases[] = {
        // A frame claims more bytes than the tag has left.
        {"frame larger than the tag",
         Cat({Tag(Cat({TextFrame("TIT2", "Kept"), Frame("TPE1", Bytes{0, 'G', 'o'}, 3, 100000),
                       TextFrame("TALB", "x")})),
              kMpegFrame})},
        // The tag claims more than the file holds and the file ends inside a frame.
        {"file ends inside a frame",
         Cat({Tag(Cat({TextFrame("TIT2", "Kept"), Frame("TPE1", Bytes{0, 'G', 'o'}, 3, 4000)}), 3, 0, 0, 5000)})},
        // The file ends inside a frame header.
        {"file ends inside a frame header", Cat({Tag(TextFrame("TIT2", "Kept"), 3, 0, 0, 300), Text("TPE")})},
        // Garbage where a frame id should be.
        {"not a frame id", Cat({Tag(Cat({TextFrame("TIT2", "Kept"), Bytes{'t', 'p', '!', '1', 0, 0, 0, 2, 0, 0, 0, 'x'},
                                         TextFrame("TALB", "Gone")})),
                                kMpegFrame})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        mLog.Clear();
        auto slots = Read(c.file);
        EXPECT_EQ(slots[0], "TIT2Kept");
        EXPECT_EQ(slots[1], "");
        EXPECT_EQ(slots[2], "");
        EXPECT_GE(Warnings(), 1);
    }
    // A file shorter than a tag header.
    mLog.Clear();
    auto slots = Read(Bytes{'I', 'D', '3', 3, 0});
    EXPECT_EQ(slots[0], "");
    EXPECT_EQ(Warnings(), 1);
}

TEST_F(ReadMP3Icon, CoverPictureIsFoundByItsSignature) {
    const Bytes jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3, 4, 5, 0xFF, 0xD9};
    const Bytes png = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 9, 9, 9};
    const Bytes apicHead = Cat({{0}, Text("image/jpeg"), {0, 3}, Text("front"), {0}});

    // A JPEG cover is written byte for byte, and the frames after it are still read.
    auto slots = Read(Cat({Tag(Cat({Frame("APIC", Cat({apicHead, jpeg})), TextFrame("TIT2", "After")})), kMpegFrame}));
    EXPECT_EQ(Cover(), jpeg);
    EXPECT_EQ(slots[0], "TIT2After");
    EXPECT_FALSE(mLog.Contains("无图"));

    // A PNG cover gets the ".jpeg" name too.
    Read(Cat({Tag(Frame("APIC", Cat({apicHead, png}))), kMpegFrame}), "png_cover");
    EXPECT_EQ(Cover("png_cover"), png);

    // Signature bytes inside the description start the picture early.
    const Bytes tricky = Cat({{0}, Text("image/jpeg"), {0, 3}, {'a', 0xFF, 0xD8, 'b', 0}, jpeg});
    Read(Cat({Tag(Frame("APIC", tricky)), kMpegFrame}), "early");
    EXPECT_EQ(Cover("early"), Cat({{0xFF, 0xD8, 'b', 0}, jpeg}));

    // A link planted where a cover goes is not written through.
    const std::string outside = mData.path() + "/outside.txt";
    testsupport::WriteText(outside, "not a cover");
    std::filesystem::create_symlink(outside, ::ReadMP3Icon::coverFolder + "/linked.jpeg");
    Read(Cat({Tag(Frame("APIC", Cat({apicHead, jpeg}))), kMpegFrame}), "linked");
    EXPECT_EQ(testsupport::ReadText(outside), "not a cover");
    EXPECT_TRUE(std::filesystem::is_symlink(::ReadMP3Icon::coverFolder + "/linked.jpeg"));

    // No picture: the error names the icon.
    mLog.Clear();
    Read(Cat({Tag(TextFrame("TIT2", "x")), kMpegFrame}), "plain");
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "无图：plain"));

    // The cover stays in the cover folder whatever the icon name says.
    mLog.Clear();
    Read(Cat({Tag(Frame("APIC", Cat({apicHead, jpeg}))), kMpegFrame}), "../escaped");
    EXPECT_FALSE(std::filesystem::exists(mData.path() + "/escaped.jpeg"));
    EXPECT_GE(Warnings(), 1);
    EXPECT_TRUE(mLog.Contains("无图：../escaped"));
}

}  // namespace
