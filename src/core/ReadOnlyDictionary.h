#pragma once
// A read-only window on a dictionary: every read is answered by the wrapped dictionary, every change is refused
// with NotSupportedException("This dictionary is read-only"). It wraps without copying, so whoever holds the
// wrapped dictionary may go on filling it and readers of the wrapper see the new entries at once.
//
//   auto onsets = std::make_shared<std::unordered_map<int, float>>();
//   ReadOnlyDictionary<int, float> view(onsets);        // hand out `view`, keep filling `onsets`
//
// `Map` is any dictionary with the standard map interface (std::unordered_map, std::map) or an
// OrderedDictionary. A wrapper made from a reference must not outlive that dictionary.
#include <iterator>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/CollectionExceptions.h"

namespace readonly_detail {
template <typename M, typename K>
concept GameDictionary = requires(const M& m, const K& k) {
    { m.ContainsKey(k) } -> std::convertible_to<bool>;
    m.Keys();
    m.Values();
};

// Live views of the keys and values of a standard map.
template <typename M, bool Keys>
class MapView {
public:
    using value_type = std::conditional_t<Keys, typename M::key_type, typename M::mapped_type>;
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = MapView::value_type;
        using pointer = const value_type*;
        using reference = const value_type&;
        const_iterator() = default;
        explicit const_iterator(typename M::const_iterator it) : mIt(it) {}
        const value_type& operator*() const {
            if constexpr (Keys) return mIt->first;
            else return mIt->second;
        }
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
        typename M::const_iterator mIt;
    };
    explicit MapView(const M* map) : mMap(map) {}
    int Count() const { return static_cast<int>(mMap->size()); }
    bool Contains(const value_type& item) const {
        if constexpr (Keys) {
            return mMap->find(item) != mMap->end();
        } else {
            for (const auto& entry : *mMap)
                if (entry.second == item) return true;
            return false;
        }
    }
    bool IsReadOnly() const { return true; }
    void CopyTo(std::vector<value_type>* array, int arrayIndex) const {
        collection_errors::CheckCopy(array, arrayIndex, mMap->size());
        size_t i = static_cast<size_t>(arrayIndex);
        for (auto it = begin(); it != end(); ++it) (*array)[i++] = *it;
    }
    const_iterator begin() const { return const_iterator(mMap->begin()); }
    const_iterator end() const { return const_iterator(mMap->end()); }

private:
    const M* mMap;
};
}  // namespace readonly_detail

template <typename TKey, typename TValue, typename Map = std::unordered_map<TKey, TValue>>
class ReadOnlyDictionary {
public:
    using Pair = std::pair<TKey, TValue>;

    // Wraps a new, empty dictionary that nobody else holds.
    ReadOnlyDictionary() : _dictionary(std::make_shared<Map>()) {}
    // Wraps `dictionary` itself, sharing it; a missing one is replaced by an empty one.
    explicit ReadOnlyDictionary(std::shared_ptr<Map> dictionary)
        : _dictionary(dictionary ? std::move(dictionary) : std::make_shared<Map>()) {}
    // Wraps `dictionary` itself without owning it.
    explicit ReadOnlyDictionary(Map& dictionary) : _dictionary(std::shared_ptr<Map>(), &dictionary) {}

    // The wrapped dictionary's value; its key-not-found error for a missing key.
    const TValue& Get(const TKey& key) const {
        if constexpr (readonly_detail::GameDictionary<Map, TKey>) return _dictionary->Get(key);
        else return _dictionary->at(key);
    }
    auto Keys() const {
        if constexpr (readonly_detail::GameDictionary<Map, TKey>) return _dictionary->Keys();
        else return readonly_detail::MapView<Map, true>(_dictionary.get());
    }
    auto Values() const {
        if constexpr (readonly_detail::GameDictionary<Map, TKey>) return _dictionary->Values();
        else return readonly_detail::MapView<Map, false>(_dictionary.get());
    }
    bool ContainsKey(const TKey& key) const {
        if constexpr (readonly_detail::GameDictionary<Map, TKey>) return _dictionary->ContainsKey(key);
        else return _dictionary->find(key) != _dictionary->end();
    }
    bool TryGetValue(const TKey& key, TValue& value) const {
        if constexpr (readonly_detail::GameDictionary<Map, TKey>) {
            return _dictionary->TryGetValue(key, value);
        } else {
            auto it = _dictionary->find(key);
            if (it == _dictionary->end()) {
                value = TValue{};
                return false;
            }
            value = it->second;
            return true;
        }
    }
    int Count() const {
        if constexpr (readonly_detail::GameDictionary<Map, TKey>) return _dictionary->Count();
        else return static_cast<int>(_dictionary->size());
    }
    bool IsReadOnly() const { return true; }
    // The key is present with an equal value.
    bool Contains(const Pair& item) const {
        if constexpr (readonly_detail::GameDictionary<Map, TKey>) {
            return _dictionary->Contains(item);
        } else {
            auto it = _dictionary->find(item.first);
            return it != _dictionary->end() && it->second == item.second;
        }
    }
    // The pairs in the wrapped dictionary's order, under its own argument checks.
    void CopyTo(std::vector<Pair>* array, int arrayIndex) const {
        if constexpr (readonly_detail::GameDictionary<Map, TKey>) {
            _dictionary->CopyTo(array, arrayIndex);
        } else {
            collection_errors::CheckCopy(array, arrayIndex, _dictionary->size());
            size_t i = static_cast<size_t>(arrayIndex);
            for (const auto& entry : *_dictionary) (*array)[i++] = Pair(entry.first, entry.second);
        }
    }
    auto begin() const { return std::as_const(*_dictionary).begin(); }
    auto end() const { return std::as_const(*_dictionary).end(); }
    // The same enumeration as begin()/end(), as the wrapped dictionary offers it.
    auto GetEnumerator() const {
        if constexpr (readonly_detail::GameDictionary<Map, TKey>) return _dictionary->GetEnumerator();
        else return begin();
    }

    // Changes are refused.
    [[noreturn]] void Set(const TKey&, const TValue&) { throw ReadOnlyException(); }
    [[noreturn]] void Add(const TKey&, const TValue&) { throw ReadOnlyException(); }
    [[noreturn]] bool Remove(const TKey&) { throw ReadOnlyException(); }
    [[noreturn]] void Add(const Pair&) { throw ReadOnlyException(); }
    [[noreturn]] void Clear() { throw ReadOnlyException(); }
    [[noreturn]] bool Remove(const Pair&) { throw ReadOnlyException(); }

private:
    static NotSupportedException ReadOnlyException() { return NotSupportedException("This dictionary is read-only"); }

    std::shared_ptr<Map> _dictionary;
};
