#include "data/tables/HeadFrameData.h"

#include "core/CryptoPrefs.h"

bool HeadFrameData::IsUnlock() const { return CryptoPrefs::GetInt(UnlockKey(), 0) == 1; }

void HeadFrameData::SetIsUnlock(int value) { CryptoPrefs::SetInt(UnlockKey(), value); }
