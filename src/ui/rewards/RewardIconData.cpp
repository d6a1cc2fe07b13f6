/*
 * Fills the display fields of a reward icon once, in the constructor, according to its kind.
 * Counted rewards get an amount line and a fixed picture name, while weapons and songs take their
 * texts from the row.
 */
#include "ui/rewards/RewardIconData.h"

#include "core/log/GameLog.h"
#include "data/tables/SongData.h"
#include "data/tables/WeaponData.h"

RewardIconData::RewardIconData(RewardIconType iconType, ITableItem* tableData, int num, int imgSize)
    : mIconType(iconType), mNum(num), mTableData(tableData) {
    const std::string amount = "×" + std::to_string(num);
    switch (iconType) {
        case RewardIconType::Diamond:
            mName = "Diamond";
            mInfo = amount;
            mIconImgName = "icon_diamond_" + std::to_string(imgSize);
            break;
        case RewardIconType::ReviveCoin:
            mName = "Revive_Coin";
            mInfo = amount;
            mIconImgName = "icon_revive-coin_" + std::to_string(imgSize);
            break;
        case RewardIconType::Weapon:
            mName = "new_weapon";
            // dynamic_cast gives null both for a missing row and for a row of another table, so
            // either case ends in the warning with mInfo empty and mId 0. A weapon gets no
            // mIconImgName even with its row.
            if (auto* weapon = dynamic_cast<WeaponData*>(tableData)) {
                mInfo = weapon->Name;
                mId = weapon->Id;
                mShowType = weapon->ShowType;
            } else {
                GameLog::Warn("RewardIconData: a weapon icon without a weapon row");
            }
            break;
        case RewardIconType::Song:
            mName = "paid_song";
            if (auto* song = dynamic_cast<SongData*>(tableData)) {
                mInfo = song->Name;
                // The cover name is used as it stands, so imgSize plays no part for a song.
                mIconImgName = song->Cover;
                mId = song->SongId;
            } else {
                GameLog::Warn("RewardIconData: a song icon without a song row");
            }
            break;
        case RewardIconType::Snowflake:
            mName = "Snowflake";
            mInfo = amount;
            mIconImgName = "Xmas_Snowflake";
            break;
        // A skin keeps kind, row and number; its texts and picture name stay empty.
        case RewardIconType::Skin: break;
    }
}
