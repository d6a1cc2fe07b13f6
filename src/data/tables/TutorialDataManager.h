/*
 * Ties the TutorialData row type to its table name; row access is inherited from TableManager.
 */
#pragma once
// The tutorial steps of "TutorialData".
#include <string>

#include "data/TableManager.h"
#include "data/tables/TutorialData.h"

class TutorialDataManager : public TableManager<TutorialData, TutorialDataManager> {
public:
    static std::string GetTableName() { return "TutorialData"; }
};
RINGBEAT_EXTERN_TABLE_MANAGER(TutorialDataManager)
