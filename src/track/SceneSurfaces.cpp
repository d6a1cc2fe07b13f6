/*
 * Adjusts materials and renderers of scenery objects, either once at start-up or by scrolling
 * texture offsets in LateUpdate. The scroller with a fixed step also keeps a repeating timer event
 * while enabled, which wraps its growing offset; the event is added at Start or a later enabling
 * and removed on disable.
 */
#include "track/SceneSurfaces.h"

#include <cmath>

#include "core/TimeEvent.h"
#include "core/Timer.h"
#include "core/Utils.h"
#include "data/DataManager.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

void uvAnimation::LateUpdate() {
    // The offset advances before the renderer check, so a texture shown again continues from where
    // it would have scrolled to.
    uvOffset = uvOffset + uvAnimationRate * (engine::Time::deltaTime() * DataManager::TimeRate);
    engine::Renderer* r = GetComponent<engine::Renderer>();
    if (!r || !r->enabled()) return;
    const auto& own = r->materials();
    if (materialIndex < 0 || materialIndex >= static_cast<int>(own.size()) || !own[materialIndex]) return;
    own[materialIndex]->SetTextureOffset(textureName, uvOffset);
}

void UVMover::Start() {
    if (engine::Renderer* r = GetComponent<engine::Renderer>()) mMaterial = r->sharedMaterial();
    // The step is computed once here, so later changes to the speeds or the time rate do not reach
    // it. A vertical speed of 0.01 at rate 1 gives 0.02 per frame.
    tempDelta = {horizontalSpeed * DataManager::TimeRate, verticalSpeed * 2 * DataManager::TimeRate};
    if (mMaterial && mMaterial->GetTexture(MainTex)) currentOffset = engine::Vector2::zero();
    mStarted = true;
    AddWrapEvent();
}

void UVMover::OnEnable() {
    // Enabled again after a disable: the wrap resumes (a first enabling waits for Start).
    if (mStarted) AddWrapEvent();
}

void UVMover::OnDisable() {
    if (te) Timer::Instance()->RemoveTimeEvent(te);
    te.reset();
}

void UVMover::AddWrapEvent() {
    // A live event means the wrap is already scheduled, so a second one is never added.
    if (te) return;
    // The callback holds a handle and not a bare pointer, so a wrap that fires after the component
    // is gone does nothing.
    engine::Ref<UVMover> self = this;
    te = std::make_shared<TimeEvent>(0.0f, [self] {
        if (UVMover* mover = self.get()) mover->WrapOffset();
    }, -1, kWrapInterval);
    Timer::Instance()->AddTimeEvent(te);
}

// fmod keeps the sign: 2.3 becomes 0.3 and -2.3 becomes -0.3. Dropping whole units leaves a
// repeating texture looking the same.
void UVMover::WrapOffset() { currentOffset = {std::fmod(currentOffset.x, 1.0f), std::fmod(currentOffset.y, 1.0f)}; }

void UVMover::LateUpdate() {
    if (materials.empty()) return;
    currentOffset = currentOffset + tempDelta;
    for (const engine::MaterialPtr& m : materials)
        if (m) m->SetTextureOffset(MainTex, currentOffset);
}

void TextMeshQueue::Start() {
    engine::Renderer* r = GetComponent<engine::Renderer>();
    if (engine::MaterialPtr m = r ? r->sharedMaterial() : nullptr) m->SetRenderQueue(queue);
}

void ChangeMat::Awake() {
    if (Utils::GetPhoneLevel() > 2 || changeShader.empty()) return;
    engine::Renderer* r = GetComponent<engine::Renderer>();
    // The shared material is changed, so every renderer using it takes the new shader.
    if (engine::MaterialPtr m = r ? r->sharedMaterial() : nullptr) m->SetShader(changeShader);
}

void Sower0::Awake() {
    if (engine::Renderer* r = renderer.get()) r->SetSortingOrder(kSortingOrder);
    if (engine::Renderer* r = renderer2.get()) r->SetSortingOrder(kSortingOrder);
}
