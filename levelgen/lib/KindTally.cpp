#include "levelgen/lib/KindTally.h"

namespace LevelGen {

int KindTally::Of(int kind) const {
    int count = 0;
    for (std::size_t digit = 0; digit < _digits.size(); ++digit) {
        count |= _digits[digit].Contains(kind) ? 1 << digit : 0;
    }
    return count;
}

}  // namespace LevelGen
