#pragma once
// One chart note: its kind, time, target arc, speeds and action tokens.
#include <map>
#include <string>

#include "data/TableFields.h"
#include "rhythm/NoteKind.h"

class RingData {
public:
    int Type = 0;  // a NoteKind value
    float Time = 0.0f;  // milliseconds in the file; seconds after Init
    int Color = 0;
    int Index = 0;
    int DataIndex = 0;
    float MidAngle = 0.0f;
    float AngleArea = 0.0f;
    float RotateSpeed = 0.0f;
    float MinAngleArea = 0.0f;
    float FlexSpeed = 0.0f;
    float SupplyNum = 0.0f;
    float SupplySpace = 0.0f;
    float RangeStart = 0.0f;
    std::string Action;  // tokens separated by "|"; empty when none
    int OldTime = 0;
    // The parsed action tokens (key -> value), rebuilt from Action.
    std::map<std::string, std::string> partObjNames;
    int linePerfectCount = 0;

    // The bounds of the fields that size loops, meshes and counts, in file units. Beyond them a row would ask for
    // millions of pooled objects or vertices (or a cast past the range of int); the level reader drops it.
    static constexpr float kMaxTimeMs = 60.0f * 60.0f * 1000.0f;  // an hour into the song
    static constexpr float kMaxSupplyNum = 36.0f;                  // extra arcs or diamonds beside the target
    static constexpr float kMaxSupplySpace = 360.0f;               // degrees between them
    static constexpr float kMaxAngle = 3600.0f;                    // AngleArea, MinAngleArea: ten turns

    // Empty when the fields above are within their bounds (as read from a file, before Init), else which field
    // is out of range and by what.
    std::string RangeProblem() const;
    // Once per row after reading: OldTime = Time truncated, Time from milliseconds to seconds, tokens parsed.
    void Init();
    void ProcessAction();
    void AddAction(const std::string& token);
    void DelAction(const std::string& token);
    bool CanAsStar() const { return NoteKind::CanCarryStar(Type); }
    // "Type Color Index Time MidAngle AngleArea", for logs.
    std::string ToString() const;

    // The columns a chart file may carry: every public field but the parsed token map.
    static void RegisterFields(TableFields<RingData>& f) {
        f.Add("Type", &RingData::Type);
        f.Add("Time", &RingData::Time);
        f.Add("Color", &RingData::Color);
        f.Add("Index", &RingData::Index);
        f.Add("DataIndex", &RingData::DataIndex);
        f.Add("MidAngle", &RingData::MidAngle);
        f.Add("AngleArea", &RingData::AngleArea);
        f.Add("RotateSpeed", &RingData::RotateSpeed);
        f.Add("MinAngleArea", &RingData::MinAngleArea);
        f.Add("FlexSpeed", &RingData::FlexSpeed);
        f.Add("SupplyNum", &RingData::SupplyNum);
        f.Add("SupplySpace", &RingData::SupplySpace);
        f.Add("RangeStart", &RingData::RangeStart);
        f.Add("Action", &RingData::Action);
        f.Add("OldTime", &RingData::OldTime);
        f.Add("linePerfectCount", &RingData::linePerfectCount);
    }
};
