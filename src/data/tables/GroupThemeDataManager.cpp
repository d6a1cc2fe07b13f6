/*
 * Applies the table-manager macro to the group theme manager class.
 */
#include "data/tables/GroupThemeDataManager.h"

#include "data/TableManagerFactory.h"

RINGBEAT_TABLE_MANAGER(GroupThemeDataManager)
