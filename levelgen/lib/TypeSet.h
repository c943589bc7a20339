#pragma once

#include <bit>
#include <cstdint>

namespace LevelGen {

// A set of cell kinds (at most Capacity) as a fixed bit set; copied on every search step.
class TypeSet {
public:
    static constexpr int Capacity = 128;

    void Add(int type) { _words[type >> 6] |= std::uint64_t{1} << (type & 63); }
    bool Contains(int type) const { return (_words[type >> 6] >> (type & 63)) & 1u; }
    bool Empty() const { return (_words[0] | _words[1]) == 0; }
    int Count() const { return std::popcount(_words[0]) + std::popcount(_words[1]); }
    // Without a count: the default x86-64 target has no popcount instruction, and the solver
    // asks this in its innermost loop.
    bool IsSingle() const {
        const std::uint64_t word = _words[0] | _words[1];
        return word != 0 && (word & (word - 1)) == 0 && (_words[0] == 0 || _words[1] == 0);
    }
    bool Intersects(const TypeSet& other) const {
        return ((_words[0] & other._words[0]) | (_words[1] & other._words[1])) != 0;
    }
    // The lowest member; the set must not be empty.
    int First() const { return _words[0] ? std::countr_zero(_words[0]) : 64 + std::countr_zero(_words[1]); }
    void Remove(int type) { _words[type >> 6] &= ~(std::uint64_t{1} << (type & 63)); }

    TypeSet operator&(const TypeSet& other) const { return {_words[0] & other._words[0], _words[1] & other._words[1]}; }
    TypeSet operator~() const { return {~_words[0], ~_words[1]}; }
    TypeSet operator^(const TypeSet& other) const { return {_words[0] ^ other._words[0], _words[1] ^ other._words[1]}; }
    TypeSet& operator|=(const TypeSet& other) {
        _words[0] |= other._words[0];
        _words[1] |= other._words[1];
        return *this;
    }
    bool operator==(const TypeSet&) const = default;

    static TypeSet Single(int type) {
        TypeSet set;
        set.Add(type);
        return set;
    }

    TypeSet() = default;

private:
    TypeSet(std::uint64_t low, std::uint64_t high) : _words{low, high} {}

    std::uint64_t _words[2] = {0, 0};
};

}  // namespace LevelGen
