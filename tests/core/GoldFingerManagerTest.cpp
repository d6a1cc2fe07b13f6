#include "core/GoldFingerManager.h"

#include "core/CryptoPrefs.h"
#include "support/TestSupport.h"

namespace {
class GoldFingerManagerTest : public testsupport::EngineTest {};
}  // namespace

TEST_F(GoldFingerManagerTest, FreshInstallDefaults) {
    GoldFingerManager* g = GoldFingerManager::Instance();
    EXPECT_FALSE(g->bloom());
    EXPECT_FALSE(g->showFps());
    EXPECT_EQ(g->bloomNumOfPass(), 3);
    EXPECT_EQ(g->ColorRingParticleEmissionRateOverTime(), 45);
    EXPECT_EQ(g->DefalutBannerHideDelayTime(), -1000);
    EXPECT_EQ(g->FPSMin(), 58);
    EXPECT_TRUE(g->hitSoundEnable());
    EXPECT_FLOAT_EQ(g->playerSpeed, 0.0f);
    EXPECT_FALSE(g->fastForwardTest);
    EXPECT_EQ(g->shakeType, 4);
    EXPECT_EQ(g->shakeVector3, (engine::Vector3{0, 0.25f, 0.1f}));
}

TEST_F(GoldFingerManagerTest, SwitchesGoStraightToTheEncryptedStore) {
    GoldFingerManager* g = GoldFingerManager::Instance();
    struct Case {
        int written, stored;
    };
    for (auto c : {Case{-7, 5}, Case{2, 2}, Case{9, 5}, Case{0, 0}, Case{-3, 3}, Case{-2147483647 - 1, 5}}) {
        g->SetBloomNumOfPass(c.written);
        EXPECT_EQ(CryptoPrefs::GetInt("bloomNumOfPass", -1), c.stored) << c.written;
    }
    CryptoPrefs::SetInt("bloommmm", 2);
    EXPECT_FALSE(g->bloom());
    g->SetBloom(true);
    EXPECT_EQ(CryptoPrefs::GetInt("bloommmm"), 1);
    EXPECT_TRUE(g->bloom());
    g->SetShowFps(true);
    EXPECT_EQ(CryptoPrefs::GetInt("showFps"), 1);

    g->SetFPSMin(50);
    EXPECT_EQ(g->fpsMin, 50);
    EXPECT_EQ(CryptoPrefs::GetInt("FPSMin"), 50);
    CryptoPrefs::SetInt("FPSMin", 40);
    EXPECT_EQ(g->FPSMin(), 40);  // nothing cached
    EXPECT_EQ(g->fpsMin, 50);

    g->SetColorRingParticleEmissionRateOverTime(12);
    EXPECT_EQ(CryptoPrefs::GetInt("ColorRingParticleEmissionRateOverTime"), 12);
    g->SetDefalutBannerHideDelayTime(250);
    EXPECT_EQ(g->DefalutBannerHideDelayTime(), 250);

    // The hit-sound switch is the player's stored setting.
    g->SetHitSoundEnable(false);
    EXPECT_EQ(CryptoPrefs::GetInt("IsHitSoundOn", 1), 0);
    CryptoPrefs::SetInt("IsHitSoundOn", 1);
    EXPECT_TRUE(g->hitSoundEnable());
}
