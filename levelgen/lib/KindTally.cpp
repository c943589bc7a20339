#include "levelgen/lib/KindTally.h"

namespace LevelGen {

int KindTally::Of(int kind) const {
    int count = 0;
    for (std::size_t digit = 0; digit < _digits.size(); ++digit) {
        count |= _digits[digit].Contains(kind) ? 1 << digit : 0;
    }
    return count;
}

TypeSet KindTally::Counted() const {
    TypeSet counted;
    for (const TypeSet& digit : _digits) {
        counted |= digit;
    }
    return counted;
}

TypeSet KindTally::Equal(const KindTally& a, const KindTally& b) {
    TypeSet differ;
    for (std::size_t digit = 0; digit < a._digits.size(); ++digit) {
        differ |= a._digits[digit] ^ b._digits[digit];
    }
    return ~differ;
}

KindTally KindTally::FromCounts(const std::vector<int>& counts) {
    KindTally tally;
    for (std::size_t kind = 0; kind < counts.size(); ++kind) {
        if (counts[kind] < 0 || counts[kind] >= 1 << tally._digits.size()) {
            throw std::length_error("a count outside what a tally holds");
        }
        for (std::size_t digit = 0; digit < tally._digits.size(); ++digit) {
            if ((counts[kind] >> digit) & 1) {
                tally._digits[digit].Add(static_cast<int>(kind));
            }
        }
    }
    return tally;
}

}  // namespace LevelGen
