#pragma once
// LevelItem: the cell of one planet level in the level windows' list. It shows the planet's icon and name,
// the stars the level needs, the player's rank text for it ("planet_rank": the share of players the level
// puts the player ahead of), a lit or unlit look, a tick once the level's reward was received and the row of
// what the level gives (LevelUnlockCreator, grey while the level is unreached).
//
//   cell->SetData(std::make_shared<ListItemData>(levelRow));   // a list slot without a row shows nothing
//
// A level is lit when it is below LevelManager::next_level, or when every level is received. Colours come
// from "Setting/DefineGradientSetting": PlanetGradients at level - 2 for a lit planet and at 8 for an unlit
// one, PlantPointColors at level - 2. A list shorter than the index (a level table with more planets, or a
// shorter asset) gives its last entry and a warning. The rank text is redrawn on every language change.
#include <memory>

#include "data/LanguageSubscription.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "ui/widgets/ComListItem.h"

namespace engine {
class Image;
class Text;
class UIGradient;
class Gradient;
}  // namespace engine
class LevelData;
class LevelUnlockCreator;
class LocalizationText;
class ToggleCompoent;
class UIRawImageRectAnimation;

class LevelItem : public ComListItem {
public:
    // The gradient index of an unlit planet.
    static constexpr int kUnlitGradient = 8;

    engine::Ref<UIRawImageRectAnimation> Animation;
    engine::Ref<engine::UIGradient> Gradient;
    engine::Ref<engine::Image> Pointer;
    engine::Ref<LevelUnlockCreator> UnlockCreator;
    engine::Ref<ToggleCompoent> tg;  // may be absent
    engine::Ref<engine::Text> RankTxt;
    engine::Ref<engine::Image> planetIcon;  // carries a two-state component: on while unlit
    engine::Ref<engine::Text> levelStarTxt;
    engine::Ref<LocalizationText> PlantNameTxt;
    engine::Ref<engine::GameObject> checkLock;
    engine::Ref<ToggleCompoent> LevelStarTg;
    engine::Ref<engine::GameObject> SelfProgress;
    engine::Ref<engine::GameObject> Head;
    engine::Ref<LocalizationText> PlantRankNameTxt;
    engine::Ref<engine::Text> StarTxt;
    engine::Ref<engine::GameObject> Eff;  // may be absent

    LevelData* _levelData = nullptr;

    void SetData(std::shared_ptr<ListItemData> tableItem) override;
    // The rank text of the row shown, in the current language.
    void RefreshTxt();

    // Lit: below next_level, or every level received.
    static bool IsReached(int level);
    // The gradient and the point colour of a planet level (gradient index kUnlitGradient when unlit).
    static const engine::Gradient* PlanetGradient(int index);
    static engine::Color PointColor(int level);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    LanguageSubscription mLanguage;
};
