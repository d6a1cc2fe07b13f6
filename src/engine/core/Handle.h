#pragma once
// Ref<T>: a weak handle to an engine object. It tests false once the object is destroyed, so holders never
// touch freed memory ("a destroyed object compares empty").
#include <memory>

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }
    template <typename U>
    Ref(const Ref<U>& other) : mPtr(other.mPtr), mLife(other.mLife) {}

    void Reset(T* object = nullptr) {
        mPtr = object;
        if (object) mLife = object->LifeToken();
        else mLife.reset();
    }
    T* get() const { return (mPtr && !mLife.expired()) ? mPtr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }

    template <typename U>
    bool operator==(const Ref<U>& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    template <typename U>
    friend class Ref;
    T* mPtr = nullptr;
    std::weak_ptr<const void> mLife;
};

}  // namespace engine
