/*
 * Ties the TaskData row type to its table name; row access is inherited from TableManager.
 */
#pragma once
// The tasks of "TaskData".
#include <string>

#include "data/TableManager.h"
#include "data/tables/TaskData.h"

class TaskDataManager : public TableManager<TaskData, TaskDataManager> {
public:
    static std::string GetTableName() { return "TaskData"; }
};
RINGBEAT_EXTERN_TABLE_MANAGER(TaskDataManager)
