#include "SongFakes.h"

#include "data/tables/RingSkinData.h"

namespace trackfakes {

void FakeSong::ForceSwitchRing(const RingSkinData& row) { calls.push_back("ForceSwitchRing:" + row.ColorName); }

}  // namespace trackfakes
