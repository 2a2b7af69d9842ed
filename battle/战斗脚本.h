#pragma once
// Registers the battle's scripts and template needs, and installs what the world and the screens
// call into the battle: the defeat panel of life at 0 (世界钩子), and the openers of a battle and
// of the horde encounter (战斗入口).
void 登记战斗脚本();
