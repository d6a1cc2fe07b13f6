#pragma once
// RecommendCard: the recommendation banner of the home windows. It sits in a window template (the host
// template "RecommendCard" carries one) and builds itself once, when its object is first shown: every row of
// the card table "RecommendCardData" in order of SortId, then Id; each card's cell template "UI/" + PrefabName
// loaded once; one page dot per card; then the rolling list shows the cards and the dot, the card's wait time
// and the analytics event "show_recbanner" follow the card in front (card 0 at once).
//
//   host template:  RecommendCard { recommendList -> RollingList, toggleTemplate -> page dot, pageParent }
//
// A tap on a card reports "btn_recbanner" ("position" = the active window's template, "prefeb_sid" = the
// card's template + "_" + the card's song id) unless the card's own action replaces the report (jump, link
// and ad-diamond cards). A card of Type 0 fills the song cell inside its cell with the recommended song;
// every other card hands its row to the cell's list-cell component (RecommendCells.h).
//
// Templates that do not load (missing, or a name the resources refuse) are left out; their cards use the
// first template that did load. With no template loaded, or an empty card table, the banner hides itself:
// no list, no dots, no events. Later changes of the table are not picked up. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class GameObjectTemplate;
class Transform;
}  // namespace engine
class RecommendCardData;
class RollingList;

class RecommendCard : public engine::Behaviour {
public:
    static constexpr const char* kMarkedDot = "img_yuandian";
    static constexpr const char* kUnmarkedDot = "img_yuandian2";
    static constexpr const char* kTemplateFolder = "UI/";

    // ---- set in the template ----
    engine::Ref<RollingList> recommendList;
    engine::Ref<engine::GameObject> toggleTemplate;
    engine::Ref<engine::Transform> pageParent;

    // ---- state ----
    std::vector<RecommendCardData*> rcDataList;
    std::map<std::string, std::shared_ptr<engine::GameObjectTemplate>> prefabsDic;
    std::vector<int> prefabIndex;
    // The distinct templates in first-use order, as live (inactive) objects the list copies its cells from.
    std::vector<engine::Ref<engine::GameObject>> prefabsList;
    std::vector<engine::Ref<engine::GameObject>> pages;
    engine::Ref<engine::GameObject> lastPage;

    void LoadPrefabs();
    // The position in prefabsList of the first template whose object is named `name`; 0 when none is.
    int GetIndex(const std::string& name) const;
    void AddPages();
    // A card came to rest in front (counted from 0).
    void OnRollOver(int index);
    // The list's callbacks; index counts from 1.
    void CellInit(engine::GameObject* cell, int index);
    void CellClick(engine::GameObject* cell, int index);

    // The "position" and "prefeb_sid" of a card's events.
    static void ReportCard(const char* event, const RecommendCardData& card);
    // Whether the banner was built (false while hidden for want of cards or templates).
    bool Built() const { return mBuilt; }

protected:
    void Start() override;

private:
    RecommendCardData* CardAt(int index) const;
    bool mBuilt = false;
    engine::Ref<engine::GameObject> mTemplateHolder;
};
