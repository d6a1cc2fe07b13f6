#pragma once
// LineRingNew: the hold-line of the current charts (note type 14, closed by its end note of type 15). It draws
// a start arc, a lane from the start to the end note and an end arc; the lane is a container "NewLine" of mesh
// parts built once when the line comes into view (base band, two side lines, arrow rows, a speed-line effect
// and a few light arrows that move along the arrow rows beside the runner).
//
// Life cycle:
//   shown      Show builds the lane (and the mirrored lane inside a black-hole section).
//   started    at the note's time Calculate starts the hold whatever the runner's start judgement was; only a
//              Normal or Perfect start vibrates. Nothing is scored for the start.
//   each frame inside the lane (half width AngleArea / 2 + 5 degrees about the lane's angle, which moves
//              linearly from the start to the end MidAngle): the line effect follows the runner, the start
//              action runs, a PerfectLine tick is given when due (LineTicks).
//   each frame outside: a MissLine, the break action, "HidePlayLineEff" and "LineMissRefresh"; the line goes
//              on, so holding resumes when the runner comes back.
//   end        once the end time is reached: a Perfect when the runner is on the end arc (wherever the lane
//              is), the end note's actions, the break action, and everything released.
// Hide never removes the lane: it stays drawn while held, even past the view window.
//
// The end action (SideEndAC, or SideEnd2AC for an even LineIndex) needs the item after the line; a line that
// is the last item has none. The auto-steering reads GetAngle (the lane's angle), CenterRingCount (the items
// inside), LineInUseStart and LineInUseEnd. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "track/HoldLaneMesh.h"
#include "track/LineTicks.h"
#include "track/Ringforge.h"
#include "track/SectionItem.h"

class MeshGeneratorSetting;

class LineRingNew : public Ringforge, public SectionLink {
public:
    static constexpr const char* kContainerName = "NewLine";
    static constexpr const char* kBaseName = "LineRing_Base_";
    static constexpr const char* kSideLineRightName = "LineRing_SideLine_r_";
    static constexpr const char* kSideLineLeftName = "LineRing_SideLine_l_";
    static constexpr const char* kArrowName = "LineRing_Arrow_";
    static constexpr const char* kLightArrowName = "LineRing_LightArrow_";
    static constexpr const char* kSpeedLinePath = "Effect/Eff_speedline";
    // Where parked moving parts wait, out of sight under their lane.
    static constexpr engine::Vector3 kOutOfSight{0.0f, 1000.0f, 0.0f};

    // The moving parts of one lane.
    struct Lane {
        engine::Ref<engine::GameObject> container;
        std::vector<engine::Ref<engine::GameObject>> lightArrows;
        engine::Ref<engine::GameObject> speedLine;
    };

    void Show() override;
    void Hide() override {}
    void ShowUpdate() override;
    void Calculate() override;
    float GetAngle() const override { return cacheAngle; }
    bool isShowPerfect() const override { return false; }
    Kind AIMoveKind() const override { return Kind::LineRingNew; }
    int CenterRingCount() const override { return mCenterRingCount; }
    bool LineInUseEnd() const override { return mLineInUseEnd; }
    bool LineInUseStart() const { return mLineInUseStart; }

    // The vibration of a Normal or Perfect start.
    virtual void TirggerLineStart(CollisionResult CR);

    // The runner actions: the shared break and start actions (made once), the start action of this line and
    // its end action, by the parity of LineIndex.
    void RefreshAction();
    // One lane from angle A at the start note to B at the end note: start arc, lane container, end arc.
    void GenerateMeshRingLine(float A, float B);
    // The lane parts into `obj` (the lane container being built); colour index k.
    void GenerateLine(float A, float B, float startTime, float endTime, int k);
    // Releases both lanes and the line effect; the line is used and ended.
    void End();
    // The line effect under the first lane container, made on first use.
    engine::GameObject* useEffect();
    float innerLine() const;
    bool IsEnd() const { return mIsEnd; }
    void SetIsEnd(bool end) { mIsEnd = end; }

    // The lanes built, in build order (the mirrored one second).
    const std::vector<Lane>& Lanes() const { return mLanes; }

    // Shared by every newer hold-line.
    static inline std::shared_ptr<RoleAction> BreakAc;
    static inline std::shared_ptr<RoleAction> StartAc;

    bool m_IsTirgger = false;
    std::shared_ptr<RoleAction> sideAction;
    float cacheAngle = 0.0f;
    std::vector<engine::Color> colors;  // the main gradient's key colours
    int lightArrowCount = 4;
    float lightLenPer = 0.0f;
    int lightPieceCount = 0;
    LineTicks ticks;
    float zPosOffset = 0.0f;
    engine::Ref<engine::GameObject> _useEff;
    engine::Ref<engine::GameObject> _useRotateTrans;
    engine::Ref<engine::GameObject> obj;  // the lane container being built

private:
    // Places the light arrows and the speed lines of every lane for a runner at local depth z.
    void PlaceMovingParts(float z);
    void SetSpeedLinesActive(bool active);
    // A new mesh part under `container` with a copy of `source` coloured `color`; none for an empty part.
    engine::GameObject* MakePart(engine::GameObject* container, const char* prefix, HoldLaneMesh::Part part,
                                 const engine::MaterialPtr& source, engine::Color color);
    void LogEmptyParts(const std::string& parts);

    std::vector<Lane> mLanes;
    bool mLineInUseStart = false;
    bool mLineInUseEnd = false;
    bool mIsEnd = false;
    bool mEmptyLogged = false;
};
