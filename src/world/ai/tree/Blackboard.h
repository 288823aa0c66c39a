#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

// The base of every record kept on a blackboard.
struct IBlackboardData {
    virtual ~IBlackboardData() = default;
};

// The records through which the nodes of one tree talk to each other, at most one of each type.
// A record keeps its address, so a node looks it up once and holds on to it.
class Blackboard {
public:
    // The record of that type; a default one is made when there is none.
    template <class T>
    T& Get() {
        IBlackboardData*& record = _container[typeid(T)];
        if (!record)
            record = _defaults.emplace_back(std::make_unique<T>()).get();
        return dynamic_cast<T&>(*record);
    }

    // Shares a record that outlives the blackboard, such as a field of the tree's executor. It is
    // filed under its most derived type unless another is given.
    void Set(IBlackboardData& record) { Set(typeid(record), record); }
    void Set(std::type_index type, IBlackboardData& record) { _container[type] = &record; }

private:
    std::unordered_map<std::type_index, IBlackboardData*> _container;
    std::vector<std::unique_ptr<IBlackboardData>> _defaults;
};
