/*
 * Makes the reward cells and windows known to the engine and the window opener, once per process
 * however often Register is called. The framework library comes first, then the cell components,
 * then the windows.
 */
#include "ui/rewards/Library.h"

#include "ui/framework/Library.h"
#include "ui/framework/WindowOpener.h"
#include "ui/rewards/BlindBoxRewardItem.h"
#include "ui/rewards/BlindBoxWnd.h"
#include "ui/rewards/ChestWnd.h"
#include "ui/rewards/DailyRewardWndNew.h"
#include "ui/rewards/GetRewardWnd.h"
#include "ui/rewards/OfflineRewardWnd.h"
#include "ui/rewards/RewardItem.h"
#include "ui/rewards/SkinADUnlockWnd.h"
#include "ui/rewards/SongOfferWnds.h"
#include "ui/rewards/ThreeRewardWnd.h"
#include "ui/rewards/TurntableADWnd.h"
#include "ui/rewards/XmasMissionWnd.h"
#include "ui/rewards/shop/ShopComponents.h"
#include "ui/rewards/shop/ShopNewWnd.h"
#include "ui/rewards/shop/ShopWnd.h"

void library::ui_rewards::Register() {
    // The initialiser of a function-local static runs on the first call only, and the language
    // makes other threads wait for it, so later calls pass straight through.
    static const bool registered = [] {
        ui_framework::Register();
        RewardItem::Register();
        MissionItem::Register();
        ShopComponents::Register();
        BlindBoxRewardItem::Register();
        // Each call names a window class as its template argument, so the header declaring that
        // class has to be included above.
        window_opener::Register<ThreeRewardWnd>();
        window_opener::Register<GetRewardWnd>();
        window_opener::Register<DailyRewardWndNew>();
        window_opener::Register<ChestWnd>();
        window_opener::Register<OfflineRewardWnd>();
        window_opener::Register<BlindBoxWnd>();
        window_opener::Register<SkinADUnlockWnd>();
        window_opener::Register<GiveSongWnd>();
        window_opener::Register<SongRewardWnd>();
        window_opener::Register<NetworkRewardWnd>();
        window_opener::Register<NotEnoughDiamondWnd>();
        window_opener::Register<AllSongUnlockWnd>();
        window_opener::Register<TurntableADWnd>();
        window_opener::Register<XmasMissionWnd>();
        window_opener::Register<UI::InGame::ShopNewWnd>();
        window_opener::Register<ShopWnd>();
        return true;
    }();
    (void)registered;
}
