#pragma once
// Asynchronous loads of built-in resources whose answers the request queue's per-frame step delivers.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/Resources.h"

namespace Pelkan {

struct RLATask {
    std::function<void(const std::shared_ptr<void>&)> mCallBack;  // gets the loaded object, or none
    std::shared_ptr<engine::detail::AsyncLoad> mRRequest;          // the pending built-in load
    std::string mPaths;
};

class ResourceLoadAsync {
public:
    // Starts the load of the resource `path` of `type` and keeps it until it is answered.
    void AsyncLoad(const std::string& path, std::type_index type, std::function<void(const std::shared_ptr<void>&)> callback);
    template <typename T>
    void AsyncLoad(const std::string& path, std::function<void(std::shared_ptr<T>)> callback) {
        AsyncLoad(path, typeid(T), [callback = std::move(callback)](const std::shared_ptr<void>& asset) {
            if (callback) callback(std::static_pointer_cast<T>(asset));
        });
    }
    // Calls back every finished load and removes it.
    void Update();
    // A recycled entry, or an empty one.
    RLATask GetTask();

    std::vector<RLATask> m_RunList;

private:
    std::deque<RLATask> mFree;
};

}  // namespace Pelkan
