// The skin-list panel's four carousels: the lists, the first carousel's choice, the tabs, the cells, the
// centring previews, the equip state under the carousel and the action button's equip handlers.
#include <algorithm>
#include <unordered_map>

#include "core/log/GameLog.h"
#include "data/DataManager.h"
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
#include "engine/core/DateTime.h"
#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/GlobalFunc.h"
#include "ui/home/prepare/PrepareWnd.h"
#include "ui/rewards/shop/AvatarListItem.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/ComListItem.h"
#include "ui/widgets/SnapScrollList.h"

namespace e = engine;

namespace {

constexpr PrepareWinType kKinds[] = {PrepareWinType::Player, PrepareWinType::Skate, PrepareWinType::Weapon,
                                     PrepareWinType::Ring};

// The kinds by their carousel's place in PrepareWnd::scrollLists.
int SlotOf(PrepareWinType kind) {
    // The slot is also the index into mPositions and mFilledPreview, so this order has to match
    // the order of scrollLists and of the Fill calls in InitSkinLists. None gives -1, which has to
    // be ruled out before it is used as an index.
    switch (kind) {
        case PrepareWinType::Player: return 0;
        case PrepareWinType::Skate: return 1;
        case PrepareWinType::Weapon: return 2;
        case PrepareWinType::Ring: return 3;
        default: return -1;
    }
}

// Rebuilds a carousel's list together with its id lookup. Positions are taken after the push, so
// they count from 1 like the carousel's cells: rows with ids 5, 7, 5 give three entries, but the
// lookup holds 5 -> 1 and 7 -> 2.
template <typename Row>
void Fill(PrepareWnd::Entries& list, std::unordered_map<int, int>& positions, std::vector<Row>& rows) {
    list.clear();
    positions.clear();
    list.reserve(rows.size());
    for (Row& row : rows) {
        list.push_back(std::make_shared<ListItemData>(row));
        positions.emplace(row.Id, static_cast<int>(list.size()));  // the first row of an id wins
    }
}

// The preview id of a kind.
int PreviewId(PrepareWinType kind) {
    switch (kind) {
        case PrepareWinType::Player: return DataManager::SelectedTempShowPlayerId();
        case PrepareWinType::Skate: return DataManager::SelectedTempShowCircleSkinId();
        case PrepareWinType::Weapon: return DataManager::SelectedTempShowWeaponId();
        case PrepareWinType::Ring: return DataManager::SelectedTempShowRingSkinId();
        default: return 0;
    }
}

// Takes an index from 0, unlike the cell positions, which count from 1. An index out of range, an
// empty entry or a row of another type gives null, so callers need only the one check.
template <typename Row>
Row* RowAt(const PrepareWnd::Entries& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<size_t>(index)]) return nullptr;
    return dynamic_cast<Row*>(list[static_cast<size_t>(index)]->tableItem);
}

// The positions of the rows that are still locked.
std::vector<int> Available(const PrepareWnd::Entries& list) {
    // Collected from 0, ready to be passed to SwitchList: of five rows with the second and fifth
    // locked, the result is {1, 4}. Entries whose row is not an UnlockItem are left out.
    std::vector<int> positions;
    for (size_t i = 0; i < list.size(); ++i) {
        const auto* row = list[i] ? dynamic_cast<const UnlockItem*>(list[i]->tableItem) : nullptr;
        if (row && !row->PrepareUnlock()) positions.push_back(static_cast<int>(i));
    }
    return positions;
}

void SetActive(const e::Ref<e::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

// ---- Setup ----

void PrepareWnd::InitSkinLists() {
    // The index into mPositions is the kind's slot from SlotOf: characters 0, boards 1, weapons 2,
    // rings 3.
    Fill(skinList, mPositions[0], ActorDataManager::Instance()->GetAllItem());
    Fill(circleList, mPositions[1], CircleDataManager::Instance()->GetAllItem());
    Fill(weaponList, mPositions[2], WeaponDataManager::Instance()->GetAllItem());
    Fill(ringList, mPositions[3], RingSkinDataManager::Instance()->GetAllItem());

    // Cleared first, so a missing control leaves the button null; the code that uses it checks for
    // that.
    actorBtn = nullptr;
    if (e::GameObject* button = Need("ShopActorBtn")) actorBtn = button->GetComponent<ButtonItem>();
    equipedImg = Need("actorEquip");
    if (e::GameObject* stars = Need("needStar")) {
        needStarTxt = stars->GetComponent<e::Text>();
        stars->SetActive(false);
    }
    if (e::GameObject* avatars = Need("AvatarList")) {
        avatarListItem = avatars->GetComponent<AvatarListItem>();
        // Stays hidden until a character is centred; the other kinds have no colour variants and
        // hide it again.
        avatars->SetActive(false);
    }
    actorNotEquip = Need("actorNotEquip");
    if (actorNotEquip)
        if (e::GameObject* hint = Need("txt", actorNotEquip.get())) actorNotEquipTxt = hint->GetComponent<e::Text>();

    // Connects a tab to its handler. The handler holds a plain pointer to the window, so the
    // subscription must not outlast it; the token is kept beside its toggle because both are
    // needed to remove the handler.
    auto toggle = [this](const char* name, void (PrepareWnd::*handler)(bool)) -> e::Toggle* {
        e::GameObject* go = Need(name);
        e::Toggle* t = go ? go->GetComponent<e::Toggle>() : nullptr;
        if (!t) return t;
        const int token = t->onValueChanged().Add([this, handler](bool on) { (this->*handler)(on); });
        mToggleTokens.emplace_back(t, token);
        return t;
    };
    playerToggle = toggle("playerBtn", &PrepareWnd::OnPlayerToggle);
    weaponToggle = toggle("weaponBtn", &PrepareWnd::OnWeaponToggle);
    skateToggle = toggle("circleBtn", &PrepareWnd::OnSkateToggle);
    ringToggle = toggle("ringskinBtn", &PrepareWnd::OnRingToggle);
}

// Returns a reference to the window's own list, which lets currentList point at it without a copy.
// A kind without a carousel gets the empty list, so range checks on it fail by themselves.
const PrepareWnd::Entries& PrepareWnd::ListOf(PrepareWinType kind) const {
    switch (kind) {
        case PrepareWinType::Player: return skinList;
        case PrepareWinType::Skate: return circleList;
        case PrepareWinType::Weapon: return weaponList;
        case PrepareWinType::Ring: return ringList;
        default: return mNoEntries;
    }
}

SnapScrollList* PrepareWnd::CarouselOf(PrepareWinType kind) const {
    const int slot = SlotOf(kind);
    if (slot < 0 || slot >= static_cast<int>(scrollLists.size()) || !scrollLists[static_cast<size_t>(slot)])
        return nullptr;
    return scrollLists[static_cast<size_t>(slot)]->GetComponent<SnapScrollList>();
}

// ---- The first carousel and the tabs ----

void PrepareWnd::GenPrepareWinType() {
    struct Choice {
        PrepareWinType kind;
        e::Toggle* tab;
    };
    // Rings switch no tab: the character tab stays on.
    const Choice order[] = {{PrepareWinType::Player, playerToggle.get()},
                            {PrepareWinType::Weapon, weaponToggle.get()},
                            {PrepareWinType::Skate, skateToggle.get()},
                            {PrepareWinType::Ring, nullptr}};
    // The first kind that still has a locked row wins; later kinds are looked at only when
    // everything before them is unlocked.
    for (const Choice& c : order) {
        const std::vector<int> available = Available(ListOf(c.kind));
        if (available.empty()) continue;
        // Draws a place in `available`, then reads the row index stored there: with {1, 4} the
        // draw is 0 or 1 and the row is 1 or 4. This relies on Range leaving out its upper bound.
        const int index = available[static_cast<size_t>(e::Random::Range(0, static_cast<int>(available.size())))];
        // Switched before isUseFirst is set: while that flag is still false, SwitchList ignores a
        // call from the tab's handler, so row 0 cannot replace the drawn row. Only the direct
        // SwitchList call below then takes effect.
        if (c.tab) c.tab->SetIsOn(true);
        isUseFirst = true;
        SwitchList(c.kind, index);
        return;
    }
    // Nothing is locked in any of the lists, so the panel opens on the first character.
    if (playerToggle) playerToggle->SetIsOn(true);
    isUseFirst = true;
    SwitchList(PrepareWinType::Player, 0);
}

void PrepareWnd::OnPlayerToggle(bool on) {
    // Only switching on matters. The tab going off needs no work, since SwitchList hides the
    // previous carousel itself.
    if (on) SwitchList(PrepareWinType::Player, DataManager::RoleChannel() ? 1 : 0);
}
void PrepareWnd::OnSkateToggle(bool on) {
    if (on) SwitchList(PrepareWinType::Skate, 0);
}
void PrepareWnd::OnWeaponToggle(bool on) {
    if (on) SwitchList(PrepareWinType::Weapon, 0);
}
void PrepareWnd::OnRingToggle(bool on) {
    if (on) SwitchList(PrepareWinType::Ring, 0);
}

void PrepareWnd::SwitchList(PrepareWinType kind, int autoIndex) {
    if (!isUseFirst) return;
    // The old carousel is hidden and forgotten before the kind is checked, so a kind without a
    // slot leaves none recorded as shown.
    SetActive(preScrollList, false);
    preScrollList = nullptr;
    mShownKind = PrepareWinType::None;
    if (SlotOf(kind) < 0) {
        BackToMainBtn();
        return;
    }
    SetActive(preDisplay, false);
    ShowKind(kind, autoIndex);
}

void PrepareWnd::BackToMainBtn() {
    // Goes through all carousels instead of using preScrollList, which SwitchList has already
    // cleared by now.
    for (const auto& carousel : scrollLists) SetActive(carousel, false);
    openList = false;
}

void PrepareWnd::ShowKind(PrepareWinType kind, int autoIndex) {
    // Done first, so a preview left over from the previous tab is dropped and the preview ids read
    // further down are the reset ones.
    ResetData();
    // Opening the characters, weapons or rings counts as having seen the red point and removes it;
    // opening the boards leaves it as it is.
    if (kind != PrepareWinType::Skate) {
        DataManager::SetNotClickWeaponBtnInPlayGameWndTimes(-1);
        DataManager::SetLastPrePareRedPointDate(e::DateTime::Now());
        DataManager::SetLastPrePareRedPoint(1);
        SetActive(redPoint, false);
    }
    // Set before the carousel is built, because the cell count given to ShowList comes from this
    // list. EquipCircle also reads its row through it.
    currentList = &ListOf(kind);
    mShownKind = kind;
    const int slot = SlotOf(kind);
    // Only the upper bound is checked here: SwitchList has already turned away kinds whose slot is
    // -1.
    e::GameObject* carousel = slot < static_cast<int>(scrollLists.size()) ? scrollLists[static_cast<size_t>(slot)].get()
                                                                          : nullptr;
    if (!carousel) return;
    carousel->SetActive(true);
    preScrollList = carousel;
    SnapScrollList* list = carousel->GetComponent<SnapScrollList>();
    // Cells and callbacks are set up only the first time a kind is shown; later openings reuse
    // them. The callbacks keep the kind they were made for, so a cell is filled from its own list
    // whichever carousel is on show.
    if (list && !list->m_IsInited) {
        list->Init([this, kind](e::GameObject* cell, int i) { CellInit(kind, cell, i); },
                   [this](e::GameObject* cell, int i) { CellClick(cell, i); });
        list->SetAutoCenteredFunc([this, kind, list](e::GameObject* cell, int i) {
            // A selection reports the cell under the middle before the glide; only the cell it comes to rest
            // on is a centring.
            if (!list->gliding()) AutoCentered(kind, cell, i);
        });
        // Records which preview the cells are about to be filled with. RefillPreviewed later
        // compares against it to find the cell that must lose its highlight.
        mFilledPreview[static_cast<size_t>(slot)] = PreviewId(kind);
        list->ShowList(Control("ShopItem", carousel), static_cast<int>(currentList->size()));
    }
    // Held from 1 until the centring happens: row 2 is stored as 3 here, and AutoCentered then
    // writes 2 once that cell comes to rest. For characters the value is kept at 1 or more.
    const int pending = autoIndex + 1;
    switch (kind) {
        case PrepareWinType::Player: playerAutoCenterIndex = std::max(1, pending); break;
        case PrepareWinType::Skate: circleAutoCenterIndex = pending; break;
        case PrepareWinType::Weapon: weaponAutoCenterIndex = pending; break;
        default: ringAutoCenterIndex = pending; break;
    }
    // The centring is left to a routine because the carousel has only just been activated. The
    // routine gets a weak pointer, so it does not keep the window open.
    StartOnRoot(DelaySetIndex(Self(), autoIndex));
}

e::Routine PrepareWnd::DelaySetIndex(std::weak_ptr<PrepareWnd> self, int autoIndex) {
    co_await e::Seconds{kCentreDelay};
    // The window may have been closed during the wait, so nothing of it may be touched before this
    // check.
    PrepareWnd* wnd = Alive(self);
    if (!wnd) co_return;
    // The carousel on show, characters first.
    for (PrepareWinType kind : {PrepareWinType::Player, PrepareWinType::Weapon, PrepareWinType::Ring,
                                PrepareWinType::Skate}) {
        SnapScrollList* list = wnd->CarouselOf(kind);
        // Finds the carousel that is active now, after the wait, rather than one remembered from
        // the start. If the whole panel is hidden, none qualifies and no cell is centred.
        if (!list || !list->gameObject()->activeInHierarchy()) continue;
        // From a row index to a cell position: row 0 is cell 1.
        list->SetIndex(autoIndex + 1);
        break;
    }
    wnd->ResetPlayerHeight();
}

// ---- Cells and centring ----

void PrepareWnd::CellInit(PrepareWinType kind, e::GameObject* cell, int index) {
    // Uses the kind it is given and not the shown one, so cells of a hidden carousel can be
    // refilled too. Position 1 reads entry 0; positions outside the list leave the cell untouched.
    const Entries& list = ListOf(kind);
    ComListItem* item = cell ? cell->GetComponent<ComListItem>() : nullptr;
    if (!item || index < 1 || index > static_cast<int>(list.size())) return;
    item->SetData(list[static_cast<size_t>(index - 1)]);
}

void PrepareWnd::CellClick(e::GameObject*, int index) {
    // A click only moves the carousel to that cell. The preview follows through AutoCentered when
    // the cell comes to rest, so clicking and swiping take the same path. With no kind on show
    // there is no carousel and the click is dropped.
    if (SnapScrollList* list = CarouselOf(mShownKind)) list->SetIndex(index);
}

// Turns the resting cell into the preview. Each case stores the preview id before RefillPreviewed,
// which reads it back, and the centre index before RefreshCenter, which derives the row from it.
// The equipped ids stay as they are; only the button's handlers change them.
void PrepareWnd::AutoCentered(PrepareWinType kind, e::GameObject* cell, int index) {
    const Entries& list = ListOf(kind);
    if (index < 1 || index > static_cast<int>(list.size()) || !list[static_cast<size_t>(index - 1)]) return;
    const std::shared_ptr<ListItemData>& entry = list[static_cast<size_t>(index - 1)];
    switch (kind) {
        case PrepareWinType::Player: {
            auto* actor = dynamic_cast<ActorData*>(entry->tableItem);
            if (!actor) return;
            DataManager::SetSelectedTempShowPlayerId(actor->Id);
            RefillPreviewed(kind);
            // Has to be set before RefreshCenter, which writes the id of the row at this index
            // back as the preview: with the old index, the preview would jump back to the previous
            // character.
            playerAutoCenterIndex = index - 1;
            RefreshCenter(kind);
            if (avatarListItem) avatarListItem->gameObject()->SetActive(true);
            // The lookup can give null for a character without skins, which becomes an empty list
            // here.
            const std::vector<int>* skins = ActorSkinDataManager::Instance()->GetActorAllAvatar(actor->Id);
            currentPlayerAvatarList = skins ? *skins : std::vector<int>{};
            const auto at = std::find(currentPlayerAvatarList.begin(), currentPlayerAvatarList.end(),
                                      actor->CurrentShowAvatar());
            // The place of the skin now shown: with skins 11, 12, 13 and 12 shown, this is 1. A
            // skin that is not in the list falls back to the first place.
            const int select = at == currentPlayerAvatarList.end()
                                   ? 0
                                   : static_cast<int>(at - currentPlayerAvatarList.begin());
            if (avatarListItem)
                avatarListItem->SetData(currentPlayerAvatarList, select, [this](int id) { OnSelectAvatar(id); });
            ShowActorSkin(*actor);
            GlobalFunc::SendMessage(this, "", "EquipNewActor", actor->Id);
            // Characters differ in height, so this is the one case that aims the camera again.
            ResetPlayerHeight();
            break;
        }
        case PrepareWinType::Weapon: {
            auto* weapon = dynamic_cast<WeaponData*>(entry->tableItem);
            if (!weapon) return;
            if (avatarListItem) avatarListItem->gameObject()->SetActive(false);
            DataManager::SetSelectedTempShowWeaponId(weapon->Id);
            RefillPreviewed(kind);
            weaponAutoCenterIndex = index - 1;
            // The mark under the carousel compares the equipped id with the centred one. The
            // default-skin check is off, since it concerns characters only.
            SetEquipState(DataManager::SelectedWeaponId() == weapon->Id, false);
            RefreshCenter(kind);
            BindActionButton(std::make_shared<BtnData>(*weapon), "weapon", &PrepareWnd::EquipWeapon);
            GlobalFunc::SendMessage(this, "", "EquipNewWeapon", weapon->Id);
            break;
        }
        case PrepareWinType::Ring: {
            auto* ring = dynamic_cast<RingSkinData*>(entry->tableItem);
            if (!ring) return;
            if (avatarListItem) avatarListItem->gameObject()->SetActive(false);
            DataManager::SetSelectedTempShowRingSkinId(ring->Id);
            RefillPreviewed(kind);
            ringAutoCenterIndex = index - 1;
            SetEquipState(DataManager::SelectedRingSkinId() == ring->Id, false);
            RefreshCenter(kind);
            BindActionButton(std::make_shared<BtnData>(*ring), "ring", &PrepareWnd::EquipRing);
            // Rings are not part of the character, so their look is switched directly instead of
            // through an equip message.
            GlobalFunc::SwitchRing(DataManager::SelectedTempShowRingSkinId());
            break;
        }
        // Handles the boards. None cannot get this far, because its list is empty and the range
        // check above has already returned.
        default: {
            auto* board = dynamic_cast<CircleData*>(entry->tableItem);
            if (!board) return;
            if (avatarListItem) avatarListItem->gameObject()->SetActive(false);
            DataManager::SetSelectedTempShowCircleSkinId(board->Id);
            RefillPreviewed(kind);
            circleAutoCenterIndex = index - 1;
            GlobalFunc::SendMessage(this, "", "EquipNewCircle", board->Id);
            SetEquipState(DataManager::SelectedCircleSkinId() == board->Id, false);
            RefreshCenter(kind);
            BindActionButton(std::make_shared<BtnData>(*board), "board", &PrepareWnd::EquipCircle);
            break;
        }
    }
    // Fills the resting cell itself once more at the end, when the preview, the equip state and
    // the button are all up to date.
    if (ComListItem* item = cell ? cell->GetComponent<ComListItem>() : nullptr) item->SetData(entry);
}

// Expects the kind's centre index to be the row from 0, as AutoCentered leaves it. The preview id
// is derived from that index again, so the preview and the centred row cannot drift apart.
void PrepareWnd::RefreshCenter(PrepareWinType kind) {
    int index = 0;
    const char* message = "";
    switch (kind) {
        case PrepareWinType::Player: index = playerAutoCenterIndex, message = "RefreshShopActor"; break;
        case PrepareWinType::Weapon: index = weaponAutoCenterIndex, message = "RefreshShopWeapon"; break;
        case PrepareWinType::Ring: index = ringAutoCenterIndex, message = "RefreshShopRing"; break;
        case PrepareWinType::Skate: index = circleAutoCenterIndex, message = "RefreshShopCircle"; break;
        default: return;
    }
    const Entries& list = ListOf(kind);
    const auto* row = RowAt<UnlockItem>(list, index);
    if (!row) return;
    switch (kind) {
        case PrepareWinType::Player: DataManager::SetSelectedTempShowPlayerId(row->Id); break;
        case PrepareWinType::Weapon: DataManager::SetSelectedTempShowWeaponId(row->Id); break;
        case PrepareWinType::Ring:
            DataManager::SetSelectedTempShowRingSkinId(row->Id);
            GlobalFunc::SwitchRing(row->Id);
            break;
        default: DataManager::SetSelectedTempShowCircleSkinId(row->Id); break;
    }
    // The message carries the row's id, while the carousel below is addressed by position, hence
    // the added 1.
    GlobalFunc::SendMessage(this, "", message, row->Id);
    if (SnapScrollList* carousel = CarouselOf(kind)) carousel->UpdateCell(index + 1);
}

void PrepareWnd::RefreshActor(int id) { RefreshRow(PrepareWinType::Player, id); }
void PrepareWnd::RefreshWeapon(int id) { RefreshRow(PrepareWinType::Weapon, id); }
void PrepareWnd::RefreshCircle(int id) { RefreshRow(PrepareWinType::Skate, id); }
void PrepareWnd::RefreshRing(int id) { RefreshRow(PrepareWinType::Ring, id); }

void PrepareWnd::RefreshRow(PrepareWinType kind, int id) {
    const int slot = SlotOf(kind);
    if (slot < 0) return;
    const auto& positions = mPositions[static_cast<size_t>(slot)];
    // An id that is not in the list is ignored. When several rows share an id, only the cell of
    // the first one is refilled.
    const auto at = positions.find(id);
    if (at == positions.end()) return;
    if (SnapScrollList* carousel = CarouselOf(kind)) carousel->UpdateCell(at->second);
}

void PrepareWnd::RefillAll(PrepareWinType kind) {
    const int slot = SlotOf(kind);
    SnapScrollList* carousel = CarouselOf(kind);
    if (slot < 0 || !carousel) return;
    // Noted here as well, so the next RefillPreviewed starts from what the cells really show after
    // this full refill.
    mFilledPreview[static_cast<size_t>(slot)] = PreviewId(kind);
    carousel->UpdateList();
}

void PrepareWnd::RefillPreviewed(PrepareWinType kind) {
    // A centring moves only the preview highlight: the cells of the row shown as previewed until now and of
    // the new one are filled again, which leaves every cell as a refill of all of them would.
    const int slot = SlotOf(kind);
    if (slot < 0) return;
    // Moving the preview from id 4 to id 7 refills those two rows. If the id has not changed, its
    // row is refilled once.
    const int before = mFilledPreview[static_cast<size_t>(slot)];
    const int now = PreviewId(kind);
    mFilledPreview[static_cast<size_t>(slot)] = now;
    RefreshRow(kind, before);
    if (now != before) RefreshRow(kind, now);
}

// ---- Under the carousel ----

void PrepareWnd::BindActionButton(std::shared_ptr<BtnData> model, const char* adPosition,
                                  void (PrepareWnd::*onSuccess)(BtnData&)) {
    if (!actorBtn) return;
    // Must come before the model is moved into the button, since the local pointer is empty
    // afterwards.
    model->SetADPos(adPosition, adPosition);
    actorBtn->SetData(std::move(model), [this, onSuccess](BtnData& m) { (this->*onSuccess)(m); });
}

void PrepareWnd::ShowActorSkin(ActorData& actor) {
    // The button stands for the skin on show, or for the character itself when there is no such
    // skin row. EquipActor tells the two apart by the type it can catch from the model.
    if (Table::ActorSkinData* skin = actor.CurrentShowAvatarData())
        BindActionButton(std::make_shared<BtnData>(*skin), "character", &PrepareWnd::EquipActor);
    else
        BindActionButton(std::make_shared<BtnData>(actor), "character", &PrepareWnd::EquipActor);
    // Both parts must hold: with character 3 equipped in skin 31, previewing its skin 32 does not
    // count as equipped, and neither does previewing another character.
    SetEquipState(DataManager::SelectedPlayerId() == actor.Id && actor.CurrentAvatar() == actor.CurrentShowAvatar(),
                  true);
    RefreshActorNotEquipTxt(actor);
}

// Shows exactly one of three things under the carousel: the hint, the equipped mark or the action
// button. The hint goes first and suppresses the other two.
void PrepareWnd::SetEquipState(bool equipped, bool checkDefault) {
    bool hint = false;
    if (checkDefault) {
        const ActorData* actor = ActorDataManager::Instance()->GetItem(DataManager::SelectedTempShowPlayerId());
        const std::vector<int>* skins =
            actor ? ActorSkinDataManager::Instance()->GetActorAllAvatar(actor->Id) : nullptr;
        // With a single skin there is no variant that could depend on the default one, so the hint
        // does not apply.
        if (actor && skins && skins->size() > 1) {
            const int defaultSkin = ActorSkinDataManager::Instance()->GetActorDefaultAvatar(actor->Id);
            const Table::ActorSkinData* row = ActorSkinDataManager::Instance()->GetItem(defaultSkin);
            // The hint appears when a skin other than the default is looked at while the default
            // is still locked. A default skin without a table row counts as locked.
            hint = actor->CurrentShowAvatar() != defaultSkin && !(row && row->PrepareUnlock());
        }
    }
    SetActive(actorNotEquip, hint);
    SetActive(equipedImg, !hint && equipped);
    if (actorBtn) actorBtn->gameObject()->SetActive(!hint && !equipped);
}

void PrepareWnd::RefreshActorNotEquipTxt(const ActorData& actor) {
    e::Text* hint = actorNotEquipTxt.get();
    if (!hint) return;
    const std::string name = "<color=#ffdf09>" + UILocalization::Name(actor.Name) + "</color>";
    // The text is set before the widths are read, because preferredWidth depends on it. A text 340
    // wide gives a box 540 wide; both heights stay as they were.
    hint->SetText(UILocalization::Name("unlock_alice", name));
    if (e::RectTransform* own = hint->rectTransform())
        own->SetSizeDelta({hint->preferredWidth(), own->sizeDelta().y});
    if (e::RectTransform* box = actorNotEquip ? actorNotEquip->rectTransform() : nullptr)
        box->SetSizeDelta({hint->preferredWidth() + kHintPadding, box->sizeDelta().y});
}

void PrepareWnd::OnSelectAvatar(int avatarId) {
    ActorData* actor = ActorDataManager::Instance()->GetItem(DataManager::SelectedTempShowPlayerId());
    if (!actor) return;
    // Changes only the skin on show, not the one the character wears; EquipActor makes it the worn
    // one. It has to be stored before the message, which carries just the character's id and not
    // the chosen skin.
    actor->SetCurrentShowAvatar(avatarId);
    ShowActorSkin(*actor);
    GlobalFunc::SendMessage(this, "", "EquipNewActor", actor->Id);
    ResetPlayerHeight();
}

// ---- Equipping ----

void PrepareWnd::EquipActor(BtnData& model) {
    // Stays null when the model holds neither a skin nor a character, or when the skin's character
    // is not in the table; both cases end at the warning below.
    ActorData* actor = nullptr;
    if (Table::ActorSkinData* skin = model.Catch<Table::ActorSkinData>()) {
        // The unlock state is asked only after this call, so an unlock that completes here leads
        // to equipping in the same press.
        GlobalFunc::UnlockChecker(skin);
        actor = ActorDataManager::Instance()->GetItem(skin->ActorId);
        if (actor && skin->PrepareUnlock()) {
            // The character is a row of its own, apart from its skin, so it gets its own
            // StartUnlock before it is selected.
            actor->StartUnlock();
            actor->SetCurrentAvatar(actor->CurrentShowAvatar());
            DataManager::SetSelectedPlayerId(skin->ActorId);
        }
    } else if ((actor = model.Catch<ActorData>())) {
        // A character without skins: the button stands for the character itself.
        GlobalFunc::UnlockChecker(actor);
        if (actor->PrepareUnlock()) DataManager::SetSelectedPlayerId(actor->Id);
    }
    if (!actor) {
        GameLog::Warn("PrepareWnd: the action button carries no character skin");
        return;
    }
    Table::ActorSkinData* shown = actor->CurrentShowAvatarData();
    // Asked again for the skin now on show, which covers both branches above. While it is locked,
    // the cells are left alone and only the button is bound again.
    const bool unlocked = shown ? shown->PrepareUnlock() : actor->PrepareUnlock();
    if (unlocked) {
        RefillAll(PrepareWinType::Player);
        if (avatarListItem) avatarListItem->UpdateAvatar();
    }
    // Bound afresh either way, so the button shows the new progress (or the equipped state).
    ShowActorSkin(*actor);
}

// Ignores the model and takes the centred row, so it depends on AutoCentered having stored the
// index for the weapon on show.
void PrepareWnd::EquipWeapon(BtnData&) {
    auto* weapon = RowAt<WeaponData>(weaponList, weaponAutoCenterIndex);
    if (!weapon) return;
    GlobalFunc::UnlockChecker(weapon);
    if (weapon->PrepareUnlock()) {
        DataManager::SetSelectedWeaponId(weapon->Id);
        // Equipping also affects the row that was equipped before, which can be anywhere in the
        // list, so all cells are refilled and not just the centred one.
        RefillAll(PrepareWinType::Weapon);
    } else {
        // Still locked: a new model is bound so that the button reflects the progress just made.
        // After equipping this is not needed, as SetEquipState hides the button.
        BindActionButton(std::make_shared<BtnData>(*weapon), "weapon", &PrepareWnd::EquipWeapon);
    }
    SetEquipState(DataManager::SelectedWeaponId() == weapon->Id, false);
}

void PrepareWnd::EquipRing(BtnData&) {
    auto* ring = RowAt<RingSkinData>(ringList, ringAutoCenterIndex);
    if (!ring) return;
    GlobalFunc::UnlockChecker(ring);
    if (ring->PrepareUnlock()) {
        DataManager::SetSelectedRingSkinId(ring->Id);
        RefillAll(PrepareWinType::Ring);
        // Equipping any ring here ends the offer, whether or not it is the ring that was drawn for
        // it.
        DataManager::SetRandomSelectRingSkinId(-1);  // the ring offer is withdrawn
        SetActive(adRing, false);
    } else {
        BindActionButton(std::make_shared<BtnData>(*ring), "ring", &PrepareWnd::EquipRing);
    }
    SetEquipState(DataManager::SelectedRingSkinId() == ring->Id, false);
}

void PrepareWnd::EquipCircle(BtnData&) {
    // Reads the list on show instead of circleList. If another kind were on show, its rows would
    // fail the cast to CircleData and the press would do nothing.
    auto* board = RowAt<CircleData>(*currentList, circleAutoCenterIndex);
    if (!board) return;
    GlobalFunc::UnlockChecker(board);
    if (board->PrepareUnlock()) {
        DataManager::SetSelectedCircleSkinId(board->Id);
        RefillAll(PrepareWinType::Skate);
    } else {
        BindActionButton(std::make_shared<BtnData>(*board), "board", &PrepareWnd::EquipCircle);
    }
    SetEquipState(DataManager::SelectedCircleSkinId() == board->Id, false);
}
