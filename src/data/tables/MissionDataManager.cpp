/*
 * Expands the table manager macro once, matching the extern macro in the header.
 */
#include "data/tables/MissionDataManager.h"

#include "data/TableManagerFactory.h"

RINGBEAT_TABLE_MANAGER(MissionDataManager)
