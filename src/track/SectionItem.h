#pragma once
// SectionItem: the base of the items that open a section closed by a later end note (older and new hold-lines,
// black holes, time tunnels). The item manager hands the end note over when it reads it.
#include "track/Item.h"

class SectionItem : public Item {
public:
    int CenterRingCount() const override { return mCenterRingCount; }
    void SetCenterRingCount(int count) { mCenterRingCount = count; }

    RingData* m_EndRing = nullptr;  // the end note; set by the build
    int LineIndex = 0;              // position in a chain of back-to-back hold-lines

private:
    int mCenterRingCount = 0;
};
