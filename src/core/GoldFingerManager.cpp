/*
 * Reads and writes tuning switches through CryptoPrefs, keeping no copy here except fpsMin. Each
 * getter supplies its own default for a key that has no stored value. Getter and setter must use
 * the same key string, odd spellings included, or saved settings would no longer be found.
 */
#include "core/GoldFingerManager.h"

#include "core/CryptoPrefs.h"

bool GoldFingerManager::bloom() const { return CryptoPrefs::GetInt("bloommmm", 0) == 1; }
void GoldFingerManager::SetBloom(bool on) { CryptoPrefs::SetInt("bloommmm", on ? 1 : 0); }

int GoldFingerManager::bloomNumOfPass() const { return CryptoPrefs::GetInt("bloomNumOfPass", 3); }
void GoldFingerManager::SetBloomNumOfPass(int passes) {
    // Widened before negating, because the lowest int has no positive int counterpart. So -3
    // stores 3, and -8 becomes 8 and stores 5.
    long long magnitude = passes < 0 ? -static_cast<long long>(passes) : passes;
    CryptoPrefs::SetInt("bloomNumOfPass", static_cast<int>(magnitude < 5 ? magnitude : 5));
}

bool GoldFingerManager::showFps() const { return CryptoPrefs::GetInt("showFps", 0) == 1; }
void GoldFingerManager::SetShowFps(bool on) { CryptoPrefs::SetInt("showFps", on ? 1 : 0); }

int GoldFingerManager::ColorRingParticleEmissionRateOverTime() const {
    return CryptoPrefs::GetInt("ColorRingParticleEmissionRateOverTime", 45);
}
void GoldFingerManager::SetColorRingParticleEmissionRateOverTime(int rate) {
    CryptoPrefs::SetInt("ColorRingParticleEmissionRateOverTime", rate);
}

int GoldFingerManager::DefalutBannerHideDelayTime() const {
    return CryptoPrefs::GetInt("DefalutBannerHideDelayTime", -1000);
}
void GoldFingerManager::SetDefalutBannerHideDelayTime(int milliseconds) {
    CryptoPrefs::SetInt("DefalutBannerHideDelayTime", milliseconds);
}

int GoldFingerManager::FPSMin() const { return CryptoPrefs::GetInt("FPSMin", 58); }
void GoldFingerManager::SetFPSMin(int fps) {
    // The field stays 0 until this runs; a stored value from an earlier run shows only through
    // FPSMin().
    fpsMin = fps;
    CryptoPrefs::SetInt("FPSMin", fps);
}

bool GoldFingerManager::hitSoundEnable() const { return CryptoPrefs::GetInt("IsHitSoundOn", 1) == 1; }
void GoldFingerManager::SetHitSoundEnable(bool on) { CryptoPrefs::SetInt("IsHitSoundOn", on ? 1 : 0); }
