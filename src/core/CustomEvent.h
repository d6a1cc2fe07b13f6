/*
 * Plain data whose constructors take arguments by value and move them into the public fields, so
 * an event owns its texts; the map holds one value per key, in key order.
 */
#pragma once
// A named event with text parameters. Nothing sends one yet.
#include <map>
#include <string>

class CustomEvent {
public:
    explicit CustomEvent(std::string name) : eventName(std::move(name)) {}
    CustomEvent(std::string name, std::string key, std::string value) : eventName(std::move(name)) {
        eventParams.emplace(std::move(key), std::move(value));
    }
    CustomEvent(std::string name, std::map<std::string, std::string> params)
        : eventName(std::move(name)), eventParams(std::move(params)) {}

    std::string eventName;
    std::map<std::string, std::string> eventParams;
};
