/*
 * Gives collections distinct error types on top of the standard ones, with shared message texts
 * and one check for copying into an array. Handlers can catch narrowly or by base:
 * ArgumentException also catches its null and out-of-range kinds.
 */
#pragma once
// Error kinds of the game's collections. Each carries its text in what().
#include <stdexcept>
#include <string>

class ArgumentException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class ArgumentNullException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

// Derives from std::invalid_argument through its base, so a handler for std::out_of_range does not
// catch it, while it does catch KeyNotFoundException.
class ArgumentOutOfRangeException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

class KeyNotFoundException : public std::out_of_range {
public:
    KeyNotFoundException() : std::out_of_range("The given key was not present in the dictionary.") {}
};

class NotSupportedException : public std::logic_error {
public:
    NotSupportedException() : std::logic_error("Specified method is not supported.") {}
    using std::logic_error::logic_error;
};

class InvalidOperationException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace collection_errors {
inline const char* const kDuplicateKey = "An item with the same key has already been added.";
inline const char* const kIndex = "Index was out of range. Must be non-negative and less than the size of the collection.";
inline const char* const kNullArray = "Value cannot be null. (Parameter 'array')";
inline const char* const kArrayIndex = "Index was out of range. Must be non-negative and not greater than the size of the array.";
inline const char* const kShortArray =
    "Destination array is not long enough to copy all the items in the collection. Check array index and length.";

// The checks of a whole-collection copy into `array` from `arrayIndex`.
template <typename Array>
void CheckCopy(const Array* array, int arrayIndex, size_t count) {
    // Must come first, as the later checks read the array's size.
    if (!array) throw ArgumentNullException(kNullArray);
    // The sign is tested before the cast, which would turn a negative index into a huge one. An
    // index equal to the size passes, so an empty collection can be copied to the end.
    if (arrayIndex < 0 || static_cast<size_t>(arrayIndex) > array->size()) throw ArgumentOutOfRangeException(kArrayIndex);
    // The subtraction cannot wrap, since the index is known to be within the size. With size 5,
    // index 3 and count 3, only 2 places remain and this throws.
    if (array->size() - static_cast<size_t>(arrayIndex) < count) throw ArgumentException(kShortArray);
}
}  // namespace collection_errors
