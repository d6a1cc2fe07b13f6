#pragma once
// A table whose consecutive rows with an equal key form one group (keys 5, 5, 7, 5 give [5, 5], [7], [5]).
// A key that occurs in two separate runs finds its last run; key 0 groups like any other key. Unlike
// TableManager, constructing one does not register it as the Singleton instance.
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "core/log/GameLog.h"
#include "data/ITableManager.h"
#include "data/TableParser.h"

template <typename T, typename U>
class CollectionTableManager : public Singleton<U>, public ITableManager {
    static_assert(std::is_base_of_v<ITableItem, T>, "table rows implement ITableItem");

public:
    std::string TableName() const final { return U::GetTableName(); }
    std::vector<ITableItem*> TableData() override {
        std::vector<ITableItem*> rows;
        for (T& row : mAllItemArray) rows.push_back(&row);
        return rows;
    }

    // The group of rows with this key, or nullptr.
    const std::vector<T*>* GetCollection(int key) const {
        auto it = mKeyCollectionMap.find(key);
        return it == mKeyCollectionMap.end() ? nullptr : &mItemCollection[it->second];
    }
    const std::vector<std::vector<T*>>& GetAllCollection() const { return mItemCollection; }

protected:
    CollectionTableManager() {
        const std::string name = U::GetTableName();
        std::optional<std::vector<T>> rows = TableParser::Parse<T>(name);
        if (!rows) {
            GameLog::Error("Table paser err: " + name + " is null.");
            return;
        }
        mAllItemArray = std::move(*rows);
        size_t p = 0;
        while (p < mAllItemArray.size()) {
            const int key = mAllItemArray[p].Key();
            mKeyCollectionMap[key] = static_cast<int>(mItemCollection.size());
            std::vector<T*> group;
            while (p < mAllItemArray.size() && mAllItemArray[p].Key() == key) group.push_back(&mAllItemArray[p++]);
            mItemCollection.push_back(std::move(group));
        }
    }

    std::vector<T> mAllItemArray;
    std::vector<std::vector<T*>> mItemCollection;
    std::unordered_map<int, int> mKeyCollectionMap;
};
