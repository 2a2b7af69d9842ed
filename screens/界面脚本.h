#pragma once
// Registers the screens that templates name by class (<Script class="首页"/>). Run before any of
// their templates is loaded.
void 登记界面脚本();
