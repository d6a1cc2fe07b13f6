#pragma once
// A manager's own source file instantiates its table template and its factory (MakeTableManager in
// TableManagerRegistry.h) with one line after its definitions:
//
//   RINGBEAT_TABLE_MANAGER(ChannelDataManager)
//
// The manager's header declares the same table template `extern` (RINGBEAT_EXTERN_TABLE_MANAGER) and the
// registration list the factory, so no other file compiles them.
#include "data/TableManager.h"
#include "data/TableManagerRegistry.h"

#define RINGBEAT_TABLE_MANAGER(M)           \
    RINGBEAT_TABLE_ROW(M::Row)              \
    template class TableManager<M::Row, M>; \
    template std::unique_ptr<ITableManager> MakeTableManager<M>();
