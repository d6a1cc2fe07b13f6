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

// Makes a new manager of type M, the Singleton instance of its type. The game's managers instantiate it in
// their own source files (RINGBEAT_TABLE_MANAGER in TableManagerFactory.h) and the registration list declares
// those instantiations `extern`: each manager's templates (its parser above all) are compiled once, in its
// own file.
template <typename M>
std::unique_ptr<ITableManager> MakeTableManager() {
    auto manager = std::make_unique<M>();
    manager->SetInstance(manager.get());  // a manager made by name is the one Instance() answers
    return std::unique_ptr<ITableManager>(std::move(manager));
}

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
