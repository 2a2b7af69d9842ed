#pragma once
// Small steps every screen repeats: the button sound, placing a row in a list, moving a child
// between a panel's two stored positions, and instantiating a row's template. Screens open with
// UI::打开 (core/ui/UI.h).
#include <string>

#include "engine/core/object.h"
#include "engine/ui/geometry.h"

namespace 界面 {
inline constexpr const char* 按钮音效 = "按钮音效/按钮";

void 播放按钮音效();
// Parents 对象 under 父级 at scale one, keeping its own rect.
void 放入(engine::GameObject& 对象, engine::GameObject& 父级);
void 移到(engine::GameObject& 对象, engine::ui::Vec2 位置);
// Sets the text of 对象's Text component; an object without one is a content error naming it.
void 设置文本(engine::GameObject& 对象, const std::string& 文本);
// A new instance of the template, or null when the game ships no such template.
engine::GameObject* 实例化(const std::string& 模板);
// The child at 路径 below 对象; a content error naming both when there is none.
engine::GameObject& 子对象(engine::GameObject& 对象, const std::string& 路径);
}  // namespace 界面
