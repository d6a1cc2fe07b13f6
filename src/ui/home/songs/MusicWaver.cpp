/*
 * Draws a music spectrum as a grid of bars, one column per band. Awake builds the bars from a
 * pooled template, the first OnEnable gives each its own material, and Update smooths the band
 * sums and writes them to the bars. Images, materials and smoothed values are matched by index, so
 * the bars have to exist before the materials are made. IsStop halts the drawing until the next
 * OnEnable clears it.
 */
#include "ui/home/songs/MusicWaver.h"

#include <algorithm>
#include <cmath>

#include "core/ConstantData.h"
#include "core/Utils.h"
#include "core/log/GameLog.h"
#include "engine/core/Time.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "resources/SoundManager.h"

namespace e = engine;

namespace {

int RowsOfTier(int tier) {
    if (tier == 2) return 2;
    if (tier == 3) return 3;
    return 1;
}

std::vector<float> Spectrum(int n) {
    if (MusicWaver::SpectrumSource) return MusicWaver::SpectrumSource(n);
    return SoundManager::Instance()->GetSpectrumData(n);
}

}  // namespace

void MusicWaver::Awake() { Build(); }

void MusicWaver::Build() {
    MaxLen = 8;
    MaxRate = RowsOfTier(Utils::GetPhoneLevel());
    musicNoteImgs.clear();
    e::GameObject* bar = musicNoteTemplate.get();
    if (!bar) {
        GameLog::Warn("MusicWaver: no bar template on {0}", gameObject()->name());
        allSize = MaxLen;
        return;
    }
    bar->SetActive(false);
    e::ObjectPool::CreatePool(bar, 0);
    for (int row = 0; row < MaxRate; ++row) {
        for (int band = 0; band < MaxLen; ++band) {
            e::GameObject* go = e::ObjectPool::Spawn(bar, transform());
            if (!go) continue;
            go->SetActive(true);
            // Centres the columns on the anchor: with 8 bands the factors run from -3.5 for band 0
            // to 3.5 for band 7, times barSpacing.
            if (e::RectTransform* rt = go->rectTransform())
                rt->SetAnchoredPosition({(static_cast<float>(band) - static_cast<float>(MaxLen - 1) * 0.5f) * barSpacing,
                                         static_cast<float>(row) * rowSpacing});
            musicNoteImgs.emplace_back(go->GetComponent<e::Image>());
        }
    }
    allSize = MaxLen;
}

void MusicWaver::OnEnable() {
    // OnEnable can run again, and a second pass would append a further set to mMaterial and
    // mCurAmout.
    if (!mMaterialsMade) MakeMaterials();
    IsStop = false;
}

void MusicWaver::MakeMaterials() {
    mMaterialsMade = true;
    // Each image gets a private copy, because a float set on a shared material would change every
    // bar using it.
    auto own = [](e::Image* image) {
        std::shared_ptr<e::Material> m;
        if (const auto& shared = image->material()) {
            m = std::make_shared<e::Material>(*shared->shader());
            m->CopyPropertiesFromMaterial(*shared);
        } else {
            m = std::make_shared<e::Material>("UI/Default");
        }
        image->SetMaterial(m);
        return m;
    };
    for (size_t i = 0; i < musicNoteImgs.size(); ++i) {
        e::Image* image = musicNoteImgs[i].get();
        if (!image) continue;
        mMaterial.push_back(own(image));
        mCurAmout.push_back(0.0f);
        image->SetColor(ConstantData::GetColor(static_cast<int>(i), MaxLen));
        image->SetType(e::Image::Type::Filled);
        image->SetFillMethod(e::Image::FillMethod::Vertical);
        image->SetFillOrigin(0);
    }
    for (const auto& ref : mirrorMusicNoteImgs) {
        e::Image* image = ref.get();
        if (!image) continue;
        mMaterial.push_back(own(image));
        mCurAmout.push_back(0.0f);
    }
    mLevels.assign(static_cast<size_t>(MaxLen), 0.0f);
}

void MusicWaver::Update() { Draw(e::Time::deltaTime()); }

void MusicWaver::Draw(float seconds) {
    if (IsStop) return;
    // With allSize 8 this is 1 << 9, so 512 samples are asked for.
    const int n = 1 << (allSize + 1);
    const std::vector<float> spectrum = Spectrum(n);
    if (spectrum.empty()) return;
    if (IsFade) AlphaValue = std::max(0.0f, AlphaValue - kFadePerSecond * seconds);
    // Bands double in width: band k sums samples b - 1 to 2b - 2, so band 0 takes sample 0, band 1
    // takes 1 to 2, band 2 takes 3 to 6 and band 7 takes 127 to 254.
    size_t b = 1;
    for (int k = 0; k < MaxLen && k < static_cast<int>(mCurAmout.size()); ++k) {
        float s = 0.0f;
        for (size_t i = b - 1; i <= 2 * b - 2 && i < spectrum.size(); ++i) s += spectrum[i];
        float& a = mCurAmout[static_cast<size_t>(k)];
        a += seconds * (s - a) * (s > a ? kRise : kFall);
        // Compresses the sum and rounds it down to steps of 0.125: a = 0.1 gives floor(1.52) / 8 =
        // 0.125, and a = 1 gives floor(11.09) / 8 = 1.375, so a level can exceed 1.
        const float v = std::floor(std::log(a + 1.0f) * 16.0f) / 8.0f;
        SetBand(k, v);
        b *= 2;
    }
}

void MusicWaver::SetBand(int band, float level) {
    if (band < static_cast<int>(mLevels.size())) mLevels[static_cast<size_t>(band)] = level;
    if (band < static_cast<int>(mMaterial.size()))
        mMaterial[static_cast<size_t>(band)]->SetFloat("_MaskOffset", static_cast<float>(band) / static_cast<float>(MaxLen));
    for (int row = 0; row < MaxRate; ++row) {
        // Same row-by-row order as in Build: band 3 in row 1 is 3 + 8 = 11.
        const size_t i = static_cast<size_t>(band + MaxLen * row);
        if (i >= musicNoteImgs.size() || i >= mMaterial.size()) break;
        e::Material& m = *mMaterial[i];
        m.SetFloat("_MaskOffsetMax", std::min(static_cast<float>(band + 1) / static_cast<float>(MaxLen), 1.0f));
        m.SetFloat("_UVAlphaMin", 0.2f + 0.8f * level);
        m.SetFloat("_UVOffset", 0.0f);
        m.SetFloat("_UVOffsetMax", 1.0f);
        m.SetFloat("_AlphaFade", AlphaValue);
        // The bar's look: the level as its height, the fade as its alpha.
        if (e::Image* image = musicNoteImgs[i].get()) {
            // A silent band still fills 0.2 of the bar; a level of 1.375 would give 1.3 and is cut
            // to 1.
            image->SetFillAmount(std::clamp(0.2f + 0.8f * level, 0.0f, 1.0f));
            e::Color c = image->color();
            c.a = AlphaValue;
            image->SetColor(c);
        }
    }
}

float MusicWaver::Level(int band) const {
    return band >= 0 && band < static_cast<int>(mLevels.size()) ? mLevels[static_cast<size_t>(band)] : 0.0f;
}

void MusicWaver::OnDestroy() {
    IsStop = true;
    // The bars were spawned from the pool, so they go back to it; a handle whose image is already
    // gone is skipped.
    for (const auto& ref : musicNoteImgs)
        if (e::Image* image = ref.get()) e::ObjectPool::Recycle(image->gameObject());
    musicNoteImgs.clear();
}
