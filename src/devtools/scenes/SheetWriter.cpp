/*
 * Reads the preference again on each call and keeps no copy.
 */
#include "devtools/scenes/SheetWriter.h"

#include "engine/core/Prefs.h"

std::string SheetWriter::pathhh() { return engine::PlayerPrefs::GetString("SheetWriter.path", ""); }
