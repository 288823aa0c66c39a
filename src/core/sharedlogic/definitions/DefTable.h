#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The rows of one page of definitions, in page order. A row never changes and never moves, even when
// its page is replaced, so anyone may keep a pointer to it.
template <class Row>
class DefTable {
public:
    using value_type = Row;
    using const_iterator = typename std::vector<Row>::const_iterator;

    DefTable() = default;
    DefTable(std::initializer_list<Row> rows) : _rows(rows) {}
    DefTable(const DefTable&) = delete;
    DefTable& operator=(const DefTable&) = delete;

    const_iterator begin() const { return _rows.begin(); }
    const_iterator end() const { return _rows.end(); }
    size_t size() const { return _rows.size(); }
    bool empty() const { return _rows.empty(); }
    const Row& operator[](size_t index) const { return _rows.at(index); }

    // The first row with that value in a column, or null: `items.Find(&ItemDef::Id, "Coin")`.
    template <class Column, class Value>
    const Row* Find(Column column, const Value& value) const {
        return FindIf([&](const Row& row) { return row.*column == value; });
    }

    template <class Predicate>
    const Row* FindIf(Predicate matches) const {
        for (const Row& row : _rows)
            if (matches(row))
                return &row;
        return nullptr;
    }

    // Every row with that value in a column.
    template <class Column, class Value>
    std::vector<const Row*> Where(Column column, const Value& value) const {
        return WhereIf([&](const Row& row) { return row.*column == value; });
    }

    template <class Predicate>
    std::vector<const Row*> WhereIf(Predicate matches) const {
        std::vector<const Row*> found;
        for (const Row& row : _rows)
            if (matches(row))
                found.push_back(&row);
        return found;
    }

    // Takes a new version of the page. The old rows stay alive for those who still point at them.
    void Replace(std::vector<Row> rows) {
        if (!_rows.empty())
            _retired.push_back(std::move(_rows));
        _rows = std::move(rows);
    }

private:
    std::vector<Row> _rows;
    std::vector<std::vector<Row>> _retired;
};

// The rows of a table by their Id.
template <class Row>
class DefDict {
public:
    size_t size() const { return _rows.size(); }
    bool empty() const { return _rows.empty(); }
    bool Contains(std::string_view id) const { return _rows.contains(id); }

    const Row* Find(std::string_view id) const {
        const auto found = _rows.find(id);
        return found != _rows.end() ? found->second : nullptr;
    }

    // Throws for an unknown id.
    const Row& At(std::string_view id) const {
        if (const Row* row = Find(id))
            return *row;
        throw std::out_of_range("No definition has the id '" + std::string(id) + "'");
    }

    // Forgets what it held and indexes these rows. Throws if two of them share an id.
    template <class Rows>
    void Rebuild(const Rows& rows) {
        _rows.clear();
        for (const Row& row : rows)
            if (!_rows.emplace(row.Id, &row).second)
                throw std::invalid_argument("Two definitions have the id '" + row.Id + "'");
    }

private:
    std::map<std::string, const Row*, std::less<>> _rows;
};
