/*
 * Lists the object's keys that the reader never visited; data that is not an object yields none.
 */
#include "engine/assets/JsonAsset.h"

namespace engine {

std::vector<std::string> JsonReader::UnreadKeys() const {
    std::vector<std::string> out;
    if (!mData.is_object()) return out;
    for (auto it = mData.begin(); it != mData.end(); ++it)
        if (!mRead.contains(it.key())) out.push_back(it.key());
    return out;
}

}  // namespace engine
