#include "ui/home/levels/LevelRewardWnd.h"

#include <algorithm>
#include <string>

#include "core/Tools.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/tables/LevelData.h"
#include "data/tables/LevelManager.h"
#include "data/tables/UnlockItem.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "game/AdsManager.h"
#include "game/GlobalFunc.h"
#include "resources/SoundManager.h"
#include "ui/framework/MaskWnd.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"
#include "ui/framework/WindowStyle.h"
#include "ui/home/levels/LevelUnlockCreator.h"
#include "ui/widgets/EffectManager.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/ResourceTrackMoverManager.h"
#include "ui/widgets/UIResourceBar.h"

namespace e = engine;


namespace {

constexpr const char* kBigPicture = "img_bg_levelup";
constexpr float kTapPulseScale = 1.3f;
constexpr float kTapPulseSeconds = 1.0f;

void SetLocalX(e::Transform* t, float x) {
    if (!t) return;
    const e::Vector3 p = t->localPosition();
    t->SetLocalPosition({x, p.y, p.z});
}

void PlayBoom() { SoundManager::Instance()->PlaySound("level_boom", 0.0f, 1.0f); }

}  // namespace

// ---- The card ----

EffectType LevelRewardItem::EffectOf(const LevelUnlockData& entry) {
    switch (entry.levelUnlockType()) {
        case LevelUnlockType::Song: return EffectType::EFF_LEVEL_Song;
        case LevelUnlockType::Skin:
            return static_cast<const LevelUnlockSkinData&>(entry).SkinType == LevelSkinType::Skate
                       ? EffectType::EFF_LEVEL_SKATE
                       : EffectType::EFF_LEVEL_Weapon;
        case LevelUnlockType::HeadFrame: return EffectType::EFF_LEVEL_HeadFrame;
        case LevelUnlockType::Actor: return EffectType::EFF_LEVEL_Actor;
        case LevelUnlockType::Diamond:
        case LevelUnlockType::Reborn: break;
    }
    return EffectType::EFF_LEVEL_Currency;
}

void LevelRewardItem::ReleaseEffect() {
    if (displayEffect && mEffectType >= 0)
        if (EffectManager* effects = EffectManager::Existing())
            effects->ReturnObj(static_cast<EffectType>(mEffectType), displayEffect.get());
    displayEffect = nullptr;
    mEffectType = -1;
}

void LevelRewardItem::SetData(std::shared_ptr<LevelUnlockData> entry, Action success) {
    cacheUnlockData = entry;
    successAction = success;
    ReleaseEffect();
    effect_pos = e::Vector3{0, 0, 0};
    effect_angle = e::Vector3{0, 0, 0};
    if (!entry) return;
    if (Creator) Creator->BuildDataList(entry, false, std::move(success));
    const EffectType kind = EffectOf(*entry);
    if (const auto* skin = dynamic_cast<const LevelUnlockSkinData*>(entry.get()))
        if (const UnlockItem* row = GlobalFunc::GetSkinItemData(skin->skinId, static_cast<int>(skin->SkinType))) {
            effect_pos.x = static_cast<float>(row->LevelXOffest) / 100.0f;
            effect_angle.z = static_cast<float>(row->LevelRotate) / 100.0f;
        }
    if (e::GameObject* effect = EffectManager::Instance()->GetObj(kind)) {
        effect->transform()->SetParent(effectNode ? effectNode.get() : transform(), false);
        effect->transform()->SetLocalPosition(effect_pos);
        effect->transform()->SetLocalEulerAngles(effect_angle);
        displayEffect = effect;
        mEffectType = static_cast<int>(kind);
    }
    SetLocalX(effectNode.get(), kOffScreenX);
    SetLocalX(transform(), kOffScreenX);
}

void LevelRewardItem::SetTransLocalX() {
    SetLocalX(effectNode.get(), 0.0f);
    SetLocalX(transform(), 0.0f);
}

void LevelRewardItem::OnEnable() {
    e::Behaviour::OnEnable();
    Invoke("SetTransLocalX", [this] { SetTransLocalX(); }, kBackDelay);
}

void LevelRewardItem::OnDestroy() {
    ReleaseEffect();
    e::Behaviour::OnDestroy();
}

// ---- The window ----

LevelRewardWnd::~LevelRewardWnd() = default;

LevelRewardWnd* LevelRewardWnd::Alive(const std::weak_ptr<LevelRewardWnd>& self) {
    std::shared_ptr<LevelRewardWnd> wnd = self.lock();
    return wnd && wnd->WndObject() ? wnd.get() : nullptr;
}

e::GameObject* LevelRewardWnd::Slot(int i) const {
    return i >= 0 && i < RewardLen ? preloadRewardItems[static_cast<size_t>(i)].get() : nullptr;
}

bool LevelRewardWnd::OnOpen() {
    fly = 0;
    mWindowStyle = mWindowStyle + kOpenStyle;
    if (DataManager::FlyStates > 0) {
        fly = DataManager::FlyStates;
        DataManager::FlyStates = 0;
    }
    InitVab();
    if (UIRoot* root = UIRoot::Instance())
        mOpening = root->StartRoutine(DelayShowOpen(std::static_pointer_cast<LevelRewardWnd>(shared_from_this())));
    return Window::OnOpen();
}

void LevelRewardWnd::InitVab() {
    _levelUnlockData = LevelManager::Instance()->GeLevelUnlockDatasFilter(DataManager::CurShowLevel);
    if (e::GameObject* tap = Control("Tap")) {
        TapTrans = tap->transform();
        e::DOScale(tap->transform(), e::Vector3{kTapPulseScale, kTapPulseScale, kTapPulseScale}, kTapPulseSeconds)
            .SetLoops(-1, e::LoopType::Yoyo)
            .SetLink(tap);
    }
    closeArea = Control("CloseArea");
    if (closeArea)
        EventTriggerListener::Get(closeArea.get())->onPointerClick = [this](e::GameObject*, e::PointerEventData&) {
            ClickEvent();
        };
    e::GameObject* bgObj = Control("Bg");
    bg = bgObj ? bgObj->GetComponent<e::Image>() : nullptr;
    if (bg) bg->SetSprite(Tools::GetBigSprite(kBigPicture));
    e::GameObject* content = Control("ContentRoot");
    ContentRoot = content ? content->rectTransform() : nullptr;
    for (int i = 0; i < RewardLen; ++i)
        preloadRewardItems[static_cast<size_t>(i)] = Control("RewardUnlockItem" + std::to_string(i + 1));
    ShowList(static_cast<int>(_levelUnlockData.size()));
    DataManager::RecorderAddStar = 0;
    e::GameObject* top = Control("Top");
    TopRect = top ? top->rectTransform() : nullptr;
}

void LevelRewardWnd::ShowList(int count) {
    if (count > RewardLen)
        GameLog::Warn("LevelRewardWnd: level {0} gives {1} entries; the cards show the first {2}",
                      DataManager::CurShowLevel, count, RewardLen);
    for (int i = 0; i < RewardLen; ++i) {
        e::GameObject* slot = Slot(i);
        if (!slot) continue;
        const bool filled = i < count;
        slot->SetActive(filled);
        if (filled) SetListDataCallBack(slot, i + 1);
    }
}

void LevelRewardWnd::SetListDataCallBack(e::GameObject* slot, int index) {
    if (!slot || index < 1 || index > static_cast<int>(_levelUnlockData.size())) return;
    e::GameObject* card = Control("RewardItem", slot);
    auto* item = card ? card->GetComponent<LevelRewardItem>() : nullptr;
    if (!item) {
        GameLog::Warn("LevelRewardWnd: slot {0} has no card", index);
        return;
    }
    item->SetData(_levelUnlockData[static_cast<size_t>(index - 1)],
                  [this](const std::shared_ptr<LevelUnlockData>& entry) { OnClickData(entry); });
}

std::vector<LevelUnlockData*> LevelRewardWnd::Entries() const {
    std::vector<LevelUnlockData*> entries;
    for (const auto& entry : _levelUnlockData) entries.push_back(entry.get());
    return entries;
}

e::Vector3 LevelRewardWnd::ContentPos() const {
    return ContentRoot ? ContentRoot->position() : e::Vector3{0, 0, 0};
}

void LevelRewardWnd::ClickEvent() {
    skipStatus = true;
    if (!status || mLeaving) return;
    mLeaving = true;  // one tap continues: a second one would start the next song twice
    GlobalFunc::FlyLevel(fly > 0, ContentPos(), Entries());
}

void LevelRewardWnd::OnClickData(const std::shared_ptr<LevelUnlockData>& entry) {
    if (!status || mLeaving || !entry) return;
    mLeaving = true;
    GlobalFunc::FlyLevelSelectSkin(fly > 0, ContentPos(), entry.get());
    Close();
}

void LevelRewardWnd::OnActive() {
    if (AdsManager* ads = AdsManager::Existing()) ads->ShowBanner();
    Window::OnActive();
}

void LevelRewardWnd::OnDeactive() {
    if (AdsManager* ads = AdsManager::Existing()) ads->HideBanner();
    Window::OnDeactive();
}

void LevelRewardWnd::Close() {
    if (bg) bg->SetSprite(nullptr);
    Tools::UnloadBigTexture(kBigPicture);
    if (UIRoot* root = UIRoot::Instance()) {
        if (root->IsRoutineRunning(mOpening)) root->StopRoutine(mOpening);
        if (root->IsRoutineRunning(mReveal)) root->StopRoutine(mReveal);
    }
    Window::Close();
}

// ---- The timed steps ----

e::Routine LevelRewardWnd::DelayShowOpen(std::weak_ptr<LevelRewardWnd> self) {
    co_await e::Seconds{kOpenDelay};
    LevelRewardWnd* wnd = Alive(self);
    if (!wnd) co_return;
    wnd->showStatus = true;
    wnd->skipStatus = false;
    if (UIRoot* root = UIRoot::Instance()) wnd->mReveal = root->StartRoutine(WaitShow(self));
    {
        e::Until revealed{[self] {
            LevelRewardWnd* w = Alive(self);
            return !w || !w->showStatus || w->skipStatus;
        }};
        co_await revealed;
    }
    wnd = Alive(self);
    if (!wnd) co_return;
    if (wnd->skipStatus) {
        if (UIRoot* root = UIRoot::Instance(); root && root->IsRoutineRunning(wnd->mReveal)) root->StopRoutine(wnd->mReveal);
        wnd->showStatus = false;
        co_await ShowOneEffect(self);
        wnd = Alive(self);
        if (!wnd) co_return;
    }
    if (wnd->fly <= 0) {
        wnd->status = true;
        co_return;
    }
    auto pending = std::make_shared<int>(0);
    wnd->RunFlights(pending);
    {
        e::Until landed{[self, pending] { return *pending < 1 || !Alive(self); }};
        co_await landed;
    }
    if ((wnd = Alive(self))) wnd->status = true;
}

void LevelRewardWnd::RunFlights(const std::shared_ptr<int>& pending) {
    const LevelData* row = LevelManager::Instance()->GetItem(fly);
    if (!row) {
        GameLog::Warn("LevelRewardWnd: no level {0} to fly the rewards of", fly);
        return;
    }
    UIResourceBar* bar = UIRoot::Instance() ? UIRoot::Instance()->ResourceBar() : nullptr;
    auto landed = [pending] {
        GlobalFunc::UpdateResourceBar(kBarRefresh);
        --*pending;
        if (*pending < 1 && MaskWnd::Exist() && MaskWnd::Instance()->Visible()) MaskWnd::Instance()->Close();
    };
    auto launch = [&](int kind, const e::Ref<e::GameObject>& from) {
        ++*pending;
        if (bar) bar->SetAllState(true);
        const e::Vector3 start = from ? from->transform()->position() : ContentPos();
        ResourceTrackMoverManager::Instance()->CreateDiamondOrReviveCoinTrackMover(kind, kFlightIcons, start, landed,
                                                                                   kFlightStartAngle, {});
    };
    if (row->DiamondReward > 0) launch(0, flyDiaObj);
    if (row->RebornReward > 0) launch(1, flyRebornObj);
    if (*pending > 0 && bar) bar->SetPlayerNodeState(false);
}

e::Routine LevelRewardWnd::WaitShow(std::weak_ptr<LevelRewardWnd> self) {
    LevelRewardWnd* wnd = Alive(self);
    if (!wnd) co_return;
    wnd->showStatus = true;
    wnd->DealyShowAction.clear();
    const int shown = std::min(static_cast<int>(wnd->_levelUnlockData.size()), RewardLen);
    for (int i = 0; i < shown; ++i) {
        e::Ref<e::GameObject> slot = wnd->Slot(i);
        if (!slot) continue;
        const LevelUnlockType kind = wnd->_levelUnlockData[static_cast<size_t>(i)]->levelUnlockType();
        e::GameObject* first = slot->transform()->childCount() > 0 ? slot->transform()->GetChild(0)->gameObject() : nullptr;
        if (kind == LevelUnlockType::Diamond)
            wnd->flyDiaObj = first;
        else if (kind == LevelUnlockType::Reborn)
            wnd->flyRebornObj = first;
        wnd->DealyShowAction.push_back([self, slot] {
            LevelRewardWnd* w = Alive(self);
            if (!w || !slot) return;
            if (e::GameObject* go = w->Control("OpenEffect", slot.get())) go->SetActive(true);
            if (e::GameObject* go = w->Control("RewardItem", slot.get())) go->SetActive(true);
            if (e::GameObject* go = w->Control("Locked", slot.get())) go->SetActive(false);
        });
    }
    if (wnd->DealyShowAction.empty()) {
        wnd->showStatus = false;
        co_return;
    }
    while (true) {
        co_await e::Seconds{kRevealInterval};
        wnd = Alive(self);
        if (!wnd) co_return;
        if (wnd->DealyShowAction.empty()) break;
        auto reveal = std::move(wnd->DealyShowAction.front());
        wnd->DealyShowAction.pop_front();
        reveal();
        PlayBoom();
        if (wnd->DealyShowAction.empty()) break;
    }
    wnd->showStatus = false;
}

e::Routine LevelRewardWnd::ShowOneEffect(std::weak_ptr<LevelRewardWnd> self) {
    LevelRewardWnd* wnd = Alive(self);
    if (!wnd) co_return;
    const size_t pending = wnd->DealyShowAction.size();
    while (!wnd->DealyShowAction.empty()) {
        auto reveal = std::move(wnd->DealyShowAction.front());
        wnd->DealyShowAction.pop_front();
        reveal();
    }
    co_await e::NextFrame{};
    if (pending > 0) PlayBoom();
}
