#pragma once
// The page that stops the game when its content cannot be used: a table or a template with a
// fault, found at start-up or when a template is loaded later. It covers the whole window above
// every layer of the game, takes every touch so that nothing under it can be pressed, and shows
// what is wrong (file, line, element, attribute). It is built in code, not from a template, since
// the templates may be what is broken. The game installs 显示 as the engine's content error
// handler at boot.
#include <string>

#include "engine/core/object.h"

namespace 内容错误页 {
inline constexpr const char* 名称 = "内容错误";
inline constexpr const char* 文本名称 = "错误文本";

// Shows the page with 文本, or adds 文本 to the page already shown.
void 显示(const std::string& 文本);
// The page, or null while no content error was shown.
engine::GameObject* 页面();
}  // namespace 内容错误页
