// The spectrum bars under a fixed spectrum: band sums, rise and fall, steps of 1/8, rows by device tier, the
// fade, and frames without a spectrum.
#include "ui/home/songs/MusicWaver.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/ConstantData.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "platform/DeviceInfo.h"
#include "support/TestSupport.h"

namespace {

namespace e = engine;

class MusicWaverTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        MusicWaver::SpectrumSource = nullptr;
        platform::DeviceInfo::SetSystemMemorySizeOverride(std::nullopt);
        EngineTest::TearDown();
    }
    // A waver on a device with that much memory (tier 1 up to 2500 MB, 2 up to 4500, 3 above), fed `spectrum`.
    MusicWaver* Make(int megabytes) {
        platform::DeviceInfo::SetSystemMemorySizeOverride(megabytes);
        e::GameObject* host = e::GameObject::CreateUI("waver");
        host->SetActive(false);
        e::GameObject* bar = e::GameObject::CreateUI("Bar", host->transform());
        bar->AddComponent<e::Image>();
        auto* waver = host->AddComponent<MusicWaver>();
        waver->musicNoteTemplate = bar;
        host->SetActive(true);
        MusicWaver::SpectrumSource = [this](int n) {
            requested = n;
            return silent ? std::vector<float>{} : spectrum;
        };
        return waver;
    }
    std::vector<float> spectrum = std::vector<float>(512, 0.0f);
    bool silent = false;
    int requested = 0;
};

TEST_F(MusicWaverTest, EachBandSumsItsOctaveAndMovesTowardsItAtItsRate) {
    MusicWaver* waver = Make(2000);
    // Band k covers positions 2^k - 1 .. 2^(k+1) - 2: put 0.01 in each, so band k sums 2^k x 0.01.
    for (int k = 0; k < 8; ++k)
        for (int i = (1 << k) - 1; i <= (1 << (k + 1)) - 2; ++i) spectrum[static_cast<size_t>(i)] = 0.01f;
    const float dt = 1.0f / 60.0f;
    waver->Draw(dt);
    EXPECT_EQ(requested, 512);
    for (int k = 0; k < 8; ++k) {
        const float sum = static_cast<float>(1 << k) * 0.01f;
        const float rose = dt * sum * 40.0f;
        EXPECT_NEAR(waver->mCurAmout[static_cast<size_t>(k)], rose, 1e-6f) << "band " << k;
        EXPECT_FLOAT_EQ(waver->Level(k), std::floor(std::log(rose + 1.0f) * 16.0f) / 8.0f) << "band " << k;
    }
    // Silence: each band falls at 15 per second of its distance.
    const float before = waver->mCurAmout[7];
    std::fill(spectrum.begin(), spectrum.end(), 0.0f);
    waver->Draw(dt);
    EXPECT_NEAR(waver->mCurAmout[7], before - dt * before * 15.0f, 1e-6f);

    // A loud band ends on a level that is a whole number of eighths, written into its material.
    std::fill(spectrum.begin(), spectrum.end(), 1.0f);
    for (int i = 0; i < 120; ++i) waver->Draw(dt);
    for (int k = 0; k < 8; ++k) {
        const float level = waver->Level(k);
        EXPECT_FLOAT_EQ(level * 8.0f, std::round(level * 8.0f)) << "band " << k;
        const e::Material& m = *waver->mMaterial[static_cast<size_t>(k)];
        EXPECT_FLOAT_EQ(m.GetFloat("_UVAlphaMin"), 0.2f + 0.8f * level);
        EXPECT_FLOAT_EQ(m.GetFloat("_MaskOffset"), static_cast<float>(k) / 8.0f);
        EXPECT_FLOAT_EQ(m.GetFloat("_MaskOffsetMax"), std::min(static_cast<float>(k + 1) / 8.0f, 1.0f));
        EXPECT_FLOAT_EQ(m.GetFloat("_UVOffsetMax"), 1.0f);
    }
    EXPECT_GT(waver->Level(7), waver->Level(0)) << "a wider band sums more";
}

TEST_F(MusicWaverTest, RowsFollowTheDeviceTierAndLaterRowsTakeThePaletteReversed) {
    struct Case {
        int megabytes, rows;
    };
    for (const Case c : {Case{2000, 1}, Case{4000, 2}, Case{8000, 3}}) {
        Relaunch();
        MusicWaver* waver = Make(c.megabytes);
        ASSERT_EQ(static_cast<int>(waver->musicNoteImgs.size()), 8 * c.rows) << c.megabytes << " MB";
        for (int row = 0; row < c.rows; ++row)
            for (int band = 0; band < 8; ++band) {
                const e::Color want = ConstantData::GetColor(row == 0 ? band : 7 - band, 8);
                const e::Color got = waver->musicNoteImgs[static_cast<size_t>(row * 8 + band)]->color();
                EXPECT_NEAR(got.r, want.r, 1e-4f) << "row " << row << " band " << band;
                EXPECT_NEAR(got.g, want.g, 1e-4f) << "row " << row << " band " << band;
            }
        // Every row shows the same eight levels.
        std::fill(spectrum.begin(), spectrum.end(), 0.5f);
        for (int i = 0; i < 30; ++i) waver->Draw(1.0f / 60.0f);
        for (int row = 1; row < c.rows; ++row)
            for (int band = 0; band < 8; ++band)
                EXPECT_FLOAT_EQ(waver->mMaterial[static_cast<size_t>(row * 8 + band)]->GetFloat("_UVAlphaMin"),
                                waver->mMaterial[static_cast<size_t>(band)]->GetFloat("_UVAlphaMin"));
    }
}

TEST_F(MusicWaverTest, TheFadeReachesZeroAfterHalfASecondOfFramesWithMusicAndSilenceKeepsTheLastState) {
    MusicWaver* waver = Make(2000);
    std::fill(spectrum.begin(), spectrum.end(), 0.3f);
    const float dt = 0.05f;
    for (int i = 0; i < 4; ++i) waver->Draw(dt);
    const float level = waver->Level(3);
    waver->Fade();

    // Frames without a spectrum change nothing: not the fade, not the levels.
    silent = true;
    for (int i = 0; i < 20; ++i) waver->Draw(dt);
    EXPECT_FLOAT_EQ(waver->AlphaValue, 1.0f);
    EXPECT_FLOAT_EQ(waver->Level(3), level);

    silent = false;
    for (int i = 0; i < 9; ++i) waver->Draw(dt);
    EXPECT_NEAR(waver->AlphaValue, 0.1f, 1e-5f);
    waver->Draw(dt);
    EXPECT_NEAR(waver->AlphaValue, 0.0f, 1e-6f) << "0.5 s of frames with music";
    waver->Draw(dt);
    EXPECT_FLOAT_EQ(waver->AlphaValue, 0.0f) << "never below 0";
    EXPECT_FLOAT_EQ(waver->mMaterial[0]->GetFloat("_AlphaFade"), 0.0f);
}

}  // namespace
