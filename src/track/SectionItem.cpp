/*
 * Builds the runner's start and end actions for a hold-line, alternating between two variants by
 * the parity of its place in the chain.
 */
#include "track/SectionItem.h"

#include "rhythm/RingData.h"
#include "track/ItemManager.h"

void SectionLink::ChainActions(const Item& self, std::shared_ptr<RoleAction>& start,
                               std::shared_ptr<RoleAction>& end) const {
    const int type = static_cast<int>(self.m_Type);
    const float t0 = self.CurTime();
    const bool odd = LineIndex % 2 == 1;
    if (odd) {
        start = std::make_shared<SideStartAC>(t0, self.NextRingTime(), type);
    } else {
        start = std::make_shared<SideStart2AC>(t0, self.NextRingTime(), type);
    }
    // Cleared first, so the caller's old action does not survive the early return. That return is
    // taken without a note, a following item or an end note, and `start` is set even then.
    end = nullptr;
    const RingData* note = self.RingDataGet();
    const Item* next = note ? ItemManager::Instance()->GetIndexItem(note->DataIndex + 1) : nullptr;
    if (!next || !m_EndRing) return;
    const float t1 = m_EndRing->Time;
    if (odd) {
        end = std::make_shared<SideEndAC>(t1, next->CurTime(), m_EndRing->Type);
    } else {
        end = std::make_shared<SideEnd2AC>(t1, next->CurTime(), m_EndRing->Type);
    }
}
