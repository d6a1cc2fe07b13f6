#pragma once
// The interface of every table manager: the name of the table it parses, and its rows.
#include <string>
#include <vector>

#include "data/ITableItem.h"

class ITableManager {
public:
    virtual ~ITableManager() = default;
    // The table asset's name now (it may depend on run-time state such as the install's channel).
    virtual std::string TableName() const = 0;
    // The rows in table order, as rows of no particular type (the manager keeps owning them).
    virtual std::vector<ITableItem*> TableData() = 0;
};
