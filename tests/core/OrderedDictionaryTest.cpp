/*
 * Checks that OrderedDictionary keeps its pairs in position order and its key lookup in step with
 * them through inserts, removals and replacements. Many tests start from the three entries of Abc,
 * change them and compare the text of Dump, which takes the order from iteration and the positions
 * from IndexOf, so a disagreement between the two shows up in one string. ErrorText turns a thrown
 * exception into its message for the failure checks. The later tests cover enumerators that notice
 * changes, views that follow the dictionary, and a caller's own key comparer.
 */
#include "core/OrderedDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace {

using QelFrame::Collections::OrderedDictionary;
using Dict = OrderedDictionary<std::string, int>;
using Pair = Dict::Pair;

// The whole state, as seen from outside: pairs in position order, and every key's position.
std::vector<std::string> Dump(const Dict& d) {
    std::vector<std::string> out;
    // The second entry of Abc becomes "b=2@1". If a lookup position went stale after a shift, the
    // number behind the @ would no longer match the place in the list.
    for (const Pair& p : d) out.push_back(p.first + "=" + std::to_string(p.second) + "@" + std::to_string(d.IndexOf(p.first)));
    return out;
}

// Runs the callable and returns the message of the expected exception type E. Another standard
// exception comes back with a "wrong kind: " prefix and a normal return as "no error", so a
// comparison with the wanted text fails readably in both cases.
template <typename E, typename F>
std::string ErrorText(F f) {
    try {
        f();
    } catch (const E& e) {
        // The handler for E has to stand before the general one, which would otherwise catch it
        // too and add the prefix.
        return e.what();
    } catch (const std::exception& e) {
        return std::string("wrong kind: ") + e.what();
    }
    return "no error";
}

Dict Abc() {
    Dict d;
    d.Add("a", 1);
    d.Add("b", 2);
    d.Add("c", 3);
    return d;
}

TEST(OrderedDictionary, InsertKeepsPositionsWithoutHoles) {
    Dict d = Abc();
    // Inserting at 0 moves the others up by one, so "a" goes from position 0 to 1 and its lookup
    // entry must follow.
    d.Insert(0, "d", 4);
    EXPECT_EQ(Dump(d), std::vector<std::string>({"d=4@0", "a=1@1", "b=2@2", "c=3@3"}));
    // The two ends of the range come from separate Values() calls, so iterators obtained that way
    // must be comparable with each other.
    std::vector<int> values(d.Values().begin(), d.Values().end());
    EXPECT_EQ(values, std::vector<int>({4, 1, 2, 3}));
    d.RemoveAt(1);
    EXPECT_EQ(Dump(d), std::vector<std::string>({"d=4@0", "b=2@1", "c=3@2"}));
    // Count() is a valid insert position, though not a valid read position. With three entries
    // left, "e" lands at 3, and the next insert at 2 pushes it to 4.
    d.Insert(d.Count(), "e", 5);  // appends
    d.Insert(2, "f", 6);
    EXPECT_EQ(Dump(d), std::vector<std::string>({"d=4@0", "b=2@1", "f=6@2", "c=3@3", "e=5@4"}));
    EXPECT_TRUE(d.Remove("d"));
    // Removing an absent key reports false instead of throwing.
    EXPECT_FALSE(d.Remove("zz"));
    EXPECT_EQ(Dump(d), std::vector<std::string>({"b=2@0", "f=6@1", "c=3@2", "e=5@3"}));
    EXPECT_EQ(d.GetKey(2), "c");
    EXPECT_EQ(d.GetAt(1), 6);
    EXPECT_EQ(d.IndexOf("zz"), -1);
}

TEST(OrderedDictionary, FailuresCarryTheirTextsAndChangeNothing) {
    Dict d = Abc();
    const std::vector<std::string> before = Dump(d);
    // One row of the table: a label for the failure output, the call to try and the message it
    // must give. The calls capture the dictionary by reference and run later, in the loop below.
    struct Case {
        const char* name;
        std::function<std::string()> attempt;
        std::string text;
    };
    const std::string dup = "An item with the same key has already been added.";
    const std::string index = "Index was out of range. Must be non-negative and less than the size of the collection.";
    // Insert accepts positions 0 to Count, so with three entries 4 is the first one too far.
    // Reads, writes and removals stop at Count - 1, so 3 already fails there, and with a different
    // text.
    const Case cases[] = {
        {"insert past the end", [&] { return ErrorText<ArgumentOutOfRangeException>([&] { d.Insert(4, "x", 0); }); },
         "Index out of range"},
        {"insert before the start", [&] { return ErrorText<ArgumentOutOfRangeException>([&] { d.Insert(-1, "x", 0); }); },
         "Index out of range"},
        {"insert a present key", [&] { return ErrorText<ArgumentException>([&] { d.Insert(0, "c", 0); }); }, dup},
        {"add a present key", [&] { return ErrorText<ArgumentException>([&] { d.Add("b", 9); }); }, dup},
        {"add a present pair", [&] { return ErrorText<ArgumentException>([&] { d.Add(Pair("b", 2)); }); }, dup},
        {"read a missing key", [&] { return ErrorText<KeyNotFoundException>([&] { d.Get("zz"); }); },
         "The given key was not present in the dictionary."},
        {"read past the end", [&] { return ErrorText<ArgumentOutOfRangeException>([&] { d.GetAt(3); }); }, index},
        {"write before the start", [&] { return ErrorText<ArgumentOutOfRangeException>([&] { d.SetAt(-1, 0); }); }, index},
        {"remove past the end", [&] { return ErrorText<ArgumentOutOfRangeException>([&] { d.RemoveAt(3); }); }, index},
        {"key past the end", [&] { return ErrorText<ArgumentOutOfRangeException>([&] { d.GetKey(7); }); }, index},
        {"pair with a key at another position",
         [&] { return ErrorText<ArgumentException>([&] { d.SetPair(1, Pair("c", 0)); }); }, dup},
        {"copy into nothing", [&] { return ErrorText<ArgumentNullException>([&] { d.CopyTo(nullptr, 0); }); },
         "Array is null"},
        {"copy from a negative index", [&] {
             // The array has room for all three pairs, so the negative index is the only possible
             // reason to fail.
             std::vector<Pair> out(3);
             return ErrorText<ArgumentOutOfRangeException>([&] { d.CopyTo(&out, -1); });
         },
         "Array index out of range"},
        {"add to the key view", [&] { return ErrorText<NotSupportedException>([&] { d.Keys().Add("x"); }); },
         "Not supported method"},
        {"clear the value view", [&] { return ErrorText<NotSupportedException>([&] { d.Values().Clear(); }); },
         "Not supported method"},
        {"remove from the value view", [&] { return ErrorText<NotSupportedException>([&] { d.Values().Remove(1); }); },
         "Not supported method"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.attempt(), c.text) << c.name;
        // Compared after each attempt, so a call that changes the dictionary before it throws is
        // caught under its own label.
        EXPECT_EQ(Dump(d), before) << c.name;
    }
}

TEST(OrderedDictionary, WritesReplaceInPlace) {
    Dict d = Abc();
    d.Set("b", 20);  // present: replaced at its position
    d.Set("z", 26);  // missing: added
    // SetAt keeps the key and its position and replaces the value alone.
    d.SetAt(0, 10);
    EXPECT_EQ(Dump(d), std::vector<std::string>({"a=10@0", "b=20@1", "c=3@2", "z=26@3"}));
    d.SetPair(1, Pair("n", 14));  // a new key: the old one leaves
    EXPECT_FALSE(d.ContainsKey("b"));
    EXPECT_EQ(Dump(d), std::vector<std::string>({"a=10@0", "n=14@1", "c=3@2", "z=26@3"}));
    d.SetPair(2, Pair("c", 30));  // the same key
    EXPECT_EQ(d.GetPair(2), Pair("c", 30));
    // Starting from -1 shows that a failed lookup overwrites the output with the default value 0
    // instead of leaving it untouched.
    int v = -1;
    EXPECT_FALSE(d.TryGetValue("b", v));
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(d.TryGetValue("z", v));
    EXPECT_EQ(v, 26);
}

TEST(OrderedDictionary, PairOperations) {
    Dict d = Abc();
    // The pair forms need key and value to match: ("b", 3) is not contained although "b" is a
    // present key.
    EXPECT_TRUE(d.Contains(Pair("b", 2)));
    EXPECT_FALSE(d.Contains(Pair("b", 3)));
    EXPECT_EQ(d.IndexOf(Pair("c", 3)), 2);
    EXPECT_EQ(d.IndexOf(Pair("c", 4)), -1);
    // The key exists but its value is 1, so nothing is removed and the next line can still find
    // the pair.
    EXPECT_FALSE(d.Remove(Pair("a", 5)));
    EXPECT_TRUE(d.Remove(Pair("a", 1)));
    d.Insert(1, Pair("x", 7));
    EXPECT_EQ(Dump(d), std::vector<std::string>({"b=2@0", "x=7@1", "c=3@2"}));
    EXPECT_FALSE(d.IsReadOnly());

    // Copying stops silently at the end of a short array.
    std::vector<Pair> shortArray(2, Pair("-", 0));
    // Starting at slot 1 of two leaves room for one pair, so only the first entry, "b", is copied.
    d.CopyTo(&shortArray, 1);
    EXPECT_EQ(shortArray, std::vector<Pair>({Pair("-", 0), Pair("b", 2)}));
    std::vector<Pair> untouched(2, Pair("-", 0));
    // A start beyond the end of the array is no error either; nothing is written.
    d.CopyTo(&untouched, 5);
    EXPECT_EQ(untouched, std::vector<Pair>(2, Pair("-", 0)));
}

TEST(OrderedDictionary, EnumeratorFailsAfterAStructuralChange) {
    Dict d = Abc();
    auto e = d.GetEnumerator();
    EXPECT_EQ(e.Current(), Pair());  // defaults before the first advance
    ASSERT_TRUE(e.MoveNext());
    d.SetAt(1, 99);  // a replacement is not a change
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), Pair("b", 99));
    d.Add("d", 4);
    EXPECT_EQ(ErrorText<InvalidOperationException>([&] { e.MoveNext(); }), "Invalid Operation");
    // The failed advance ends the enumeration. Later calls return false instead of throwing again,
    // and Current stays on the last pair reached.
    EXPECT_FALSE(e.MoveNext());  // finished: no further check
    EXPECT_EQ(e.Current(), Pair("b", 99));
    EXPECT_EQ(ErrorText<NotSupportedException>([&] { e.Reset(); }), "Specified method is not supported.");

    // A change after the last pair still fails the closing advance.
    auto last = d.GetEnumerator();
    // Leaves the enumerator standing on "d", the last of the four pairs, with the closing advance
    // still to come.
    while (last.MoveNext() && last.Current().first != "d") {
    }
    // Even with no pair left to visit, the advance compares the state of the dictionary before it
    // reports the end.
    d.Clear();
    EXPECT_EQ(ErrorText<InvalidOperationException>([&] { last.MoveNext(); }), "Invalid Operation");

    // A change between GetEnumerator and the first advance goes unnoticed.
    Dict f = Abc();
    auto early = f.GetEnumerator();
    f.RemoveAt(0);
    ASSERT_TRUE(early.MoveNext());
    EXPECT_EQ(early.Current(), Pair("b", 2));

    // Range-for sees the same rule.
    Dict g = Abc();
    // The body adds "x" while standing on "a", and the step to the next pair then throws. The
    // addition therefore happens once and the loop never reaches "b".
    EXPECT_EQ(ErrorText<InvalidOperationException>([&] {
                  for (const Pair& p : g)
                      if (p.first == "a") g.Add("x", 0);
              }),
              "Invalid Operation");
}

TEST(OrderedDictionary, ViewsAreLive) {
    Dict d = Abc();
    // Both views are taken before "d" is added, so the count of 4 below proves that they read the
    // dictionary itself and not a copy.
    auto keys = d.Keys();
    auto values = d.Values();
    d.Add("d", 4);
    EXPECT_EQ(keys.Count(), 4);
    EXPECT_TRUE(keys.Contains("d"));
    EXPECT_EQ(values.Count(), 4);
    EXPECT_TRUE(values.Contains(4));
    EXPECT_FALSE(values.Contains(5));
    EXPECT_TRUE(keys.IsReadOnly());
    std::vector<std::string> k(keys.begin(), keys.end());
    // Sorting keeps the test from depending on the order of the key view. The values below are
    // compared unsorted, in position order.
    std::sort(k.begin(), k.end());
    EXPECT_EQ(k, std::vector<std::string>({"a", "b", "c", "d"}));
    // Five slots with a start of 1: slot 0 keeps its 0 and the four values fill the rest exactly.
    std::vector<int> v(5, 0);
    values.CopyTo(&v, 1);
    EXPECT_EQ(v, std::vector<int>({0, 1, 2, 3, 4}));
    // The views are stricter than the dictionary's own CopyTo: three slots for four values is an
    // error, not a shortened copy.
    std::vector<int> tooShort(3);
    EXPECT_EQ(ErrorText<ArgumentException>([&] { values.CopyTo(&tooShort, 0); }),
              "Destination array is not long enough to copy all the items in the collection. Check array index and "
              "length.");
    std::vector<std::string> ks(4);
    keys.CopyTo(&ks, 0);
    std::sort(ks.begin(), ks.end());
    EXPECT_EQ(ks, std::vector<std::string>({"a", "b", "c", "d"}));
}

// Keys that compare equal must hash equal, or a hashed lookup misses them. Lowering the text first
// gives "Song" and "SONG" the same hash.
struct CaseInsensitiveHash {
    size_t operator()(const std::string& s) const {
        std::string lower = s;
        // std::tolower accepts only values that fit an unsigned char (or EOF), so a negative char
        // has to be converted first.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return std::hash<std::string>()(lower);
    }
};
struct CaseInsensitiveEqual {
    bool operator()(const std::string& a, const std::string& b) const {
        // The size test must come first, because this form of std::equal reads as many characters
        // from b as a has and would run past the end of a shorter b.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    }
};

TEST(OrderedDictionary, TheComparerOwnsKeyEquality) {
    OrderedDictionary<std::string, int, CaseInsensitiveHash, CaseInsensitiveEqual> d(64, CaseInsensitiveHash(),
                                                                                       CaseInsensitiveEqual());
    d.Add("Song", 1);
    EXPECT_TRUE(d.ContainsKey("SONG"));
    // The duplicate check goes through the comparer too, so another spelling of a present key is
    // refused.
    EXPECT_THROW(d.Add("song", 2), ArgumentException);
    d.SetPair(0, {"SONG", 3});  // equal under the comparer: the same entry
    EXPECT_EQ(d.Count(), 1);
    EXPECT_EQ(d.Get("song"), 3);
    EXPECT_TRUE(d.Comparer()("a", "A"));
}

}  // namespace
