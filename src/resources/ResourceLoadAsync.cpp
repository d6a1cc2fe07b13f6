/*
 * Keeps started loads of built-in resources in a run list and, on each Update, passes the finished
 * ones their result. Answered entries are emptied and go to a free list, from which the next
 * AsyncLoad takes its entry first.
 */
#include "resources/ResourceLoadAsync.h"

namespace Pelkan {

RLATask ResourceLoadAsync::GetTask() {
    if (mFree.empty()) return {};
    RLATask t = std::move(mFree.front());
    mFree.pop_front();
    return t;
}

void ResourceLoadAsync::AsyncLoad(const std::string& path, std::type_index type,
                                  std::function<void(const std::shared_ptr<void>&)> callback) {
    RLATask t = GetTask();
    t.mPaths = path;
    t.mCallBack = std::move(callback);
    t.mRRequest = engine::Resources::StartAsync(type, path, nullptr);
    m_RunList.push_back(std::move(t));
}

void ResourceLoadAsync::Update() {
    // Finished entries leave the list before their callbacks run, so a callback may start new loads.
    std::vector<RLATask> finished;
    // After an erase the next entry slides into index i, so only the other branch advances. An
    // entry without a request counts as finished and is answered with none.
    for (size_t i = 0; i < m_RunList.size();) {
        if (!m_RunList[i].mRRequest || m_RunList[i].mRRequest->done) {
            finished.push_back(std::move(m_RunList[i]));
            m_RunList.erase(m_RunList.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    for (auto& t : finished) {
        std::shared_ptr<void> result = t.mRRequest ? t.mRRequest->result : nullptr;
        if (t.mCallBack) t.mCallBack(result);
        t.mCallBack = nullptr;
        t.mRRequest.reset();
        t.mPaths.clear();
        mFree.push_back(std::move(t));
    }
}

}  // namespace Pelkan
