#pragma once
// Readable names of C++ types for log lines and object names ("Timer", "QelFrame::Collections::Foo").
#include <string>
#include <typeinfo>

class TypeName {
public:
    static std::string Of(const std::type_info& type);
    template <typename T>
    static std::string Of() {
        return Of(typeid(T));
    }
};
