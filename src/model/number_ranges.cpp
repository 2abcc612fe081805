/*
 * Walks the list once, stretching each run while the next number is one more, and writes
 * "first-last" or a lone number, joined by ", ". For example, {1,2,3,5} gives "1-3, 5", and an
 * empty list gives an empty string.
 */
#include "model/number_ranges.h"

namespace hm3300::model {

std::string numberRanges(const std::vector<int>& numbers) {
    std::string text;
    for (std::size_t first = 0; first < numbers.size();) {
        std::size_t last = first;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1) {
            ++last;
        }
        text += (text.empty() ? "" : ", ") + std::to_string(numbers[first]);
        if (last > first) {
            text += "-" + std::to_string(numbers[last]);
        }
        first = last + 1;
    }
    return text;
}

}  // namespace hm3300::model
