/*
 * Runs a spiral band that carries the runner round the track. Show borrows an object and builds
 * the full band; once Calculate has set IsTrigger, ShowUpdate turns song time into degrees
 * travelled, tries to catch the runner and rebuilds the remaining band each frame. The run ends in
 * UsedUp, or in Dropped when it is cut short, and both release the steering pause and the camera
 * scaling. zInterval, set while building the mesh, is also what ShowUpdate divides by, so a mesh
 * must have been built before the spiral can travel.
 */
#include "track/ScrewRing2D.h"

#include <algorithm>
#include <cmath>

#include "core/Define.h"
#include "core/DefineValueSetting.h"
#include "core/MeshGeneratorSetting.h"
#include "core/Utils.h"
#include "player/PlayerAutoMove.h"
#include "rhythm/RingData.h"
#include "track/IJudgementSink.h"
#include "track/ISongContext.h"
#include "track/ItemManager.h"

namespace e = engine;

namespace {
// The ring arcs' material entry, shared by the spiral.
constexpr int kBandMaterial = 3;
// Seconds of run for one full turn of the spiral.
constexpr float kTurnSeconds = 0.4f;
// Catch distances from the spiral's head, degrees: at once, and on the frame after coming this close.
constexpr float kCatchAngle = 10.0f;
// At 900 degrees per second the head moves 15 degrees per frame at 60 frames a second, so a wider
// second range catches runners that a single frame's check at 10 degrees could step past.
constexpr float kNearAngle = 30.0f;

// The texture coordinate along the band at `delta` degrees from its start, of a band `A` degrees long with
// caps `cap` degrees long taking `share` of the texture each.
float BandU(float delta, float A, float cap, float share) {
    // The caps keep their texture share while the middle stretches. With A = 90, cap = 10 and
    // share = 0.1, delta 5 gives 0.05, 45 gives 0.5 and 85 gives 0.95. The two cap tests come
    // first, which also avoids dividing by zero: a cap of 0 reaches only the constant results, and
    // when the caps fill the band (A = 2 x cap) the middle formula is not reached.
    if (delta <= cap) return delta <= 0.0f ? 0.0f : share * delta / cap;
    if (delta >= A - cap) return delta >= A ? 1.0f : 1.0f - share * (A - delta) / cap;
    return share + (1.0f - 2.0f * share) * (delta / A - cap / A) / (1.0f - 2.0f * cap / A);
}
}  // namespace

void ScrewRing2D::Show() {
    if (m_Obj || m_IsUse || !m_Ring) return;
    e::GameObject* obj = ItemManager::Instance()->GetObj(ItemType::ScrewRing2D);
    if (!obj) return;
    m_Obj = obj;
    GenerateMesh(obj, m_Ring->MidAngle, m_Ring->AngleArea + 2.0f * extraAngle, m_Ring->Color);
    DataInit(obj);
    InitAction();
}

// Resets the catch state, so a newly borrowed object starts with a runner that is neither caught
// nor near.
void ScrewRing2D::DataInit(e::GameObject* obj) {
    Item::DataInit(obj);
    hasBigArea = false;
    isStart = false;
}

void ScrewRing2D::GenerateMesh(e::GameObject* obj, float StartAngle, float Angle, int ColorIndex) {
    if (!obj) return;
    // The vertices must come first: GenerateMeshScrew sets verticesAngle, which GenerateTrangles
    // divides by to count the segments.
    LineGenerate::ArcMesh band = GenerateMeshScrew(StartAngle, Angle, ColorIndex);
    band.triangles = GenerateTrangles(Angle);
    LineGenerate::WriteArc(obj, std::move(band), kBandMaterial);
}

LineGenerate::ArcMesh ScrewRing2D::GenerateMeshScrew(float StartAngle, float Angle, int ColorIndex) {
    const DefineValueSetting& tuning = Tuning();
    static const MeshGeneratorSetting kDefaults;
    const auto asset = Utils::MeshGeneratorSetting();
    const MeshGeneratorSetting& mesh = asset ? *asset : kDefaults;
    innerRadious = tuning.innerRadious + tuning.screwRingExtraRadius;
    outerRadious = tuning.outerRadious + tuning.screwRingExtraRadius;
    verticesAngle = mesh.AngelPerVetex;
    const ISongContext* song = ISongContext::Current();
    // Depth per degree. At a run speed of 10 a full turn is 4 units deep, so a degree is about
    // 0.011. Without a song it is 0, which ShowUpdate treats as nothing to travel.
    zInterval = (song ? song->speedOrDis() : 0.0f) / 360.0f * kTurnSeconds;

    const int p = std::max(verticesAngle, 1);
    const float A = std::max(Angle, 0.0f);
    const float capShare = 1.5f * mesh.MinUV;
    const float m = mesh.MinAngle;
    // A band shorter than two caps is split into two halves, and the texture share shrinks in
    // proportion. With m = 10 and A = 12, each cap is 6 degrees and takes 0.6 of capShare.
    const float cap = A < 2.0f * m ? A / 2.0f : m;
    const float share = A < 2.0f * m ? (m > 0.0f ? cap * capShare / m : 0.0f) : capShare;
    const float o = mesh.UVOffset;
    const float f = mesh.UVFix;
    const float h = mesh.UVScaleY;
    const float S = StartAngle - 2.0f * extraAngle;
    // Colours are rows of the texture, 0.2 high, counted from the far end: the last colour index
    // has its centre at 0.1 and each lower index lies 0.2 higher.
    const float row = 0.1f + static_cast<float>(Define::CircleCount - 1 - ColorIndex) * 0.2f;

    // One pair more than there are segments. 92 degrees in steps of 5 give 19 pairs and the 18
    // segments that GenerateTrangles asks for; the two counts must stay in step.
    const int pairs = static_cast<int>(A) / p + 1;
    LineGenerate::ArcMesh band;
    band.vertices.reserve(static_cast<std::size_t>(pairs) * 2);
    band.uv.reserve(band.vertices.capacity());
    for (int k = 0; k < pairs; ++k) {
        const float step = static_cast<float>(k * p);
        const float a = std::min(S + step, S + A);
        const float z = step * zInterval;
        const float rad = a * e::Mathf::Deg2Rad;
        const float c = std::cos(rad);
        const float s = std::sin(rad);
        band.vertices.push_back({c * innerRadious, s * innerRadious, z});
        band.vertices.push_back({c * outerRadious, s * outerRadious, z});
        const float u = o + (1.0f - 2.0f * o) * BandU(a - S, A, cap, share) - f;
        band.uv.push_back({u, row - h / 2.0f});
        band.uv.push_back({u, row + h / 2.0f});
    }
    band.normals.assign(band.vertices.size(), {0.0f, 0.0f, -1.0f});
    return band;
}

std::vector<int> ScrewRing2D::GenerateTrangles(float Angle) const {
    return LineGenerate::StripTriangles(static_cast<int>(std::max(Angle, 0.0f)) / std::max(verticesAngle, 1));
}

float ScrewRing2D::GetAngleRate(float Angle, float AngleMax) const {
    return LineGenerate::AngleRate(Angle, AngleMax, m_BianAngle, m_BianRate, m_RateMax);
}

void ScrewRing2D::Calculate() {
    // Opens the part of ShowUpdate that moves the spiral. The pause is also noted in
    // mPausedSteering, so Dropped lifts only a pause set here.
    IsTrigger = true;
    if (IJudgementSink* sink = IJudgementSink::Current()) {
        sink->SendResultScore(CollisionResult::Perfect, false);
        sink->SendResultDiamond(CollisionResult::Perfect, ItemType::ScrewRing2D);
    }
    PlayerAutoMove::Instance()->isPause = true;
    mPausedSteering = true;
}

void ScrewRing2D::ShowUpdate() {
    Item::ShowUpdate();
    ISongContext* song = ISongContext::Current();
    if (!song || !m_Ring || !IsTrigger) return;
    // Nothing to travel: no run speed, or never shown (its time came on its first frame in view). It ends at
    // once rather than leave the steering paused.
    if (zInterval <= 0.0f || !m_Obj) {
        UsedUp(*song);
        return;
    }
    const float passed = song->PassedTime();
    // The speed cancels out while it equals the one the mesh was built with: 0.1 s after the note
    // gives 90 degrees.
    const float d = (passed - CurTime()) * song->speedOrDis() / zInterval;
    const float area = m_Ring->AngleArea;
    if (!isStart) {
        const float r = song->RunnerAngle();
        // The difference wraps at 360, hence the second test on each range. A head at 350 and a
        // runner at 5 give 345, which is 15 degrees apart and counts as near.
        const float D = std::fabs(std::fmod(d + m_Ring->MidAngle - r, 360.0f));
        if (D < kCatchAngle || D > 360.0f - kCatchAngle || hasBigArea) {
            isStart = true;
            // Taking d off here makes the rotation set below equal r on this frame, so the runner
            // does not jump when caught and then turns with d.
            m_StartAngle = r - d;
            offset = passed * song->speedOrDis() - song->RunnerDepth();
            song->SetCameraScaling(false);
            mScalingOff = song;
            mScalingLife = ISongContext::CurrentLife();
        } else if (D < kNearAngle || D > 360.0f - kNearAngle) {
            hasBigArea = true;
        }
    }
    if (isStart) song->SetRunnerRotation(d + m_StartAngle);
    if (area - d >= 0.0f) {
        // What is left starts at the head and shortens by d. With an AngleArea of 360 and d at 90,
        // the arc still has 270 degrees, plus the extra angle.
        GenerateMesh(m_Obj.get(), d + m_Ring->MidAngle, area + 2.0f * extraAngle - d, m_Ring->Color);
        m_Obj->transform()->SetLocalPosition({0.0f, 0.0f, song->RunnerDepth() + offset});
    } else {
        UsedUp(*song);
    }
}

void ScrewRing2D::UsedUp(ISongContext& song) {
    song.SetCameraScaling(true);
    IsTrigger = false;
    // ReturnObj needs the pointer, so m_Obj is cleared only after the object has gone back.
    if (m_Obj) ItemManager::Instance()->ReturnObj(ItemType::ScrewRing2D, m_Obj.get());
    SetIsInUse(true);
    m_Obj = nullptr;
    PlayerAutoMove::Instance()->isPause = false;
    ClearHeld();
}

void ScrewRing2D::ClearHeld() {
    mPausedSteering = false;
    mScalingOff = nullptr;
    mScalingLife.reset();
}

void ScrewRing2D::Dropped() {
    if (!IsTrigger) return;
    IsTrigger = false;
    if (mPausedSteering) PlayerAutoMove::Instance()->isPause = false;
    // The life token is tested before the pointer is used, since a destroyed context's address
    // could belong to a new one.
    if (mScalingOff && !mScalingLife.expired() && ISongContext::Current() == mScalingOff)
        mScalingOff->SetCameraScaling(true);
    ClearHeld();
}
