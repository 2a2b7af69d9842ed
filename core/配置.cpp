#include "core/配置.h"

#include <pugixml.hpp>

#include "engine/core/engine.h"

namespace 配置 {

std::string 值(const std::string& 文件, const std::string& 键) {
  auto 文本 = engine::Engine::current().resources().Load<engine::TextAsset>(文件);
  if (!文本) return {};
  pugi::xml_document 文档;
  if (!文档.load_buffer(文本->text.data(), 文本->text.size())) {
    engine::log().Error("configuration " + 文件 + " is not well-formed XML");
    return {};
  }
  for (pugi::xml_node 项 : 文档.child("配置").children("项")) {
    if (键 == 项.attribute("名").value()) return 项.attribute("值").value();
  }
  return {};
}

std::string 填入(std::string 格式, const std::vector<std::string>& 值) {
  for (size_t i = 0; i < 值.size(); ++i) {
    const std::string 占位 = "{" + std::to_string(i) + "}";
    for (size_t 处 = 格式.find(占位); 处 != std::string::npos;
         处 = 格式.find(占位, 处 + 值[i].size()))
      格式.replace(处, 占位.size(), 值[i]);
  }
  return 格式;
}

}  // namespace 配置
