/*
 * Runs the rays that turn around the track and judge the runner once. Step drives it all: CanShow
 * picks Show or Hide, CalcAngle gives the rotation, and when the song clock reaches `time`
 * CanTrigger decides whether Trigger reports a hit. The kinds override the angle and the test,
 * while the base class keeps the fading, the visibility rules and the report. Angles are computed
 * from the time left on the song clock and not added up per frame, so they don't depend on the
 * frame rate.
 */
#include "track/RayBlocker.h"

#include <cmath>

#include "core/DataExtension.h"
#include "core/MeshGeneratorSetting.h"
#include "core/Utils.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "rhythm/NumberText.h"
#include "track/IJudgementSink.h"
#include "track/ISongContext.h"
#include "track/Item.h"

namespace e = engine;

namespace {

// How long after its time a blocker still counts as in view, as the items do.
constexpr float kViewAfter = 3.0f;

// The part of v past its whole periods: v - floor(v), and the parity of floor(v).
struct Phase {
    float fraction;
    bool odd;
};
// Rounding down, not toward zero, keeps the fraction from 0 up to 1 after the blocker's time has
// passed as well: -1.25 gives 0.75 and an even period. A negative odd count has remainder -1,
// hence the test against 0.
Phase PhaseOf(float v) {
    const float k = std::floor(v);
    const auto whole = static_cast<long long>(k);
    return {v - k, whole % 2 != 0};
}

// True for a handle never given an item (as against one whose item has gone).
bool IsUnset(const std::weak_ptr<Item>& w) {
    // Ownership is compared because expired() is true in both cases. A handle whose item has gone
    // still refers to its old control block and so differs from an empty one.
    const std::weak_ptr<Item> none;
    return !w.owner_before(none) && !none.owner_before(w);
}

}  // namespace

// ---------------------------------------------------------------- RayBlocker

void RayBlocker::Init(float t, float mid, float speed, int direction) {
    SetEnabled(true);
    gameObject()->SetName("blocker " + NumberText::Format(t));
    midAngle = mid;
    time = t;
    dir = direction;
    hasTrigger = false;
    bindItem.reset();
    const ISongContext* song = ISongContext::Current();
    const float v = song ? song->speedOrDis() : 0.0f;
    // Depth is the song's speed value times the blocker's time: 10 and 3 s give a local z of 30.
    transform()->SetLocalPosition({0.0f, 0.0f, v * t});
    isShow = false;
    if (obj) obj->SetActive(false);
    (void)speed;  // the kinds turn it into their period
}

float RayBlocker::CalcAngle() { return 0.0f; }

// Visits just the particle systems that have a renderer with a material, passing the instance id
// that keys colorCache.
template <typename F>
void RayBlocker::ForEachRayMaterial(F&& visit) {
    if (!obj) return;
    for (e::ParticleSystem* rays : obj->GetComponentsInChildren<e::ParticleSystem>(true)) {
        auto* renderer = rays->GetComponent<e::ParticleSystemRenderer>();
        e::MaterialPtr material = renderer ? renderer->material() : nullptr;
        if (material) visit(rays->GetInstanceID(), material);
    }
}

void RayBlocker::CacheColor() {
    // The tints are read once, before the first fade. Reading them again later would store alphas
    // that a fade had already lowered.
    if (colorCache) return;
    colorCache.emplace();
    ForEachRayMaterial([this](int id, const e::MaterialPtr& material) {
        (*colorCache)[id] = material->GetColor(kTintColor);
    });
}

void RayBlocker::Show() {
    if (isShow) return;
    isShow = true;
    if (obj) obj->SetActive(true);
    // No cache means no fade has ever run, so there is nothing to restore.
    if (!colorCache) return;
    // A fade still running would darken the restored rays again.
    e::Tween::KillTarget(this);
    ForEachRayMaterial([this](int id, const e::MaterialPtr& material) {
        auto found = colorCache->find(id);
        if (found != colorCache->end()) material->SetColor(kTintColor, found->second);
    });
}

void RayBlocker::Hide() {
    // Starts the fade once per hiding, although Step calls this in every hidden frame.
    if (!isShow) return;
    isShow = false;
    // Must come before the tweens, which overwrite the alpha that Show later restores.
    CacheColor();
    ForEachRayMaterial([this](int, const e::MaterialPtr& material) {
        e::Tween::To<float>([material] { return material->GetColor(kTintColor).a; },
                            [material](float a) {
                                // The colour is read afresh at each step, so the fade changes
                                // alpha alone.
                                e::Color c = material->GetColor(kTintColor);
                                c.a = a;
                                material->SetColor(kTintColor, c);
                            },
                            0.0f, kFadeTime)
            .SetTarget(this);
    });
}

bool RayBlocker::CanShow() {
    const ISongContext* song = ISongContext::Current();
    if (!song) return false;
    // Blockers at or before the revive time stay hidden, and so never judge.
    if (!(song->PassedTime() > 0.0f) || !(time > song->ReviveTime())) return false;
    if (!song->IsShow(time) && !song->IsShow(time + kViewAfter)) return false;
    // Bound: shown only while the item holds its object (gone once its ring has been hit, or with its track).
    if (IsUnset(bindItem)) return true;
    const std::shared_ptr<Item> item = bindItem.lock();
    // The handle was bound but its item is gone, which hides the ray; a handle never bound was let
    // through above.
    if (!item) return false;
    return item->Obj() != nullptr;
}

float RayBlocker::CalcTriggerAngle(float angle) {
    const ISongContext* song = ISongContext::Current();
    const float runner = song ? song->RunnerAngle() : 0.0f;
    const float a = std::abs(std::fmod(runner, 360.0f));
    const float b = std::abs(std::fmod(transform()->localEulerAngles().z + angle, 360.0f));
    const float d = std::abs(a - b);
    // Takes the shorter way round: 350 and 10 degrees differ by 340, which becomes 20.
    return d > 180.0f ? 360.0f - d : d;
}

bool RayBlocker::CanTrigger() { return false; }

void RayBlocker::Trigger() {}

void RayBlocker::Report(CollisionResult kind) {
    ISongContext* song = ISongContext::Current();
    // The controller takes whole milliseconds: a time of 1.5 s is stamped as 1500.
    if (song) song->SetRayTriggerTime(DataExtension::RoundToInt(time * 1000.0f));
    if (IJudgementSink* sink = IJudgementSink::Current())
        sink->SendResultScore(kind, song ? song->IsShowblackplayer() : false);
}

void RayBlocker::Step() {
    if (CanShow()) {
        Show();
    } else {
        Hide();
    }
    // A hidden blocker leaves here, so it neither turns nor judges.
    if (!isShow) return;
    // The rotation has to be set before the judgement below, because CalcTriggerAngle reads it
    // back from the transform.
    transform()->SetLocalEulerAngles({0.0f, 0.0f, CalcAngle()});
    const ISongContext* song = ISongContext::Current();
    if (!hasTrigger && song && time <= song->PassedTime()) {
        // Set before the test, so a miss uses up the one judgement too.
        hasTrigger = true;
        if (CanTrigger()) Trigger();
    }
}

// ---------------------------------------------------------------- kinds

void SingleRayBlocker::Init(float t, float mid, float area, float speed, int direction) {
    RayBlocker::Init(t, mid, speed, direction);
    // An area of 60 degrees at speed 120 gives a sweep of 1 s. The period comes from the area
    // alone, so the extra width set below makes the ray move a little faster.
    period = 2.0f * area / speed;
    angle = area + 2.0f * (Item::MeshTuning().ExtraAngle - 10.0f);
}

float SingleRayBlocker::CalcAngle() {
    const ISongContext* song = ISongContext::Current();
    const float passed = song ? song->PassedTime() : 0.0f;
    const Phase p = PhaseOf((time - passed) / period);
    // The sign flips with each period, so the ray swings back instead of jumping to its start.
    // With midAngle 90, angle 70 and dir 1 it stands at 125 one period before its time, at 90 half
    // a period before, and at 55 on time.
    const float s = p.odd ? -1.0f : 1.0f;
    return midAngle - s * (angle / 2.0f - p.fraction * angle) * static_cast<float>(dir);
}

bool SingleRayBlocker::CanTrigger() { return CalcTriggerAngle(0.0f) < Item::MeshTuning().RayTriggerAngle; }

void SingleRayBlocker::Trigger() { Report(CollisionResult::SingleRay); }

void FourRayBlocker::Init(float t, float mid, float speed, int direction) {
    RayBlocker::Init(t, mid, speed, direction);
    // One full turn: speed 90 takes 4 s.
    period = 360.0f / speed;
    offsetAngle = static_cast<float>(e::Random::Range(0, 90));
}

float FourRayBlocker::CalcAngle() {
    const ISongContext* song = ISongContext::Current();
    const float passed = song ? song->PassedTime() : 0.0f;
    const Phase p = PhaseOf((time - passed) / period);
    // The parity is ignored, as a full turn ends where it began. A quarter period before its time,
    // with dir 1, the cross is 90 degrees past offsetAngle + midAngle, and it reaches that sum on
    // time.
    return offsetAngle + midAngle + p.fraction * static_cast<float>(dir) * 360.0f;
}

bool FourRayBlocker::CanTrigger() {
    const float limit = Item::MeshTuning().RayTriggerAngle;
    // One ray near enough settles it, so the cross reports a single hit however many rays are
    // close.
    for (float ray : {0.0f, 120.0f, 240.0f})
        if (CalcTriggerAngle(ray) < limit) return true;
    return false;
}

void FourRayBlocker::Trigger() { Report(CollisionResult::FourRay); }

bool SpecRayBlocker::CanTrigger() {
    const float limit = Item::MeshTuning().RayTriggerAngle;
    // The end is inclusive because the first ray counts beside its `num` clones: 9 gives ten rays,
    // from 0 to 270 degrees.
    for (int i = 0; i <= num; ++i)
        if (CalcTriggerAngle(perAngle * static_cast<float>(i)) < limit) return true;
    return false;
}

void SpecRayBlocker::Start() {
    if (!obj || obj->transform()->childCount() == 0) return;
    const e::GameObject* first = obj->transform()->GetChild(0)->gameObject();
    // Starts at 1, since the child being copied is itself ray 0.
    for (int i = 1; i <= num; ++i) {
        e::GameObject* ray = e::Object::Instantiate(first, obj->transform());
        ray->transform()->SetLocalEulerAngles({0.0f, 0.0f, perAngle * static_cast<float>(i) - 270.0f});
    }
}

// ---------------------------------------------------------------- registration

void RayBlocker::Register() {
    using e::ComponentRegistry;
    // Generic because each kind has its own builder type; the shared fields are added to every
    // kind through it.
    auto base = [](auto& b) {
        b.Field("obj", &RayBlocker::obj)
            .Field("dir", &RayBlocker::dir)
            .Field("time", &RayBlocker::time)
            .Field("midAngle", &RayBlocker::midAngle)
            .Field("period", &RayBlocker::period);
    };
    auto single = ComponentRegistry::Add<SingleRayBlocker>("SingleRayBlocker");
    base(single);
    single.Field("angle", &SingleRayBlocker::angle);
    auto cross = ComponentRegistry::Add<FourRayBlocker>("FourRayBlocker");
    base(cross);
    cross.Field("offsetAngle", &FourRayBlocker::offsetAngle);
    auto fan = ComponentRegistry::Add<SpecRayBlocker>("SpecRayBlocker");
    base(fan);
    fan.Field("offsetAngle", &SpecRayBlocker::offsetAngle)
        .Field("num", &SpecRayBlocker::num)
        .Field("perAngle", &SpecRayBlocker::perAngle);
}
