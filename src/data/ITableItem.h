#pragma once
// The interface of every table row: its integer key (0 = the row has no key and is never indexed).
// Rows travel between subsystems as ITableItem and are cast back to the row type the receiver expects.
class ITableItem {
public:
    virtual ~ITableItem() = default;
    virtual int Key() const = 0;

protected:
    ITableItem() = default;
    ITableItem(const ITableItem&) = default;
    ITableItem(ITableItem&&) = default;
    ITableItem& operator=(const ITableItem&) = default;
    ITableItem& operator=(ITableItem&&) = default;
};
