#pragma once
// RewardIconData: what a reward icon shows: its kind, the row it stands for, a title key, an amount or name
// line and the icon's picture.
//
//   RewardIconData diamonds(RewardIconType::Diamond, nullptr, 50, 2);   // "Diamond", "×50", "icon_diamond_2"
//   RewardIconData song(RewardIconType::Song, songRow, 1, 0);           // "paid_song", its name and cover
//
// The weapon and song kinds read their row; without a row of that table they keep only kind, row and
// number (logged).
#include <string>

#include "data/ITableItem.h"

enum class RewardIconType : int { Diamond = 0, ReviveCoin = 1, Weapon = 2, Skin = 3, Song = 4, Snowflake = 5 };

class RewardIconData {
public:
    RewardIconType mIconType = RewardIconType::Diamond;
    int mId = 0;
    std::string mName;
    int mNum = 0;
    std::string mInfo;
    std::string mIconImgName;
    ITableItem* mTableData = nullptr;
    int mShowType = 0;

    RewardIconData(RewardIconType iconType, ITableItem* tableData, int num, int imgSize);
};
