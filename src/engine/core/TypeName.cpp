/*
 * Turns the compiler's type names into readable ones through the C++ ABI's demangler.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {
// The demangler allocates its result with malloc, hence std::free as deleter; on failure the
// mangled name is returned unchanged.
std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return (status == 0 && name) ? std::string(name.get()) : std::string(mangled);
}
}  // namespace

std::string TypeName::Of(const std::type_info& type) { return Demangle(type.name()); }
std::string TypeName::Of(std::type_index type) { return Demangle(type.name()); }

}  // namespace engine
