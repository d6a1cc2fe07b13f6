#pragma once
// LineRing: the older hold-line (note type 7, closed by its end note of type 8). It draws a start arc at its
// note, a narrow lane along the track to the end note whose angle moves linearly from the start to the end
// MidAngle, and an end arc; during the first run's guided songs guide arrows run along the lane.
//
// Life cycle:
//   shown    Show builds the lane (and the mirrored lane inside a black-hole section).
//   held     at the note's time Calculate starts the hold whatever the start judgement was (only a Normal
//            or Perfect start vibrates; nothing is scored for it) and parks the start arc.
//   each frame on the lane (22.5 degrees each side of its angle): the lane is rebuilt behind the runner and
//            drawn with ring material 2, the line effect follows, a PerfectLine tick is given when due.
//   left     once the runner is off the lane: a MissLine, the line ends at once, the break action and
//            "LineMissRefresh" (which renumbers the rest of the chain).
//   end      at the end time: a Perfect when the runner is on the end arc, the end note's actions, the end.
// Hide never removes the lane, so it stays drawn while held. After End the item is used and never rebuilt.
//
// The lane and its judgement interpolate the raw start and end angles; the guide arrows take the short way
// round. Main thread only.
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "track/LineGenerate.h"
#include "track/LineTicks.h"
#include "track/Ringforge.h"
#include "track/SectionItem.h"

namespace engine {
class MeshRenderer;
}

class LineRing : public Ringforge, public SectionLink {
public:
    static constexpr const char* kArrowName = "TutorialArrow2";
    // The item root's height above the track axis.
    static constexpr float kRootHeight = 1.653f;
    // The width handed to the lane test (15 degrees of allowance are added on each side).
    static constexpr float kLaneTestWidth = 15.0f;

    LineRing() { LineIndex = -1; }

    void Show() override;
    // Recycles the guide arrows only: the lane stays while held.
    void Hide() override;
    void ShowUpdate() override;
    void Calculate() override;
    float GetAngle() const override { return cacheAngle; }
    bool isShowPerfect() const override { return false; }

    // The vibration of a Normal or Perfect start.
    virtual void TirggerLineStart(CollisionResult CR);

    // The runner actions of this line by the parity of LineIndex (the shared break action made once).
    void RefreshAction();
    // One lane from angle A at the start note to B at the end note: start arc, lane, end arc, guide arrows.
    void GenerateMeshRingLine(float A, float B);
    // The lane mesh of `lane` from A to B in colour ColorIndex, with ring material 1.
    void GenerateMeshLine(engine::GameObject* lane, float StartAngle, float EndAngle, float StartTime, float EndTime,
                          int ColorIndex);
    // The lane length of this build: the full length the first time, the remaining length later.
    float GenerateVerticesLine(float StartTime, float EndTime);
    // Releases every object of the line; the line is used and ended.
    void End();
    void RecycleArrows();
    // The line effect, made on first use.
    engine::GameObject* useEffect();
    float innerLine() const;
    bool IsEnd() const { return mIsEnd; }
    void SetIsEnd(bool end) { mIsEnd = end; }

    // The lane strip of length D from angle A to B: vertex pairs every L along the track at radius h, the
    // even vertex `halfWidth` degrees above the lane's angle and the odd one below, uv in colour row k.
    static LineGenerate::ArcMesh LaneMesh(float A, float B, float D, float L, float h, float halfWidth, int k);
    // B - A brought into (-180, 180].
    static float ShortTurn(float A, float B);

    // Shared by every older hold-line.
    static inline std::shared_ptr<RoleAction> BreakAc;

    float m_PointLeng = 0.25f;
    float m_WidthAngle = 7.0f;
    bool m_IsTirgger = false;
    engine::Ref<engine::MeshRenderer> m_Render;
    std::shared_ptr<RoleAction> sideAction;
    float cacheAngle = 0.0f;
    float oriDst = -1.0f;
    float total = -1.0f;
    float offset = 2.0f;
    float _Distance = 0.0f;
    engine::Vector3 startPos;
    float ori_posz = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> arrows;
    float m_OldTime = 0.0f;
    LineTicks ticks;
    engine::Ref<engine::GameObject> _useEff;
    engine::Ref<engine::GameObject> _useRotateTrans;
    engine::Vector3 lineV3;

private:
    void PlaceArrows(float A, float B);
    // Ring material `index` on the lane built last.
    void SetLaneMaterial(int index);
    // The lane is left or ended: plain material, the runner's line effect hidden.
    void StopHolding();
    // Gives the ticks due by `passed` to the judgement sink.
    void GiveTicks(float passed);

    bool mIsEnd = false;
};
