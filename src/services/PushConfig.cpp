/*
 * Splits a line-based text into the record's fields in a fixed order.
 */
#include "services/PushConfig.h"

PushConfig::PushConfig(std::string_view text) {
    std::string* fields[] = {&version, &pushtimeA, &pushtimeB, &pushtimeC, &PushA, &PushB, &PushC};
    for (std::string* field : fields) {
        if (text.empty()) break;
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without a line feed the rest is one line and the loop then ends: "1.2\tnote" gives
        // version "1.2".
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        *field = std::string(line.substr(0, line.find('\t')));
    }
}
