#include "data/tables/HeadFrameData.h"

#include "core/CryptoPrefs.h"


