#pragma once
// The raw cells of a table, indexed [column, row] (the language table is read this way).
// A cell that its line did not supply holds no string at all, which differs from an empty string.
#include <string>
#include <vector>

class TableGrid {
public:
    TableGrid() = default;
    TableGrid(int columns, int rows) : mColumns(columns), mRows(rows), mCells(static_cast<size_t>(columns) * rows) {}

    int columns() const { return mColumns; }
    int rows() const { return mRows; }
    bool Has(int column, int row) const {
        return InRange(column, row) && mCells[Index(column, row)].present;
    }
    // The cell's text, or nullptr when the cell holds no string (or lies outside the grid).
    const std::string* Get(int column, int row) const {
        if (!Has(column, row)) return nullptr;
        return &mCells[Index(column, row)].text;
    }
    void Set(int column, int row, std::string text) {
        if (!InRange(column, row)) return;
        auto& cell = mCells[Index(column, row)];
        cell.text = std::move(text);
        cell.present = true;
    }

private:
    struct Cell {
        std::string text;
        bool present = false;
    };
    bool InRange(int column, int row) const { return column >= 0 && column < mColumns && row >= 0 && row < mRows; }
    size_t Index(int column, int row) const { return static_cast<size_t>(row) * mColumns + column; }

    int mColumns = 0;
    int mRows = 0;
    std::vector<Cell> mCells;
};
