// The picture of play, read off drawn frames of the shipped songs (SDL's offscreen driver, 540x960, fixed
// step, auto-steered), every 30th frame of play:
//   - the runner's screen rectangle lies inside the viewport;
//   - the next ring, when it is 1 s away, is on screen and at least 24 px across;
//   - no scenery or effect object covers more than a quarter of the screen, but for the ground, the sky, the
//     track, the ring being judged, flashes and tunnels;
//   - the in-song texts (judgement, combo, score) have a contrast of at least 3:1 against what is drawn
//     around their glyphs.
// Each failure names its song and frame. A default run plays the first 25 s of the first three songs of the
// song table (about two minutes); RINGBEAT_PICTURE_ALL_SONGS=1 plays every shipped song to its end (about four
// minutes a song), RINGBEAT_PICTURE_SONGS=2,7 plays the songs named, RINGBEAT_PICTURE_SHOTS=DIR keeps the
// frames read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/SongCatalogue.h"
#include "app/SongRun.h"
#include "data/DataManager.h"
#include "devtools/screencheck/Contrast.h"
#include "engine/assets/Texture2D.h"
#include "engine/audio/AudioSettings.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/DateTime.h"
#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/WorkerQueue.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/BaseScene.h"
#include "game/Gamer.h"
#include "player/Player.h"
#include "support/TestSupport.h"
#include "track/Item.h"
#include "track/ItemManager.h"
#include "ui/framework/UIRoot.h"

namespace {

namespace e = engine;

constexpr int kWidth = 540, kHeight = 960;
constexpr long long kEvery = 30;
constexpr double kMinContrast = 3.0;
constexpr float kMinRingPixels = 24.0f;
// Type at 540 px wide has anti-aliased edges two pixels deep; what is behind the text is read just beyond.
// Small type (under 20 px) seldom reaches its full colour inside its thin strokes, so its glyphs are taken
// more loosely.
constexpr screencheck::TextContrastOptions kTextReading{.glyphTolerance = 24, .fringe = 2, .reach = 4};
constexpr screencheck::TextContrastOptions kSmallTextReading{.glyphTolerance = 112, .fringe = 2, .reach = 4};
constexpr float kSmallTextPixels = 20.0f;

// A screen rectangle, y down from the top.
struct ScreenRect {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    bool behind = false;  // a corner behind the camera
    bool Empty() const { return x1 < x0; }
    void Add(const e::Vector3& screen) {
        if (screen.z <= 0) behind = true;
        const float y = kHeight - screen.y;
        x0 = std::min(x0, screen.x), x1 = std::max(x1, screen.x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    float ClippedArea() const {
        const float w = std::clamp(x1, 0.f, float(kWidth)) - std::clamp(x0, 0.f, float(kWidth));
        const float h = std::clamp(y1, 0.f, float(kHeight)) - std::clamp(y0, 0.f, float(kHeight));
        return std::max(w, 0.f) * std::max(h, 0.f);
    }
};

ScreenRect Project(const e::CameraProjection& camera, const e::Bounds& b) {
    ScreenRect r;
    const e::Vector3 lo = b.min(), hi = b.max();
    for (int i = 0; i < 8; ++i)
        r.Add(camera.WorldToScreenPoint({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
    return r;
}

// The drawn body of an object: its mesh renderers (trails, lines and particles left out: their boxes hold
// where they have been, not what is seen).
ScreenRect ProjectObject(const e::CameraProjection& camera, const e::GameObject& go) {
    ScreenRect r;
    for (e::Renderer* renderer : go.GetComponentsInChildren<e::Renderer>()) {
        if (!renderer->enabled()) continue;
        if (!dynamic_cast<e::MeshRenderer*>(renderer) && !dynamic_cast<e::SkinnedMeshRenderer*>(renderer)) continue;
        const ScreenRect part = Project(camera, renderer->bounds());
        r.x0 = std::min(r.x0, part.x0), r.y0 = std::min(r.y0, part.y0);
        r.x1 = std::max(r.x1, part.x1), r.y1 = std::max(r.y1, part.y1);
        r.behind |= part.behind;
    }
    return r;
}

// The path of an object from its root, for reports and for the exemptions.
std::string PathOf(const e::Transform* t) {
    std::string path;
    for (; t; t = t->parent()) path = "/" + t->gameObject()->name() + path;
    return path;
}

// What may cover more than a quarter of the screen: the ground, the sky, the track and its items' lanes
// (children of the track root, judged below), full-screen flashes and tunnels.
bool MayCoverTheScreen(const std::string& path) {
    static const char* const kAllowed[] = {"Ground", "ground", "Sky", "sky", "Track", "track", "Flash", "flash",
                                           "Tunnel", "tunnel", "Fog", "BackGround", "Background"};
    return std::any_of(std::begin(kAllowed), std::end(kAllowed),
                       [&](const char* word) { return path.find(word) != std::string::npos; });
}

// The scale a text of the display is drawn at when nothing of its own is scaling it: the canvas's.
float FullScale(const e::Text& text) {
    const e::Transform* t = text.transform();
    while (t->parent() && !t->gameObject()->GetComponent<e::Canvas>()) t = t->parent();
    return t->lossyScale().x;
}

// The alpha the canvas groups above a text give it.
float GroupAlpha(const e::Text& text) {
    float alpha = 1.0f;
    for (const e::Transform* t = text.transform(); t; t = t->parent())
        if (auto* group = t->gameObject()->GetComponent<e::CanvasGroup>()) alpha *= group->alpha();
    return alpha;
}

class Checker {
public:
    Checker(const std::string& song, e::SdlBackend& backend) : mSong(song), mBackend(backend) {}

    void Frame(long long frame) {
        if (frame % kEvery != 0) return;
        Gamer* gamer = Gamer::Instance();
        e::Camera* camera = e::Camera::main();
        if (!gamer || !gamer->player() || !camera) return;
        const float now = gamer->PassedTime();
        if (now <= 0.5f || now >= gamer->EndTime()) return;  // play has not started, or has ended
        ++mFramesRead;
        const e::CameraProjection projection(*camera);
        CheckRunner(frame, projection, *gamer);
        CheckItems(frame, projection, *gamer, now);
        CheckTexts(frame);
        if (const char* dir = std::getenv("RINGBEAT_PICTURE_SHOTS")) {
            std::string error;
            mBackend.WriteScreenshot(std::string(dir) + "/" + mSong + "-" + std::to_string(frame) + ".png", error);
        }
    }

    const std::vector<std::string>& failures() const { return mFailures; }
    int framesRead() const { return mFramesRead; }
    int ringsMeasured() const { return mRingsMeasured; }
    int textsMeasured() const { return mTextsMeasured; }
    float smallestRing() const { return mSmallestRing; }

private:
    void Fail(long long frame, const std::string& what) {
        std::ostringstream out;
        out << mSong << " frame " << frame << ": " << what;
        mFailures.push_back(out.str());
    }

    void CheckRunner(long long frame, const e::CameraProjection& camera, Gamer& gamer) {
        const ScreenRect r = ProjectObject(camera, *gamer.player()->gameObject());
        std::ostringstream where;
        where << "(" << int(r.x0) << "," << int(r.y0) << ")-(" << int(r.x1) << "," << int(r.y1) << ")";
        if (r.Empty()) return Fail(frame, "the runner draws nothing");
        if (r.behind || r.x0 < 0 || r.y0 < 0 || r.x1 > kWidth || r.y1 > kHeight)
            Fail(frame, "the runner is not wholly in view: " + where.str());
    }

    void CheckItems(long long frame, const e::CameraProjection& camera, Gamer& gamer, float now) {
        ItemManager* items = ItemManager::Instance();
        if (!items) return;
        const float screenArea = float(kWidth) * kHeight;
        for (const auto& item : items->Items()) {
            e::GameObject* go = item->Obj();
            if (!go || !go->activeInHierarchy() || !item->InView()) continue;
            const ItemType type = item->RingType();
            const bool ring = type == ItemType::Ring2DRingforge || type == ItemType::RotateRing ||
                              type == ItemType::FlexRing || type == ItemType::ScrewRing2D ||
                              type == ItemType::RangeRotateRing || type == ItemType::ColorRing;
            const float ahead = item->CurTime() - now;
            const ScreenRect r = ProjectObject(camera, *go);
            if (r.Empty()) continue;
            if (ring && ahead > 0.9f && ahead < 1.1f) {
                ++mRingsMeasured;
                const float across = std::max(r.x1 - r.x0, r.y1 - r.y0);
                mSmallestRing = std::min(mSmallestRing, across);
                if (r.behind || r.x1 < 0 || r.x0 > kWidth || r.y1 < 0 || r.y0 > kHeight)
                    Fail(frame, "the ring " + std::to_string(ahead) + " s ahead is out of view");
                else if (across < kMinRingPixels)
                    Fail(frame, "the ring " + std::to_string(ahead) + " s ahead is " + std::to_string(int(across)) +
                                    " px across");
            }
            // A track item other than the one being judged (within 0.25 s) may not fill a quarter of the screen.
            if (!IsHoldLineType(type) && type != ItemType::TimeTunnel && type != ItemType::TimeTunnelEnd &&
                ahead > 0.25f && !r.behind && r.ClippedArea() > screenArea / 4)
                Fail(frame, ItemTypeName(type) + " " + std::to_string(ahead) + " s ahead covers " +
                                std::to_string(int(100 * r.ClippedArea() / screenArea)) + "% of the screen");
        }
        // Scenery and effects: any other renderer of the level.
        for (e::Renderer* renderer : e::Object::FindObjectsOfType<e::Renderer>()) {
            if (!renderer->enabled() || !renderer->gameObject()->activeInHierarchy()) continue;
            const e::Transform* t = renderer->transform();
            if (items->RootObj() && t->IsChildOf(items->RootObj()->transform())) continue;
            if (t->IsChildOf(gamer.player()->transform())) continue;
            if (UIRoot* root = UIRoot::Instance(); root && t->IsChildOf(root->transform())) continue;
            const ScreenRect r = Project(camera, renderer->bounds());
            if (r.behind || r.ClippedArea() <= screenArea / 4) continue;
            const std::string path = PathOf(t);
            if (MayCoverTheScreen(path)) continue;
            Fail(frame, path + " covers " + std::to_string(int(100 * r.ClippedArea() / screenArea)) + "% of the screen");
        }
    }

    void CheckTexts(long long frame) {
        e::GameObject* wnd = e::GameObject::Find("IngameWnd");
        UIRoot* root = UIRoot::Instance();
        if (!wnd || !wnd->activeInHierarchy() || !root) return;
        std::vector<e::Text*> texts;
        // A text popping in or out (drawn at under half its size for a tenth of a second) is read once it has
        // grown; a text faded by its group is not drawn in its own colour and is read once it shows whole.
        for (e::Text* text : wnd->GetComponentsInChildren<e::Text>())
            if (text->enabled() && !text->text().empty() && text->color().a > 0.99f && GroupAlpha(*text) > 0.99f &&
                text->transform()->lossyScale().x >= 0.5f * FullScale(*text))
                texts.push_back(text);
        if (texts.empty()) return;
        if (mPixels.empty() || mPixelsFrame != frame) ReadPixels(frame);
        for (e::Text* text : texts) {
            e::Vector3 corners[4];
            text->rectTransform()->GetWorldCorners(corners);
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (const e::Vector3& c : corners) {
                const e::Vector2 p = e::RectTransformUtility::WorldToScreenPoint(root->MainUICamera(), c);
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
                y0 = std::min(y0, kHeight - p.y), y1 = std::max(y1, kHeight - p.y);
            }
            // The box the lines take in the rectangle, placed as the text is aligned (a margin of 3 px for the
            // glyphs' overhang): what lies in the rest of the rectangle is not behind the text.
            const float perUnit = (x1 - x0) / std::max(text->rectTransform()->rect().width, 1.0f);
            const float w = std::min(text->preferredWidth() * perUnit + 6, x1 - x0);
            const float h = std::min(text->preferredHeight() * perUnit + 6, y1 - y0);
            const int column = static_cast<int>(text->alignment()) % 3, row = static_cast<int>(text->alignment()) / 3;
            x0 += (x1 - x0 - w) * 0.5f * static_cast<float>(column);
            y0 += (y1 - y0 - h) * 0.5f * static_cast<float>(row);
            x1 = x0 + w;
            y1 = y0 + h;
            const e::Color32 c(text->color());
            const screencheck::RgbaView view{mPixels.data(), kWidth, kHeight, kWidth * 4};
            const auto result = screencheck::TextContrast(
                view, {int(x0), int(y0), int(x1 - x0) + 1, int(y1 - y0) + 1}, {c.r, c.g, c.b},
                float(text->fontSize()) * text->transform()->lossyScale().y < kSmallTextPixels ? kSmallTextReading
                                                                                              : kTextReading);
            if (result.glyphPixels < 8) continue;  // not drawn in its own colour here (fading, covered)
            ++mTextsMeasured;
            if (result.ratio < kMinContrast) {
                std::ostringstream out;
                out << "the text \"" << text->text() << "\" (" << PathOf(text->transform()) << ") has contrast "
                    << result.ratio << " against " << int(result.worstBackground.r) << ","
                    << int(result.worstBackground.g) << "," << int(result.worstBackground.b) << " at "
                    << result.worstAt.x << "," << result.worstAt.y;
                Fail(frame, out.str());
            }
        }
    }

    void ReadPixels(long long frame) {
        mPixelsFrame = frame;
        mPixels.assign(static_cast<size_t>(kWidth) * kHeight * 4, 0);
        auto shot = mBackend.Screenshot();
        if (!shot || shot->width() != kWidth || shot->height() != kHeight) return;
        const std::vector<e::Color32> pixels = shot->GetPixels32();  // rows from the bottom
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const e::Color32& p = pixels[static_cast<size_t>(kHeight - 1 - y) * kWidth + x];
                uint8_t* out = &mPixels[(static_cast<size_t>(y) * kWidth + x) * 4];
                out[0] = p.r, out[1] = p.g, out[2] = p.b, out[3] = 255;
            }
    }

    std::string mSong;
    e::SdlBackend& mBackend;
    std::vector<std::string> mFailures;
    std::vector<uint8_t> mPixels;
    long long mPixelsFrame = -1;
    int mFramesRead = 0, mRingsMeasured = 0, mTextsMeasured = 0;
    float mSmallestRing = 1e9f;
};

class InSongPicture : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        BaseScene::RegisterScenes();
        DataManager::SetIsPlotGame(1);
    }
    testsupport::ScopedEnv mDriver{"SDL_VIDEODRIVER", "offscreen"};
    testsupport::ScopedEnv mAudio{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(InSongPicture, RunnerRingsSceneryAndTextsStayReadableThroughTheShippedSongs) {
    std::vector<int> songs;
    for (const app::CatalogueSong& row : app::PlayableSongs(false)) songs.push_back(row.id);
    ASSERT_FALSE(songs.empty());
    const bool all = std::getenv("RINGBEAT_PICTURE_ALL_SONGS") != nullptr;
    if (!all) songs.resize(std::min<size_t>(songs.size(), 3));
    if (const char* only = std::getenv("RINGBEAT_PICTURE_SONGS")) {  // "2,7": these songs, whole
        songs.clear();
        std::istringstream list(only);
        for (std::string id; std::getline(list, id, ',');) songs.push_back(std::stoi(id));
    }
    std::vector<std::string> failures;
    for (int song : songs) {
        SCOPED_TRACE("song " + std::to_string(song));
        e::SdlBackend backend;
        e::WindowSettings window;
        window.width = kWidth;
        window.height = kHeight;
        std::string error;
        ASSERT_TRUE(backend.Open(window, error)) << error;
        e::AudioSettings::UseHeadless();
        e::Loop::UseFixedStep(1.0 / 60.0);
        Checker checker("song " + std::to_string(song), backend);
        app::SongRunOptions o;
        o.songId = song;
        o.quiet = true;
        o.seed = 7;
        o.startUtcTicks = e::DateTime(2026, 3, 1, 12, 0, 0, 0, e::DateTimeKind::Utc).Ticks();
        if (!all && !std::getenv("RINGBEAT_PICTURE_SONGS")) o.maxFrames = 25 * 60;
        o.afterFrame = [&](long long f) { checker.Frame(f); };
        const auto report = app::RunSong(o, [&] {
            e::WorkerQueue::WaitIdle(10.0);
            backend.RunFrame();
        });
        ASSERT_TRUE(report.built) << report.failure;
        EXPECT_GT(checker.framesRead(), 20);
        EXPECT_GT(checker.ringsMeasured(), 0) << "no ring was read 1 s out";
        EXPECT_GT(checker.textsMeasured(), 0) << "no in-song text was read";
        std::printf("[song %d: %d frames read, %d rings 1 s out (smallest %.0f px), %d texts, %zu failures]\n", song,
                    checker.framesRead(), checker.ringsMeasured(), checker.smallestRing(), checker.textsMeasured(),
                    checker.failures().size());
        failures.insert(failures.end(), checker.failures().begin(), checker.failures().end());
        Relaunch();
        DataManager::SetIsPlotGame(1);
    }
    std::ostringstream first;
    for (size_t i = 0; i < failures.size() && i < 60; ++i) first << "  " << failures[i] << "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " failures, the first:\n" << first.str();
}

}  // namespace
