#pragma once
// The check for a name that must stay a single file-name element when it is joined to a folder.
#include <string_view>

namespace engine {

// True when `name` is one plain path element: not empty, not "." or "..", and without '/', '\\' or NUL.
// A name taken from outside (a clip, a cover, an atlas entry) passes this before it is joined to a folder.
bool IsPlainFileName(std::string_view name);

}  // namespace engine
