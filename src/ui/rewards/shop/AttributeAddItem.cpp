/*
 * Fills a badge with either a bonus and its icon or the row's plain name, then fits the layout to
 * the result. SetData first settles which of the two applies, and the icon, text and background
 * follow from that choice. The layout step comes last because it measures the text just set and
 * checks whether the icon ended up visible.
 */
#include "ui/rewards/shop/AttributeAddItem.h"

#include "core/log/GameLog.h"
#include "data/AttrType.h"
#include "data/DataManager.h"
#include "data/FontManager.h"
#include "data/UILocalization.h"
#include "data/tables/UnlockItem.h"
#include "resources/ImageUtil.h"

namespace e = engine;

const std::map<int, std::string>& AttributeAddItem::iconRes() {
    static const std::map<int, std::string> sprites{{static_cast<int>(AttrType::Diamond), "img_diamond_shuxing"},
                                                    {static_cast<int>(AttrType::Score), "img_score_shuxing"},
                                                    {static_cast<int>(AttrType::Star), "img_star_shuxing"},
                                                    {static_cast<int>(AttrType::Heart), "img_heart_shuxing"}};
    return sprites;
}

void AttributeAddItem::SetData(UnlockItem* row, bool isCenter, bool isShop) {
    // Hidden up front, so a null row, a plain name or a bonus without a sprite never shows the
    // icon of an earlier row.
    if (attrIcon) attrIcon->gameObject()->SetActive(false);
    if (!row) return;
    if (attrAddTxt) attrAddTxt->SetFont(FontManager::GetFont(DataManager::SystemLanguage(), 1));

    const bool showBonus = isShop || (row->Special != 0 && isCenter);
    std::string text;
    if (showBonus) {
        // The shop form ignores Special: a row with Special 0 still gets the heart there, while
        // outside the shop it falls back to its name.
        const int kind = isShop ? static_cast<int>(AttrType::Heart) : row->Special;
        auto sprite = iconRes().find(kind);
        if (sprite == iconRes().end()) {
            GameLog::Warn("AttributeAddItem: bonus kind " + std::to_string(kind) + " of row " +
                          std::to_string(row->Id) + " has no icon");
        } else if (attrIcon) {
            attrIcon->gameObject()->SetActive(true);
            ImageUtil::SetImageNativeSizeAtAtlas(kAtlas, sprite->second, attrIcon.get());
        }
        text = isShop ? row->FormatSpecialShopNum() : row->FormatSpecialNum();
    } else {
        text = UILocalization::Name(row->Name);
    }
    if (background) background->SetEnabled(showBonus);
    if (attrAddTxt) attrAddTxt->SetText(text);

    if (!useLayout || !attrAddTxt) return;
    if (e::RectTransform* rect = TxtRect()) {
        rect->SetSizeDelta({attrAddTxt->preferredWidth(), rect->sizeDelta().y});
        const bool iconShown = attrIcon && attrIcon->gameObject()->activeSelf();
        // Without an icon beside it the text goes back to x 0; the height and y stay as they were.
        if (!iconShown) rect->SetAnchoredPosition({0.0f, rect->anchoredPosition().y});
    }
    if (Group) {
        // The group is laid out at once by hand; the widths must be calculated before the children
        // are placed from them.
        Group->SetEnabled(true);
        Group->CalculateLayoutInputHorizontal();
        Group->SetLayoutHorizontal();
    }
}

e::RectTransform* AttributeAddItem::TxtRect() {
    // Looked up on first use and kept; a handle that no longer points to anything is fetched
    // again.
    if (!txtRectTransform && attrAddTxt) txtRectTransform = attrAddTxt->gameObject()->rectTransform();
    return txtRectTransform.get();
}
