#pragma once
// The two ends of a range string "a-b" of the tables.
#include <string>
#include <utility>

std::pair<int, int> 拆分范围(const std::string& 范围);
