/*
 * Checks, converts and edits one chart row. RangeProblem works on values in file units, so it has
 * to run before Init rescales Time. Action is the source text and partObjNames is derived from it:
 * Init, AddAction and DelAction end in ProcessAction, which rebuilds the map. Code that assigns
 * Action directly must call ProcessAction itself.
 */
#include "rhythm/RingData.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "rhythm/NumberText.h"

namespace {
std::vector<std::string> SplitPieces(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        size_t bar = text.find('|', start);
        if (bar == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
}

// Searches from the start after each erase, so a match formed by joining the two sides goes too:
// "ss__" becomes "s_", then "". An empty `what` would loop forever.
std::string RemoveAll(std::string text, const std::string& what) {
    size_t at;
    while ((at = text.find(what)) != std::string::npos) text.erase(at, what.size());
    return text;
}
}  // namespace

std::string RingData::RangeProblem() const {
    struct Bound {
        const char* name;
        float value, lo, hi;
    };
    const Bound bounds[] = {
        {"Time", Time, 0.0f, kMaxTimeMs},
        {"SupplyNum", SupplyNum, 0.0f, kMaxSupplyNum},
        {"SupplySpace", SupplySpace, -kMaxSupplySpace, kMaxSupplySpace},
        {"AngleArea", AngleArea, 0.0f, kMaxAngle},
        {"MinAngleArea", MinAngleArea, 0.0f, kMaxAngle},
    };
    for (const Bound& b : bounds) {
        // Written so that NaN fails too.
        if (!(b.value >= b.lo && b.value <= b.hi))
            return std::string(b.name) + " " + NumberText::Format(b.value) + " is outside " + NumberText::Format(b.lo) +
                   ".." + NumberText::Format(b.hi);
    }
    return {};
}

// OldTime is taken before the division, while Time is still in milliseconds: 1500.7 gives OldTime
// 1500 and Time 1.5007. The 2.0e9 limit keeps the cast within int; NaN, infinite or larger times
// give 0.
void RingData::Init() {
    if (std::isfinite(Time) && std::fabs(Time) < 2.0e9f)
        OldTime = static_cast<int>(std::trunc(Time));
    else
        OldTime = 0;
    Time = Time / 1000.0f;
    // A fan places one object per extra diamond: a chart asking for millions would hang the track.
    SupplyNum = std::isfinite(SupplyNum) ? std::clamp(SupplyNum, 0.0f, kMaxSupplyNum) : 0.0f;
    ProcessAction();
}

// "s|s_3|x" yields RingStar -> "", Scene -> "3" and x -> "x".
void RingData::ProcessAction() {
    partObjNames.clear();
    if (Action.empty()) return;
    for (const std::string& piece : SplitPieces(Action)) {
        // A key already present keeps its first value: a repeated token still leaves the row loadable.
        if (piece == "s")
            partObjNames.emplace("RingStar", "");
        else if (piece.find("s_") != std::string::npos)
            partObjNames.emplace("Scene", RemoveAll(piece, "s_"));
        else
            partObjNames.emplace(piece, piece);
    }
}

void RingData::AddAction(const std::string& token) {
    Action = Action.empty() ? token : Action + "|" + token;
    ProcessAction();
}

// Removes only the first exact match: "s|a|s" without "s" becomes "a|s". An unknown token changes
// nothing.
void RingData::DelAction(const std::string& token) {
    if (Action.empty()) return;
    std::vector<std::string> pieces = SplitPieces(Action);
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i] != token) continue;
        pieces.erase(pieces.begin() + static_cast<long>(i));
        std::string joined;
        for (size_t k = 0; k < pieces.size(); ++k) {
            if (k) joined += "|";
            joined += pieces[k];
        }
        Action = joined;
        ProcessAction();
        return;
    }
}

std::string RingData::ToString() const {
    return std::to_string(Type) + " " + std::to_string(Color) + " " + std::to_string(Index) + " " +
           NumberText::Format(Time) + " " + NumberText::Format(MidAngle) + " " + NumberText::Format(AngleArea);
}
