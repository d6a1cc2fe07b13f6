/*
 * Reads the ID3v2 tag at the start of an MP3 file, keeping five text frames and writing the
 * embedded picture to the cover folder. ReadMp3 checks the tag header, limits the tag size to what
 * the file holds and leaves the stream at the first frame for ReadFrame. ReadFrame walks the
 * frames, using one byte budget to stay inside the tag, and decodes text to UTF-8. A slot holds
 * the frame id followed by its text, so callers go through Text to get the bare value. Damaged
 * data ends the walk with a warning, and what was read before it is kept.
 */
#include "devtools/ReadMP3Icon.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

#include "core/FileUtility.h"
#include "engine/core/Log.h"
#include "engine/core/PlainName.h"
#include "engine/text/Utf8.h"

namespace {

constexpr int kHeaderSize = 10;

void Warn(const std::string& what) { engine::Log::Warning("ReadMP3Icon: " + what); }

// A plain range test, so bytes above 127 are simply rejected and the current locale has no
// influence.
bool IsFrameIdChar(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Seven bits count in each byte, and the top bit is masked off. Bytes 00 00 02 01 give 2 * 128 + 1
// = 257, where BigEndian gives 513 for the same bytes.
int64_t Syncsafe(const uint8_t* b) {
    return (static_cast<int64_t>(b[0] & 0x7F) << 21) | (static_cast<int64_t>(b[1] & 0x7F) << 14) |
           (static_cast<int64_t>(b[2] & 0x7F) << 7) | static_cast<int64_t>(b[3] & 0x7F);
}

int64_t BigEndian(const uint8_t* b) {
    // Widened before shifting, so a first byte of 0x80 or more gives a large positive size instead
    // of a negative one that would slip past the bounds check in ReadFrame.
    return (static_cast<int64_t>(b[0]) << 24) | (static_cast<int64_t>(b[1]) << 16) |
           (static_cast<int64_t>(b[2]) << 8) | static_cast<int64_t>(b[3]);
}

// Reads up to n bytes; the number actually read.
int64_t ReadBytes(std::istream& in, uint8_t* out, int64_t n) {
    if (n <= 0) return 0;
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
    return static_cast<int64_t>(in.gcount());
}

std::string Utf16(std::span<const uint8_t> bytes, bool bigEndian) {
    std::string out;
    // An odd last byte is dropped, which keeps unit() inside the span.
    const size_t units = bytes.size() / 2;
    auto unit = [&](size_t k) -> char32_t {
        const uint8_t a = bytes[2 * k], b = bytes[2 * k + 1];
        return bigEndian ? static_cast<char32_t>((a << 8) | b) : static_cast<char32_t>((b << 8) | a);
    };
    for (size_t k = 0; k < units; ++k) {
        const char32_t u = unit(k);
        if (u >= 0xD800 && u <= 0xDBFF && k + 1 < units) {
            const char32_t low = unit(k + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // A surrogate pair becomes one code point: D83D DE00 gives 0x10000 + (0x3D << 10)
                // + 0x200 = 0x1F600. The extra ++k skips the low half.
                engine::Utf8::Append(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                ++k;
                continue;
            }
        }
        // A surrogate without its partner has no valid UTF-8 form, so U+FFFD takes its place.
        engine::Utf8::Append(out, (u >= 0xD800 && u <= 0xDFFF) ? char32_t{0xFFFD} : u);
    }
    return out;
}

}  // namespace

// The body still starts with its encoding byte, so the text begins at offset 1 and count excludes
// that byte. The count is cut to what the body holds; an unknown encoding gives an empty string.
std::string ReadMP3Icon::GetFrameInfoByEcoding(std::span<const uint8_t> body, int encoding, int64_t count) {
    if (body.size() < 1 || count <= 0) return {};
    const size_t n = static_cast<size_t>(std::min<int64_t>(count, static_cast<int64_t>(body.size()) - 1));
    std::span<const uint8_t> text = body.subspan(1, n);
    std::string out;
    switch (encoding) {
        case 0:
            for (uint8_t c : text) engine::Utf8::Append(out, static_cast<char32_t>(c));
            break;
        case 1: out = Utf16(text, false); break;
        case 2: out = Utf16(text, true); break;
        case 3:
            out = engine::Utf8::Encode(
                engine::Utf8::Decode(std::string_view(reinterpret_cast<const char*>(text.data()), text.size())));
            break;
        default: return {};
    }
    // A terminator is not part of the text.
    while (!out.empty() && out.back() == '\0') out.pop_back();
    return out;
}

// An empty result means no cover may be written, either because the icon name is not a plain file
// name or because no folder is set. ReadFrame looks at coverFolder again to word its warning.
std::string ReadMP3Icon::CoverPath(const std::string& iconName) {
    if (!engine::IsPlainFileName(iconName)) return {};
    if (coverFolder.empty()) return {};
    return (std::filesystem::path(coverFolder) / (iconName + ".jpeg")).string();
}

ReadMP3Icon::Slots ReadMP3Icon::ReadMp3(const std::string& path, const std::string& iconName) {
    Slots slots;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Warn("cannot open " + path);
        return slots;
    }
    in.seekg(0, std::ios::end);
    const int64_t fileSize = static_cast<int64_t>(in.tellg());
    in.seekg(0, std::ios::beg);

    uint8_t h[kHeaderSize] = {};
    const int64_t got = ReadBytes(in, h, kHeaderSize);
    // A file without the tag marker is not an error: the slots come back empty and nothing is
    // logged. The first two letters match in either case.
    if (got < 3 || std::toupper(h[0]) != 'I' || std::toupper(h[1]) != 'D' || h[2] != '3') return slots;
    if (got < kHeaderSize) {
        Warn(path + ": the tag header is cut off after " + std::to_string(got) + " bytes");
        return slots;
    }
    // This size leaves out the 10-byte header itself, which is why the header is also taken off
    // the file size before comparing.
    int64_t size = Syncsafe(h + 6);
    const int64_t available = fileSize - kHeaderSize;
    if (size > available) {
        Warn(path + ": the tag claims " + std::to_string(size) + " bytes but the file holds " +
             std::to_string(available) + " after its header");
        size = available;
    }
    if (h[5] & 0x40) {
        if (size < kHeaderSize) {
            Warn(path + ": the extended header does not fit in the tag");
            return slots;
        }
        in.seekg(kHeaderSize, std::ios::cur);
        size -= kHeaderSize;
    }
    return ReadFrame(in, size, iconName, h[3]);
}

// Expects the stream at a frame header, with size counting the bytes left in the tag. If a text
// frame id occurs twice, the later one wins.
ReadMP3Icon::Slots ReadMP3Icon::ReadFrame(std::istream& stream, int64_t size, const std::string& iconName,
                                          int version) {
    Slots slots;
    bool pictureWritten = false;
    int64_t remaining = size;
    std::vector<uint8_t> body;
    while (remaining > 0) {
        uint8_t h[kHeaderSize] = {};
        // Never reads past the tag. With 4 bytes left only 4 are read, and the zero test just
        // below comes first so that such short padding ends the walk without a warning.
        const int64_t want = std::min<int64_t>(remaining, kHeaderSize);
        const int64_t got = ReadBytes(stream, h, want);
        if (got > 0 && h[0] == 0) break;  // padding: no more frames
        if (got < kHeaderSize) {
            Warn("frame header cut off (" + std::to_string(got) + " of 10 bytes)");
            break;
        }
        if (!std::all_of(h, h + 4, IsFrameIdChar)) {
            Warn("not a frame id at the end of the frames; reading stops");
            break;
        }
        const std::string id(reinterpret_cast<const char*>(h), 4);
        // From version 4 on, frame sizes carry seven bits a byte; before that they are plain
        // 32-bit numbers. Mixing them up goes unnoticed up to 127 bytes, then misplaces each
        // following frame.
        const int64_t frameSize = version >= 4 ? Syncsafe(h + 4) : BigEndian(h + 4);
        if (frameSize == 0) break;
        // Checked before the resize, so a damaged size cannot ask for more memory than the tag has
        // bytes. Together with the zero check above it also guarantees that body[0] exists.
        if (frameSize > remaining - kHeaderSize) {
            Warn("frame " + id + " claims " + std::to_string(frameSize) + " bytes but only " +
                 std::to_string(remaining - kHeaderSize) + " remain in the tag; reading stops");
            break;
        }
        body.resize(static_cast<size_t>(frameSize));
        const int64_t read = ReadBytes(stream, body.data(), frameSize);
        if (read < frameSize) {
            Warn("frame " + id + " cut off after " + std::to_string(read) + " of " + std::to_string(frameSize) +
                 " bytes; reading stops");
            break;
        }
        // Put together for each frame, wanted or not. A one-byte body leaves just the id, which
        // Text turns into an empty string.
        const std::string text = id + GetFrameInfoByEcoding(body, body[0], frameSize - 1);
        if (id == "TIT2") {
            slots[Title] = text;
        } else if (id == "TPE1") {
            slots[Artist] = text;
        } else if (id == "TALB") {
            slots[Album] = text;
        } else if (id == "TYER") {
            slots[Year] = text;
        } else if (id == "COMM") {
            slots[Comment] = text;
        } else if (id == "APIC") {
            // The fields before the picture are not parsed. The scan stops at the first two bytes
            // that open a JPEG (FF D8) or PNG (89 50), and everything from there to the end of the
            // frame is saved.
            for (size_t i = 0; i + 1 < body.size(); ++i) {
                const bool jpeg = body[i] == 0xFF && body[i + 1] == 0xD8;
                const bool png = body[i] == 0x89 && body[i + 1] == 0x50;
                if (!jpeg && !png) continue;
                const std::string path = CoverPath(iconName);
                if (path.empty()) {
                    Warn(coverFolder.empty() ? "no cover folder set; the cover is not written"
                                             : "icon name \"" + iconName + "\" cannot name a cover file");
                    break;
                }
                // Replaced whole, and never through a link planted where the cover goes.
                const auto picture = std::span<const uint8_t>(body).subspan(i);
                if (FileUtility::SaveFile(picture, path, /*isAbsolutePath*/ true)) {
                    pictureWritten = true;
                } else {
                    Warn("cannot write the cover " + path);
                }
                break;
            }
        }
        // The frame's header counts too: a 257-byte body uses up 267 bytes of the tag.
        remaining -= frameSize + kHeaderSize;
    }
    // Also logged when a picture was found but could not be saved.
    if (!pictureWritten) engine::Log::Error("无图：" + iconName);
    return slots;
}

std::string ReadMP3Icon::Text(const Slots& slots, Slot slot) {
    const std::string& v = slots[static_cast<size_t>(slot)];
    // Four characters are the frame id alone, and fewer mean the slot was never filled; both give
    // an empty text.
    if (v.size() <= 4) return {};
    std::string t = v.substr(4);
    // A little-endian byte-order mark in UTF-16 text comes out of the decoder as U+FEFF, which is
    // these three bytes in UTF-8. Left in, it would be an invisible first character of the title
    // or artist.
    if (t.rfind("\xEF\xBB\xBF", 0) == 0) t.erase(0, 3);
    return t;
}
