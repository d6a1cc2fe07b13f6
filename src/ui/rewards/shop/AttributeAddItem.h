#pragma once
// AttributeAddItem: the badge of one unlockable row's bonus, or of its name when the badge is not to show a
// bonus. The shop windows, the shop cells and the reward cells place it in their templates.
//
//   badge->SetData(row, /*isCenter=*/true, /*isShop=*/false);   // Special 2, SpecialNum 15: score icon, "+15%"
//   badge->SetData(row, true, /*isShop=*/true);                  // the heart icon, "115" (100 + SpecialNum)
//   badge->SetData(row, false, false);                           // the row's localized name, no icon
//
// The bonus shows when isShop, or when the row has a bonus (Special != 0) and isCenter; the icon is the
// bonus kind's sprite of atlas "Attribute" (the heart for isShop) at native size. A bonus kind without a
// sprite (none, or one the table does not know) shows the text without an icon, logged. With useLayout the
// text takes its preferred width and the layout group lays the row out again. Main thread only.
#include <map>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

class UnlockItem;

class AttributeAddItem : public engine::Behaviour {
public:
    // Bonus kind (AttrType) -> sprite of atlas "Attribute".
    static const std::map<int, std::string>& iconRes();
    static constexpr const char* kAtlas = "Attribute";

    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> attrIcon;
    engine::Ref<engine::Text> attrAddTxt;
    bool useLayout = true;
    engine::Ref<engine::HorizontalLayoutGroup> Group;

    // Draws the badge; a null row only hides the icon.
    virtual void SetData(UnlockItem* row, bool isCenter, bool isShop);

private:
    engine::RectTransform* TxtRect();
    engine::Ref<engine::RectTransform> txtRectTransform;
};
