#pragma once
// A map that keeps its keys in insertion order; assigning to an existing key keeps its place (and the key as
// first written). The catalogue's groups and files are walked in this order (downloads are queued in it, group
// files are written in it). `Hash` and `KeyEqual` may match keys loosely (NameCase::Hash / NameCase::Equal).
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Pelkan {

template <typename V, typename Hash = std::hash<std::string>, typename KeyEqual = std::equal_to<std::string>>
class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    bool Contains(const std::string& key) const { return mIndex.count(key) != 0; }
    size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }

    // The value of `key`, or nullptr.
    V* Find(const std::string& key) {
        auto it = mIndex.find(key);
        return it == mIndex.end() ? nullptr : &mEntries[it->second].second;
    }
    const V* Find(const std::string& key) const {
        auto it = mIndex.find(key);
        return it == mIndex.end() ? nullptr : &mEntries[it->second].second;
    }
    // Inserts at the end, or replaces the value in place.
    void Set(const std::string& key, V value) {
        auto it = mIndex.find(key);
        if (it != mIndex.end()) {
            mEntries[it->second].second = std::move(value);
            return;
        }
        mIndex.emplace(key, mEntries.size());
        mEntries.emplace_back(key, std::move(value));
    }
    bool Remove(const std::string& key) {
        auto it = mIndex.find(key);
        if (it == mIndex.end()) return false;
        size_t at = it->second;
        mIndex.erase(it);
        mEntries.erase(mEntries.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [k, i] : mIndex)
            if (i > at) --i;
        return true;
    }
    // Removes every entry `drop(key, value)` accepts, in one pass; the others keep their order. The count removed.
    template <typename Predicate>
    size_t RemoveIf(Predicate drop) {
        const size_t before = mEntries.size();
        std::erase_if(mEntries, [&drop](Entry& e) { return drop(std::as_const(e.first), e.second); });
        if (mEntries.size() == before) return 0;
        mIndex.clear();
        for (size_t i = 0; i < mEntries.size(); ++i) mIndex.emplace(mEntries[i].first, i);
        return before - mEntries.size();
    }
    void Clear() {
        mEntries.clear();
        mIndex.clear();
    }

    auto begin() { return mEntries.begin(); }
    auto end() { return mEntries.end(); }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }

private:
    std::vector<Entry> mEntries;
    std::unordered_map<std::string, size_t, Hash, KeyEqual> mIndex;
};

}  // namespace Pelkan
