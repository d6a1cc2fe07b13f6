#pragma once
// EnabledList<T, Base>: a component base that keeps a list of the T components now enabled and active, in the
// order they became so, for engine passes that visit them every frame (virtual cameras, particle systems,
// trails). Subclasses that override OnEnable / OnDisable / OnDestroy call these first.
#include <algorithm>
#include <vector>

namespace engine {

template <typename T, typename Base>
class EnabledList : public Base {
public:
    static const std::vector<T*>& enabledInstances() { return List(); }

protected:
    void OnEnable() override {
        auto& all = List();
        if (std::find(all.begin(), all.end(), Self()) == all.end()) all.push_back(Self());
    }
    void OnDisable() override { std::erase(List(), Self()); }
    void OnDestroy() override { std::erase(List(), Self()); }

private:
    T* Self() { return static_cast<T*>(this); }
    static std::vector<T*>& List() {
        static std::vector<T*> list;
        return list;
    }
};

}  // namespace engine
