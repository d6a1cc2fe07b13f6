#pragma once
// AvatarListItem: the row of a character's skins (colour variants), one choice cell per skin with the
// skin's colour icon (atlas "AvatarIcon") and a lock mark. The skin shop and the preparation screen use it.
//
//   row->SetData(skinIds, /*selectIndex=*/0, [](int skinId) { ... preview it ... });
//   row->UpdateAvatar();   // after an unlock: the lock marks again
//
// The cells come from the template (`skinItems`, each with a Toggle, a child "Icon" image and a child "Lock"
// object). A character with fewer than two skins shows no cell; one with more skins than cells shows as many
// as there are cells. A tap on a cell chooses it (locked skins too: unlocking is the caller's business) and
// reports its skin id, also when it was already chosen. Main thread only.
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

class AvatarListItem : public engine::Behaviour {
public:
    static constexpr const char* kAtlas = "AvatarIcon";

    std::vector<engine::Ref<engine::GameObject>> skinItems;
    std::vector<engine::Ref<engine::Image>> _listIcon;
    std::vector<engine::Ref<engine::GameObject>> _listunlockIcon;
    std::vector<int> avatarIdList;
    int currentSelect = 0;
    std::function<void(int)> OnSelectedActar;

    void SetData(std::vector<int> ids, int selectIndex, std::function<void(int)> callback);
    // Selection, icons and lock marks of the shown cells.
    void UpdateAvatar();
    // The tap handler of the cells: `cell` is looked up among skinItems.
    void OnClickItem(engine::GameObject* cell);
    // Waits 2 seconds, then UpdateAvatar.
    engine::Routine Dealy();

protected:
    void Awake() override;

private:
    // The cells' parts and taps, collected once per set of cells.
    void Collect();
};
