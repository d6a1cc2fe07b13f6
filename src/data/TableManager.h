#pragma once
// The generic keyed table: one manager per table kind, made once, holding the table's rows for the run.
//
//   class ChannelDataManager : public TableManager<ChannelData, ChannelDataManager> {
//   public:
//       static std::string GetTableName() { return "Channel"; }
//   };
//
// Constructing a manager parses the table named by U::GetTableName() (a static, so it can be asked before
// the manager is whole). Make managers through U::Instance() or TableManagerRegistry::Create(name): both
// make the new manager the Singleton instance of its type. Rows are indexed by Key();
// key 0 is never indexed and a later row wins a shared key. A table that is missing or too short logs
// "Table paser err: <name> is null." and the manager then answers as an empty table; construction never
// throws. Queries hand out the manager's own rows, never copies. Rows handed out before a Reload stay valid
// (the old rows are kept, unreachable from the manager) so a caller holding one never dangles.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "core/log/GameLog.h"
#include "data/ITableManager.h"
#include "data/TableParser.h"

template <typename T, typename U>
class TableManager : public Singleton<U>, public ITableManager {
    static_assert(std::is_base_of_v<ITableItem, T>, "table rows implement ITableItem");

public:
    using Row = T;
    std::string TableName() const final { return U::GetTableName(); }
    std::vector<ITableItem*> TableData() override {
        std::vector<ITableItem*> rows;
        rows.reserve(mItemArray->size());
        for (T& row : *mItemArray) rows.push_back(&row);
        return rows;
    }

    // The row with this key, or nullptr (always for key 0).
    T* GetItem(int key) const {
        auto it = mKeyItemMap.find(key);
        return it == mKeyItemMap.end() ? nullptr : &(*mItemArray)[it->second];
    }
    bool ContainsItem(int key) const { return mKeyItemMap.contains(key); }
    // Every row in table order (the manager's own array).
    std::vector<T>& GetAllItem() const { return *mItemArray; }
    int GetAllCount() const { return static_cast<int>(mItemArray->size()); }
    // Whether the last parse gave rows (false after a missing or too short table).
    bool IsLoaded() const { return mLoaded; }

    // Parses the table again under the name TableName() gives now.
    void Reload() {
        Load(TableName(), "");
        OnLoaded();
    }
    // Parses the table `tableName` instead; kept until the next reload.
    void Reload(const std::string& tableName) {
        Load(tableName, "SongData_");
        OnLoaded();
    }

protected:
    TableManager() : mItemArray(std::make_shared<std::vector<T>>()) { Load(U::GetTableName(), ""); }

    // Runs after every Reload, once the new rows are in place: a manager that keeps its own index over the
    // rows rebuilds it here. The base constructor cannot reach an override, so such a manager also calls it
    // from its own constructor.
    virtual void OnLoaded() {}

    std::shared_ptr<std::vector<T>> mItemArray;
    std::unordered_map<int, size_t> mKeyItemMap;

private:
    // `errorPrefix` goes before the table name in the error of a missing or too short table.
    void Load(const std::string& tableName, std::string_view errorPrefix) {
        std::optional<std::vector<T>> rows = TableParser::Parse<T>(tableName);
        if (!mItemArray->empty()) mRetired.push_back(mItemArray);
        mLoaded = rows.has_value();
        if (!rows) GameLog::Error("Table paser err: " + std::string(errorPrefix) + tableName + " is null.");
        mItemArray = std::make_shared<std::vector<T>>(rows ? std::move(*rows) : std::vector<T>{});
        mKeyItemMap.clear();
        for (size_t i = 0; i < mItemArray->size(); ++i) {
            const int key = (*mItemArray)[i].Key();
            if (key != 0) mKeyItemMap[key] = i;
        }
    }

    std::vector<std::shared_ptr<std::vector<T>>> mRetired;
    bool mLoaded = false;
};

// In a manager's header, after its class: the table template is instantiated in the manager's own source file
// (RINGBEAT_TABLE_MANAGER in TableManagerFactory.h), not in each file that uses the manager; so is its row's
// table code (field registry and parsers).
#define RINGBEAT_EXTERN_TABLE_MANAGER(M)            \
    extern template class TableManager<M::Row, M>; \
    RINGBEAT_EXTERN_TABLE_ROW(M::Row)
