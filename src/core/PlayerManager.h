#pragma once
// A plain manager with no members of its own yet.
#include "core/Singleton.h"

namespace Mangager {

class PlayerManager : public Singleton<PlayerManager> {};

}  // namespace Mangager
