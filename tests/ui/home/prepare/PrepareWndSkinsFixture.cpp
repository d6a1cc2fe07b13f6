// The preparation window skin fixture's set-up and helpers, compiled once for the test files that share it.
#include "PrepareWndSkinsFixture.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "data/LanguagesManager.h"
#include "data/tables/ActorData.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/ActorSkinData.h"
#include "data/tables/ActorSkinDataManager.h"
#include "data/tables/CircleData.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/RingSkinData.h"
#include "data/tables/WeaponData.h"
#include "data/tables/WeaponDataManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "game/AdsManager.h"
#include "rhythm/RingData.h"
#include "track/ItemManager.h"
#include "ui/widgets/ButtonItem.h"

namespace preparetest {

// The tables are copied before InitLanguage, so the Languages text is in place when it runs. The
// skin table is copied but not loaded here; Init does that, which leaves a test room to overwrite
// a table file between this set-up and its own call of Init or OpenPanel.
void PrepareWndSkinsTest::SetUp() {
    PrepareWndTest::SetUp();
    for (const char* table : {"ActorData_backup", "ActorData_backup_107", "ActorSkinData", "ActorSkinData_107",
                              "WeaponData", "BoardData", "RingSkinData", "RewardData_play_default", "Languages"})
        Write(std::string("Tables/") + table + ".txt",
              testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/Tables/" + table + ".txt"));
    LanguagesManager::Instance()->InitLanguage();
    AdsManager::Instance();
    for (const char* name : {"EquipNewActor", "EquipNewWeapon", "EquipNewCircle", "RefreshShopActor"}) Record(name);
    // A fixed seed makes the locked character the panel draws the same in each run; a test that
    // wants another draw seeds again before it opens the window.
    e::Random::InitState(7);
}

void PrepareWndSkinsTest::Init() { ActorSkinDataManager::Instance()->Init(); }

// Matches at the start of the message, so the length of the prefix sets how strict the count is:
// "EquipNewActor" counts previews of any character, "EquipNewActor 4003" those of one.
int PrepareWndSkinsTest::Count(const std::string& prefix) const {
    return static_cast<int>(std::count_if(sent.begin(), sent.end(),
                                          [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
}

PrepareWnd& PrepareWndSkinsTest::OpenPanel() {
    Init();
    PrepareWnd& wnd = OpenReady();
    wnd.ClickSkinChangeBtn();
    Seconds(2.0f);
    return wnd;
}

// The row is a position in the kind's list, not a table id; PositionOf turns an id into one.
void PrepareWndSkinsTest::Centre(PrepareWnd& wnd, PrepareWinType kind, int row) {
    wnd.SwitchList(kind, row);
    Seconds(2.0f);
}

// A failed ASSERT ends this helper and not the test that called it, so the caller's next
// expectations still run.
void PrepareWndSkinsTest::TapAction(PrepareWnd& wnd) {
    ASSERT_TRUE(wnd.actorBtn && wnd.actorBtn->gameObject()->activeSelf());
    wnd.actorBtn->Click();
    Frames(3);
}

// Ring skins are left locked on purpose: they are then the one kind with something left to offer.
// The rows are taken by reference, so the change reaches the manager's own data.
void PrepareWndSkinsTest::UnlockAll() {
    for (ActorData& row : ActorDataManager::Instance()->GetAllItem()) row.SetIsUnlock(1);
    for (WeaponData& row : WeaponDataManager::Instance()->GetAllItem()) row.SetIsUnlock(1);
    for (CircleData& row : CircleDataManager::Instance()->GetAllItem()) row.SetIsUnlock(1);
}
std::string PrepareWndSkinsTest::RingLook() { return ItemManager::Instance()->TemplateName(ItemType::ColorRing); }

}  // namespace preparetest
