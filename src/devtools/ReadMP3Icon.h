#pragma once
// Reads the ID3v2 tag at the start of an ".mp3" file: title, artist, album, year and comment, and writes the
// embedded cover picture into the cover folder as "<icon name>.jpeg".
//
// Each found value is its frame id followed directly by the decoded text ("TIT2Morning Run"); a slot whose
// frame is not met stays empty. The last occurrence of a frame wins. Frame sizes are plain big-endian
// numbers (v2.3), syncsafe in a v2.4 tag. Every size read from the file is checked against the tag and the
// file: a frame that is truncated or claims more bytes than the tag holds stops the read, with a warning,
// and the values found before it are kept.
#include <array>
#include <cstdint>
#include <istream>
#include <span>
#include <string>

class ReadMP3Icon {
public:
    using Slots = std::array<std::string, 6>;
    enum Slot { Title = 0, Artist = 1, Album = 2, Year = 3, Comment = 4 };

    // The folder covers are written to; empty: covers are not written (a warning says so).
    static inline std::string coverFolder;

    // The six slots of the file's tag (all empty without a tag). Opens the file read-only.
    static Slots ReadMp3(const std::string& path, const std::string& iconName);
    // Reads frames from the stream's position while `size` tag bytes remain. `version` is the tag's major
    // version (3 or 4: how frame sizes are written).
    static Slots ReadFrame(std::istream& stream, int64_t size, const std::string& iconName, int version = 3);
    // Decodes `count` bytes of the frame body from index 1 with the text encoding `encoding` (0 ISO-8859-1,
    // 1 UTF-16LE, 2 UTF-16BE, 3 UTF-8; anything else gives an empty text). Terminating NULs are dropped.
    static std::string GetFrameInfoByEcoding(std::span<const uint8_t> body, int encoding, int64_t count);

    // The value of a slot without its frame id and without a leading byte-order mark.
    static std::string Text(const Slots& slots, Slot slot);
    // "file.jpeg" under the cover folder, or empty when the icon name is not a plain file name.
    static std::string CoverPath(const std::string& iconName);
};
