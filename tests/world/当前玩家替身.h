#pragma once
// The tests choose the current character themselves, without a save file.
#include <memory>

#include "world/玩家.h"

inline std::shared_ptr<玩家> 当前玩家替身;
