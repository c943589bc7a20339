#pragma once

#include <array>
#include <stdexcept>
#include <vector>

#include "levelgen/lib/TypeSet.h"

namespace LevelGen {

// How many of the sets added hold each kind: a binary counter per kind, its digits kept as one
// set per digit, so adding a set is a few operations on whole sets rather than one per member.
class KindTally {
public:
    void Add(const TypeSet& kinds) {
        TypeSet carry = kinds;
        for (TypeSet& digit : _digits) {
            if (carry.Empty()) {
                return;
            }
            const TypeSet next = digit & carry;
            digit = digit ^ carry;
            carry = next;
        }
        if (!carry.Empty()) {
            throw std::length_error("more sets than a tally counts");
        }
    }

    // Takes one from the count of `kind`, which must not be 0.
    void Remove(int kind) {
        for (TypeSet& digit : _digits) {
            if (digit.Contains(kind)) {
                digit.Remove(kind);
                return;
            }
            digit.Add(kind);
        }
    }

    int Of(int kind) const;
    // The kinds counted at least once.
    TypeSet Counted() const;
    // The kinds counted as often in both.
    static TypeSet Equal(const KindTally& a, const KindTally& b);
    // `counts[kind]` of each kind.
    static KindTally FromCounts(const std::vector<int>& counts);

private:
    // Counts up to 255: more than a board has positions.
    std::array<TypeSet, 8> _digits{};
};

}  // namespace LevelGen
