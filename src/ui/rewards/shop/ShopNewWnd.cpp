/*
 * Runs the skin shop window: one scrolling page with a grid each for characters, boards, weapons
 * and ring skins, and one action button shared by all of them. OnOpen looks up the controls, fills
 * the entry lists and builds the cells once. A tap goes through OnCellTap to SetClick, which
 * stores a preview in DataManager, binds the button to that row and leaves the equipped item as it
 * is. When the button succeeds, an Equip method checks the unlock, stores the equipped id and
 * refreshes marks and headers. Showing or hiding the window resets the character, board and weapon
 * previews to what is equipped.
 */
#include "ui/rewards/shop/ShopNewWnd.h"

#include <algorithm>
#include <cmath>

#include "core/AnalyticDataHelper.h"
#include "core/Const.h"
#include "core/log/GameLog.h"
#include "data/AttrType.h"
#include "data/AttributeManager.h"
#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "data/UILocalization.h"
#include "data/tables/ActorData.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/ActorSkinData.h"
#include "data/tables/ActorSkinDataManager.h"
#include "data/tables/CircleData.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/RingSkinData.h"
#include "data/tables/RingSkinDataManager.h"
#include "data/tables/WeaponData.h"
#include "data/tables/WeaponDataManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "game/GlobalFunc.h"
#include "game/UIInputManager.h"
#include "player/skins/SkinUIShowController.h"
#include "player/skins/UIPlayerShow.h"
#include "resources/ImageUtil.h"
#include "ui/framework/UIRoot.h"
#include "ui/rewards/shop/AttributeAddItem.h"
#include "ui/rewards/shop/AvatarListItem.h"
#include "ui/rewards/shop/ShopItem.h"
#include "ui/rewards/shop/ShopViewHelpers.h"
#include "ui/rewards/shop/SkinUnlockItem.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/UIMainMenu.h"

namespace e = engine;
using shopview::ComponentOf;
using shopview::SetShown;

namespace UI::InGame {

namespace {

// These four tables and the member arrays filled from them share one index per section. OnCellTap
// also uses the numeric value of ShopType as that index, so the order here has to follow the enum.
constexpr const char* kSectionButtons[] = {"playerBtn", "skateBtn", "weaponBtn", "ringSkinBtn"};
constexpr const char* kSectionHeaders[] = {"ActorSkinTags", "BoardSkinTags", "WeaponSkinTags", "RingSkinTags"};
constexpr const char* kSectionGrids[] = {"RoleScrollViewPlus", "SkateScrollViewPlus", "WeaponScrollViewPlus",
                                         "RingScrollViewPlus"};
constexpr ShopType kSections[] = {ShopType::Role, ShopType::Skate, ShopType::Weapon, ShopType::RingSkin};

// Grid rows of a section of n entries.
float Rows(int n) { return std::ceil(static_cast<float>(n) / static_cast<float>(ShopNewWnd::Columns)); }

template <typename Manager>
void FillFrom(ShopNewWnd::Entries& list) {
    // Emptied first, so filling the lists again does not double the entries.
    list.clear();
    for (auto& row : Manager::Instance()->GetAllItem()) list.push_back(std::make_shared<ListItemData>(row));
}

}  // namespace

// Covers a window that is destroyed without OnClose. After a normal close this is a second
// Unregister of the same view.
ShopNewWnd::~ShopNewWnd() { GameWindows::ShopNew.Unregister(&mView); }

// ---- opening and closing ----

void ShopNewWnd::FindControls() {
    mScroll = ComponentOf<e::ScrollRect>(Control("AllSkinScrollView"));
    if (e::GameObject* go = Control("ScrollContent")) mContent = go->rectTransform();
    for (size_t i = 0; i < 4; ++i) {
        mGrids[i] = Control(kSectionGrids[i]);
        e::GameObject* button = Control(kSectionButtons[i]);
        skinTgs[i] = ComponentOf<e::Toggle>(button);
        skinTgcs[i] = ComponentOf<ToggleCompoent>(button);
    }
    mCellTemplate = Control("ShopNewItem");
    if (e::GameObject* go = Control("Player")) mPlayer = go->transform();
    mShowcase = ComponentOf<SkinUIShowController>(Control("SkinRootCtrl"));
    mRingDisplay = Control("RingSkinDisplay");
    mRingDisplayImg = ComponentOf<e::Image>(Control("RingSkinDisplayImg"));
    mSwitchEffect = Control("SwitchEffect");
    mGuide = Control("Guide");
    mNameTitle = ComponentOf<e::Text>(Control("NameTitleTxt"));
    mAvatarList = ComponentOf<AvatarListItem>(Control("AvatarList"));
    mActorBtn = ComponentOf<ButtonItem>(Control("actorBtn"));
    mActorEquip = Control("actorEquip");
    mActorNotEquip = Control("actorNotEquip");
    if (mActorNotEquip) mActorNotEquipTxt = ComponentOf<e::Text>(Control("txt", mActorNotEquip.get()));
    mEffectLight = Control("EffectLight");
}

bool ShopNewWnd::OnOpen() {
    GameWindows::ShopNew.Register(&mView);
    FindControls();
    if (auto* rect = mWndObject->rectTransform()) {
        ModelScaleScreen::screenWidth = rect->rect().width;
        ModelScaleScreen::screenHeight = rect->rect().height;
    }
    // The resting position of the content is the origin for SectionStart, so it is read before
    // anything scrolls the page.
    if (mContent) StartOffest = mContent->anchoredPosition().y;

    // The character stands at a fixed size whatever the canvas's scale.
    float s = 2.8f;
    if (mPlayer) {
        e::Canvas* canvas = mPlayer->parent() ? mPlayer->parent()->gameObject()->GetComponentInParent<e::Canvas>() : nullptr;
        const float canvasScale = canvas ? canvas->transform()->localScale().x : 1.0f;
        // Dividing by the canvas scale cancels it out: at a scale of 0.5 the local scale is 5.6,
        // and 5.6 * 0.5 gives 2.8 again. A scale of 0 keeps plain 2.8 and avoids the division.
        if (canvasScale != 0.0f) s = 2.8f / canvasScale;
        mPlayer->SetLocalScale({s, s, s});
        const e::Vector3 at = mPlayer->localPosition();
        mPlayer->SetLocalPosition({at.x, 0.0f, at.z});
    }
    if (e::GameObject* head = Control("Head")) {
        const e::Vector3 at = head->transform()->localPosition();
        // The head's height equals the character's local scale, so it rises together with the
        // model: 5.6 in the example of a canvas at 0.5.
        head->transform()->SetLocalPosition({at.x, s, at.z});
    }
    // The template itself stays hidden; BuildCells switches each copy on.
    if (mCellTemplate) mCellTemplate->SetActive(false);
    GlobalFunc::InitInShopWndSkinItemRedPoint();

    mWindowStyle = mWindowStyle + WindowStyle::ShowResources + WindowStyle::MainMenu;
    for (size_t i = 0; i < 4; ++i) {
        if (e::GameObject* header = Control(kSectionHeaders[i]))
            allSkinUnlock[i] = UIItem::Adopt<SkinUnlockItem>(header, header->transform()->parent(), "", kSections[i]);
        else
            GameLog::Warn("ShopNewWnd: no section header \"" + std::string(kSectionHeaders[i]) + "\"");
        if (e::GameObject* button = Control(kSectionButtons[i])) {
            const int section = static_cast<int>(i);
            // This handler only scrolls. The section lights follow from the new scroll position
            // through OnScrollChanged.
            EventTriggerListener::Get(button)->onPointerClick = [this, section](e::GameObject*, e::PointerEventData&) {
                SetVerProgress(section);
            };
        }
    }
    // Badges are collected in child order, and RefreshAttr pairs badge i with bonus row i.
    _attributeAddItems.clear();
    if (e::GameObject* state = Control("state"))
        for (int i = 0; i < state->transform()->childCount(); ++i)
            if (auto* badge = state->transform()->GetChild(i)->gameObject()->GetComponentInChildren<AttributeAddItem>(true))
                _attributeAddItems.emplace_back(badge);
    if (mShowcase) mShowcase = mShowcase->Self();
    if (mShowcase) mShowcase->SetScale(s - 100.0f);
    if (UIRoot::Instance() && UIRoot::Instance()->MainMenu()) UIRoot::Instance()->MainMenu()->isNeedShowAd = true;
    for (auto& header : allSkinUnlock)
        if (header) header->Show();

    // The lists have to be filled before BuildCells, which makes one cell per entry and ends by
    // selecting the equipped character.
    FillLists();
    mLanguageToken = LanguagesManager::Instance()->AddLanguageChange([this] { RefreshLanguage(); });
    BuildCells();

    UIInputManager* input = UIInputManager::Instance();
    // The three input handlers capture this window, so OnClose has to clear them. They test
    // mShowcase on each call because it may be empty.
    input->SetUIDragHandler([this](float delta) {
        if (mShowcase) mShowcase->OnDragHandle(delta);
    });
    input->SetDownHandler([this](e::Vector3 p) {
        if (mShowcase) mShowcase->OnDragDownHandle(p);
    });
    input->SetUpHandler([this](e::Vector3 p) {
        if (mShowcase) mShowcase->OnDragUpHandle(p);
    });

    for (auto& toggle : skinTgs)
        if (toggle) toggle->onValueChanged().Add([this](bool) { SetToggleComment(); });
    SetToggleOn(0);
    if (mScroll) mScrollToken = mScroll->onValueChanged.Add([this](e::Vector2) { OnScrollChanged(); });
    return Window::OnOpen();
}

// Takes back the registrations that would otherwise call into a closed window: language, scroll
// and input.
bool ShopNewWnd::OnClose() {
    GameWindows::ShopNew.Unregister(&mView);
    if (mLanguageToken) LanguagesManager::Instance()->RemoveLanguageChange(mLanguageToken);
    // Zero means "not registered", so a second close skips the removal.
    mLanguageToken = 0;
    if (mScroll && mScrollToken) mScroll->onValueChanged.Remove(mScrollToken);
    mScrollToken = 0;
    UIInputManager* input = UIInputManager::Instance();
    input->SetUIDragHandler(nullptr);
    input->SetDownHandler(nullptr);
    input->SetUpHandler(nullptr);
    UIPlayerShow::Instance()->Clear();
    return Window::OnClose();
}

void ShopNewWnd::OnActive() {
    GlobalFunc::HideMainCamera();
    Window::OnActive();
    IMainMenu::WindowToggle = 2;
    // Runs before the character is created, so a preview left from an earlier visit is dropped
    // first.
    RestorePreviews();
    AnalyticDataHelper::Track("page_show", {{"page", std::string("character")}});
    SetVerProgress(static_cast<int>(ShopType::Role));
    if (mPlayer) UIPlayerShow::Instance()->CreatePlayer(mPlayer.get(), true);
}

void ShopNewWnd::Hide() {
    RestorePreviews();
    // Sent after the previews are restored, so listeners go back from a character that was only
    // previewed to the one that is equipped.
    shopview::SendId("EquipNewActor", DataManager::SelectedPlayerId());
    Window::Hide();
    UIPlayerShow::Instance()->Clear();
    GlobalFunc::ShowMainCamera();
}

void ShopNewWnd::RestorePreviews() {
    DataManager::SetSelectedTempShowWeaponId(DataManager::SelectedWeaponId());
    DataManager::SetSelectedTempShowCircleSkinId(DataManager::SelectedCircleSkinId());
    DataManager::SetSelectedTempShowPlayerId(DataManager::SelectedPlayerId());
    // The equipped character may have been left showing a skin that was only looked at; it goes
    // back to the one it wears.
    if (ActorData* actor = ActorDataManager::Instance()->GetItem(DataManager::SelectedPlayerId()))
        actor->SetCurrentShowAvatar(actor->CurrentAvatar());
}

// ---- sections and cells ----

ShopNewWnd::Entries& ShopNewWnd::SectionList(ShopType section) {
    switch (section) {
        case ShopType::Skate: return skateList;
        case ShopType::Weapon: return weaponList;
        case ShopType::RingSkin: return ringSkinList;
        default: return skinList;
    }
}

void ShopNewWnd::FillLists() {
    FillFrom<ActorDataManager>(skinList);
    FillFrom<WeaponDataManager>(weaponList);
    FillFrom<CircleDataManager>(skateList);
    FillFrom<RingSkinDataManager>(ringSkinList);
    allSkinDataList.clear();
    // The joined list shares its entry objects with the section lists. Its order is characters,
    // weapons, boards, rings, which differs from the page, where boards come before weapons.
    for (const Entries* list : {&skinList, &weaponList, &skateList, &ringSkinList})
        allSkinDataList.insert(allSkinDataList.end(), list->begin(), list->end());
}

void ShopNewWnd::BuildCells() {
    if (mBuilt) return;
    // Set before the checks, so a missing template is reported once and not tried again on the
    // next open.
    mBuilt = true;
    if (!mCellTemplate) {
        GameLog::Warn("ShopNewWnd: no cell template \"ShopNewItem\"");
        return;
    }
    int equippedCell = -1;
    for (size_t k = 0; k < 4; ++k) {
        const ShopType section = kSections[k];
        const Entries& list = SectionList(section);
        e::GameObject* grid = mGrids[k].get();
        if (!grid) {
            GameLog::Warn("ShopNewWnd: no grid \"" + std::string(kSectionGrids[k]) + "\"");
            continue;
        }
        if (auto* layout = grid->GetComponent<e::GridLayoutGroup>()) layout->SetCellSize({CellWidth, DefineHeight});
        mSectionCells[k].clear();
        for (size_t i = 0; i < list.size(); ++i) {
            e::GameObject* cellObject = e::Object::Instantiate(mCellTemplate.get(), grid->transform());
            cellObject->transform()->SetLocalScale(e::Vector3::one());
            cellObject->SetActive(true);
            auto* cell = cellObject->GetComponent<MainShopItem>();
            if (!cell) {
                GameLog::Warn("ShopNewWnd: the cell template has no MainShopItem");
                return;
            }
            cell->SetData(list[i]);
            // Despite its name, ActorList holds the cells of all four sections. The equip handlers
            // refresh the whole list, and each cell ignores kinds other than its own.
            ActorList.emplace_back(cell);
            mSectionCells[k].emplace_back(cell);
            const int index = static_cast<int>(i);
            // Section and index are captured by value, so each cell keeps its own pair after the
            // loop has moved on.
            EventTriggerListener::Get(cellObject)->onPointerClick = [this, section, index](e::GameObject*,
                                                                                          e::PointerEventData&) {
                OnCellTap(section, index);
            };
            if (section == ShopType::Role && list[i]->tableItem->Key() == DataManager::SelectedPlayerId())
                equippedCell = index;
        }
    }
    // The first selection takes the same path as a tap, so the button, badges, skins and highlight
    // are all set up by one piece of code. It waits until the grids are built because OnCellTap
    // reads the cells. If no listed character is equipped, nothing is selected.
    if (equippedCell >= 0) OnCellTap(ShopType::Role, equippedCell);
}

// SetClick comes first because it writes ShopSelect, which the cells read when they are bound
// again. Moving from character 1 to board 5 sets ShopSelect to ShopMul + 5; the old cell then
// finds another section and loses its highlight, and the board cell matches and gains it.
void ShopNewWnd::OnCellTap(ShopType section, int index) {
    _shopStyle = section;
    currentList = &SectionList(section);
    SetClick(index);
    const auto& cells = mSectionCells[static_cast<size_t>(section)];
    // The list and the cells are checked separately, since a missing grid or template leaves a
    // section with entries but no cells.
    if (index < 0 || static_cast<size_t>(index) >= cells.size()) return;
    if (currentSelectItem && currentSelectItemData) currentSelectItem->SetData(currentSelectItemData);
    currentSelectItem = cells[static_cast<size_t>(index)];
    currentSelectItemData = (*currentList)[static_cast<size_t>(index)];
    if (currentSelectItem) currentSelectItem->SetData(currentSelectItemData);
}

// ---- scrolling ----

float ShopNewWnd::SectionStart(int type) const {
    float y = StartOffest;
    if (type >= 1) y += layoutOffest + DefineHeight * Rows(static_cast<int>(skinList.size()));
    if (type >= 2) y += layoutOffest + DefineHeight * Rows(static_cast<int>(skateList.size()));
    return y;
}

void ShopNewWnd::SetVerProgress(int type) {
    if (!mScroll || !mContent) return;
    // Stops leftover scrolling speed, which would otherwise carry the content away from the
    // position set below.
    mScroll->StopMovement();
    if (type >= 0 && type <= static_cast<int>(ShopType::Weapon)) {
        const e::Vector2 at = mContent->anchoredPosition();
        mContent->SetAnchoredPosition({at.x, SectionStart(type)});
    } else {
        // Ring skins are the last section, so the page goes to its end, which is 0 in normalized
        // scrolling. Other values outside the first three sections end up here too.
        mScroll->SetVerticalNormalizedPosition(0.0f);
    }
}

// Gives the position as a fraction from 1 at the top to 0 at the bottom. If the characters and the
// spacing take 1000 of a content height of 4000, the boards are at 0.75. Content without a height
// gives 1, which avoids a division by zero.
float ShopNewWnd::GetVerProgress(int type) const {
    if (type == static_cast<int>(ShopType::Role)) return 1.0f;
    if (type != static_cast<int>(ShopType::Skate)) return 0.0f;
    const float height = mContent ? mContent->rect().height : 0.0f;
    if (height <= 0.0f) return 1.0f;
    return 1.0f - (layoutOffest + DefineHeight * Rows(static_cast<int>(skinList.size()))) / height;
}

int ShopNewWnd::SectionAt(float y) const {
    const float b1 = SectionStart(1);
    const float b2 = SectionStart(2);
    // The weapon band counts one row fewer than its grid holds, so the ring skins light before the last
    // weapon row has passed.
    const float weaponRows = std::ceil(static_cast<float>(static_cast<int>(weaponList.size()) - 3) / 3.0f);
    const float b3 = b2 + layoutOffest + DefineHeight * weaponRows;
    // Each band includes its own start. SetVerProgress(1) puts the content exactly on b1, which is
    // not below b1, so it counts as section 1.
    if (y < b1) return 0;
    if (y < b2) return 1;
    if (y < b3) return 2;
    return 3;
}

void ShopNewWnd::OnScrollChanged() {
    if (mContent) SetToggleOn(SectionAt(mContent->anchoredPosition().y));
}

void ShopNewWnd::SetToggleOn(int i) {
    if (i < 0 || i >= 4 || !skinTgs[static_cast<size_t>(i)]) {
        GameLog::Warn("ShopNewWnd: no section toggle " + std::to_string(i));
        return;
    }
    skinTgs[static_cast<size_t>(i)]->SetIsOn(true);
    // Called directly as well, so the drawn state is right even when the toggle was already on and
    // reports no change.
    SetToggleComment();
}

void ShopNewWnd::SetToggleComment() {
    for (size_t i = 0; i < 4; ++i)
        if (skinTgs[i] && skinTgcs[i]) skinTgcs[i]->SetIsAtive(skinTgs[i]->isOn());
}

void ShopNewWnd::ShowSkin(const SkinQueueManager::SkinData& data) {
    // SkinType counts from 1 and sections from 0, so type 1 opens the characters and type 4 the
    // ring skins. Type 0 becomes -1 and is refused with a warning.
    const int section = static_cast<int>(data.SkinType) - 1;
    if (section < 0 || section >= 4) {
        GameLog::Warn("ShopNewWnd.ShowSkin: skin kind " + std::to_string(static_cast<int>(data.SkinType)) +
                      " has no section");
        return;
    }
    SetToggleOn(section);
    SetVerProgress(section);
}

// ---- selection ----

ActorData* ShopNewWnd::PreviewedActor() const {
    return ActorDataManager::Instance()->GetItem(DataManager::SelectedTempShowPlayerId());
}

// Both the character and its skin have to match. If character 3 is equipped wearing skin 31 and
// skin 32 is on show, the result is false and the button is offered.
bool ShopNewWnd::ActorEquipped(const ActorData& actor) const {
    return DataManager::SelectedPlayerId() == actor.Id && actor.CurrentAvatar() == actor.CurrentShowAvatar();
}

// The model carries the skin row and not the character, because EquipActor fetches a skin and
// finds the character through its ActorId. Without a skin to show, the button is hidden.
bool ShopNewWnd::BindActorButton(ActorData& actor) {
    Table::ActorSkinData* skin = actor.CurrentShowAvatarData();
    if (!skin || !mActorBtn) {
        if (!skin) GameLog::Warn("ShopNewWnd: character " + std::to_string(actor.Id) + " has no skin to show");
        SetShown(mActorBtn.get(), false);
        return false;
    }
    BtnData model(*skin);
    model.SetADPos("character", "character");
    mActorBtn->SetData(std::move(model), [this](BtnData& m) { EquipActor(m); });
    return true;
}

// The one button serves all sections, so each selection replaces its model and its handler. The
// handler is passed as a member pointer so that EquipRow can bind the same one again.
template <typename Row>
void ShopNewWnd::BindRowButton(Row& row, const char* position, void (ShopNewWnd::*handler)(BtnData&)) {
    if (!mActorBtn) return;
    BtnData model(row);
    model.SetADPos(position, position);
    mActorBtn->SetData(std::move(model), [this, handler](BtnData& m) { (this->*handler)(m); });
}

void ShopNewWnd::RestartSwitchEffect() {
    if (!mSwitchEffect) return;
    // Switching the object off first is what restarts the effect; activating an object that is
    // already active would change nothing.
    mSwitchEffect->SetActive(false);
    mSwitchEffect->SetActive(true);
}

// Works on _shopStyle and currentList, so the caller sets both first. Returns true only when the
// previewed item changed; a bad index and a repeated tap on the same item both give false.
bool ShopNewWnd::SetClick(int index) {
    if (!currentList || index < 0 || static_cast<size_t>(index) >= currentList->size()) {
        GameLog::Warn("ShopNewWnd.SetClick: no entry " + std::to_string(index));
        return false;
    }
    ITableItem* item = (*currentList)[static_cast<size_t>(index)]->tableItem;
    SetShown(mPlayer.get(), _shopStyle == ShopType::Role);
    SetShown(mRingDisplay.get(), _shopStyle == ShopType::RingSkin);
    if (mShowcase) mShowcase->Show(static_cast<int>(_shopStyle));
    SetShown(mGuide.get(), _shopStyle != ShopType::Role);

    // Each case reads the old preview id before overwriting it, because the comparison at the end
    // needs it.
    int previous = 0;
    const int id = item->Key();
    switch (_shopStyle) {
        case ShopType::Role: {
            auto* actor = static_cast<ActorData*>(item);
            previous = DataManager::SelectedTempShowPlayerId();
            DataManager::SetSelectedTempShowPlayerId(id);
            // Characters are section 0, so the bare id is already the packed value. The other
            // sections add 1, 2 or 3 times ShopMul, and ShopItem::Highlighted splits the number
            // again.
            DataManager::ShopSelect = id;
            SetShown(mAvatarList.get(), true);
            const std::vector<int>* skins = ActorSkinDataManager::Instance()->GetActorAllAvatar(id);
            currentPlayerAvatarList = skins ? *skins : std::vector<int>{};
            if (currentPlayerAvatarList.empty()) {
                // A broken table: nothing to choose and nothing to equip.
                GameLog::Warn("ShopNewWnd: character " + std::to_string(id) + " has no skin rows");
                if (mAvatarList) mAvatarList->SetData({}, 0, {});
                SetShown(mActorNotEquip.get(), false);
                SetShown(mActorEquip.get(), false);
                SetShown(mActorBtn.get(), false);
            } else {
                auto at = std::find(currentPlayerAvatarList.begin(), currentPlayerAvatarList.end(),
                                    actor->CurrentShowAvatar());
                // A shown skin that is missing from the list falls back to the first one. In a
                // list of 11, 12, 13 with 12 on show, the selected position is 1.
                const int selected =
                    at == currentPlayerAvatarList.end() ? 0 : static_cast<int>(at - currentPlayerAvatarList.begin());
                if (mAvatarList)
                    mAvatarList->SetData(currentPlayerAvatarList, selected, [this](int skinId) { OnSelectAvatar(skinId); });
                SetEquipState(ActorEquipped(*actor), true);
                RefreshActorNotEquipTxt(actor);
                // Runs after SetEquipState, which may show the button, so that hiding it for a
                // missing skin is not undone.
                BindActorButton(*actor);
            }
            // The same message goes out for a preview and for a real equip. It carries the
            // character to show, which need not be the equipped one.
            shopview::SendId("EquipNewActor", id);
            break;
        }
        case ShopType::Skate: {
            previous = DataManager::SelectedTempShowCircleSkinId();
            SetShown(mAvatarList.get(), false);
            DataManager::SetSelectedTempShowCircleSkinId(id);
            DataManager::ShopSelect = Const::ShopMul + id;
            SetEquipState(DataManager::SelectedCircleSkinId() == id, false);
            BindRowButton(*static_cast<CircleData*>(item), "board", &ShopNewWnd::EquipCircle);
            shopview::SendId("EquipNewCircle", id);
            break;
        }
        case ShopType::Weapon: {
            SetShown(mAvatarList.get(), false);
            previous = DataManager::SelectedTempShowWeaponId();
            DataManager::SetSelectedTempShowWeaponId(id);
            DataManager::ShopSelect = 2 * Const::ShopMul + id;
            BindRowButton(*static_cast<WeaponData*>(item), "weapon", &ShopNewWnd::EquipWeapon);
            SetEquipState(DataManager::SelectedWeaponId() == id, false);
            shopview::SendId("EquipNewWeapon", id);
            break;
        }
        case ShopType::RingSkin: {
            SetShown(mAvatarList.get(), false);
            previous = DataManager::SelectedTempShowRingSkinId();
            DataManager::SetSelectedTempShowRingSkinId(id);
            DataManager::ShopSelect = 3 * Const::ShopMul + id;
            BindRowButton(*static_cast<RingSkinData*>(item), "ring", &ShopNewWnd::EquipRing);
            SetEquipState(DataManager::SelectedRingSkinId() == id, false);
            shopview::SendId("EquipNewRing", id);
            // DisplayRings reads the previewed ring id, so it has to follow the setter above.
            DisplayRings();
            break;
        }
        default:
            RefreshAttr();
            return false;
    }
    RefreshAttr();
    // The cells and the button have been brought up to date by now; only the switch effect is
    // skipped when the same item is tapped again.
    if (previous == id) return false;
    RestartSwitchEffect();
    return true;
}

void ShopNewWnd::OnSelectAvatar(int avatarId) {
    ActorData* actor = PreviewedActor();
    if (!actor) return;
    // The shown skin is changed first, because the button, the equip check and the note all read
    // it. Nothing is equipped yet: the skin the character wears stays as it was.
    actor->SetCurrentShowAvatar(avatarId);
    BindActorButton(*actor);
    SetEquipState(ActorEquipped(*actor), true);
    RefreshActorNotEquipTxt(actor);
    shopview::SendId("EquipNewActor", actor->Id);
}

// Ends with one of three states: the note, the equipped mark or the button. The note wins over
// isEquip and is considered only for characters. With skins 11 and 12, where 11 is the default and
// its PrepareUnlock is false, looking at 12 shows the note, while looking at 11 shows the mark or
// the button.
void ShopNewWnd::SetEquipState(bool isEquip, bool unlockDefault) {
    SetShown(mActorNotEquip.get(), false);
    bool note = false;
    if (unlockDefault) {
        if (ActorData* actor = PreviewedActor()) {
            const std::vector<int>* skins = ActorSkinDataManager::Instance()->GetActorAllAvatar(actor->Id);
            const Table::ActorSkinData* defaultSkin = actor->DefaultAvatarData();
            note = skins && skins->size() > 1 && defaultSkin && actor->CurrentShowAvatar() != defaultSkin->Id &&
                   !defaultSkin->PrepareUnlock();
        }
    }
    SetShown(mActorNotEquip.get(), note);
    if (note) {
        SetShown(mActorBtn.get(), false);
        SetShown(mActorEquip.get(), false);
        return;
    }
    SetShown(mActorEquip.get(), isEquip);
    SetShown(mActorBtn.get(), !isEquip);
}

void ShopNewWnd::RefreshActorNotEquipTxt(const ActorData* actor) {
    if (!actor || !mActorNotEquipTxt) return;
    const std::string name = "<color=#ffdf09>" + UILocalization::Name(actor->Name) + "</color>";
    mActorNotEquipTxt->SetText(UILocalization::Name("unlock_alice", name));
    // Measured after the text is set, since the width depends on the language and on the name. The
    // note is made 200 wider than its text: a text of 300 gives a note of 500.
    const float width = mActorNotEquipTxt->preferredWidth();
    if (auto* rect = mActorNotEquipTxt->gameObject()->rectTransform())
        rect->SetSizeDelta({width, rect->sizeDelta().y});
    // The text was looked up inside mActorNotEquip, so the note exists whenever the text does.
    if (auto* note = mActorNotEquip->rectTransform())
        note->SetSizeDelta({width + 200.0f, note->sizeDelta().y});
}

void ShopNewWnd::RefreshLanguage() { RefreshActorNotEquipTxt(PreviewedActor()); }

void ShopNewWnd::RefreshAttr() {
    // Emptied because the list is handed over by pointer to be filled with the bonuses of the
    // current previews.
    unlockItems.clear();
    AttributeManager::Instance()->GetAttrAddListTemp(&unlockItems, AttrType::ALL);
    for (size_t i = 0; i < _attributeAddItems.size(); ++i) {
        AttributeAddItem* badge = _attributeAddItems[i].get();
        if (!badge) continue;
        e::Transform* holder = badge->transform()->parent();
        const bool shown = i < unlockItems.size();
        // The badge's parent is switched, so the whole slot disappears; a badge without a parent
        // is switched itself. With four badges and two rows, slots 0 and 1 show and the others
        // hide.
        SetShown(holder ? holder->gameObject() : badge->gameObject(), shown);
        if (!shown) continue;
        UnlockItem* row = unlockItems[i];
        badge->SetData(row, true, row->Special == 0 || row->Special == static_cast<int>(AttrType::Heart));
    }
    if (mNameTitle) {
        // The title names the previewed character in every section, also while boards, weapons or
        // rings are on show.
        const ActorData* actor = PreviewedActor();
        mNameTitle->SetText(actor ? UILocalization::Name(actor->Name) : std::string());
    }
}

void ShopNewWnd::DisplayRings() {
    RingSkinData* ring = RingSkinDataManager::Instance()->GetItem(DataManager::SelectedTempShowRingSkinId());
    // An unknown ring id leaves the previous picture in place.
    if (ring && mRingDisplayImg) ImageUtil::SetImageNativeSizeAtAtlas("RingSkin", ring->uiIcon(), mRingDisplayImg.get());
}

// Sets up the stage for the current section after dropping previews that were not equipped.
// _shopStyle decides which of the character, ring and guide objects show, and the light belongs to
// the boards.
void ShopNewWnd::ShowSkinePannel() {
    SetShown(mEffectLight.get(), _shopStyle == ShopType::Skate);
    RestorePreviews();
    RestartSwitchEffect();
    SetShown(mGuide.get(), _shopStyle != ShopType::Role);
    SetShown(mPlayer.get(), _shopStyle == ShopType::Role);
    SetShown(mRingDisplay.get(), _shopStyle == ShopType::RingSkin);
    UIPlayerShow::Instance()->Show(static_cast<int>(_shopStyle));
    if (mShowcase) mShowcase->Show(static_cast<int>(_shopStyle));
    SetToggleComment();
}

// ---- equipping ----

void ShopNewWnd::EquipActor(BtnData& model) {
    Table::ActorSkinData* skin = model.Catch<Table::ActorSkinData>();
    ActorData* actor = skin ? ActorDataManager::Instance()->GetItem(skin->ActorId) : nullptr;
    if (!actor) {
        GameLog::Warn("ShopNewWnd.EquipActor: the model carries no skin of a known character");
        return;
    }
    // UnlockChecker runs before the test below, so the success that has just been reported is
    // taken into account.
    GlobalFunc::UnlockChecker(skin);
    if (skin->PrepareUnlock()) {
        // Equipping a skin also unlocks its character when that has not happened yet.
        if (!actor->PrepareUnlock()) actor->StartUnlock();
        // Takes the skin on show, which is the one the button was bound to. Once the character id
        // is stored as well, ActorEquipped is true and the call at the end shows the equipped
        // mark.
        actor->SetCurrentAvatar(actor->CurrentShowAvatar());
        DataManager::SetSelectedPlayerId(actor->Id);
        if (mAvatarList) mAvatarList->UpdateAvatar();
        for (auto& header : allSkinUnlock)
            if (header) header->UpdateUnlocks(ShopType::Role);
        for (auto& cell : ActorList)
            if (cell) cell->RefreshSelect(static_cast<int>(ListItemDataType::actor));
        shopview::SendId("EquipNewActor", actor->Id);
    } else if (mActorBtn) {
        // Still locked: the button gets a new model built from the row as it is after the check,
        // so the player can go on with the same skin.
        BtnData fresh(*skin);
        fresh.SetADPos("character", "character");
        mActorBtn->SetData(std::move(fresh), [this](BtnData& m) { EquipActor(m); });
    }
    SetEquipState(ActorEquipped(*actor), true);
    RefreshActorNotEquipTxt(actor);
}

// The common path for boards, weapons and ring skins, which have no skins of their own. The caller
// supplies the setter, the message and its own handler; section, kind and setter have to belong to
// the same item type, or the id would be stored for one kind and the marks refreshed for another.
template <typename Row>
void ShopNewWnd::EquipRow(BtnData& model, ShopType section, ListItemDataType kind, void (*select)(int),
                          const char* message, const char* position, void (ShopNewWnd::*handler)(BtnData&)) {
    Row* row = model.Catch<Row>();
    if (!row) {
        GameLog::Warn(std::string("ShopNewWnd: the model carries no row for ") + message);
        return;
    }
    GlobalFunc::UnlockChecker(row);
    const bool unlocked = row->IsUnlock();
    if (unlocked) {
        // Stored before the cells are refreshed, because RefreshSelect compares each row with the
        // id in DataManager.
        select(row->Id);
        for (auto& header : allSkinUnlock)
            if (header) header->UpdateUnlocks(section);
        for (auto& cell : ActorList)
            if (cell) cell->RefreshSelect(static_cast<int>(kind));
        shopview::SendId(message, row->Id);
    } else {
        BindRowButton(*row, position, handler);
    }
    // An unlocked row shows the equipped mark, a locked one keeps the button. The second argument
    // is false because the unlock note concerns characters only.
    SetEquipState(unlocked, false);
}

void ShopNewWnd::EquipCircle(BtnData& model) {
    EquipRow<CircleData>(model, ShopType::Skate, ListItemDataType::circle, &DataManager::SetSelectedCircleSkinId,
                         "EquipNewCircle", "board", &ShopNewWnd::EquipCircle);
}

void ShopNewWnd::EquipWeapon(BtnData& model) {
    EquipRow<WeaponData>(model, ShopType::Weapon, ListItemDataType::weapon, &DataManager::SetSelectedWeaponId,
                         "EquipNewWeapon", "weapon", &ShopNewWnd::EquipWeapon);
}

void ShopNewWnd::EquipRing(BtnData& model) {
    EquipRow<RingSkinData>(model, ShopType::RingSkin, ListItemDataType::ringskin, &DataManager::SetSelectedRingSkinId,
                           "EquipNewRing", "ring", &ShopNewWnd::EquipRing);
}

}  // namespace UI::InGame
