/*
 * Works as a latch over m_hited, where a missing image or particle effect skips only its own step
 * and the hit still counts.
 */
#include "ui/home/settings/MusicAdjustmentBlock.h"

#include "core/ConstantData.h"
#include "core/Vibration.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"

void MusicAdjustmentBlock::Start() {
    if (m_img) m_img->SetEnabled(false);
}

void MusicAdjustmentBlock::Hit() {
    if (m_hited) return;
    m_hited = true;
    if (m_img) m_img->SetEnabled(false);
    Vibration::Vibrate(ConstantData::Vibrate_Time_Fierce);
    if (m_effect) m_effect->Play();
}

void MusicAdjustmentBlock::Reshow() {
    if (m_img) m_img->SetEnabled(true);
    m_hited = false;
}
