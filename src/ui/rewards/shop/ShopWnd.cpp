/*
 * Runs a shop window with three tabs, filled from the character, circle and scene tables. OnTab is
 * the hub: it dims or lights the tab, shows one view and hides the other two, and for circles and
 * scenes points currentList at the entries that the scroll view's callbacks then read. The skin
 * tab goes through UISkinView, which lays out SkinItem cells and one equip button. Taps and equips
 * there change ids in DataManager first and then send "RefreshSkinActor", so that cells and button
 * redraw from the new state.
 */
#include "ui/rewards/shop/ShopWnd.h"

#include <cmath>

#include "core/ConstantData.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/tables/ActorData.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/SceneDataManager.h"
#include "engine/core/Messages.h"
#include "game/GlobalFunc.h"
#include "resources/ImageUtil.h"
#include "ui/rewards/shop/ShopItem.h"
#include "ui/rewards/shop/ShopViewHelpers.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/UICircularScrollViewPlus.h"

namespace e = engine;
using shopview::ComponentOf;
using shopview::SetShown;

namespace {

constexpr const char* kRefreshSkinActor = "RefreshSkinActor";

void SetAlpha(e::Graphic* graphic, float alpha) {
    if (!graphic) return;
    e::Color c = graphic->color();
    c.a = alpha;
    graphic->SetColor(c);
}

// The id carried by a message; none for other data.
bool IdOf(const std::any& data, int& id) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a message
    // carrying anything but an exact int is ignored and id stays untouched.
    if (const int* value = std::any_cast<int>(&data)) {
        id = *value;
        return true;
    }
    return false;
}

}  // namespace

// ---- UISkinView ----

int UISkinView::CellOf(int i, int n) { return i % 2 == 0 ? i / 2 : (n + 1) / 2 + (i - 1) / 2; }

// The button follows the id in the message, which may be a character that is only previewed, not
// the equipped one.
void UISkinView::Start() {
    mToken = e::Messenger::AddListener(kRefreshSkinActor, [this](const std::any& data) {
        int id = 0;
        if (!IdOf(data, id)) return;
        RefreshShopActor(id);
        if (playerParticle) playerParticle->Play();
    });
}

// The listener captures this, so it must go before the view does; a zero token means none is
// registered.
void UISkinView::OnDestroy() {
    if (mToken) e::Messenger::RemoveListener(kRefreshSkinActor, mToken);
    mToken = 0;
}

// Cells are created only while skinItemsList is empty. Once they exist, later calls keep the first
// list and just bind its entries again, so a different list passed then has no effect.
void UISkinView::SetDataList(const std::vector<std::shared_ptr<ListItemData>>& list) {
    if (skinItemsList.empty()) {
        dataList = list;
        for (size_t i = 0; i < dataList.size() && cellView; ++i) {
            e::GameObject* cell = e::Object::Instantiate(cellView.get(), skinContent.get());
            cell->SetActive(true);
            // A cell without a SkinItem still takes a slot, which keeps positions in skinItemsList
            // equal to creation order; the binding loop skips such slots.
            skinItemsList.emplace_back(cell->GetComponent<SkinItem>());
        }
    }
    const int n = static_cast<int>(dataList.size());
    for (int i = 0; i < n; ++i) {
        // Even entries fill the first half of the cells and odd ones the second half. With n = 5
        // the second half starts at (5 + 1) / 2 = 3, so entries 0, 1, 2, 3, 4 go to cells 0, 3, 1,
        // 4, 2.
        const int cell = CellOf(i, n);
        if (cell < static_cast<int>(skinItemsList.size()) && skinItemsList[static_cast<size_t>(cell)])
            skinItemsList[static_cast<size_t>(cell)]->SetData(dataList[static_cast<size_t>(i)]);
    }
    RefreshShopActor(DataManager::SelectedPlayerId());
}

void UISkinView::RefreshShopActor(int id) {
    ActorData* actor = ActorDataManager::Instance()->GetItem(id);
    if (!actor || !equipItem) {
        if (!actor) GameLog::Warn("UISkinView: no character " + std::to_string(id));
        return;
    }
    BtnData model(*actor);
    model.SetADPos(ShopItem::ActiveWindowName() + "_skin_" + std::to_string(id), "skin");
    // The equipped character keeps a button, but with its own label and colour; OnEquip ignores a
    // press on it.
    if (id == DataManager::SelectedPlayerId()) {
        model.localizationKey = "in_use";
        model.btnColor = ConstantData::WhiteBtn;
    }
    equipItem->SetData(std::move(model), [this](BtnData& m) { OnEquip(m); });
}

void UISkinView::OnEquip(BtnData& model) {
    ActorData* actor = model.Catch<ActorData>();
    if (!actor || actor->Id == DataManager::SelectedPlayerId()) return;
    // The equipped id and the unlock flag must be set before the message goes out, because its
    // listeners read the equipped id to place their marks and choose the button's look.
    DataManager::SetSelectedPlayerId(actor->Id);
    if (!actor->IsUnlock()) actor->SetIsUnlock(1);
    GlobalFunc::SendMessage(this, "", kRefreshSkinActor, std::any(actor->Id));
}

// ---- SkinItem ----

void SkinItem::Start() {
    // A second call would register another listener and overwrite the token of the first, which
    // could then no longer be removed.
    if (mWired) return;
    mWired = true;
    EventTriggerListener::Get(gameObject())->onPointerClick = [this](e::GameObject*, e::PointerEventData&) {
        SelectedActor();
    };
    // Each cell listens whatever id is sent, since the cell that loses a mark has to redraw as
    // well as the one that gains it.
    mToken = e::Messenger::AddListener(kRefreshSkinActor, [this](const std::any&) { RefreshMarks(); });
}

void SkinItem::OnDestroy() {
    if (mToken) e::Messenger::RemoveListener(kRefreshSkinActor, mToken);
    mToken = 0;
}

void SkinItem::SetData(const std::shared_ptr<ListItemData>& entry) {
    // The type tag is what makes the unchecked static_cast below valid; a rejected entry leaves
    // the cell on its previous row.
    if (!entry || entry->type != ListItemDataType::actor) return;
    data = static_cast<ActorData*>(entry->tableItem);
    if (icon) ImageUtil::SetImageNativeSize(data->IconImage, icon.get());
    RefreshMarks();
}

// The two marks are independent: with character 1 equipped and 2 tapped, cell 1 shows the equipped
// mark and cell 2 the selected one.
void SkinItem::RefreshMarks() {
    if (!data) return;
    SetShown(euipedImg.get(), DataManager::SelectedPlayerId() == data->Id);
    SetShown(selectedImg.get(), DataManager::SelectedShowPlayerId() == data->Id);
}

// A tap changes only the previewed id. The message then moves the selected mark and binds the
// equip button to this character.
void SkinItem::SelectedActor() {
    if (!data) return;
    DataManager::SetSelectedShowPlayerId(data->Id);
    GlobalFunc::SendMessage(this, "", kRefreshSkinActor, std::any(data->Id));
}

// ---- ShopWnd ----

ShopWnd::~ShopWnd() = default;

void ShopWnd::FillLists() {
    skinList.clear();
    circleList.clear();
    sceneList.clear();
    for (ActorData& row : ActorDataManager::Instance()->GetAllItem()) skinList.push_back(std::make_shared<ListItemData>(row));
    for (CircleData& row : CircleDataManager::Instance()->GetAllItem())
        circleList.push_back(std::make_shared<ListItemData>(row));
    // The random scene is not a table row, so it is built here and put first; with three table
    // scenes the list has four entries.
    randomScene = SceneData{};
    randomScene.Id = ShopItem::kRandomScene;
    randomScene.IconName = "icon_scene_2000";
    randomScene.IconNameSpecial = "icon_scene_2000";
    randomScene.NameToView = "scene_2000";
    randomScene.LockType = 1;
    sceneList.push_back(std::make_shared<ListItemData>(randomScene));
    for (SceneData& row : SceneDataManager::Instance()->GetAllItem()) sceneList.push_back(std::make_shared<ListItemData>(row));
}

bool ShopWnd::OnOpen() {
    GlobalFunc::InitInShopWndSkinItemRedPoint();
    mCircleToken = e::Messenger::AddListener("RefreshShopCircle", [this](const std::any& data) {
        int id = 0;
        if (IdOf(data, id)) RefreshCellOf(circleList, scroll.get(), id);
    });
    mSceneToken = e::Messenger::AddListener("RefreshShopScene", [this](const std::any& data) {
        int id = 0;
        if (IdOf(data, id)) RefreshCellOf(sceneList, scrollScene.get(), id);
    });
    mWindowStyle = mWindowStyle + WindowStyle::ShowResources + WindowStyle::MainMenu;

    scroll = ComponentOf<UICircularScrollViewPlus>(Control("ScrollViewPlus"));
    scrollScene = ComponentOf<UICircularScrollViewPlus>(Control("ScrollViewScene"));
    skinView = ComponentOf<UISkinView>(Control("ScrollViewSkin"));
    constexpr const char* kTabs[] = {"SkinTabItem", "circleTabItem", "SceneTabItem"};
    for (size_t i = 0; i < 3; ++i) {
        e::GameObject* tab = Control(kTabs[i]);
        tabItems[i] = ComponentOf<e::Toggle>(tab);
        tabImgs[i] = tab ? ComponentOf<e::Image>(Control("img", tab)) : nullptr;
        tabTxts[i] = tab ? ComponentOf<e::Text>(Control("selecetedTxt", tab)) : nullptr;
    }
    if (e::GameObject* flag = Control("ToggleSelecetedFlag")) toggleSelecetedFlag = flag->rectTransform();
    playerPos = Control("playerPos");
    avatarListItem = Control("AvatarList");
    if (e::GameObject* sceneTab = Control(kTabs[2])) redPoint = Control("redPoint", sceneTab);
    SetShown(redPoint.get(), GlobalFunc::IsShopWndSkinItemRedPoint() == 1);

    FillLists();
    // Handlers are attached after FillLists because OnTab reads the lists as soon as a tab is
    // switched on.
    for (size_t i = 0; i < 3; ++i) {
        if (!tabItems[i]) continue;
        const Tab tab = static_cast<Tab>(i);
        tabItems[i]->onValueChanged().Add([this, tab](bool on) { OnTab(tab, on); });
    }
    // All toggles go off first, so switching on the first tab is a real change with its handler
    // already attached.
    if (tabItems[0] && tabItems[0]->group()) tabItems[0]->group()->SetAllTogglesOff();
    if (tabItems[0]) tabItems[0]->SetIsOn(true);
    return Window::OnOpen();
}

bool ShopWnd::OnShow() {
    if (tabItems[0]) tabItems[0]->SetIsOn(true);
    return Window::OnShow();
}

// OnTab sets currentList together with the visible scroll view, so the active one matches the list
// redrawn here; on the skin tab neither is redrawn.
void ShopWnd::OnActive() {
    Window::OnActive();
    if (scroll && scroll->gameObject()->activeSelf()) ListAgain(scroll.get());
    else if (scrollScene && scrollScene->gameObject()->activeSelf()) ListAgain(scrollScene.get());
}

bool ShopWnd::OnClose() {
    if (mCircleToken) e::Messenger::RemoveListener("RefreshShopCircle", mCircleToken);
    if (mSceneToken) e::Messenger::RemoveListener("RefreshShopScene", mSceneToken);
    // Zeroed tokens keep a repeated close from removing the same listeners twice.
    mCircleToken = mSceneToken = 0;
    return Window::OnClose();
}

void ShopWnd::EventSubmit(platform::AnalyticsParams*) {
    platform::AnalyticsParams params{{"user_new", std::string(DataManager::IsFirstPlayTime ? "1" : "0")}};
    Window::EventSubmit(&params);
}

void ShopWnd::SetToggleSelectedFlag(e::Transform* tab) {
    if (!toggleSelecetedFlag || !tab) return;
    toggleSelecetedFlag->SetParent(tab, false);
    // The anchored position is relative to the parent, so it is set after the flag has moved to
    // the new tab.
    toggleSelecetedFlag->SetAnchoredPosition({0.0f, 4.0f});
    toggleSelecetedFlag->SetAsFirstSibling();
}

void ShopWnd::InitList(UICircularScrollViewPlus* view) {
    view->Init(
        [this](e::GameObject* cell, int index) {
            // The view numbers cells from 1: in a list of 12, index 12 binds entry 11, while 0 and
            // 13 leave the cell as it is. The list is looked up at bind time, so one callback
            // serves both circles and scenes.
            if (!currentList || index < 1 || index > static_cast<int>(currentList->size())) return;
            if (auto* item = cell->GetComponent<ShopItem>()) item->SetData((*currentList)[static_cast<size_t>(index - 1)]);
        },
        [](e::GameObject* cell, int) {
            e::PointerEventData data;
            if (auto* item = cell->GetComponent<ShopItem>()) item->ClickEvent(data);
        });
}

void ShopWnd::ListAgain(UICircularScrollViewPlus* view) {
    if (view && currentList) view->ShowList(static_cast<int>(currentList->size()));
}

void ShopWnd::OnTab(Tab tab, bool on) {
    const size_t i = static_cast<size_t>(tab);
    SetAlpha(tabImgs[i].get(), on ? 1.0f : 0.3f);
    SetAlpha(tabTxts[i].get(), on ? 1.0f : 0.3f);
    // The tab being left also gets a call, which only dims it; switching views is left to the tab
    // that turns on.
    if (!on) return;
    if (tabItems[i]) SetToggleSelectedFlag(tabItems[i]->transform());
    switch (tab) {
        case Tab::Skin:
            // The preview returns to the equipped character before the cells are bound, so both
            // marks start on the same cell.
            DataManager::SetSelectedShowPlayerId(DataManager::SelectedPlayerId());
            SetShown(scroll.get(), false);
            SetShown(scrollScene.get(), false);
            SetShown(skinView.get(), true);
            if (skinView) skinView->SetDataList(skinList);
            break;
        case Tab::Circle:
            // This must precede InitList and ListAgain, which take their entries and count from
            // currentList.
            currentList = &circleList;
            SetShown(scroll.get(), true);
            SetShown(scrollScene.get(), false);
            SetShown(skinView.get(), false);
            if (scroll) {
                InitList(scroll.get());
                ListAgain(scroll.get());
            }
            break;
        case Tab::Scene:
            SetShown(redPoint.get(), false);
            // Opening the scene tab hides the red point and records that it has been seen.
            GlobalFunc::SetIsShopWndSkinItemRedPointAlreadyShow(1);
            currentList = &sceneList;
            SetShown(scrollScene.get(), true);
            SetShown(scroll.get(), false);
            SetShown(skinView.get(), false);
            if (scrollScene) {
                InitList(scrollScene.get());
                ListAgain(scrollScene.get());
            }
            break;
    }
}

void ShopWnd::RefreshCellOf(const Entries& list, UICircularScrollViewPlus* view, int id) {
    if (!view) return;
    for (size_t p = 0; p < list.size(); ++p)
        if (list[p] && list[p]->tableItem && list[p]->tableItem->Key() == id) {
            // List positions start at 0 and view cells at 1: the random scene at p = 0 is cell 1,
            // the first table scene cell 2. An id not in the list redraws nothing.
            view->UpdateCell(static_cast<int>(p) + 1);
            return;
        }
}
