#pragma once
// The owner-facing callback of the lists: (cell object, index counted from 1). Cells are named by their index
// counted from 0, so the index a callback gets is read from the cell's name.
#include <functional>

#include "engine/core/Object.h"

using CellCallback = std::function<void(engine::GameObject*, int)>;

// Raises `func` (when set) with (cell, n + 1), n being the cell's name read as a decimal number. A missing
// cell does nothing; a cell whose name is not a number is reported as a warning naming `owner` and skipped.
void RaiseCellCallback(const CellCallback& func, engine::GameObject* cell, const char* owner);
