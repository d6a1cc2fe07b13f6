// The play record of `--replay`, read from a file as the command line reads it and parsed from text.
#include <string>

#include "app/PlayRecord.h"
#include "fuzz/FuzzTarget.h"

RINGBEAT_FUZZ_TARGET(play_record) {
    std::string error;
    const std::string path = fuzz::WriteScratch("record.jsonl", data, size);
    if (auto record = app::ReadRecord(path, error)) {
        // A record that was read writes out again and reads back.
        std::string again;
        (void)app::ParseRecord(app::FormatRecord(*record), again);
        (void)app::FirstDifference(record->judgements, record->judgements);
    }
    (void)app::ParseRecord(std::string(fuzz::Text(data, size)), error);
    return 0;
}
