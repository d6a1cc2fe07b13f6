#pragma once
// The tabbed shop: three pages, characters, boards and scenes. The character page (UISkinView) is a grid of
// character cells (SkinItem) with one action button under it; the board and scene pages are recycling lists
// of plain shop cells (ShopItem), each cell with its own button. Nothing in the game opens it; it is opened
// by its class name through the window opener:
//
//   GlobalFunc::OpenWnd("ShopWnd");
//
// The scene page lists the random scene first: the scene table has no row 2000 (a row would join the level
// order), so the window holds that entry itself. A tap on a character cell chooses it on the page
// (DataManager::SelectedShowPlayerId, stored) and "RefreshSkinActor" binds the button to it; equipping a
// board or a scene through its cell sends "RefreshShopCircle" / "RefreshShopScene" with the previous one,
// whose cell the window draws again. Main thread only; the messages are delivered at once.
#include <array>
#include <memory>
#include <vector>

#include "data/tables/SceneData.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/SharedParts.h"
#include "ui/framework/Window.h"
#include "ui/widgets/ComListItem.h"

class ActorData;
class ButtonItem;
class SkinItem;
class UICircularScrollViewPlus;

// The character page of the tabbed shop.
class UISkinView : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> cellView;
    engine::Ref<engine::Transform> skinContent;
    std::vector<std::shared_ptr<ListItemData>> dataList;
    std::vector<engine::Ref<SkinItem>> skinItemsList;
    engine::Ref<ButtonItem> equipItem;
    engine::Ref<engine::ParticleSystem> playerParticle;

    // The first call keeps the list and makes one cell per entry; later calls bind the same cells again.
    // Entry i goes to cell i / 2 when even and to ceil(n / 2) + (i - 1) / 2 when odd, so a two-row grid
    // reads entries 0, 1 down its first column, 2, 3 down the next.
    void SetDataList(const std::vector<std::shared_ptr<ListItemData>>& list);
    // Binds the action button to the character (text "in_use" for the equipped one).
    void RefreshShopActor(int id);
    // The cell index of entry i of n.
    static int CellOf(int i, int n);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnEquip(BtnData& model);
    int mToken = 0;
};

// A character cell of the character page: icon, equipped mark, selection mark.
class SkinItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> euipedImg;
    engine::Ref<engine::GameObject> selectedImg;
    ActorData* data = nullptr;

    // Binds a character entry; other kinds are ignored.
    void SetData(const std::shared_ptr<ListItemData>& entry);
    // The cell's tap: the character becomes the page's choice.
    void SelectedActor();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RefreshMarks();
    int mToken = 0;
    bool mWired = false;
};

class ShopWnd : public Window<ShopWnd>, public IReturnable {
public:
    RINGBEAT_WINDOW(ShopWnd, "ShopWndTabs");
    using Entries = std::vector<std::shared_ptr<ListItemData>>;
    enum class Tab : int { Skin = 0, Circle = 1, Scene = 2 };

    ~ShopWnd() override;

    void OnReturnClick() override { Hide(); }
    void EventSubmit(platform::AnalyticsParams* data = nullptr) override;

    Entries skinList, circleList, sceneList;
    const Entries* currentList = nullptr;
    // The random scene's entry, first on the scene page.
    SceneData randomScene;

    engine::Ref<UICircularScrollViewPlus> scroll, scrollScene;
    engine::Ref<UISkinView> skinView;
    std::array<engine::Ref<engine::Toggle>, 3> tabItems;  // skinTabItem, circleTabItem, sceneTabItem
    std::array<engine::Ref<engine::Image>, 3> tabImgs;
    std::array<engine::Ref<engine::Text>, 3> tabTxts;
    engine::Ref<engine::RectTransform> toggleSelecetedFlag;
    engine::Ref<engine::GameObject> playerPos, avatarListItem;
    engine::Ref<engine::GameObject> redPoint;

    // What a tab's switch does (the toggles' value-change handler).
    void OnTab(Tab tab, bool on);
    void SetToggleSelectedFlag(engine::Transform* tab);

protected:
    bool OnOpen() override;
    bool OnClose() override;
    bool OnShow() override;
    void OnActive() override;

private:
    void FillLists();
    // Redraws the cell of the board or scene row `id` of `list`.
    void RefreshCellOf(const Entries& list, UICircularScrollViewPlus* view, int id);
    // The shown list view lists the current page again.
    void ListAgain(UICircularScrollViewPlus* view);
    void InitList(UICircularScrollViewPlus* view);
    int mCircleToken = 0, mSceneToken = 0;
};
