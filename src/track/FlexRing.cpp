/*
 * Turns song time into an arc width. Init derives period and phase from the note, GetCorrectSize
 * folds the current time into a width, and RebuildTarget regenerates the mesh with it after the
 * base class has shown or updated the arcs.
 */
#include "track/FlexRing.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "core/log/GameLog.h"
#include "rhythm/RingData.h"
#include "track/IRingforge.h"
#include "track/ISongContext.h"

void FlexRing::Init(ItemType type, RingData* ring) {
    Ringforge::Init(type, ring);
    if (!ring) return;
    const float speed = ring->FlexSpeed;
    if (std::fabs(speed) <= std::max(1e-6f * std::fabs(speed), 8.0f * FLT_MIN)) {
        GameLog::Error("伸缩速度等于0 请检查配置表！！！ Time : " +
                       std::to_string(static_cast<long long>(std::nearbyint(ring->Time * 1000.0f))));
        // Written into the note itself, so later readers of the ring see these values too; the
        // division below needs a speed other than zero.
        ring->FlexSpeed = 1.0f;
        ring->MidAngle = 90.0f;
    }
    // Widths 100 and 40 at speed 30 give a period of 2 s. For a note at 5 s the phase is 2 - 1 + 1
    // = 2.
    yoyoTime = (ring->AngleArea - ring->MinAngleArea) / ring->FlexSpeed;
    // Equal widths do not breathe: a zero period would make every angle NaN.
    deltaTime = yoyoTime != 0.0f ? yoyoTime - std::fmod(ring->Time, yoyoTime) + yoyoTime / 2.0f : 0.0f;
}

void FlexRing::GetCorrectSize() {
    if (!m_Ring) return;
    float a = 0.0f;
    if (yoyoTime != 0.0f) {
        const ISongContext* song = ISongContext::Current();
        a = std::fmod((song ? song->PassedTime() : 0.0f) + deltaTime, yoyoTime);
        // The second half of the period runs back, so a peaks at half the period. In the example
        // above, time 5 gives a = 1 and a width of 100 - 2 * 1 * 30 = 40, the narrowest.
        if (a > yoyoTime / 2.0f) a = yoyoTime - a;
    }
    allAngle = m_Ring->AngleArea - 2.0f * a * m_Ring->FlexSpeed;
    startAngle = m_Ring->MidAngle - allAngle / 2.0f;
}

void FlexRing::RebuildTarget() {
    GetCorrectSize();
    IRingforge& generate = _generate();
    generate.GenerateMesh(m_Type, m_Obj.get(), startAngle, allAngle, m_Ring->Color);
    if (m_IsBlackHole && m_BlackHoleObj)
        generate.GenerateMesh(m_Type, m_BlackHoleObj.get(), GetBlackHoleAngle(m_Ring->MidAngle) - allAngle / 2.0f,
                              allAngle, m_Ring->Color);
}

void FlexRing::Show() {
    if (!m_GoLst.empty() || m_IsUse || !m_Ring) return;
    // The base builds the arc set at the widest width with the runner action of this kind.
    Ringforge::Show();
    if (m_Obj) RebuildTarget();
}

void FlexRing::ShowUpdate() {
    Ringforge::ShowUpdate();
    if (m_Obj) RebuildTarget();
}

CollisionResult FlexRing::GetCollisionResult(float angle) { return Judge(angle, m_Ring ? m_Ring->MinAngleArea : 0.0f); }
