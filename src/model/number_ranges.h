#pragma once
// A list of numbers as a person reads it: runs joined, "1-32, 34, 36-37".

#include <string>
#include <vector>

namespace hm3300::model {

// `numbers` ascending.
std::string numberRanges(const std::vector<int>& numbers);

}  // namespace hm3300::model
