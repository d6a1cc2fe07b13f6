#pragma once
// Chart files for the level scene's tests: the two heading lines, then one row per note.
#include <string>
#include <vector>

#include "track/ItemType.h"

namespace levelscenetest {

// One row: type, time in ms, action.
struct Note {
    int type;
    int ms;
    std::string action = "";
};

inline std::string ChartText(const std::vector<Note>& notes) {
    std::string text =
        "kind\ttime\tangle\tarea\trotate\tmin\tflex\tsupply\tspace\tstart\tspecial\n"
        "Type\tTime\tMidAngle\tAngleArea\tRotateSpeed\tMinAngleArea\tFlexSpeed\tSupplyNum\tSupplySpace\tRangeStart\tAction\n";
    for (const Note& n : notes)
        text += std::to_string(n.type) + "\t" + std::to_string(n.ms) + "\t270\t60\t0\t0\t0\t0\t0\t0\t" + n.action + "\n";
    return text;
}

inline int Type(ItemType t) { return static_cast<int>(t); }

}  // namespace levelscenetest
