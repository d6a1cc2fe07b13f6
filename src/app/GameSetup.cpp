#include "app/GameSetup.h"

#include "data/DataManager.h"
#include "data/tables/ChannelDataManager.h"
#include "data/tables/SongData.h"
#include "engine/web/Web.h"
#include "game/BaseScene.h"
#include "game/GlobalFunc.h"
#include "game/MainScript.h"
#include "resources/SoundBundleAdapter.h"
#include "resources/TextAssetManager.h"
#include "ui/ads/UIAdPopups.h"
#include "ui/framework/UIGameInterface.h"
#include "ui/framework/UIRoot.h"
#include "ui/home/GuideManager.h"
#include "ui/home/prepare/PrepareWnd.h"
#include "ui/home/settings/RateUsWnd.h"
#include "ui/home/songs/ImageItem.h"
#include "ui/home/songs/SongImport.h"
#include "ui/home/songs/SongItem.h"
#include "ui/ingame/results/SettlementWnd1.h"
#include "ui/ingame/results/SettlementWndNew2.h"
#include "ui/ingame/revive/ReviveWnd.h"
#include "ui/rewards/SongOfferWnds.h"
#include "ui/widgets/SmallWidgetComponents.h"
#include "ui/widgets/WidgetComponents.h"
#if RINGBEAT_EDITOR
#include "devtools/panel/DevPanel.h"
#endif

namespace app {

void InstallGame(const std::string& contentUrl) {
    engine::Web::SetContentServer(contentUrl);
    TextAssetManager::InstallTableLoader();
    SoundBundleAdapter::Install();
    static const bool widgetsAdded = [] {
        // The boot's start registers the components templates may name; these are the interface's.
        MainScript::AddComponentRegistration(&WidgetComponents::Register);
        MainScript::AddComponentRegistration(&SmallWidgetComponents::Register);
        MainScript::AddComponentRegistration(&UIRoot::Register);
        return true;
    }();
    (void)widgetsAdded;
    UIGameInterface::Install();
    UIAdPopups::Install();
#if RINGBEAT_EDITOR
    // Developer builds: the developer panel's windows, components and interface hooks.
    DevPanel::Register();
#endif
    // The preparation window's steps fetch tutorial pictures through the guide's picture cache and show the
    // rating prompt's rate button.
    PrepareWnd::RequestPicture = [](const std::string& name,
                                    std::function<void(std::shared_ptr<engine::Sprite>)> onDone) {
        (void)GuideManager::GetSpriteAsync(name, std::move(onDone), 0);
    };
    PrepareWnd::ShowRateButton = [] { RateUsWnd::ShowRateBtn(); };
    // The revive offer's skip takes the reward of its ad, also when the offer has closed meanwhile.
    ReviveWnd::Install();
    // Music files handed over from outside reach the import's receiver; the chart generator's notices reach
    // the toast and the loading window.
    SongImport::Install();
    // The results window previews the first song of its list as a tap on the song cell's play control does.
    SettlementWndNew2::PreviewCell = [](engine::GameObject* cell) {
        if (SongItem* item = cell ? cell->GetComponent<SongItem>() : nullptr) item->ClickPlayState();
    };
    // A cover disc whose diamond unlock fell short offers its song for one rewarded ad.
    ImageItem::ShowDiamondShortage = [](SongData* song) {
        GlobalFunc::OpenWnd<NotEnoughDiamondWnd>([song] { NotEnoughDiamondWnd::Instance()->SetSongItem(song); });
    };
    // The all-songs reward, reached from the results, goes home through the results window's own action.
    AllSongUnlockWnd::ResultsHome = [] {
        if (SettlementWndNew2::Exist()) SettlementWndNew2::Instance()->Back();
    };
    // The song-card results window reports taps on its card through the song cell's own tap action.
    SettlementWnd1::BindCardTap = [](engine::GameObject* cell, std::function<void()> onTap) {
        if (SongItem* item = cell ? cell->GetComponent<SongItem>() : nullptr) item->ClickEvent = std::move(onTap);
    };
    BaseScene::RegisterScenes();
}

void ChooseOpening(const OpeningChoice& choice) {
    if (choice.songId > 0) {
        DataManager::SetLastPlaySongIdNext(choice.songId);
        SongData key;
        key.SongId = choice.songId;
        key.SetChallengeMode(choice.hard ? 1 : 0);
    }
    DataManager::SetAutoMoveSetting(choice.autoSteer);
    if (!choice.channel.empty()) ChannelDataManager::Instance()->Choose(choice.channel);
}

}  // namespace app
