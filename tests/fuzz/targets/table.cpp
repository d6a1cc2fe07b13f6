// The table parser with a registered row type (the song table).
#include "data/TableParser.h"
#include "data/tables/SongData.h"
#include "fuzz/FuzzTarget.h"

RINGBEAT_FUZZ_TARGET(table) {
    TableParser::ParseValue<SongData>(fuzz::Text(data, size), "SongData");
    return 0;
}
