#pragma once
// A listener Timer calls once, on the first frame of a later calendar day than its AddTime.
#include "engine/core/DateTime.h"

class IDailyRefresh {
public:
    virtual ~IDailyRefresh() = default;
    virtual engine::DateTime AddTime() const = 0;
    virtual void SetAddTime(engine::DateTime time) = 0;
    virtual void OnDailyRefresh() = 0;
};
