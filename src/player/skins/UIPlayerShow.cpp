/*
 * Shows the chosen character with its weapon and board, and keeps it current while equip messages
 * arrive. CreatePlayer takes the ids from the trial or the real selection, loads the model and
 * starts listening; each message updates the stored ids first, so a model loaded later wears the
 * latest ones. Models are borrowed from the pools of DataManager::allPlayers, which must be filled
 * beforehand, and go back through RecycleModel. The screen class and placement values are static
 * and shared until an engine reset.
 */
#include "player/skins/UIPlayerShow.h"

#include <any>
#include <cmath>

#include "core/Util.h"
#include "data/DataManager.h"
#include "data/tables/ActorDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Loop.h"
#include "engine/core/Messages.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/LayerMask.h"
#include "platform/ScreenInfo.h"

namespace e = engine;

namespace {

constexpr int kColourFixedActor = 4003;
constexpr int kColourOfFixedActor = 3;
constexpr float kPadInches = 7.0f;
constexpr const char* kIdleState = "Idle01";

// The equip messages carry the id as an int; anything else is not for the preview.
template <typename F>
e::Messenger::Listener WithId(F f) {
    return [f](const std::any& data) {
        if (const int* id = std::any_cast<int>(&data)) f(*id);
    };
}

// The screen class and the placement values are chosen once per run; a reset starts a new run.
void HookPreviewReset() {
    static bool hooked = false;
    // The hook is added once, as it stays in place across resets.
    if (hooked) return;
    hooked = true;
    e::Engine::AddResetHook([] {
        UIPlayerShow::_screen.reset();
        UIPlayerShow::_viewPad = ViewPad{};
        // LoadPlayer zeroes pos2 for a trial preview, so the reset puts the starting value back.
        UIPlayerShow::pos2 = {0, 220, 1000};
        ModelScaleScreen::ResetScreen();
    });
}

}  // namespace

float ModelScaleScreen::screenWidth = 0;
float ModelScaleScreen::screenHeight = 0;
bool ModelScaleScreen::sScreenRead = false;

void ModelScaleScreen::EnsureScreen() {
    HookPreviewReset();
    if (sScreenRead) return;
    // The size is read once and kept, so a later change of the screen has no effect before the
    // next reset.
    sScreenRead = true;
    screenWidth = static_cast<float>(platform::ScreenInfo::width());
    screenHeight = static_cast<float>(platform::ScreenInfo::height());
}

float ModelScaleScreen::Cal() const {
    EnsureScreen();
    return CalFov(screenWidth / screenHeight, defaultWidth / defaultHeight, defaultFov, Width / Height, Fov);
}

float ModelScaleScreenAxis::Cal() const { return ModelScaleScreen::Cal(); }

float ModelScaleScreen::CalFov(float cur, float defaultValue, float defaultFovValue, float pivotValue, float pivotFov) {
    // A straight line through two points: the default ratio gives defaultFovValue and the pivot
    // ratio gives pivotFov. Between ratios 0.5 and 0.7 with values 300 and 400, a ratio of 0.6
    // gives 350. Ratios outside the two points are extrapolated, not clamped, and the two must
    // differ or the division is by zero.
    return (cur - defaultValue) * (pivotFov - defaultFovValue) / (pivotValue - defaultValue) + defaultFovValue;
}

bool UIPlayerShow::IsPadScreen(int w, int h, float dpi) {
    // Without a usable dpi the size in inches is unknown, and the screen counts as a phone.
    if (dpi <= 0) return false;
    // The diagonal decides: 2048 x 1536 at 264 dpi is 2560 / 264, about 9.7 inches and a pad,
    // while 1920 x 1080 at 480 dpi is about 4.6 and not. Widening to double before multiplying
    // keeps the squares from overflowing int.
    const double pixels = std::sqrt(static_cast<double>(w) * w + static_cast<double>(h) * h);
    return pixels / dpi >= kPadInches;
}

void UIPlayerShow::ChooseScreenClass() {
    HookPreviewReset();
    // The choice stands for later previews too, until the reset hook drops _screen.
    if (_screen) return;
    if (IsPadScreen(platform::ScreenInfo::width(), platform::ScreenInfo::height(), platform::ScreenInfo::dpi())) {
        _screen = std::make_unique<ModelScaleScreenAxisPad>();
        _viewPad.scale = 400;
        _viewPad.targetScale = 500;
    } else {
        _screen = std::make_unique<ModelScaleScreenAxis>();
        _viewPad.scale = defaultFov;
        _viewPad.targetScale = Fov;
    }
    _viewPad.modely = -345;
    _viewPad.targetY = -353;
}

void UIPlayerShow::CreatePlayer(e::Transform* parent, bool useTemp) {
    role_parent = parent;
    _useTemp = useTemp;
    if (useTemp) {
        _playerShowData = {DataManager::SelectedTempShowPlayerId(), DataManager::SelectedTempShowWeaponId(),
                           DataManager::SelectedTempShowCircleSkinId()};
    } else {
        _playerShowData = {DataManager::SelectedPlayerId(), DataManager::SelectedWeaponId(),
                           DataManager::SelectedCircleSkinId()};
    }
    // Loading comes before listening, so the first model is built from the ids just stored.
    EquipPlayerId();
    Listen();
}

void UIPlayerShow::Listen() {
    StopListening();  // a second CreatePlayer without Clear must not hear every message twice
    mActorToken = e::Messenger::AddListener("EquipNewActor", WithId([this](int id) {
        _playerShowData.playerId = id;
        EquipPlayerId();
        RePlay();
    }));
    mWeaponToken = e::Messenger::AddListener("EquipNewWeapon", WithId([this](int id) {
        // The id is stored even with no model on show, so the next one loaded carries this weapon.
        _playerShowData.weaponId = id;
        if (!_player) return;
        _player->SwitchWeapon(id);
        PutOnUILayer();
        RePlay();
    }));
    mCircleToken = e::Messenger::AddListener("EquipNewCircle", WithId([this](int id) {
        _playerShowData.skateId = id;
        if (!_player) return;
        _player->SwitchSkate(id);
        PutOnUILayer();
        RePlay();
    }));
}

void UIPlayerShow::StopListening() {
    if (mActorToken) e::Messenger::RemoveListener("EquipNewActor", mActorToken);
    if (mWeaponToken) e::Messenger::RemoveListener("EquipNewWeapon", mWeaponToken);
    if (mCircleToken) e::Messenger::RemoveListener("EquipNewCircle", mCircleToken);
    mActorToken = mWeaponToken = mCircleToken = 0;
}

void UIPlayerShow::RecycleModel() {
    if (PlayerShow* shown = _player.get()) {
        // The slots are emptied first, so the body returns to its pool without a weapon or board
        // that its next user did not ask for.
        shown->ReleaseSkin();
        e::ObjectPool::Recycle(shown->gameObject());
    }
    _player = nullptr;
}

void UIPlayerShow::EquipPlayerId() {
    // The old model goes before the row is looked up, so an unknown id leaves no preview rather
    // than the previous character.
    RecycleModel();
    ActorData* row = ActorDataManager::Instance()->GetItem(_playerShowData.playerId);
    if (!row) return;
    // Actor 4003 is shown in colour 3 whatever colour was last chosen; the others follow
    // LastPlayerColor.
    const int colour = _playerShowData.playerId == kColourFixedActor ? kColourOfFixedActor : DataManager::LastPlayerColor();
    LoadPlayer(row->Model + "_show", colour);
    // LoadPlayer reports failure only by leaving _player null, hence the test.
    if (_player) AvatarController::SetAvatar(_player.get(), *row, /*isTemp=*/true);
}

void UIPlayerShow::LoadPlayer(const std::string& templateName, int colorIndex) {
    // Must come first, because the trial branch below uses _screen without a check.
    ChooseScreenClass();
    auto it = DataManager::allPlayers.find(templateName);
    if (it == DataManager::allPlayers.end() || !it->second) {
        e::Log::Warning("UIPlayerShow: no preview template '" + templateName + "'");
        return;
    }
    e::GameObject* model = nullptr;
    // A trial preview stands at its parent's origin in scale 1, and the other kind at pos in scale
    // 600. After the trial spawn _screen is left holding the scale pair instead of the height
    // pair.
    if (_useTemp) {
        _screen->SetValue(_viewPad.modely, _viewPad.targetY);
        pos2 = {0, 0, 0};
        model = e::ObjectPool::Spawn(it->second.get(), role_parent.get(), pos2, rotation);
        _screen->SetValue(_viewPad.scale, _viewPad.targetScale);
        scaleRate = 1;
    } else {
        model = e::ObjectPool::Spawn(it->second.get(), role_parent.get(), pos, rotation);
        scaleRate = 600;
    }
    if (!model) return;
    model->transform()->SetLocalScale(e::Vector3::one() * scaleRate);
    auto* show = model->GetComponent<PlayerShow>();
    if (!show) {
        e::Log::Warning("UIPlayerShow: the template '" + templateName + "' has no PlayerShow");
        // Nothing else would hold this model, so it goes back to its pool at once.
        e::ObjectPool::Recycle(model);
        return;
    }
    _player = show;
    show->SetColor(colorIndex);
    show->SwitchWeapon(_playerShowData.weaponId);
    show->SwitchSkate(_playerShowData.skateId);
    // Comes last so that the weapon and board just attached are moved to the layer along with the
    // body.
    PutOnUILayer();
}

void UIPlayerShow::PutOnUILayer() {
    if (_player) Util::ChangeChildrenLayer(_player->transform(), e::LayerMask::NameToLayer("UI"));
}

void UIPlayerShow::RePlay() {
    if (!_player) return;
    if (e::Animator* animator = _player->animator()) animator->Play(kIdleState);
}

void UIPlayerShow::Show(int shopType) {
    PlayerShow* shown = _player.get();
    if (!shown) return;
    if (shopType == 0) {
        shown->gameObject()->SetActive(true);
        // Recycles the shown model and loads a fresh one, so _player may be another object
        // afterwards, or null, and the local pointer must not be used past this call.
        EquipPlayerId();
    } else {
        shown->gameObject()->SetActive(false);
    }
}

void UIPlayerShow::Clear() {
    RecycleModel();
    // Listening stops before the message goes out, so an equip message sent in answer to it no
    // longer reaches this preview. CreatePlayer starts listening again.
    StopListening();
    e::Messenger::Send("ExitEquipSkin");
}

void UIPlayerShow::OnDestroy() {
    // The listeners capture this object and must not outlive it, even when Clear was not called.
    StopListening();
    MonoSingleton<UIPlayerShow>::OnDestroy();
}
