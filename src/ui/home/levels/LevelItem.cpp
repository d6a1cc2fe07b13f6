#include "ui/home/levels/LevelItem.h"

#include <string>

#include "core/DefineGradientSetting.h"
#include "core/Utils.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/FontManager.h"
#include "data/LocalizationText.h"
#include "data/UILocalization.h"
#include "data/tables/LevelData.h"
#include "data/tables/LevelManager.h"
#include "data/tables/SongData.h"
#include "engine/text/SystemLanguage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"
#include "game/GlobalFunc.h"
#include "resources/ImageUtil.h"
#include "ui/home/levels/LevelUnlockCreator.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/HeadItem.h"
#include "ui/widgets/SmallComponents.h"

namespace e = engine;

namespace {

constexpr float kUnlockRowYLevelTwo = -209.0f;
constexpr float kUnlockRowY = -248.0f;
constexpr float kStarsYTopRow = -32.0f;
constexpr float kStarsY = -2.0f;
constexpr float kTickGap = 50.0f;
constexpr float kHeadEffectScale = 130.0f;

// list[index], or its last entry with a warning past its end; null for an empty list or a negative index.
template <typename T>
const T* ReadAt(const std::vector<T>& list, int index, const char* what) {
    if (list.empty() || index < 0) {
        GameLog::Warn("LevelItem: no {0} entry {1}", std::string(what), index);
        return nullptr;
    }
    if (index >= static_cast<int>(list.size())) {
        GameLog::Warn("LevelItem: {0} has {1} entries, entry {2} shows the last", std::string(what),
                      static_cast<int>(list.size()), index);
        return &list.back();
    }
    return &list[static_cast<size_t>(index)];
}

void SetShown(const e::Ref<e::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

bool LevelItem::IsReached(int level) {
    const LevelManager* levels = LevelManager::Instance();
    return level < levels->next_level || levels->next_level == levels->level;
}

const e::Gradient* LevelItem::PlanetGradient(int index) {
    auto settings = Utils::DefineGradientSetting();
    return settings ? ReadAt(settings->PlanetGradients, index, "PlanetGradients") : nullptr;
}

e::Color LevelItem::PointColor(int level) {
    auto settings = Utils::DefineGradientSetting();
    const e::Color* color = settings ? ReadAt(settings->PlantPointColors, level - 2, "PlantPointColors") : nullptr;
    return color ? *color : e::Color{1, 1, 1, 1};
}

void LevelItem::Awake() {
    ComListItem::Awake();
    mLanguage.Subscribe([this] { RefreshTxt(); });
}

void LevelItem::OnDestroy() {
    mLanguage.Unsubscribe();
    ComListItem::OnDestroy();
}

void LevelItem::SetData(std::shared_ptr<ListItemData> tableItem) {
    mData = std::move(tableItem);
    LevelData* row = mData ? dynamic_cast<LevelData*>(mData->tableItem) : nullptr;
    _levelData = row;
    if (!row) return;
    const LevelManager* levels = LevelManager::Instance();
    const bool reached = IsReached(row->Level);
    if (UnlockCreator) UnlockCreator->Level_id = row->Level;

    auto* iconState = planetIcon ? planetIcon->gameObject()->GetComponent<ToggleCompoent>() : nullptr;
    const e::Gradient* gradient = PlanetGradient(reached ? row->Level - 2 : kUnlitGradient);
    if (Gradient && gradient) Gradient->SetGradient(*gradient);
    if (Pointer) {
        Pointer->SetEnabled(reached);
        if (reached) Pointer->SetColor(PointColor(row->Level));
    }
    if (iconState) iconState->SetIsAtive(!reached);

    if (Utils::GetPhoneMemoryLevel() > 1) SetShown(Eff, reached);
    if (auto* head = Head ? Head->GetComponent<HeadItem>() : nullptr) head->UpdateHead(levels->level, kHeadEffectScale, true);
    if (UnlockCreator) {
        e::RectTransform* rt = UnlockCreator->gameObject()->rectTransform();
        if (rt) rt->SetAnchoredPosition({rt->anchoredPosition().x, row->Level == 2 ? kUnlockRowYLevelTwo : kUnlockRowY});
    }
    SetShown(SelfProgress, row->Level == levels->next_level);
    if (LevelStarTg) {
        e::Transform* t = LevelStarTg->transform();
        const e::Vector3 p = t->localPosition();
        t->SetLocalPosition({p.x, row->Level == levels->MaxLevel ? kStarsYTopRow : kStarsY, p.z});
    }
    if (planetIcon) ImageUtil::SetImageSizeAtAtlas("Planet", row->PlanetIcon, planetIcon.get());
    if (PlantNameTxt) PlantNameTxt->ChangeKey(row->PlanetNameKey);

    const bool received = row->Received() == 1;
    SetShown(checkLock, received);
    if (received && checkLock && PlantNameTxt) {
        e::RectTransform* name = PlantNameTxt->gameObject()->rectTransform();
        e::RectTransform* tick = checkLock->rectTransform();
        if (name && tick) {
            const float width = TextFittedWidth(PlantNameTxt->gameObject()->GetComponent<e::Text>());
            tick->SetAnchoredPosition({name->anchoredPosition().x + width / 2 + kTickGap, tick->anchoredPosition().y});
        }
    }
    if (PlantRankNameTxt)
        if (const LevelData* mine = LevelManager::Instance()->GetItem(levels->level)) PlantRankNameTxt->ChangeKey(mine->PlanetDanKey);
    RefreshTxt();
    if (StarTxt) StarTxt->SetText(std::to_string(levels->CurExp()));
    if (UnlockCreator) UnlockCreator->BuildDataList(LevelManager::Instance()->GeLevelUnlockDatas(row->Level), !reached);
    if (LevelStarTg) LevelStarTg->SetIsAtive(true);
    if (levelStarTxt) levelStarTxt->SetText(std::to_string(row->StarCount));
    if (tg) tg->SetIsAtive(levels->level >= row->Level);
}

void LevelItem::RefreshTxt() {
    if (!RankTxt || !_levelData) return;
    const SongData* song = DataManager::PlaySong;
    const int language = song && song->IsThai >= 1 ? static_cast<int>(e::SystemLanguage::Thai)
                                                   : static_cast<int>(DataManager::SystemLanguage());
    RankTxt->SetFont(FontManager::GetFont(language, 1));
    const int rank = GlobalFunc::FormatRank(_levelData->Level - 2);
    RankTxt->SetText(UILocalization::Name("planet_rank", std::to_string(rank) + "%"));
}
