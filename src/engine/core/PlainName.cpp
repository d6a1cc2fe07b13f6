/*
 * Checks a name's text alone, without disk access.
 */
#include "engine/core/PlainName.h"

namespace engine {

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // Without the explicit 3, the set would end before NUL.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace engine
