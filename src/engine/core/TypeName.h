#pragma once
// Readable names of C++ types for log lines and object names ("engine::Transform", "QelFrame::Collections::Foo").
#include <string>
#include <typeindex>
#include <typeinfo>

namespace engine {

class TypeName {
public:
    static std::string Of(const std::type_info& type);
    static std::string Of(std::type_index type);
    template <typename T>
    static std::string Of() {
        return Of(typeid(T));
    }
};

}  // namespace engine
