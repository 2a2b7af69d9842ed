/*
 * Hands the scene's Awake over to the boot sequence in 方法.
 */
#include "core/boot/初始化游戏.h"

#include "core/方法.h"

void 初始化游戏::Awake() {
  方法::单例().初始化游戏();
}
