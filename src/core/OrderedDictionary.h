#pragma once
// A dictionary whose entries also stand at positions 0 .. Count()-1. Lookups by key go through a hash map from
// key to position; lookups by position through parallel lists of keys and values. Add appends, Insert puts an
// entry at a position, removal closes the gap.
//
//   QelFrame::Collections::OrderedDictionary<int, SongData*> songs(64);
//   if (!songs.ContainsKey(id)) songs.Add(id, song);
//   for (SongData* s : songs.Values()) ...            // in position order
//
// Enumerating the pairs (GetEnumerator or range-for) fails with InvalidOperationException("Invalid Operation")
// once the dictionary changed structurally (Add, Insert, removal, Clear); replacing a value or a pair does not
// count as a change. Misuse throws the error kinds of core/CollectionExceptions.h and changes nothing.
// The key and value views, and enumerators, refer to the dictionary and must not outlive it. Not thread-safe.
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/CollectionExceptions.h"

namespace QelFrame::Collections {

template <typename TKey, typename TValue, typename Hash = std::hash<TKey>, typename KeyEqual = std::equal_to<TKey>>
class OrderedDictionary {
public:
    using Pair = std::pair<TKey, TValue>;
    using Map = std::unordered_map<TKey, int, Hash, KeyEqual>;

    // A read-only live view of the keys, in the hash map's own order.
    class KeyCollection {
    public:
        class const_iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = TKey;
            using difference_type = std::ptrdiff_t;
            using pointer = const TKey*;
            using reference = const TKey&;
            const_iterator() = default;
            explicit const_iterator(typename Map::const_iterator it) : mIt(it) {}
            const TKey& operator*() const { return mIt->first; }
            const TKey* operator->() const { return &mIt->first; }
            const_iterator& operator++() {
                ++mIt;
                return *this;
            }
            const_iterator operator++(int) {
                auto old = *this;
                ++mIt;
                return old;
            }
            bool operator==(const const_iterator& o) const { return mIt == o.mIt; }

        private:
            typename Map::const_iterator mIt;
        };

        explicit KeyCollection(const Map* map) : dictionary(map) {}
        int Count() const { return static_cast<int>(dictionary->size()); }
        bool Contains(const TKey& item) const { return dictionary->find(item) != dictionary->end(); }
        bool IsReadOnly() const { return true; }
        void CopyTo(std::vector<TKey>* array, int arrayIndex) const {
            collection_errors::CheckCopy(array, arrayIndex, dictionary->size());
            size_t i = static_cast<size_t>(arrayIndex);
            for (const auto& entry : *dictionary) (*array)[i++] = entry.first;
        }
        const_iterator begin() const { return const_iterator(dictionary->begin()); }
        const_iterator end() const { return const_iterator(dictionary->end()); }
        void Add(const TKey&) { throw NotSupportedException("Not supported method"); }
        void Clear() { throw NotSupportedException("Not supported method"); }
        bool Remove(const TKey&) { throw NotSupportedException("Not supported method"); }

    private:
        const Map* dictionary;
    };

    // A read-only live view of the values, in position order.
    class ValueCollection {
    public:
        using const_iterator = typename std::vector<TValue>::const_iterator;
        explicit ValueCollection(const std::vector<TValue>* list) : values(list) {}
        int Count() const { return static_cast<int>(values->size()); }
        bool Contains(const TValue& item) const {
            for (const TValue& v : *values)
                if (v == item) return true;
            return false;
        }
        bool IsReadOnly() const { return true; }
        void CopyTo(std::vector<TValue>* array, int arrayIndex) const {
            collection_errors::CheckCopy(array, arrayIndex, values->size());
            std::copy(values->begin(), values->end(), array->begin() + arrayIndex);
        }
        const_iterator begin() const { return values->begin(); }
        const_iterator end() const { return values->end(); }
        void Add(const TValue&) { throw NotSupportedException("Not supported method"); }
        void Clear() { throw NotSupportedException("Not supported method"); }
        bool Remove(const TValue&) { throw NotSupportedException("Not supported method"); }

    private:
        const std::vector<TValue>* values;
    };

    // The pairs in position order; fails once the dictionary changed structurally under it.
    class Enumerator {
    public:
        explicit Enumerator(const OrderedDictionary* owner) : mOwner(owner) {}
        bool MoveNext() {
            switch (mState) {
                case State::NotStarted:
                    mVersion = mOwner->version;
                    mPosition = 0;
                    break;
                case State::OnPair:
                    mState = State::Finished;
                    if (mOwner->version != mVersion) throw InvalidOperationException("Invalid Operation");
                    ++mPosition;
                    break;
                case State::Finished: return false;
            }
            if (mPosition >= mOwner->Count()) {
                mState = State::Finished;
                return false;
            }
            mCurrent = Pair(mOwner->keys[static_cast<size_t>(mPosition)], mOwner->values[static_cast<size_t>(mPosition)]);
            mState = State::OnPair;
            return true;
        }
        // Before the first advance a pair of defaults; after the end the last pair.
        const Pair& Current() const { return mCurrent; }
        [[noreturn]] void Reset() { throw NotSupportedException(); }
        void Dispose() {}

    private:
        enum class State { NotStarted, OnPair, Finished };
        const OrderedDictionary* mOwner;
        State mState = State::NotStarted;
        int mVersion = 0;
        int mPosition = 0;
        Pair mCurrent{};
    };

    // Range-for over the pairs, driven by an Enumerator.
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Pair;
        using difference_type = std::ptrdiff_t;
        using pointer = const Pair*;
        using reference = const Pair&;
        const_iterator() = default;
        explicit const_iterator(const OrderedDictionary* owner) : mEnumerator(owner), mDone(false) {
            mDone = !mEnumerator.MoveNext();
        }
        const Pair& operator*() const { return mEnumerator.Current(); }
        const Pair* operator->() const { return &mEnumerator.Current(); }
        const_iterator& operator++() {
            mDone = !mEnumerator.MoveNext();
            return *this;
        }
        bool operator==(const const_iterator& o) const { return mDone && o.mDone; }

    private:
        Enumerator mEnumerator{nullptr};
        bool mDone = true;
    };

    OrderedDictionary() : OrderedDictionary(0) {}
    explicit OrderedDictionary(int capacity) : OrderedDictionary(capacity, Hash(), KeyEqual()) {}
    OrderedDictionary(Hash hash, KeyEqual comparer) : OrderedDictionary(0, std::move(hash), std::move(comparer)) {}
    OrderedDictionary(int capacity, Hash hash, KeyEqual comparer)
        : dictionary(0, std::move(hash), std::move(comparer)) {
        if (capacity < 0) throw ArgumentOutOfRangeException("Non-negative number required. (Parameter 'capacity')");
        dictionary.reserve(static_cast<size_t>(capacity));
        keys.reserve(static_cast<size_t>(capacity));
        values.reserve(static_cast<size_t>(capacity));
    }

    KeyEqual Comparer() const { return dictionary.key_eq(); }
    int Count() const { return static_cast<int>(dictionary.size()); }
    bool IsReadOnly() const { return false; }

    void Add(const TKey& key, TValue value) {
        if (!dictionary.emplace(key, Count()).second) throw ArgumentException(collection_errors::kDuplicateKey);
        keys.push_back(key);
        values.push_back(std::move(value));
        ++version;
    }

    void Insert(int index, const TKey& key, TValue value) {
        if (index < 0 || index > Count()) throw ArgumentOutOfRangeException("Index out of range");
        if (!dictionary.emplace(key, index).second) throw ArgumentException(collection_errors::kDuplicateKey);
        for (size_t p = static_cast<size_t>(index); p < keys.size(); ++p) dictionary.find(keys[p])->second = static_cast<int>(p) + 1;
        keys.insert(keys.begin() + index, key);
        values.insert(values.begin() + index, std::move(value));
        ++version;
    }

    bool ContainsKey(const TKey& key) const { return dictionary.find(key) != dictionary.end(); }
    const TKey& GetKey(int index) const { return keys[CheckIndex(index)]; }
    int IndexOf(const TKey& key) const {
        auto it = dictionary.find(key);
        return it == dictionary.end() ? -1 : it->second;
    }

    bool Remove(const TKey& key) {
        auto it = dictionary.find(key);
        if (it == dictionary.end()) return false;
        RemoveAt(it->second);
        return true;
    }

    void RemoveAt(int index) {
        size_t at = CheckIndex(index);
        for (size_t p = at + 1; p < keys.size(); ++p) dictionary.find(keys[p])->second = static_cast<int>(p) - 1;
        dictionary.erase(keys[at]);
        keys.erase(keys.begin() + index);
        values.erase(values.begin() + index);
        ++version;
    }

    bool TryGetValue(const TKey& key, TValue& value) const {
        auto it = dictionary.find(key);
        if (it == dictionary.end()) {
            value = TValue{};
            return false;
        }
        value = values[static_cast<size_t>(it->second)];
        return true;
    }

    KeyCollection Keys() const { return KeyCollection(&dictionary); }
    ValueCollection Values() const { return ValueCollection(&values); }

    // Value by position.
    const TValue& GetAt(int index) const { return values[CheckIndex(index)]; }
    void SetAt(int index, TValue value) { values[CheckIndex(index)] = std::move(value); }

    // Value by key: reading a missing key throws KeyNotFoundException; writing one adds it.
    const TValue& Get(const TKey& key) const {
        auto it = dictionary.find(key);
        if (it == dictionary.end()) throw KeyNotFoundException();
        return values[static_cast<size_t>(it->second)];
    }
    void Set(const TKey& key, TValue value) {
        auto it = dictionary.find(key);
        if (it == dictionary.end()) {
            Add(key, std::move(value));
            return;
        }
        values[static_cast<size_t>(it->second)] = std::move(value);
    }

    void Clear() {
        dictionary.clear();
        keys.clear();
        values.clear();
        ++version;
    }

    Enumerator GetEnumerator() const { return Enumerator(this); }
    const_iterator begin() const { return const_iterator(this); }
    const_iterator end() const { return const_iterator(); }

    // ---- as a collection and a list of pairs

    void Add(const Pair& item) { Add(item.first, item.second); }
    // The key is present and its stored value equals the pair's value.
    bool Contains(const Pair& item) const {
        auto it = dictionary.find(item.first);
        return it != dictionary.end() && values[static_cast<size_t>(it->second)] == item.second;
    }
    bool Remove(const Pair& item) { return Contains(item) && Remove(item.first); }
    int IndexOf(const Pair& item) const { return Contains(item) ? IndexOf(item.first) : -1; }
    void Insert(int index, const Pair& item) { Insert(index, item.first, item.second); }

    // The pairs in position order into array[arrayIndex], array[arrayIndex + 1], ..., stopping silently at the
    // array's end.
    void CopyTo(std::vector<Pair>* array, int arrayIndex) const {
        if (!array) throw ArgumentNullException("Array is null");
        if (arrayIndex < 0) throw ArgumentOutOfRangeException("Array index out of range");
        for (size_t i = 0; i < keys.size() && static_cast<size_t>(arrayIndex) + i < array->size(); ++i)
            (*array)[static_cast<size_t>(arrayIndex) + i] = Pair(keys[i], values[i]);
    }

    Pair GetPair(int index) const {
        size_t at = CheckIndex(index);
        return Pair(keys[at], values[at]);
    }

    // Replaces the entry at `index`; the new key must not stand at another position.
    void SetPair(int index, const Pair& item) {
        size_t at = CheckIndex(index);
        const TKey& old = keys[at];
        if (dictionary.key_eq()(old, item.first)) {
            dictionary.find(old)->second = index;
        } else {
            if (!dictionary.emplace(item.first, index).second) throw ArgumentException(collection_errors::kDuplicateKey);
            dictionary.erase(old);
        }
        keys[at] = item.first;
        values[at] = item.second;
    }

private:
    size_t CheckIndex(int index) const {
        if (index < 0 || index >= Count()) throw ArgumentOutOfRangeException(collection_errors::kIndex);
        return static_cast<size_t>(index);
    }

    Map dictionary;
    std::vector<TKey> keys;
    std::vector<TValue> values;
    int version = 0;
};

}  // namespace QelFrame::Collections
