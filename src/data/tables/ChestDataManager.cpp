/*
 * Applies the table-manager macro to the chest prize manager class.
 */
#include "data/tables/ChestDataManager.h"

#include "data/TableManagerFactory.h"

RINGBEAT_TABLE_MANAGER(ChestDataManager)
