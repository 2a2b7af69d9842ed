#pragma once
// Where a toast may stand: over no title and no control of the screens as they stand.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/geometry.h"

namespace 弹条位置 {

// The tag that makes a text one to keep clear like a title (a card's or a dialog's information,
// a survivor's words), besides every text whose element's name holds "标题". Empty texts show
// nothing and are not kept clear.
inline constexpr const char* 标题标签 = "标题";

// What a toast must not cover, in screen pixels: the visible part of every control (button,
// toggle, input field) and of every title text under 根, in draw order. What a touch target
// covering the whole of 画面 hides (a full-screen panel, a dialog's backdrop) no longer counts
// once it is met; the subtree 除外 (the toasts themselves) is left out. Lay the screens out
// first.
std::vector<engine::ui::Rect> 要让开的(engine::GameObject& 根, const engine::ui::Rect& 画面,
                                       const engine::GameObject* 除外);

// The top edge (screen y) for a box of 宽 × 高 standing at 左 that meets none of 避开 and stays
// within 画面, the nearest such edge to 想要的顶 at steps of 步 either way; where every place
// meets something, the one that covers least of it (the nearest of those).
float 选顶(const std::vector<engine::ui::Rect>& 避开, const engine::ui::Rect& 画面, float 左,
           float 宽, float 高, float 想要的顶, float 步);

}  // namespace 弹条位置
