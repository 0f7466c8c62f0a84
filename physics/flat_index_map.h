#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A small open-addressing hash map from non-negative integer keys to values,
// for the tracer's sparse grid: a few thousand entries touched out of
// hundreds of thousands of grid nodes and edges, looked up constantly.
template <class Value>
class FlatIndexMap {
public:
    explicit FlatIndexMap(std::size_t expected = 1024)
    {
        std::size_t capacity = 16;
        while (capacity < 2 * expected)
            capacity *= 2;
        slots_.resize(capacity);
    }

    // The value stored under key, or null.
    Value* find(std::uint64_t key)
    {
        Slot& slot = slotFor(key);
        return slot.used ? &slot.value : nullptr;
    }

    // Stores value under key unless the key is there; returns the stored value.
    Value& insert(std::uint64_t key, Value value)
    {
        Slot* slot = &slotFor(key);
        if (slot->used)
            return slot->value;
        if (2 * (size_ + 1) > slots_.size()) {
            grow();
            slot = &slotFor(key);
        }
        *slot = Slot{key, value, true};
        ++size_;
        return slot->value;
    }

    std::size_t size() const { return size_; }

private:
    struct Slot {
        std::uint64_t key = 0;
        Value value{};
        bool used = false;
    };

    Slot& slotFor(std::uint64_t key)
    {
        const std::size_t mask = slots_.size() - 1;
        // Fibonacci hashing spreads the grid's consecutive indices.
        std::size_t i = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & mask;
        while (slots_[i].used && slots_[i].key != key)
            i = (i + 1) & mask;
        return slots_[i];
    }

    void grow()
    {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        size_ = 0;
        for (const Slot& s : old)
            if (s.used)
                insert(s.key, s.value);
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};
