// The analysis cache reader.
#include "fuzz/FuzzTarget.h"
#include "rhythm/DIYSongData.h"

// Writes the input to a scratch file, since DIYSongData::Read is given a path.
RINGBEAT_FUZZ_TARGET(analysis_cache) {
    std::string error;
    DIYSongData::Read(fuzz::WriteScratch("analysis.cache", data, size), &error);
    return 0;
}
