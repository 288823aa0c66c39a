#include "world/ai/Crowd.h"

#include "base/Global.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "units/damage/Team.h"
#include "units/unit/Unit.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>
#include <utility>

namespace {

// Closer than this, as a unit is to itself, there is no direction to push in.
constexpr float LeastDistance = 1e-5f;

// Half the reach of a walker's veering: smaller cells would hold fewer strangers, but cost more to visit.
constexpr float CellSize = 2.5f;
// On a field wider than this many cells, they grow, so that a unit far off does not make the grid huge.
constexpr int MostCellsAcross = 64;

Global<Crowd> crowd;

} // namespace

Crowd& Crowd::OfThisFrame() {
    if (crowd->_frame != Time::FrameCount())
        crowd->Gather();
    return *crowd;
}

void Crowd::Gather() {
    _frame = Time::FrameCount();
    _positions.clear();
    _teams.clear();
    for (const Qel::Unit* unit : Qel::Unit::Instances()) {
        if (unit->HitBox() && unit->HitBox()->IsActiveAndEnabled()) {
            _positions.push_back(unit->Position());
            _teams.push_back(unit->Team());
        }
    }
    // The words kept from the last frame are clear, as every walker leaves them.
    _isNear.resize((_positions.size() + 63) / 64);
    SortIntoCells();
}

int Crowd::CellAlong(float coordinate, float corner, int last) const {
    const float cell = std::floor((coordinate - corner) / _cellSize);
    // Written so that an undefined place falls into the first cell.
    if (cell >= static_cast<float>(last))
        return last;
    return cell > 0 ? static_cast<int>(cell) : 0;
}

void Crowd::SortIntoCells() {
    const auto isSomewhere = [](glm::vec3 position) {
        return std::isfinite(position.x) && std::isfinite(position.z);
    };
    glm::vec2 least(INFINITY);
    glm::vec2 most(-INFINITY);
    for (const glm::vec3 position : _positions) {
        if (isSomewhere(position)) {
            least = glm::min(least, glm::vec2(position.x, position.z));
            most = glm::max(most, glm::vec2(position.x, position.z));
        }
    }
    if (least.x > most.x)
        least = most = glm::vec2(0);

    _corner = least;
    const glm::vec2 size = most - least;
    _cellSize = std::max({CellSize, size.x / MostCellsAcross, size.y / MostCellsAcross});
    // A place beyond the last cell is counted in it, for units and walkers alike, so none is missed.
    _columns = CellAlong(most.x, _corner.x, MostCellsAcross) + 1;
    _rows = CellAlong(most.y, _corner.y, MostCellsAcross) + 1;

    // Each cell's count, then where it ends, then, as it is filled from the end, where it starts.
    _cellStarts.assign(static_cast<size_t>(_columns * _rows) + 1, 0);
    _cellOf.resize(_positions.size());
    for (size_t unit = 0; unit < _positions.size(); ++unit) {
        const glm::vec3 position = _positions[unit];
        _cellOf[unit] = isSomewhere(position) ? CellAlong(position.z, _corner.y, _rows - 1) * _columns +
                                                    CellAlong(position.x, _corner.x, _columns - 1)
                                              : -1;
        if (_cellOf[unit] >= 0)
            ++_cellStarts[static_cast<size_t>(_cellOf[unit])];
    }
    for (size_t cell = 1; cell < _cellStarts.size(); ++cell)
        _cellStarts[cell] += _cellStarts[cell - 1];

    _byCell.resize(_cellStarts.back());
    // Backwards, so that each cell keeps its units in their order.
    for (size_t unit = _positions.size(); unit-- > 0;) {
        if (_cellOf[unit] >= 0)
            _byCell[--_cellStarts[static_cast<size_t>(_cellOf[unit])]] = static_cast<uint32_t>(unit);
    }
}

glm::vec3 Crowd::PushOn(const Qel::Unit& unit, float radius) {
    const glm::vec3 position = unit.Position();
    const int firstColumn = CellAlong(position.x - radius, _corner.x, _columns - 1);
    const int lastColumn = CellAlong(position.x + radius, _corner.x, _columns - 1);
    const int firstRow = CellAlong(position.z - radius, _corner.y, _rows - 1);
    const int lastRow = CellAlong(position.z + radius, _corner.y, _rows - 1);

    // Each unit within reach sets its bit, without a branch, which the processor could not foresee. The
    // bits are then read in the order of the units, for less than sorting them would cost, and cleared as
    // they are read, for the next walker. Noting which words were written would cost more, for every unit
    // looked at, than reading all of them does until there are thousands of units.
    for (int row = firstRow; row <= lastRow; ++row) {
        const size_t rowStart = static_cast<size_t>(row * _columns);
        const auto begin = _byCell.begin() + _cellStarts[rowStart + static_cast<size_t>(firstColumn)];
        const auto end = _byCell.begin() + _cellStarts[rowStart + static_cast<size_t>(lastColumn) + 1];
        for (const uint32_t other : std::span(begin, end)) {
            const glm::vec3 offset = _positions[other] - position;
            _isNear[other / 64] |= uint64_t{glm::dot(offset, offset) < radius * radius} << other % 64;
        }
    }

    const Team* team = unit.Team();
    glm::vec3 push(0);
    for (size_t word = 0; word < _isNear.size(); ++word) {
        for (uint64_t bits = std::exchange(_isNear[word], 0); bits != 0; bits &= bits - 1) {
            const size_t other = word * 64 + static_cast<size_t>(std::countr_zero(bits));
            const glm::vec3 offset = _positions[other] - position;
            const float distance = glm::length(offset);
            if (distance > LeastDistance && !Team::IsEnemyWith(team, _teams[other]))
                push -= offset / distance * (1 - distance / radius);
        }
    }
    return push;
}
