/*
 * Drives a held line from its first drawing to its return to the pools. Show builds start arc,
 * lane and end arc, plus a mirrored set in a black hole, in a fixed order in m_GoLst that later
 * code addresses by index. Calculate starts the hold; until then ShowUpdate does no more than its
 * base. During the hold ShowUpdate shortens the lane, scores ticks and watches the runner's angle
 * until the line is finished or left; both ways run StopHolding and then End. ori_posz and total
 * move together, so the lane's far end stays in place.
 */
#include "track/LineRing.h"

#include <algorithm>
#include <cmath>

#include "core/ConstantData.h"
#include "core/DefineValueSetting.h"
#include "core/MeshGeneratorSetting.h"
#include "core/Utils.h"
#include "core/Vibration.h"
#include "data/DataManager.h"
#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "player/IPlayerHost.h"
#include "player/Player.h"
#include "player/RoleActionManager.h"
#include "rhythm/RingData.h"
#include "track/IJudgementSink.h"
#include "track/IRingforge.h"
#include "track/ISongContext.h"
#include "track/ItemManager.h"
#include "track/TrackFunc.h"

namespace e = engine;

namespace {

const e::Vector3 kParked{100000.0f, 100000.0f, 100000.0f};
// The start arc sits this much of a second before the note, so the lane starts under it.
constexpr float kStartArcLead = 0.001f;
// The lane is rebuilt from this long before the current time.
constexpr float kLaneTrail = 0.05f;

void Execute(const std::shared_ptr<RoleAction>& action) {
    if (action) RoleActionManager::Instance()->Execute(action);
}

float SongSpeed() {
    const ISongContext* song = ISongContext::Current();
    return song ? song->speedOrDis() : 0.0f;
}

// The runner's speed (the song's run speed when no runner is about).
float RunnerSpeed() {
    IPlayerHost* host = IPlayerHost::Current();
    if (const Player* runner = host ? host->player() : nullptr) return runner->speed;
    return SongSpeed();
}

// An index past the end or an emptied handle gives null, so callers can ask for the mirrored
// entries on a line that has none.
e::GameObject* At(const std::vector<e::Ref<e::GameObject>>& list, std::size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

}  // namespace

float LineRing::innerLine() const { return Tuning().lineHeight; }

// Signed turn from A to B, above -180 and up to 180 degrees: 350 to 10 gives 20, 10 to 350 gives
// -20, and exactly half a circle gives 180.
float LineRing::ShortTurn(float A, float B) {
    float d = std::fmod(B - A, 360.0f);
    if (d < 0.0f) d += 360.0f;
    return d > 180.0f ? d - 360.0f : d;
}

void LineRing::Show() {
    // A line whose end note has not been set builds nothing; a filled m_GoLst keeps a second call
    // from drawing it twice.
    if (!m_GoLst.empty() || m_IsUse || !m_Ring || !m_EndRing) return;
    RefreshAction();
    GenerateMeshRingLine(m_Ring->MidAngle, m_EndRing->MidAngle);
    // The mirrored set comes second, which puts its start arc at index 3 and its lane at 4, where
    // Calculate and ShowUpdate look for them.
    if (m_IsBlackHole)
        GenerateMeshRingLine(GetBlackHoleAngle(m_Ring->MidAngle), GetBlackHoleAngle(m_EndRing->MidAngle));
    cacheAngle = m_Ring->MidAngle;
    ticks.Begin(m_Ring->Time, m_EndRing->Time, Tuning().LinePerfectTimes);
}

// The arcs and the lane stay in place until End; just the arrows go back here.
void LineRing::Hide() { RecycleArrows(); }

void LineRing::RefreshAction() {
    if (!BreakAc) BreakAc = std::make_shared<SideBreakAC>(0.0f, 0.0f, static_cast<int>(m_Type));
    mIsEnd = false;
    ChainActions(*this, m_roleAction, sideAction);
}

void LineRing::GenerateMeshRingLine(float A, float B) {
    ItemManager* items = ItemManager::Instance();
    const float v = SongSpeed();
    if (e::GameObject* start = BuildLineArc(*m_Ring, A, CurTime() - kStartArcLead))
        startPos = start->transform()->position();

    e::GameObject* lane = items->GetObj(m_Type);
    GenerateMeshLine(lane, A, B, CurTime(), m_EndRing->Time, m_Ring->Color);
    if (lane) lane->transform()->SetLocalPosition({0.0f, 0.0f, v * CurTime()});
    // The shrinking lane is longer than the line by offset and starts that much earlier, so
    // ori_posz + total is the z of the end note: at speed 10, a line from 12 to 14 s with an
    // offset of 1 has 119 + 21 = 140.
    ori_posz = v * CurTime() - offset;
    // Stored even when null, so the end arc still lands at index 2.
    m_GoLst.emplace_back(lane);

    BuildLineArc(*m_EndRing, B, m_EndRing->Time);
    m_IsTirgger = false;

    if (TrackFunc::CheckNeedShowArrow(DataManager::PlaySong, static_cast<int>(m_Type), this)) PlaceArrows(A, B);
}

void LineRing::PlaceArrows(float A, float B) {
    ItemManager* items = ItemManager::Instance();
    const MeshGeneratorSetting& setting = MeshTuning();
    const float v = SongSpeed();
    const float t0 = CurTime();
    const float t1 = m_EndRing->Time;
    const float turn = ShortTurn(A, B);
    const float r = innerLine() - setting.TutorialArrowHeight;
    std::size_t placed = 0;
    // A step of 0 would never reach the end: no arrows then.
    const float step = setting.TutorialArrowInter;
    for (int i = 0; step > 0.0f; ++i) {
        const float t = t0 + step * static_cast<float>(i);
        // Written as a negation so that a time that is not a number ends the loop as well.
        if (!(t < t1)) break;
        // Arrows already in the list are moved before new ones are spawned; the loop at the end
        // recycles what is left over.
        e::GameObject* arrow = At(arrows, placed);
        if (!arrow) {
            if (!items->TutorialArrow) break;
            arrow = e::ObjectPool::Spawn(items->TutorialArrow, items->RootObj() ? items->RootObj()->transform() : nullptr);
            if (!arrow) break;
            arrow->SetName(kArrowName);
            arrows.emplace_back(arrow);
        }
        TrackFunc::SetMonoColor(arrow, m_EndRing->Color);
        const float q = t1 > t0 ? std::clamp((t - t0) / (t1 - t0), 0.0f, 1.0f) : 0.0f;
        const float theta = A + turn * q;
        const float rad = theta * e::Mathf::Deg2Rad;
        arrow->transform()->SetRotation(e::Quaternion::Euler({0.0f, 0.0f, theta}));
        arrow->transform()->SetPosition({r * std::cos(rad), kRootHeight + r * std::sin(rad), t * v});
        ++placed;
    }
    while (arrows.size() > placed) {
        if (e::GameObject* extra = arrows.back().get()) e::ObjectPool::Recycle(extra);
        arrows.pop_back();
    }
}

LineGenerate::ArcMesh LineRing::LaneMesh(float A, float B, float D, float L, float h, float halfWidth, int k) {
    LineGenerate::ArcMesh mesh;
    // Whatever the chart's times give: a lane of no length, or one so long that it would take more segments
    // than a mesh can hold, is drawn with at most kMaxLaneSteps segments spread over its length.
    constexpr float kMaxLaneSteps = 4096.0f;
    if (!std::isfinite(D) || D < 0.0f) D = 0.0f;
    if (!std::isfinite(L) || L <= 0.0f) L = D > 0.0f ? D : 1.0f;
    if (D / L > kMaxLaneSteps) L = D / kMaxLaneSteps;
    // D = 10 with L = 4 gives 2 whole steps and 4 pairs at 0, 4, 8 and 10. The last, shorter
    // segment is the extra quad passed to StripTriangles; when D is a multiple of L it has no
    // length.
    const int steps = static_cast<int>(D / L);
    const int pairs = static_cast<int>(D / L + 2.0f);
    mesh.vertices.reserve(static_cast<std::size_t>(pairs) * 2);
    // Colour k takes the inner part of its 0.2 high row: k = 0 gives 0.87 and 0.93, k = 4 gives
    // 0.07 and 0.13.
    const float vEven = 0.07f + static_cast<float>(5 - k - 1) * 0.2f;
    const float vOdd = static_cast<float>(5 - k) * 0.2f - 0.07f;
    for (int j = 0; j < pairs; ++j) {
        const float c = std::min(static_cast<float>(j) * L, D);
        const float s = D > 0.0f ? c / D : 0.0f;
        const float phi = A + (B - A) * s;
        for (const float side : {halfWidth, -halfWidth}) {
            const float rad = (phi + side) * e::Mathf::Deg2Rad;
            mesh.vertices.push_back({std::cos(rad) * h, std::sin(rad) * h, c});
            mesh.normals.push_back({0.0f, 1.0f, 0.0f});
            mesh.uv.push_back({s, side > 0.0f ? vEven : vOdd});
        }
    }
    mesh.triangles = LineGenerate::StripTriangles(steps + 1);
    return mesh;
}

float LineRing::GenerateVerticesLine(float StartTime, float EndTime) {
    float D = 0.0f;
    // An oriDst below 0 marks the first build, the one that measures the line from the times.
    // Later builds ignore the times and take total, which ShowUpdate shortens, but no less than
    // m_PointLeng.
    if (oriDst < 0.0f) {
        D = (EndTime - StartTime) * SongSpeed();
        oriDst = D;
        total = D + offset;
    } else {
        D = std::max(total, m_PointLeng);
    }
    _Distance = D;
    return D;
}

void LineRing::GenerateMeshLine(e::GameObject* lane, float StartAngle, float EndAngle, float StartTime, float EndTime,
                                int ColorIndex) {
    if (!m_EndRing || !lane) return;
    const float D = GenerateVerticesLine(StartTime, EndTime);
    LineGenerate::WriteArc(lane, LaneMesh(StartAngle, EndAngle, D, m_PointLeng, innerLine(), m_WidthAngle, ColorIndex), 1);
    m_Render = lane->GetComponent<e::MeshRenderer>();
}

void LineRing::SetLaneMaterial(int index) {
    const ISongContext* song = ISongContext::Current();
    if (e::MeshRenderer* renderer = m_Render.get(); renderer && song) renderer->SetSharedMaterial(song->colors(index));
}

void LineRing::TirggerLineStart(CollisionResult CR) {
    if (CR == CollisionResult::Normal || CR == CollisionResult::Perfect)
        Vibration::Vibrate(ConstantData::Vibrate_Time_Fierce);
}

void LineRing::Calculate() {
    m_IsTirgger = true;
    const ISongContext* song = ISongContext::Current();
    m_OldTime = song ? song->PassedTime() : 0.0f;
    // The start arcs are moved out of sight instead of returned, so the indexes of m_GoLst stay as
    // they are until End.
    for (std::size_t i : {std::size_t{0}, std::size_t{3}})
        if (e::GameObject* arc = At(m_GoLst, i)) arc->transform()->SetLocalPosition(kParked);
    TirggerLineStart(GetCollisionResult(RunnerAngle()));
}

void LineRing::StopHolding() {
    SetLaneMaterial(1);
    e::Messenger::Send("HidePlayLineEff");
    m_IsTirgger = false;
}

void LineRing::ShowUpdate() {
    Item::ShowUpdate();
    const ISongContext* song = ISongContext::Current();
    if (!song || !m_Ring || !m_EndRing || !m_IsUse || !m_IsTirgger) return;
    const float a = RunnerAngle();
    const float passed = song->PassedTime();
    const float t0 = CurTime();
    const float t1 = m_EndRing->Time;
    // A line without duration is at its end from its first held frame.
    const float q = t1 > t0 ? (passed - t0) / (t1 - t0) : 1.0f;

    if (q >= 1.0f) {
        // The ticks that fell due since the last frame up to the line's end, when the runner is still on it.
        if (IsInArea(a, m_EndRing->MidAngle, kLaneTestWidth, true) > 0.0f) GiveTicks(passed);
        // A perfect ending asks for the end note's own AngleArea around the end angle, not the
        // lane's test width; in a black hole the mirrored angle counts too.
        float rate = IsInArea(a, m_EndRing->MidAngle, m_EndRing->AngleArea, true);
        if (m_IsBlackHole && rate <= 0.0f)
            rate = IsInArea(a, GetBlackHoleAngle(m_EndRing->MidAngle), m_EndRing->AngleArea, true);
        if (rate > 0.0f) Tirgger(CollisionResult::Perfect, e::Vector3::zero());
        // Has to come before End, which clears the m_Render that the material change needs.
        StopHolding();
        DoAction(*m_EndRing);
        End();
        return;
    }
    // Starts the side action ahead of the end by its delay scaled with the time rate: a delay of
    // 0.2 at rate 1.5 starts it 0.3 s before t1.
    if (sideAction && sideAction->Active() && passed >= t1 - sideAction->ActionDelay() * DataManager::TimeRate)
        Execute(sideAction);

    const float M = m_Ring->MidAngle + q * (m_EndRing->MidAngle - m_Ring->MidAngle);
    if (IsInArea(a, M, kLaneTestWidth, true) <= 0.0f) {
        StopHolding();
        if (IJudgementSink* sink = IJudgementSink::Current()) sink->SendResultScore(CollisionResult::MissLine, false);
        End();
        Execute(BreakAc);
        // Sent after End, so a handler finds this line already marked as ended;
        // RefreshLineRingIndex passes over such lines.
        e::Messenger::Send("LineMissRefresh");
        return;
    }

    // The lane shrinks behind the runner once per frame; a mirrored lane is rebuilt to the same length.
    const float travelled = RunnerSpeed() * e::Time::deltaTime();
    // Both change by the same amount, which keeps ori_posz + total and so the far end fixed while
    // the near end follows the runner.
    total -= travelled;
    ori_posz += travelled;
    lineV3 = {lineV3.x, 0.0f, ori_posz};
    if (e::GameObject* lane = At(m_GoLst, 1)) {
        GenerateMeshLine(lane, M, m_EndRing->MidAngle, m_OldTime, t1, m_Ring->Color);
        lane->transform()->SetLocalPosition(lineV3);
    }
    if (e::GameObject* mirrored = m_IsBlackHole ? At(m_GoLst, 4) : nullptr) {
        GenerateMeshLine(mirrored, GetBlackHoleAngle(M), GetBlackHoleAngle(m_EndRing->MidAngle), m_OldTime, t1,
                         m_Ring->Color);
        mirrored->transform()->SetLocalPosition(lineV3);
    }

    if (!arrows.empty()) {
        // The front arrow is the earliest on the line, as PlaceArrows adds them in time order, so
        // testing it alone is enough; at most one goes per frame.
        e::GameObject* first = arrows.front().get();
        if (!first) {
            arrows.erase(arrows.begin());
        } else if (ori_posz > first->transform()->position().z + MeshTuning().TutorialArrowHideOffset) {
            e::ObjectPool::Recycle(first);
            arrows.erase(arrows.begin());
        }
    }
    // Set after the rebuilds, because WriteArc has just put material 1 back.
    SetLaneMaterial(2);

    if (e::GameObject* effect = useEffect()) {
        const float k = t1 > t0 ? std::clamp((m_OldTime - t0) / (t1 - t0), 0.0f, 1.0f) : 1.0f;
        const e::GameObject* endArc = At(m_GoLst, 2);
        const e::Vector3 to = endArc ? endArc->transform()->position() : startPos;
        effect->transform()->SetLocalPosition(
            {startPos.x + (to.x - startPos.x) * k, startPos.y + (to.y - startPos.y) * k, ori_posz});
        effect->transform()->SetLocalEulerAngles({0.0f, 0.0f, M + 90.0f});
    }
    cacheAngle = M;
    e::Messenger::Send("ShowPlayLineEff");
    m_OldTime = passed - kLaneTrail;
    GiveTicks(passed);
}

void LineRing::GiveTicks(float passed) {
    IJudgementSink* sink = IJudgementSink::Current();
    // Several ticks can fall due in one long frame, so each is sent by itself.
    for (int n = ticks.Held(passed); n > 0; --n)
        if (sink) sink->SendResultScore(CollisionResult::PerfectLine, false);
}

e::GameObject* LineRing::useEffect() {
    // Spawned at the first held frame that asks for it and kept until End lets go of it; the
    // caller has to expect null.
    if (_useEff) return _useEff.get();
    ItemManager* items = ItemManager::Instance();
    _useEff = SpawnLineEffect(items->RootObj() ? items->RootObj()->transform() : nullptr, 0.0f, _useRotateTrans);
    return _useEff.get();
}

void LineRing::RecycleArrows() {
    for (const e::Ref<e::GameObject>& arrow : arrows)
        if (arrow) e::ObjectPool::Recycle(arrow.get());
    arrows.clear();
}

// Two pools are involved: arcs and lanes go back to ItemManager, the effect and the arrows to
// ObjectPool.
void LineRing::End() {
    ItemManager* items = ItemManager::Instance();
    for (std::size_t i = 0; i < m_GoLst.size(); ++i)
        if (e::GameObject* held = m_GoLst[i].get()) items->ReturnObj(i == 0 ? m_Type : ItemType::Ring2DRingforge, held);
    SetIsInUse(true);
    if (_useEff) {
        e::ObjectPool::Recycle(_useEff.get());
        _useEff = nullptr;
        _useRotateTrans = nullptr;
    }
    RecycleArrows();
    m_Obj = nullptr;
    mIsEnd = true;
    // The returned objects may soon serve another item, so no handle to them may stay behind in
    // this line.
    m_GoLst.clear();
    m_Render = nullptr;
    ticks.perfectCount = 0;
    ticks.dueCount = 0;
}
