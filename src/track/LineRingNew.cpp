/*
 * Builds a hold-line as textured lane meshes between two arcs, then judges the runner against it
 * each frame until the end time. Show creates the objects, Calculate starts the hold at the note's
 * time, ShowUpdate moves the parts and scores, and End releases the lot; ShowUpdate does no hold
 * work until Calculate has run. The methods share m_GoLst, whose order is start arc, lane
 * container, end arc, repeated for the mirrored lane, and mLanes, which keeps the moving parts of
 * each container. Depths along the lane are measured from zPosOffset, the runner's depth when the
 * hold began.
 */
#include "track/LineRingNew.h"

#include <algorithm>
#include <cmath>

#include "core/ConstantData.h"
#include "core/DefineValueSetting.h"
#include "core/MeshGeneratorSetting.h"
#include "core/Tools.h"
#include "core/Utils.h"
#include "core/UtilsColorSO.h"
#include "core/Vibration.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "player/RoleActionManager.h"
#include "rhythm/RingData.h"
#include "track/ColorScheme.h"
#include "track/IJudgementSink.h"
#include "track/IRingforge.h"
#include "track/ISongContext.h"
#include "track/ItemManager.h"
#include "track/ModifyColor.h"

namespace e = engine;

namespace {

const e::Vector3 kParked{100000.0f, 100000.0f, 100000.0f};
// The start arc sits this much of a second before the note, so the lane starts under it.
constexpr float kStartArcLead = 0.001f;
// The line effect trails the runner by this much, in track units.
constexpr float kEffectTrail = 1.25f;
// The hold's allowance is AngleArea / 2 + 5 degrees: the width handed to the angle test is 20 less (its
// 15-degree allowance then adds back to each side).
constexpr float kLaneNarrowing = 20.0f;

// Returns an empty list when there are no colour settings or no main gradient; GenerateLine then
// falls back to white.
std::vector<e::Color> MainGradientColors() {
    std::vector<e::Color> out;
    const auto settings = Utils::ColorTools();
    const e::Gradient* gradient = settings ? settings->GetGradient(GradientType::Gradient) : nullptr;
    if (!gradient) return out;
    for (const e::GradientColorKey& key : gradient->colorKeys()) out.push_back(key.color);
    return out;
}

// A null action is skipped, so callers need not check whether a line has, say, an end action.
void Execute(const std::shared_ptr<RoleAction>& action) {
    if (action) RoleActionManager::Instance()->Execute(action);
}

// A null object is skipped, so a lane part or the result of useEffect can be passed on unchecked.
void Place(e::GameObject* obj, e::Vector3 local) {
    if (obj) obj->transform()->SetLocalPosition(local);
}

}  // namespace

float LineRingNew::innerLine() const { return Tuning().lineHeight; }

// A non-empty m_GoLst means the line is already built, so repeated calls do nothing. End empties
// that list, and from then on m_IsUse is what prevents a rebuild. Both notes must exist because
// the build reads their angles and times.
void LineRingNew::Show() {
    if (!m_GoLst.empty() || m_IsUse || !m_Ring || !m_EndRing) return;
    mLineInUseStart = false;
    mLineInUseEnd = false;
    RefreshAction();
    GenerateMeshRingLine(m_Ring->MidAngle, m_EndRing->MidAngle);
    if (m_IsBlackHole)
        GenerateMeshRingLine(GetBlackHoleAngle(m_Ring->MidAngle), GetBlackHoleAngle(m_EndRing->MidAngle));
    // GetAngle reports this start angle until the first frame in which the runner is held on the
    // lane.
    cacheAngle = m_Ring->MidAngle;
    ticks.Begin(m_Ring->Time, m_EndRing->Time, Tuning().LinePerfectTimes);
}

// The break and start actions are static: the first line to get here creates them with its own
// values, and later lines reuse the same objects.
void LineRingNew::RefreshAction() {
    const int type = static_cast<int>(m_Type);
    if (!BreakAc) BreakAc = std::make_shared<SideBreakAC>(0.0f, 0.0f, type);
    if (!StartAc) StartAc = std::make_shared<SideStartAC>(CurTime(), NextRingTime(), type);
    mIsEnd = false;
    ChainActions(*this, m_roleAction, sideAction);
}

// The order of the build matters. Start arc, container and end arc must land in m_GoLst as a group
// of three, since Calculate, useEffect and End find them by index. The Lane entry and obj must be
// set before GenerateLine, which fills mLanes.back(). Without a song the speed is 0, which gives a
// lane of no length at depth 0.
void LineRingNew::GenerateMeshRingLine(float A, float B) {
    ItemManager* items = ItemManager::Instance();
    const ISongContext* song = ISongContext::Current();
    const float v = song ? song->speedOrDis() : 0.0f;
    e::GameObject* start = BuildLineArc(*m_Ring, A, CurTime() - kStartArcLead);

    // The container goes under the start arc's parent so that both use the same local space; the
    // item root serves when there is no such parent.
    e::Transform* parent = start ? start->transform()->parent() : nullptr;
    if (!parent && items->RootObj()) parent = items->RootObj()->transform();
    e::GameObject* container = e::GameObject::Create(kContainerName, parent);
    Lane lane;
    lane.container = container;
    mLanes.push_back(std::move(lane));
    obj = container;
    GenerateLine(A, B, CurTime(), m_EndRing->Time, m_Ring->Color);
    // Lane meshes start at local depth 0, so the container carries the note's depth: at speed 10
    // and time 3 it sits at 30.
    container->transform()->SetLocalPosition({0.0f, 0.0f, v * CurTime()});
    m_GoLst.emplace_back(container);

    BuildLineArc(*m_EndRing, B, m_EndRing->Time);
    m_IsTirgger = false;
}

// The object is made even when the part has no geometry, and callers rely on that when they turn
// or move the result without a check.
e::GameObject* LineRingNew::MakePart(e::GameObject* container, const char* prefix, HoldLaneMesh::Part part,
                                     const e::MaterialPtr& source, e::Color color) {
    const std::string name = prefix + std::to_string(m_Ring->DataIndex);
    e::GameObject* made = e::GameObject::Create(name, container->transform());
    made->transform()->SetLocalPosition(e::Vector3::zero());
    auto mesh = std::make_shared<e::Mesh>(name);
    mesh->SetVertices(std::move(part.vertices));
    mesh->SetTriangles(std::move(part.triangles));
    mesh->SetUV(std::move(part.uv));
    mesh->SetNormals(std::move(part.normals));
    made->AddComponent<e::MeshFilter>()->SetMesh(std::move(mesh));
    auto* renderer = made->AddComponent<e::MeshRenderer>();
    if (source) {
        // Each part gets its own material copy. Writing the colour to the source would recolour
        // everything that shares it, and the later _Mul value of one light arrow would reach the
        // others.
        auto material = std::make_shared<e::Material>(*source);
        material->SetColor("_Color", color);
        renderer->SetSharedMaterial(std::move(material));
    }
    return made;
}

// Adds the parts to the container in obj and records the moving ones in the newest Lane. Empty
// parts are gathered by name, so one warning can list them together. A colour index outside the
// gradient gives white.
void LineRingNew::GenerateLine(float A, float B, float startTime, float endTime, int k) {
    e::GameObject* container = obj.get();
    if (!container || mLanes.empty()) return;
    Lane& lane = mLanes.back();
    const ISongContext* song = ISongContext::Current();
    const float v = song ? song->speedOrDis() : 0.0f;
    const MeshGeneratorSetting& setting = MeshTuning();
    auto material = [song](ISongContext::LaneMaterial which) {
        return song ? song->laneMaterial(which) : nullptr;
    };

    colors = MainGradientColors();
    const e::Color color = k >= 0 && k < static_cast<int>(colors.size()) ? colors[static_cast<std::size_t>(k)]
                                                                         : e::Color::white();
    HoldLaneMesh::Shape shape;
    shape.startAngle = A;
    shape.endAngle = B;
    shape.width = m_Ring->AngleArea;
    // The arrows centre on this lane's own angle (the mirrored lane's is the mirrored one).
    shape.mid = A;
    // Seconds become track units: a hold from 2 s to 3.5 s at speed 10 is 15 long.
    shape.length = (endTime - startTime) * v;
    shape.height = innerLine();
    shape.anglePerVertex = setting.AngelPerVetex;
    std::string empty;
    auto mark = [&empty](const char* what) { empty += empty.empty() ? what : std::string(", ") + what; };
    auto note = [&mark](HoldLaneMesh::Part part, const char* what) {
        if (part.empty) mark(what);
        return part;
    };

    MakePart(container, kBaseName, note(HoldLaneMesh::Base(shape), "base"), material(ISongContext::LaneMaterial::Base),
             color);
    const float sideStep = Utils::GetPhoneLevel() == 3 ? 1.0f : 2.0f;
    MakePart(container, kSideLineRightName, note(HoldLaneMesh::SideLine(shape, setting, sideStep, true), "side lines"),
             material(ISongContext::LaneMaterial::SideLine), color);
    // Emptiness is noted for the right side line only, so "side lines" appears once in the
    // warning.
    MakePart(container, kSideLineLeftName, HoldLaneMesh::SideLine(shape, setting, sideStep, false),
             material(ISongContext::LaneMaterial::SideLine), color);

    const HoldLaneMesh::Arrows layout = HoldLaneMesh::ArrowLayout(shape, setting);
    if (layout.empty) mark("arrows");
    // The arrow parts are turned about the track axis to the lane's start angle: 270 needs no
    // turn, 300 turns them by 30 degrees.
    const e::Vector3 turn{0.0f, 0.0f, shape.mid - 270.0f};
    e::GameObject* arrows =
        MakePart(container, kArrowName, HoldLaneMesh::ArrowPieces(shape, setting, layout, shape.height + 0.01f, layout.pieces),
                 material(ISongContext::LaneMaterial::Arrow), color);
    arrows->transform()->SetLocalEulerAngles(turn);

    // The speed line waits inactive and out of sight until Calculate switches it on.
    if (e::GameObject* speed = Tools::InstantiateRes(kSpeedLinePath)) {
        if (auto* modifier = speed->GetComponent<ModifyColorrrrr>()) modifier->SetColor(k);
        speed->transform()->SetParent(container->transform(), false);
        speed->transform()->SetLocalPosition(kOutOfSight);
        speed->SetActive(false);
        lane.speedLine = speed;
    }

    // The count is clamped because it indexes the per-arrow alpha and _Mul settings. The period
    // and piece count are kept for PlaceMovingParts, which applies them to both lanes.
    lightArrowCount = std::clamp(setting.LightArrowCount, 0, MeshGeneratorSetting::DifficultyCount);
    lightLenPer = layout.period;
    lightPieceCount = layout.pieces;
    // A light arrow is a single piece, so moving it by whole periods puts it on a row of the fixed
    // arrows. Its height differs from theirs by 0.004, which keeps the two layers from lying in
    // the same surface.
    const HoldLaneMesh::Part light = HoldLaneMesh::ArrowPieces(shape, setting, layout, shape.height + 0.006f, 1);
    for (int i = 0; i < lightArrowCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        e::Color c = color;
        c.a = setting.LightArrowAlpha[at];
        e::GameObject* arrow =
            MakePart(container, kLightArrowName, light, material(ISongContext::LaneMaterial::LightArrow), c);
        if (auto* renderer = arrow->GetComponent<e::MeshRenderer>())
            if (const e::MaterialPtr& m = renderer->sharedMaterial()) m->SetFloat("_Mul", setting.LightArrowMul[at]);
        arrow->transform()->SetLocalPosition(kOutOfSight);
        arrow->transform()->SetLocalEulerAngles(turn);
        lane.lightArrows.emplace_back(arrow);
    }
    if (setting.LightArrowCount != lightArrowCount && !mEmptyLogged)
        e::Log::Warning("Hold-line at " + std::to_string(CurTime()) + " s: " + std::to_string(setting.LightArrowCount) +
                        " light arrows asked, " + std::to_string(lightArrowCount) + " have settings");
    if (!empty.empty()) LogEmptyParts(empty);
}

// Warns at most once per line object, so a mirrored lane with the same empty parts does not repeat
// the message.
void LineRingNew::LogEmptyParts(const std::string& parts) {
    if (mEmptyLogged) return;
    mEmptyLogged = true;
    e::Log::Warning("Hold-line at " + std::to_string(CurTime()) + " s: its lane is " +
                    std::to_string(m_Ring->AngleArea) + " degrees wide and " +
                    std::to_string(m_EndRing ? m_EndRing->Time - m_Ring->Time : 0.0f) +
                    " s long; built empty: " + parts);
}

void LineRingNew::TirggerLineStart(CollisionResult CR) {
    if (CR == CollisionResult::Normal || CR == CollisionResult::Perfect)
        Vibration::Vibrate(ConstantData::Vibrate_Time_Fierce);
}

void LineRingNew::SetSpeedLinesActive(bool active) {
    for (Lane& lane : mLanes)
        if (lane.speedLine && lane.speedLine->activeSelf() != active) lane.speedLine->SetActive(active);
}

// Sets the state that ShowUpdate waits for and takes the runner's current depth as zero for the
// moving parts.
void LineRingNew::Calculate() {
    m_IsTirgger = true;
    SetIsInUse(true);
    mLineInUseStart = true;
    // Indices 0 and 3 are the start arcs of the main and mirrored lanes. They are moved far away,
    // not removed, because removing them would shift the positions End relies on; the bound check
    // covers a line with one lane.
    for (std::size_t i : {std::size_t{0}, std::size_t{3}})
        if (i < m_GoLst.size()) Place(m_GoLst[i].get(), kParked);
    const ISongContext* song = ISongContext::Current();
    zPosOffset = song ? song->RunnerDepth() : 0.0f;
    TirggerLineStart(GetCollisionResult(RunnerAngle()));
    SetSpeedLinesActive(true);
}

// Light arrows jump from row to row instead of sliding. With a period of 2, 5 units travelled and
// an offset of 0, ceil(2.5) is 3, so arrow 0 sits on row 3 at depth 6 and arrow 1 on row 2 at
// depth 4. Rows below 0 or past the last piece put the arrow out of sight, as does an empty
// layout, which also avoids dividing by zero.
void LineRingNew::PlaceMovingParts(float z) {
    const MeshGeneratorSetting& setting = MeshTuning();
    const float travelled = z - zPosOffset;
    const bool placed = lightPieceCount > 0 && lightLenPer > 0.0f;
    const double c = placed ? std::ceil(static_cast<double>(travelled) / lightLenPer) : 0.0;
    for (Lane& lane : mLanes) {
        for (std::size_t i = 0; i < lane.lightArrows.size(); ++i) {
            const double d = c + setting.LightArrowOffset - static_cast<double>(i);
            const bool over = placed && d >= 0.0 && d < lightPieceCount;
            Place(lane.lightArrows[i].get(), over ? e::Vector3{0.0f, 0.0f, lightLenPer * static_cast<float>(d)}
                                                  : kOutOfSight);
        }
        if (lane.speedLine && lane.speedLine->activeSelf())
            Place(lane.speedLine.get(), {0.0f, 0.0f, travelled + setting.SpeedLineEffectOffset});
    }
}

void LineRingNew::ShowUpdate() {
    Item::ShowUpdate();
    const ISongContext* song = ISongContext::Current();
    if (!song || !m_Ring || !m_EndRing || !m_IsUse || !m_IsTirgger) return;
    const float a = RunnerAngle();
    PlaceMovingParts(song->RunnerDepth());

    const float passed = song->PassedTime();
    const float t0 = CurTime();
    const float t1 = m_EndRing->Time;
    // A line without duration is at its end from its first held frame.
    const float q = t1 > t0 ? (passed - t0) / (t1 - t0) : 1.0f;
    IJudgementSink* sink = IJudgementSink::Current();
    auto giveTicks = [&] {
        // Several ticks can fall due in one long frame, and each is sent as its own result. Held
        // is asked even without a sink.
        for (int n = ticks.Held(passed); n > 0; --n)
            if (sink) sink->SendResultScore(CollisionResult::PerfectLine, false);
    };
    if (q >= 1.0f) {
        // The ticks that fell due since the last frame up to the line's end, when the runner is still on it.
        if (IsInArea(a, m_EndRing->MidAngle, m_Ring->AngleArea - kLaneNarrowing, true) > 0.0f) giveTicks();
        // The end arc is tested with its own full width, separately from the lane test above, and
        // the mirrored arc is tried only when the main one misses.
        float rate = IsInArea(a, m_EndRing->MidAngle, m_EndRing->AngleArea, true);
        if (m_IsBlackHole && rate <= 0.0f)
            rate = IsInArea(a, GetBlackHoleAngle(m_EndRing->MidAngle), m_EndRing->AngleArea, true);
        if (rate > 0.0f) Tirgger(CollisionResult::Perfect, e::Vector3::zero());
        e::Messenger::Send("HidePlayLineEff");
        DoAction(*m_EndRing);
        m_IsTirgger = false;
        Execute(BreakAc);
        // End comes last because it releases the objects and clears the lists; the return keeps
        // the held-frame code below from running on a finished line.
        End();
        return;
    }
    // The end action starts ahead of the end time: with a delay of 0.2 and a time rate of 1, a
    // line ending at 10 s runs it from 9.8 s.
    if (sideAction && sideAction->Active() && passed >= t1 - sideAction->ActionDelay() * DataManager::TimeRate)
        Execute(sideAction);

    // The lane's angle now, taken from the stored angles without wrapping: from 90 to 130, a
    // quarter of the way gives 100. For an AngleArea of 40 the test below gets width 20, which
    // allows 10 + 15 = 25 degrees to each side.
    const float M = m_Ring->MidAngle + q * (m_EndRing->MidAngle - m_Ring->MidAngle);
    if (IsInArea(a, M, m_Ring->AngleArea - kLaneNarrowing, true) > 0.0f) {
        if (e::GameObject* effect = useEffect()) {
            effect->transform()->SetLocalEulerAngles({0.0f, 0.0f, a + 90.0f});
            // The effect is a child of the first container, so its depth counts from the start of
            // the hold: 12 units in, it sits at 10.75.
            effect->transform()->SetLocalPosition({0.0f, 0.0f, song->RunnerDepth() - zPosOffset - kEffectTrail});
        }
        // Updated only while the runner is on the lane, so GetAngle keeps the last held angle
        // during a miss.
        cacheAngle = M;
        e::Messenger::Send("ShowPlayLineEff");
        giveTicks();
        Execute(StartAc);
        return;
    }
    // This part runs on every frame off the lane, so a MissLine is sent each time. The line is not
    // ended here, and the next frame tests the lane again.
    e::Messenger::Send("HidePlayLineEff");
    ticks.Away(passed);
    if (sink) sink->SendResultScore(CollisionResult::MissLine, false);
    Execute(BreakAc);
    SetSpeedLinesActive(false);
    if (e::GameObject* effect = useEffect()) Place(effect, kOutOfSight);
    e::Messenger::Send("LineMissRefresh");
}

// Returns null before the lane is built and after End, since the effect needs the first container,
// at index 1, as its parent.
e::GameObject* LineRingNew::useEffect() {
    if (_useEff) return _useEff.get();
    if (m_GoLst.size() < 2 || !m_GoLst[1]) return nullptr;
    _useEff = SpawnLineEffect(m_GoLst[1]->transform(), 0.1f, _useRotateTrans);
    // The effect's first part stays off while this line holds it; End switches it back on.
    if (e::GameObject* rotate = _useRotateTrans.get(); rotate && rotate->transform()->childCount() > 0)
        rotate->transform()->GetChild(0)->gameObject()->SetActive(false);
    return _useEff.get();
}

void LineRingNew::End() {
    // The effect must go back to the pool before the containers are destroyed, or it would be
    // destroyed with its parent. Its first part is switched on again first, so the next user gets
    // it complete.
    if (_useEff) {
        if (e::GameObject* rotate = _useRotateTrans.get(); rotate && rotate->transform()->childCount() > 0)
            rotate->transform()->GetChild(0)->gameObject()->SetActive(true);
        e::ObjectPool::Recycle(_useEff.get());
        _useEff = nullptr;
        _useRotateTrans = nullptr;
    }
    mLineInUseEnd = true;
    m_Obj = nullptr;
    mIsEnd = true;
    ItemManager* items = ItemManager::Instance();
    for (std::size_t i = 0; i < m_GoLst.size(); ++i) {
        e::GameObject* held = m_GoLst[i].get();
        if (!held) continue;
        // The index tells what each object is: 0 and 3 are start arcs, 1 and 4 containers, 2 and 5
        // end arcs. Arcs return to the pool of their own item type, while a container is destroyed
        // along with its meshes, light arrows and speed line. Null entries are skipped but still
        // counted, so the pattern holds.
        switch (i % 3) {
        case 0: items->ReturnObj(m_Type, held); break;
        case 1: e::Object::Destroy(held); break;
        default: items->ReturnObj(ItemType::Ring2DRingforge, held); break;
        }
    }
    m_GoLst.clear();
    mLanes.clear();
    obj = nullptr;
    ticks.perfectCount = 0;
    ticks.dueCount = 0;
}
