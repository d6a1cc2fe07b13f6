/*
 * Holds just the manager macro for the sign-in rewards; sorting is in the header.
 */
#include "data/tables/SignRewardDataManager.h"

#include "data/TableManagerFactory.h"

RINGBEAT_TABLE_MANAGER(SignRewardDataManager)
