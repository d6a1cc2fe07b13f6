#include "track/RotateRing.h"

#include <algorithm>
#include <cmath>

#include "core/DefineValueSetting.h"
#include "rhythm/RingData.h"
#include "track/ISongContext.h"

namespace {
float PassedTime() {
    const ISongContext* song = ISongContext::Current();
    return song ? song->PassedTime() : 0.0f;
}

// Every arc of the ring (the target arcs are among them) turned to `angle`.
void TurnArcs(Ringforge& ring, float angle) {
    const engine::Vector3 euler{0.0f, 0.0f, angle};
    if (ring.m_Obj) ring.m_Obj->transform()->SetLocalEulerAngles(euler);
    if (ring.m_IsBlackHole && ring.m_BlackHoleObj) ring.m_BlackHoleObj->transform()->SetLocalEulerAngles(euler);
    for (auto& arc : ring.m_GoLst)
        if (arc) arc->transform()->SetLocalEulerAngles(euler);
}
}  // namespace

// ---- RotateRing ----

void RotateRing::DataInit(engine::GameObject* obj) {
    Ringforge::DataInit(obj);
    startPassedTime = PassedTime();
}

float RotateRing::GetRotateAngle() const {
    if (!m_Ring) return 0.0f;
    const float T = CurTime();
    const float span = T - startPassedTime;
    // A ring is placed before its time; one never placed (judged as it came into view) is at its position.
    const float q = span > 0.0f ? std::min((PassedTime() - startPassedTime) / span, 1.0f) : 1.0f;
    return std::fmod((q - 1.0f) * m_Ring->RotateSpeed * Tuning().rotateLIneSpeed, 360.0f);
}

void RotateRing::ShowUpdate() {
    Ringforge::ShowUpdate();
    TurnArcs(*this, GetRotateAngle());
}

CollisionResult RotateRing::GetCollisionResult(float angle) {
    return Ringforge::GetCollisionResult(angle - GetRotateAngle());
}

// ---- RangeRotateRing ----

void RangeRotateRing::Init(ItemType type, RingData* ring) {
    Ringforge::Init(type, ring);
    if (!ring) return;
    rangeStart = ring->RangeStart;
    yoyoTime = ring->RotateSpeed != 0.0f ? 2.0f * std::fabs(ring->RangeStart / ring->RotateSpeed) : INFINITY;
}

float RangeRotateRing::GetRotateAngle() const {
    // No speed is an endless period and no range a zero one: neither swings.
    if (!m_Ring || m_Ring->RotateSpeed == 0.0f || rangeStart == 0.0f || !(yoyoTime > 0.0f)) return 0.0f;
    const float r = std::fmod(PassedTime(), yoyoTime);
    return 2.0f * m_Ring->RotateSpeed * (r > yoyoTime / 2.0f ? yoyoTime - r : r);
}

void RangeRotateRing::ShowUpdate() {
    Ringforge::ShowUpdate();
    TurnArcs(*this, GetRotateAngle());
}

CollisionResult RangeRotateRing::GetCollisionResult(float angle) {
    return Ringforge::GetCollisionResult(angle - GetRotateAngle());
}
