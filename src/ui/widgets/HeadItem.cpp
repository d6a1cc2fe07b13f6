/*
 * Dresses a head widget for a level: frame sprite, character picture and a particle effect
 * instantiated as a child. UpdateHead clears the old effect, looks up the level's row, builds the
 * new effect and hands its drawing order to Refresh. The `effect` reference ties the three methods
 * together, since Refresh and Release act on whatever it holds.
 */
#include "ui/widgets/HeadItem.h"

#include <memory>
#include <string>

#include "data/HeadManager.h"
#include "data/tables/HeadFrameDataManager.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "resources/AtlasManager.h"
#include "resources/ImageUtil.h"

void HeadItem::UpdateHead(int level, float scale, bool hide) {
    Release();
    const HeadFrameData* row = HeadFrameDataManager::Instance()->GetLevel(level);
    if (!row) return;
    if (frame) frame->SetSprite(AtlasManager::Instance()->GetSprite("HeadFrame", row->Icon));
    if (head) ImageUtil::SetImageSizeAtAtlas("Head", HeadManager::Instance()->GetPlayerImage(), head.get());
    if (row->EffectName.empty()) return;
    auto prefab = engine::Resources::Load<engine::GameObjectTemplate>("Effect/" + row->EffectName);
    if (!prefab) return;
    engine::GameObject* go = engine::Object::Instantiate(prefab, transform());
    if (!go) return;
    // Stored before the canvas search, so an effect left at its prefab's own orders by the return
    // below can still be released later.
    effect = go;
    go->transform()->SetLocalScale({scale, scale, scale});

    int order = 24;
    if (!hide) {
        // The search starts at the parent; a canvas on this object counts only when none is found
        // above. A canvas at order 5 puts the effect at 6.
        const engine::Transform* above = transform()->parent();
        engine::Canvas* canvas = above ? above->gameObject()->GetComponentInParent<engine::Canvas>() : nullptr;
        if (!canvas) canvas = gameObject()->GetComponent<engine::Canvas>();
        if (!canvas) return;
        order = canvas->sortingOrder() + 1;
    }
    Refresh(order);
}

void HeadItem::Refresh(int order) {
    if (!effect) return;
    for (engine::ParticleSystem* system : effect->GetComponentsInChildren<engine::ParticleSystem>()) {
        auto* renderer = system->gameObject()->GetComponent<engine::ParticleSystemRenderer>();
        if (renderer && renderer->enabled()) renderer->SetSortingOrder(order);
    }
    for (engine::SortingGroup* group : effect->GetComponentsInChildren<engine::SortingGroup>()) group->SetSortingOrder(order);
}

void HeadItem::Release() {
    // Hidden at once, destroyed at the end of the frame like every scene object.
    if (effect) {
        effect->SetActive(false);
        engine::Object::Destroy(effect.get());
    }
    // With the reference cleared, a later Refresh or second Release does nothing.
    effect.Reset();
}
