#pragma once
// SectionItem: the base of the items that open a section closed by a later end note (older and new hold-lines,
// black holes, time tunnels). The item manager hands the end note over when it reads it.
//
// What the build hands over lives in SectionLink, so a section start that derives from another item kind
// (the hold-lines are mesh-built rings) carries it too: the manager finds it with dynamic_cast<SectionLink*>.
#include "track/Item.h"

class SectionLink {
public:
    virtual ~SectionLink() = default;
    void SetCenterRingCount(int count) { mCenterRingCount = count; }
    // The runner actions of a hold-line `self` in a chain: the start action at its note and the end action at
    // m_EndRing (up to the item after `self` in the track; none when it is the last), "side1"/"side3" for an
    // odd LineIndex and "jump1"/"side2" otherwise.
    void ChainActions(const Item& self, std::shared_ptr<RoleAction>& start, std::shared_ptr<RoleAction>& end) const;

    RingData* m_EndRing = nullptr;  // the end note; set by the build
    int LineIndex = 0;              // position in a chain of back-to-back hold-lines

protected:
    int mCenterRingCount = 0;  // items created between the start and the end note
};

class SectionItem : public Item, public SectionLink {
public:
    int CenterRingCount() const override { return mCenterRingCount; }
};
