#pragma once
// Registers the scripts of this layer that templates name by class (<Script class="弹条"/>):
// the toast panel, the quantity dialog, the flying icon and the diagnostic overlays. Run before
// any template that names them is loaded.
void 登记核心脚本();
