/*
 * Shows that ReadOnlyDictionary passes reads through to the container it wraps and refuses changes
 * with one fixed message. The wrapped container is still changed directly, and the view must show
 * those changes. It is tried with no container, a shared hash map, an OrderedDictionary and a
 * std::map, because missing keys and short arrays are handled differently depending on what is
 * wrapped.
 */
#include "core/ReadOnlyDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/OrderedDictionary.h"

namespace {

// Returns the message of a refused change. Only NotSupportedException is caught, so an exception
// of another type escapes and fails the calling test.
std::string Refusal(const std::function<void()>& f) {
    try {
        f();
    } catch (const NotSupportedException& e) {
        return e.what();
    }
    return "no error";
}

TEST(ReadOnlyDictionary, EmptyWrapperRefusesEveryChange) {
    // Built without a container, the view behaves as an empty dictionary instead of failing on
    // access.
    ReadOnlyDictionary<int, float> view;
    EXPECT_EQ(view.Count(), 0);
    EXPECT_TRUE(view.IsReadOnly());
    const std::function<void()> changes[] = {
        [&] { view.Set(1, 1.0f); },     [&] { view.Add(1, 1.0f); }, [&] { view.Remove(1); },
        [&] { view.Add({1, 1.0f}); },   [&] { view.Clear(); },      [&] { view.Remove(std::pair<int, float>(1, 1.0f)); },
    };
    for (const auto& change : changes) EXPECT_EQ(Refusal(change), "This dictionary is read-only");
    EXPECT_EQ(view.Count(), 0);
}

TEST(ReadOnlyDictionary, ReadsSeeLaterEntriesOfTheWrappedDictionary) {
    // The map is filled through this pointer after the view was built, so the reads below prove
    // that no copy was taken.
    auto onsets = std::make_shared<std::unordered_map<int, float>>();
    ReadOnlyDictionary<int, float> view(onsets);
    (*onsets)[3] = 0.5f;
    (*onsets)[7] = 1.25f;
    EXPECT_EQ(view.Count(), 2);
    EXPECT_TRUE(view.ContainsKey(7));
    float v = -1;
    EXPECT_TRUE(view.TryGetValue(3, v));
    EXPECT_FLOAT_EQ(v, 0.5f);
    EXPECT_FALSE(view.TryGetValue(4, v));
    // The failed lookup replaces the 0.5 left by the previous one with the default value.
    EXPECT_FLOAT_EQ(v, 0.0f);
    EXPECT_FLOAT_EQ(view.Get(7), 1.25f);
    // A missing key raises the standard exception here, while the view of an OrderedDictionary
    // below raises KeyNotFoundException.
    EXPECT_THROW(view.Get(4), std::out_of_range);
    EXPECT_TRUE(view.Contains({7, 1.25f}));
    EXPECT_FALSE(view.Contains({7, 1.0f}));

    std::vector<int> keys(view.Keys().begin(), view.Keys().end());
    // An unordered map promises no order, so keys and copied pairs are sorted before they are
    // compared.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, std::vector<int>({3, 7}));
    EXPECT_TRUE(view.Values().Contains(0.5f));
    int seen = 0;
    for (const auto& entry : view) seen += entry.first;
    // 3 + 7: both entries are visited once.
    EXPECT_EQ(seen, 10);

    std::vector<std::pair<int, float>> out(2);
    view.CopyTo(&out, 0);
    std::sort(out.begin(), out.end());
    EXPECT_EQ(out[1], std::make_pair(7, 1.25f));
    std::vector<std::pair<int, float>> small(1);
    // One slot for two entries is an error with this container, unlike the shortened copy of the
    // ordered one below.
    EXPECT_THROW(view.CopyTo(&small, 0), ArgumentException);
    EXPECT_THROW(view.CopyTo(nullptr, 0), ArgumentNullException);
}

TEST(ReadOnlyDictionary, WrapsAnOrderedDictionaryOrAStandardMapByReference) {
    // Declared before the view, which refers to it, so it is destroyed after the view.
    QelFrame::Collections::OrderedDictionary<std::string, int> ordered;
    ReadOnlyDictionary<std::string, int, QelFrame::Collections::OrderedDictionary<std::string, int>> view(ordered);
    ordered.Add("b", 2);
    ordered.Add("a", 1);
    EXPECT_EQ(view.Count(), 2);
    EXPECT_EQ(view.Get("a"), 1);
    EXPECT_THROW(view.Get("zz"), KeyNotFoundException);
    std::vector<int> values(view.Values().begin(), view.Values().end());
    EXPECT_EQ(values, std::vector<int>({2, 1}));  // the ordered dictionary's own order
    std::vector<std::pair<std::string, int>> out(1);
    view.CopyTo(&out, 0);  // its own rules: stops at the end of the array
    EXPECT_EQ(out[0], std::make_pair(std::string("b"), 2));

    std::map<int, int> plain{{1, 10}};
    ReadOnlyDictionary<int, int, std::map<int, int>> mapView(plain);
    plain[2] = 20;
    EXPECT_EQ(mapView.Count(), 2);
    EXPECT_TRUE(mapView.IsReadOnly());
    EXPECT_EQ(Refusal([&] { mapView.Clear(); }), "This dictionary is read-only");
    // The refused Clear left both entries of the wrapped map in place.
    EXPECT_EQ(plain.size(), 2u);
}

}  // namespace
