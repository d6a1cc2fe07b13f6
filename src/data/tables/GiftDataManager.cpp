/*
 * Applies the table-manager macro to the gift manager class.
 */
#include "data/tables/GiftDataManager.h"

#include "data/TableManagerFactory.h"

RINGBEAT_TABLE_MANAGER(GiftDataManager)
