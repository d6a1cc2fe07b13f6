// The run state of DataManager: plain fields shared by several parts of the game for the life of the process.
#include "data/DataManager.h"
#include "engine/core/Loop.h"

// Raw pointer that starts null and is only cleared, never deleted, in this file. Code that reads
// it must allow for null, both before a song is set and after ResetRunState.
SongData* DataManager::PlaySong = nullptr;
std::shared_ptr<Account> DataManager::mAccount;
std::shared_ptr<ShopInChina> DataManager::mshopInChina;
ActorData* DataManager::SelectActorData = nullptr;
bool DataManager::mIsTestSkin = false;
bool DataManager::IsFirstPlayTime = true;
bool DataManager::IsFirstAd = true;
int DataManager::AchieveThreeStarTimesDuringThisRunning = 0;
int DataManager::PlayTimes = 0;
int DataManager::PrepareTimes = 0;
int DataManager::PopRateUsTimesDuringThisRunning = 0;
int DataManager::PlayCountForAd = 0;
bool DataManager::IsShowFirstInSettlement = false;
int DataManager::ConsumeNative = 0;
std::string DataManager::NetWorkName;
float DataManager::lastShowAdTime = -100.0f;
engine::DateTime DataManager::LastNativeShowTime = engine::DateTime::MinValue();
int DataManager::PrePlaySongId = 0;
int DataManager::lastSetSongId = 0;
bool DataManager::hasInit = false;
bool DataManager::isFirstOpen = false;
bool DataManager::IsFirstShow = true;
bool DataManager::IsInitChannel = false;
// Cache behind IsLowLevel(). -2 means nothing has been looked up yet; after the first lookup it
// holds 0 or 1. It has to start at -2, because any other value would make IsLowLevel() skip the
// stored setting and the memory check.
int DataManager::isLowLevel = -2;
bool DataManager::IsTutorialGame = false;
bool DataManager::IsWin = false;
bool DataManager::IsOpenArrow = true;
int DataManager::CurSongErrorCount = 0;
bool DataManager::IsEndAnima = false;
int DataManager::OldLevel = 0;
int DataManager::OldExp = 0;
int DataManager::OldMaxExp = 0;
int DataManager::CurShowLevel = 0;
int DataManager::CurPlanetId = 0;
int DataManager::FlyStates = 0;
float DataManager::FixedOpenLevelTime = 0.0f;
SongData* DataManager::NextUnlockLevelSongData = nullptr;
int DataManager::lastSonglistTabIndex = 0;
std::string DataManager::CountryCodeByIp;
// Maps are built during static initialization, whose order between source files is not fixed, so
// static initializers elsewhere must not use these three.
std::map<std::string, engine::Ref<engine::GameObject>> DataManager::allPlayers;
std::map<std::string, engine::Ref<engine::GameObject>> DataManager::allWeapons;
std::map<std::string, engine::Ref<engine::GameObject>> DataManager::allCircle;
engine::Ref<engine::GameObject> DataManager::ExploreNormalPool;
bool DataManager::CacheStarState = true;
// Starts empty. Calling an empty std::function throws std::bad_function_call, so test it before
// calling.
std::function<void(bool)> DataManager::TimeStateChangeEvent;
float DataManager::TimeRate = 1.0f;
engine::Vector3 DataManager::shakeArgs{0.3f, 0.3f, 0.0f};
float DataManager::hitValue = 0.6f;
bool DataManager::isLoadBack = false;
bool DataManager::PlotRunningGame = false;
int DataManager::ShopSelect = 0;
engine::DateTime DataManager::now;
// Without a value the cache has not been filled, which is a different state from a filled cache
// holding an empty list.
std::optional<std::vector<std::string>> DataManager::songCache;
bool DataManager::isInSetting = false;
bool DataManager::IsSetting = false;
bool DataManager::IsFirstOpenShowRateUs = true;
float DataManager::PlaySongLength = 0.0f;
int DataManager::TotalPlayCount = 0;
bool DataManager::IsFirstSong = false;
int DataManager::RecorderAddStar = 0;
int DataManager::RecordLevelUpBeforeStar = 0;
int DataManager::RecordLevelUpBeforeMaxExp = 0;

namespace datamanager_detail {
// Run state kept inside the family files (the perfect-area map of the settings).
void ResetSettingsState();
}  // namespace datamanager_detail

namespace {
// Between tests the engine is reset as if the process started again; the run state follows.
const int kResetHook = engine::Engine::AddResetHook([] { DataManager::ResetRunState(); });
}  // namespace

// Gives each field defined above its starting value again, so the two lists must stay in step: a
// field added above but not here would carry its value from one test into the next. Only memory is
// touched; values saved through CryptoPrefs stay and are read again later.
void DataManager::ResetRunState() {
    PlaySong = nullptr;
    // Gives up this class's share only; the object lives on while another shared_ptr holds it.
    mAccount.reset();
    mshopInChina.reset();
    SelectActorData = nullptr;
    mIsTestSkin = false;
    IsFirstPlayTime = true;
    IsFirstAd = true;
    AchieveThreeStarTimesDuringThisRunning = 0;
    PlayTimes = 0;
    PrepareTimes = 0;
    PopRateUsTimesDuringThisRunning = 0;
    PlayCountForAd = 0;
    IsShowFirstInSettlement = false;
    ConsumeNative = 0;
    NetWorkName.clear();
    lastShowAdTime = -100.0f;
    LastNativeShowTime = engine::DateTime::MinValue();
    PrePlaySongId = 0;
    lastSetSongId = 0;
    hasInit = false;
    isFirstOpen = false;
    IsFirstShow = true;
    IsInitChannel = false;
    // Back to the unread state, so the next IsLowLevel() call consults the preferences again
    // instead of the old answer.
    isLowLevel = -2;
    IsTutorialGame = false;
    IsWin = false;
    IsOpenArrow = true;
    CurSongErrorCount = 0;
    IsEndAnima = false;
    OldLevel = 0;
    OldExp = 0;
    OldMaxExp = 0;
    CurShowLevel = 0;
    CurPlanetId = 0;
    FlyStates = 0;
    FixedOpenLevelTime = 0.0f;
    NextUnlockLevelSongData = nullptr;
    lastSonglistTabIndex = 0;
    CountryCodeByIp.clear();
    allPlayers.clear();
    allWeapons.clear();
    allCircle.clear();
    ExploreNormalPool.Reset();
    CacheStarState = true;
    // Drops the stored callback together with whatever it captured, so a later test cannot call
    // into objects of an earlier one.
    TimeStateChangeEvent = nullptr;
    TimeRate = 1.0f;
    shakeArgs = engine::Vector3{0.3f, 0.3f, 0.0f};
    hitValue = 0.6f;
    isLoadBack = false;
    PlotRunningGame = false;
    ShopSelect = 0;
    now = engine::DateTime();
    songCache.reset();
    isInSetting = false;
    IsSetting = false;
    IsFirstOpenShowRateUs = true;
    PlaySongLength = 0.0f;
    TotalPlayCount = 0;
    IsFirstSong = false;
    RecorderAddStar = 0;
    RecordLevelUpBeforeStar = 0;
    RecordLevelUpBeforeMaxExp = 0;
    // The perfect-area map is private to the settings file and cannot be reached from here, hence
    // the call.
    datamanager_detail::ResetSettingsState();
}
