/*
 * Shows one weapon or board on its stand, places it and keeps it turning. Tabs arrive through Show
 * and equip messages through ShowSkin; both change the skin in a slot first and then run the
 * placing step for that kind, which needs the new model. The public entry points that use a slot
 * go through Self, so the slots exist even when a call comes before Start.
 */
#include "player/skins/SkinUIShowController.h"

#include <any>

#include "data/DataManager.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/WeaponDataManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "player/skins/WeaponController.h"
#include "player/skins/WeaponDefaultColor.h"

namespace e = engine;

namespace {

// Tabs and kinds are numbered apart: 2 is the weapon as a tab but the board as a kind, so a value
// of one must not be passed where the other is expected.
constexpr int kWeaponTab = 2;
constexpr int kBoardTab = 1;
constexpr int kWeaponKind = 3;
constexpr int kBoardKind = 2;
const e::Vector3 kDefaultBoardAngles{30, 90, -90};

void RefreshDefaultColour(e::Transform* model) {
    if (auto* colour = model->gameObject()->GetComponentInChildren<WeaponDefaultColor>(true)) colour->Refresh();
}

}  // namespace

e::Bounds SkinModelCenter::renderer() {
    if (!_renderer && CenterModel) _renderer = CenterModel->gameObject()->GetComponent<e::Renderer>();
    if (e::Renderer* r = _renderer.get()) return r->bounds();
    return {CenterModel ? CenterModel->position() : transform()->position(), {}};
}

std::shared_ptr<Vector> ConfigDataManager::LoadVector(const std::string& key) {
    if (key.empty()) return nullptr;
    if (auto it = _allConfigData.find(key); it != _allConfigData.end()) return it->second;
    Vector::Register();
    auto asset = e::Resources::Load<Vector>("ConfigData/Shop/" + key);
    if (asset) _allConfigData[key] = asset;
    return asset;
}

SkinUIShowController* SkinUIShowController::Self() {
    if (!inited) Init();
    return this;
}

void SkinUIShowController::Init() {
    // Self tests this flag, so the slots are built once; calling Init directly again replaces
    // both.
    inited = true;
    weaponController = std::make_unique<WeaponController>(weaponTrans.get(), "UI", this);
    skateController = std::make_unique<SkateController>(skateTrans.get(), "UI");
}

void SkinUIShowController::Start() {
    auto withId = [](auto f) {
        return [f](const std::any& data) {
            if (const int* id = std::any_cast<int>(&data)) f(*id);
        };
    };
    mWeaponToken = e::Messenger::AddListener("EquipNewWeapon", withId([this](int id) { ShowSkin(kWeaponKind, id); }));
    mCircleToken = e::Messenger::AddListener("EquipNewCircle", withId([this](int id) { ShowSkin(kBoardKind, id); }));
}

void SkinUIShowController::OnDestroy() {
    // The listeners capture this object, so they must be gone before it is. A token of 0 means
    // nothing was registered, as when Start never ran.
    if (mWeaponToken) e::Messenger::RemoveListener("EquipNewWeapon", mWeaponToken);
    if (mCircleToken) e::Messenger::RemoveListener("EquipNewCircle", mCircleToken);
    mWeaponToken = mCircleToken = 0;
}

// The stands take different offsets from s: for s = 300 the weapon stand gets scale 220, and the
// board stand gets scale 100 and local y 200.
void SkinUIShowController::SetScale(float s) {
    if (weaponTrans) weaponTrans->SetLocalScale(e::Vector3::one() * (s - 80));
    if (skateTrans) {
        skateTrans->SetLocalScale(e::Vector3::one() * (s - 200));
        e::Vector3 p = skateTrans->localPosition();
        skateTrans->SetLocalPosition({p.x, (s - 200) + 100, p.z});
    }
}

void SkinUIShowController::Show(int shopTab) {
    Self();
    // Any other tab hides both stands and changes no skin.
    if (weaponTrans) weaponTrans->gameObject()->SetActive(shopTab == kWeaponTab);
    if (skateTrans) skateTrans->gameObject()->SetActive(shopTab == kBoardTab);
    if (shopTab == kWeaponTab) SwitchWeapon(DataManager::SelectedTempShowWeaponId());
    else if (shopTab == kBoardTab) SwitchSkate(DataManager::SelectedTempShowCircleSkinId());
}

void SkinUIShowController::SwitchWeapon(int id) {
    Self();
    weaponController->ChangeSkin(id);
    ResetWeapon();
}

void SkinUIShowController::SwitchSkate(int id) {
    Self();
    skateController->ChangeSkin(id);
    SetCurrentSkateRotate();
}

// Unlike Show, this leaves the stands' active flags alone and empties the other slot instead.
void SkinUIShowController::ShowSkin(int skinKind, int id) {
    Self();
    if (skinKind == kWeaponKind) {
        skateController->Clear();
        weaponController->ChangeSkin(id);
        ResetWeapon();
    } else if (skinKind == kBoardKind) {
        weaponController->Clear();
        skateController->ChangeSkin(id);
        SetCurrentSkateRotate();
    }
}

void SkinUIShowController::ReleaseSkin() {
    Self();
    weaponController->Clear();
    skateController->Clear();
}

void SkinUIShowController::ResetWeapon() {
    Self();
    e::Transform* model = weaponController->Model();
    if (!model) return;
    // A newly placed weapon ends a running drag, so the idle spin takes over.
    dragStart = false;
    if (weaponTrans) {
        // Earlier turns moved the stand around its pivot, changing both its position and its
        // rotation. Both are reset before anything is measured.
        weaponTrans->SetLocalPosition(e::Vector3::zero());
        weaponTrans->SetLocalRotation(e::Quaternion::identity());
    }
    auto* mark = model->gameObject()->GetComponentInChildren<SkinModelCenter>(true);
    // Without a mark the model's own origin counts as its middle.
    auto middle = [&] { return mark ? mark->renderer().center : model->position(); };
    // middle() measures anew at each call, so the pivot can be set now and again after the model
    // has moved.
    if (weaponRotateAround) weaponRotateAround->SetPosition(middle());
    const e::Vector3 p = model->position();
    const e::Vector3 c = weaponRotateAround ? weaponRotateAround->position() : middle();
    model->SetLocalRotation(e::Quaternion::identity());
    // Moves the model back by the distance from its origin to its middle, on x and z only. With
    // p.x = 10 and c.x = 13 the model goes to 7, and its middle, 3 further on, lands at 10. The
    // height is kept.
    model->SetPosition({2 * p.x - c.x, p.y, 2 * p.z - c.z});
    if (weaponRotateAround) weaponRotateAround->SetPosition(middle());
    WeaponData* row = WeaponDataManager::Instance()->GetItem(weaponController->DisplaySkiId());
    model->SetLocalEulerAngles({0, 0, row ? static_cast<float>(row->ShopRotateZ) : 0.0f});
    RefreshDefaultColour(model);
}

void SkinUIShowController::SetCurrentSkateRotate() {
    Self();
    // The row comes from the trial selection and not from the id given to the slot, so the
    // selection must already name this board when the method runs. Without a row the stand and the
    // model keep their present pose.
    CircleData* row = CircleDataManager::Instance()->GetItem(DataManager::SelectedTempShowCircleSkinId());
    if (!row) return;
    std::shared_ptr<Vector> angles = ConfigDataManager::Instance()->LoadVector(row->ShopRotate);
    if (skateTrans) skateTrans->SetRotation(e::Quaternion::Euler(angles ? angles->Value() : kDefaultBoardAngles));
    if (e::Transform* model = skateController->Model()) {
        // ShopInScale is a percentage: 150 gives a scale of 1.5.
        model->SetLocalScale(e::Vector3::one() * (static_cast<float>(row->ShopInScale) / 100.0f));
        RefreshDefaultColour(model);
    }
}

void SkinUIShowController::Turn(float degrees) {
    Self();
    // The board model turns in place about the world's up axis, because its stand is tilted and a
    // local axis would be too. The weapon's whole stand circles the pivot instead, which keeps the
    // weapon's middle still.
    if (e::Transform* board = skateController->Model()) board->Rotate(e::Vector3::up() * degrees, /*worldSpace=*/true);
    if (weaponRotateAround && weaponTrans)
        weaponTrans->RotateAround(weaponRotateAround->position(), e::Vector3::up(), degrees);
}

void SkinUIShowController::LateUpdate() {
    // dragDeltaTime scales the idle speed: at 1, a frame of 0.02 s turns the stands by 1 degree.
    if (!dragStart) Turn(kIdleDegreesPerSecond * dragDeltaTime * e::Time::deltaTime());
}
