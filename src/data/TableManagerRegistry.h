#pragma once
// Table managers by type name, so start-up can create the managers a list names ("SongDataManager").
//
// Every manager of the game is registered in one place, tables/TableManagerList.cpp, one line each:
//   TableManagerRegistry::Register<ChannelDataManager>("ChannelDataManager");
// Create(name) builds a new manager (its construction parses the table and makes it the Singleton
// instance of its type) and keeps it for the rest of the run.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/ITableManager.h"

// Makes a new manager of type M, the Singleton instance of its type. Defined in TableManagerFactory.h and
// instantiated once per manager, in the manager's own source file (RINGBEAT_TABLE_MANAGER): the manager's
// templates (its parser above all) are compiled there alone, not in every file that registers or names it.
template <typename M>
std::unique_ptr<ITableManager> MakeTableManager();

class TableManagerRegistry {
public:
    using Factory = std::function<std::unique_ptr<ITableManager>()>;

    template <typename M>
    static void Register(std::string typeName) {
        Register(std::move(typeName), &MakeTableManager<M>);
    }
    // Registers (or replaces) the factory of a type name.
    static void Register(std::string typeName, Factory factory);

    static bool Contains(std::string_view typeName);
    // Registered type names in registration order.
    static std::vector<std::string> TypeNames();
    // Creates the manager named `typeName` (exact case); nullptr when the name is unknown.
    static ITableManager* Create(std::string_view typeName);

private:
    // The game's own managers (tables/TableManagerList.cpp); run once, before the first lookup.
    static void RegisterGameManagers();
};
