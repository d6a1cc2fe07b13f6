// The ID3 tag reader of the song authoring tool.
#include "devtools/ReadMP3Icon.h"
#include "fuzz/FuzzTarget.h"

RINGBEAT_FUZZ_TARGET(id3) {
    ReadMP3Icon::ReadMp3(fuzz::WriteScratch("song.mp3", data, size), "");
    return 0;
}
