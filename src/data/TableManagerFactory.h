#pragma once
// The definition of MakeTableManager (TableManagerRegistry.h). A manager's own source file includes this and
// instantiates the factory of its type with RINGBEAT_TABLE_MANAGER(Type), together with its table template:
//
//   RINGBEAT_TABLE_MANAGER(ChannelDataManager)
//
// The manager's header declares the same table template `extern` (RINGBEAT_EXTERN_TABLE_MANAGER), so the
// other files that use the manager compile none of its members.
#include <memory>

#include "data/TableManagerRegistry.h"

template <typename M>
std::unique_ptr<ITableManager> MakeTableManager() {
    auto manager = std::make_unique<M>();
    manager->SetInstance(manager.get());  // a manager made by name is the one Instance() answers
    return std::unique_ptr<ITableManager>(std::move(manager));
}

#define RINGBEAT_TABLE_MANAGER(M)                                 \
    template class TableManager<M::Row, M>;                       \
    template std::unique_ptr<ITableManager> MakeTableManager<M>();
