/*
 * Decides which chart notes may create items by matching section starts with their ends. One pass
 * over the notes keeps a stack of open starts for each kind; whatever remains on the stacks
 * afterwards was never closed.
 */
#include "track/SectionCheck.h"

#include <array>

#include "engine/core/Log.h"
#include "rhythm/RingData.h"
#include "track/ItemType.h"

namespace {
// Start and end types of each kind. The stacks in Paired are sized from this table, so a new kind
// needs only a row here and the array's count.
constexpr std::array<std::pair<ItemType, ItemType>, 4> kSections = {{
    {ItemType::LineRing, ItemType::LineRingEnd},
    {ItemType::BlackHoleRing, ItemType::BlackHoleRingEnd},
    {ItemType::TimeTunnel, ItemType::TimeTunnelEnd},
    {ItemType::LineRingNew, ItemType::LineRingNewEnd},
}};

void LogUnpaired(const char* what, std::size_t position, const RingData& note) {
    engine::Log::Warning(std::string("Chart note ") + std::to_string(position) + " (type " +
                         std::to_string(note.Type) + ", time " + std::to_string(note.Time) + " s): " + what +
                         "; it creates nothing");
}
}  // namespace

std::vector<bool> SectionCheck::Paired(const std::vector<RingData>& notes) {
    std::vector<bool> keep(notes.size(), true);
    std::array<std::vector<std::size_t>, kSections.size()> open;  // positions of the open starts per kind
    for (std::size_t i = 0; i < notes.size(); ++i) {
        for (std::size_t k = 0; k < kSections.size(); ++k) {
            if (notes[i].Type == static_cast<int>(kSections[k].first)) {
                // Kinds do not affect each other, so overlapping sections of different kinds all
                // pair. For two starts and one end of the same kind, the end takes the second
                // start and the first is dropped.
                open[k].push_back(i);
            } else if (notes[i].Type == static_cast<int>(kSections[k].second)) {
                if (open[k].empty()) {
                    keep[i] = false;
                    LogUnpaired("a section end with no open start", i, notes[i]);
                } else {
                    open[k].pop_back();
                }
            }
        }
    }
    for (const auto& starts : open) {
        for (std::size_t i : starts) {
            keep[i] = false;
            LogUnpaired("a section start that is never closed", i, notes[i]);
        }
    }
    return keep;
}
