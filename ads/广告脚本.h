#pragma once
// Registers the scripts of the advert layer that templates name by class: the advert counter
// label and the desktop advert break. Run before any template that names them is loaded.
void 登记广告脚本();
