/*
 * Provides the factory of the task manager, whose behaviour comes from TableManager.
 */
#include "data/tables/TaskDataManager.h"

#include "data/TableManagerFactory.h"

RINGBEAT_TABLE_MANAGER(TaskDataManager)
