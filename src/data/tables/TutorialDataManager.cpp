/*
 * Provides the factory of the tutorial manager, whose behaviour comes from TableManager.
 */
#include "data/tables/TutorialDataManager.h"

#include "data/TableManagerFactory.h"

RINGBEAT_TABLE_MANAGER(TutorialDataManager)
