/*
 * Forwards each text lookup to the LanguagesManager singleton and keeps no state of its own.
 */
#pragma once
// The shortcut windows use to look texts up in the current language.
#include <initializer_list>
#include <string>
#include <string_view>

#include "data/LanguagesManager.h"

class UILocalization {
public:
    static std::string Name(std::string_view in_name) { return LanguagesManager::Instance()->Name(in_name); }
    static std::string Name(std::string_view in_name, std::initializer_list<FormatArg> data) {
        return LanguagesManager::Instance()->Name(in_name, data);
    }
    // Needs at least one loose value, so a bare name takes the first overload and a braced list
    // the second.
    template <typename A, typename... Rest>
    static std::string Name(std::string_view in_name, const A& first, const Rest&... rest) {
        return LanguagesManager::Instance()->Name(in_name, first, rest...);
    }
};
