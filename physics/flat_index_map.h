#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// A small open-addressing hash map from integer keys (all but the largest)
// to trivial values, for the tracer's sparse grid: a few thousand entries
// touched out of hundreds of thousands of grid nodes and edges, looked up
// constantly. Keys and values live apart, so that probing reads only keys and
// a new map clears only its keys.
template <class Value>
class FlatIndexMap {
public:
    explicit FlatIndexMap(std::size_t expected = 1024)
    {
        std::size_t capacity = 16;
        while (capacity < 2 * expected)
            capacity *= 2;
        allocate(capacity);
    }

    // The value stored under key, or null.
    Value* find(std::uint64_t key)
    {
        const std::size_t i = slotFor(key);
        return keys_[i] == key ? &values_[i] : nullptr;
    }

    // Stores value under key unless the key is there; returns the stored value.
    Value& insert(std::uint64_t key, Value value)
    {
        const auto [stored, wasThere] = slot(key);
        if (!wasThere)
            *stored = value;
        return *stored;
    }

    // The value under key and true when the key is there; otherwise a new
    // slot for it and false, its value left for the caller to set before the
    // map changes again. One probe where find and insert would take two.
    std::pair<Value*, bool> slot(std::uint64_t key)
    {
        std::size_t i = slotFor(key);
        if (keys_[i] == key)
            return {&values_[i], true};
        if (2 * (size_ + 1) > keys_.size()) {
            grow();
            i = slotFor(key);
        }
        keys_[i] = key;
        ++size_;
        return {&values_[i], false};
    }

    std::size_t size() const { return size_; }

private:
    static constexpr std::uint64_t kEmpty = ~std::uint64_t(0);

    void allocate(std::size_t capacity)
    {
        keys_.assign(capacity, kEmpty);
        values_.reset(new Value[capacity]); // trivial values: left uninitialised
        size_ = 0;
    }

    std::size_t slotFor(std::uint64_t key) const
    {
        const std::size_t mask = keys_.size() - 1;
        // Fibonacci hashing spreads the grid's consecutive indices.
        std::size_t i = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & mask;
        while (keys_[i] != kEmpty && keys_[i] != key)
            i = (i + 1) & mask;
        return i;
    }

    void grow()
    {
        std::vector<std::uint64_t> oldKeys = std::move(keys_);
        std::unique_ptr<Value[]> oldValues = std::move(values_);
        allocate(oldKeys.size() * 2);
        for (std::size_t i = 0; i < oldKeys.size(); ++i)
            if (oldKeys[i] != kEmpty)
                insert(oldKeys[i], oldValues[i]);
    }

    std::vector<std::uint64_t> keys_;
    std::unique_ptr<Value[]> values_;
    std::size_t size_ = 0;
};
