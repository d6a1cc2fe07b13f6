/*
 * Describes one tutorial step as plain columns, with id as the key its table manager finds it by.
 */
#pragma once
// One tutorial step of "TutorialData" (loaded with the tables; no screen reads it yet).
#include <string>

#include "data/ITableItem.h"
#include "data/TableFields.h"

class TutorialData : public ITableItem {
public:
    int id = 0;
    int startTime = 0;
    int endTime = 0;
    int type = 0;
    int posX = 0;
    int posY = 0;
    std::string imgNameStr;
    std::string txtContentStr;
    int index = 0;

    int Key() const override { return id; }

    // Pairs each column name with the member it fills. A new column needs both a member and a line
    // here; without the line the member keeps its default.
    static void RegisterFields(TableFields<TutorialData>& f) {
        f.Add("id", &TutorialData::id);
        f.Add("startTime", &TutorialData::startTime);
        f.Add("endTime", &TutorialData::endTime);
        f.Add("type", &TutorialData::type);
        f.Add("posX", &TutorialData::posX);
        f.Add("posY", &TutorialData::posY);
        f.Add("imgNameStr", &TutorialData::imgNameStr);
        f.Add("txtContentStr", &TutorialData::txtContentStr);
        f.Add("index", &TutorialData::index);
    }
};
