#pragma once

#include <algorithm>
#include <vector>

// Rectangular grids, as lists of rows of one length.
namespace Matrix {

template <typename T>
using Grid = std::vector<std::vector<T>>;

// Reverses the order of the rows, of the columns, or of both.
template <typename T>
Grid<T> Flip(Grid<T> grid, bool flipRows, bool flipColumns) {
    if (flipRows)
        std::ranges::reverse(grid);
    if (flipColumns) {
        for (std::vector<T>& row : grid)
            std::reverse(row.begin(), row.end());
    }
    return grid;
}

// A quarter turn clockwise: the first row becomes the last column.
template <typename T>
Grid<T> Turn(const Grid<T>& grid) {
    Grid<T> turned(grid.empty() ? 0 : grid.front().size());
    for (auto row = grid.rbegin(); row != grid.rend(); ++row) {
        for (size_t column = 0; column < turned.size(); ++column)
            turned[column].push_back(row->at(column));
    }
    return turned;
}

} // namespace Matrix
