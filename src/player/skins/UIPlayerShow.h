#pragma once
// UIPlayerShow: the character the player tries on in the skin shop, standing in its idle pose with its weapon
// and board under a parent the shop window hands over.
//
//   UIPlayerShow::Instance()->CreatePlayer(parent, /*useTemp=*/true);  // the shop's trial choices
//   Messenger::Send("EquipNewActor", 3001);                           // rebuilds the model, plays "Idle01"
//   Messenger::Send("EquipNewWeapon", 4002);                          // one slot changes
//   UIPlayerShow::Instance()->Show(2);                                // another tab: hidden
//   UIPlayerShow::Instance()->Clear();                                // model back to its pool, "ExitEquipSkin"
//
// Between CreatePlayer and Clear the preview hears "EquipNewActor", "EquipNewWeapon" and "EquipNewCircle"
// (data: the id as an int; other data is ignored) and shows at most one model, a copy of "<Model>_show" taken
// from the character template map (DataManager::allPlayers) and dressed anew at each rebuild: colour (3 for
// character 4003, else the runner's last colour), weapon, board, the previewed avatar, layer "UI".
// With the trial choices the model stands at the parent's origin at scale 1; with the owned ones at (-163,
// -445, -600) at scale 600. The screen class (pad or phone, by the screen's diagonal) is chosen once per run
// and its values kept in `_screen` and `_viewPad`; the placement does not read them.
//
// It talks to the shop, the resource bar and the in-song controller only through the dispatcher.
#include <memory>

#include "core/MonoSingleton.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "player/skins/PlayerShow.h"

// A value that runs linearly with the screen's aspect: `defaultFov` at the base screen (1080 x 1920), `Fov`
// at the pivot screen (1440 x 3216).
class ModelScaleScreen {
public:
    float Height = 3216, Width = 1440;
    float defaultWidth = 1080, defaultHeight = 1920;
    float defaultFov = 400, Fov = 600;
    // Taken from the screen on first use (the shop overwrites them with its window's size).
    static float screenWidth, screenHeight;

    virtual ~ModelScaleScreen() = default;
    virtual float Cal() const;
    static float CalFov(float cur, float defaultValue, float defaultFov, float pivotValue, float pivotFov);
    void SetValue(float defaultValue, float pivotValue) {
        defaultFov = defaultValue;
        Fov = pivotValue;
    }
    // Takes the screen's size into screenWidth / screenHeight when not yet done.
    static void EnsureScreen();
    static void ResetScreen() { sScreenRead = false; }

private:
    static bool sScreenRead;
};

class ModelScaleScreenAxis : public ModelScaleScreen {
public:
    float Cal() const override;
};

// The pad's pivot screen is 1600 x 2560.
class ModelScaleScreenAxisPad : public ModelScaleScreenAxis {
public:
    ModelScaleScreenAxisPad() {
        Width = 1600;
        Height = 2560;
    }
};

struct PlayerShowData {
    int playerId = 0, weaponId = 0, skateId = 0;
};

// The two end values of the model's height and of its scale for the screen class.
struct ViewPad {
    float modely = -345, targetY = -353, scale = 0, targetScale = 0;
};

class UIPlayerShow : public MonoSingleton<UIPlayerShow> {
public:
    int width = 1024, height = 1024;
    engine::Ref<engine::Transform> role_parent;
    PlayerShowData _playerShowData;
    bool _useTemp = false;
    engine::Ref<PlayerShow> _player;
    float scaleRate = 600;
    float defaultFov = 400, Fov = 900;
    float defaultModelY = 0, targetModelY = 0;

    static inline engine::Vector3 pos{-163, -445, -600};
    static inline engine::Vector3 pos2{0, 220, 1000};
    static inline engine::Quaternion rotation = engine::Quaternion::identity();
    static inline std::unique_ptr<ModelScaleScreen> _screen;
    static inline ViewPad _viewPad;
    static inline engine::Vector2 textureSize{256, 256};

    void CreatePlayer(engine::Transform* parent, bool useTemp);
    void EquipPlayerId();
    void RePlay();
    void Show(int shopType);
    void Clear();
    // The shop's render-texture hook-up; the preview draws inside the interface, so there is nothing to do.
    void SetRenderTexture(void* first, void* second) {}

    // Chooses the screen class from a screen of w x h pixels at `dpi` (0: unknown, counted as a phone): a
    // diagonal of 7 inches or more is a pad.
    static bool IsPadScreen(int w, int h, float dpi);

protected:
    void OnDestroy() override;

private:
    void LoadPlayer(const std::string& templateName, int colorIndex);
    void ChooseScreenClass();
    void Listen();
    void StopListening();
    void RecycleModel();
    void PutOnUILayer();

    int mActorToken = 0, mWeaponToken = 0, mCircleToken = 0;
};
