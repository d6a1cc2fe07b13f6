// The chart reader: a chart is a table of rings.
#include "data/TableParser.h"
#include "fuzz/FuzzTarget.h"
#include "rhythm/RingData.h"

RINGBEAT_FUZZ_TARGET(chart) {
    TableParser::ParseValue<RingData>(fuzz::Text(data, size), "chart");
    return 0;
}
