#pragma once

// What ResetGlobals needs of a Global, whatever that holds.
class GlobalSlot {
public:
    constexpr GlobalSlot() = default;
    GlobalSlot(const GlobalSlot&) = delete;
    GlobalSlot& operator=(const GlobalSlot&) = delete;

protected:
    using Deleter = void (*)(void*);

    void Fill(void* value, Deleter deleter);

    void* _value = nullptr;

private:
    friend void ResetGlobals();

    Deleter _deleter = nullptr;
    GlobalSlot* _older = nullptr;
};

// Process-wide state, and the only kind there is. The value is made on first use and destroyed by
// ResetGlobals, so the game can quit and start again in one process. For the main thread only.
//
//     Global<std::vector<Ref<Unit>>> allUnits;
//     allUnits->push_back(this);
template <typename T>
class Global : GlobalSlot {
public:
    T& operator*() {
        if (!_value)
            Fill(new T(), [](void* value) { delete static_cast<T*>(value); });
        return *static_cast<T*>(_value);
    }
    T* operator->() { return &**this; }
};

// Destroys the value of every Global, the youngest first.
void ResetGlobals();
