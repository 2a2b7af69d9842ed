/*
 * Looks up name and value pairs in XML resources, parsing the text anew on each call. Both lookups
 * share one walker, whose callback returns true to stop early. Text that fails to load or parse
 * leaves their result empty.
 */
#include "core/配置.h"

#include <pugixml.hpp>

#include "engine/core/engine.h"

namespace 配置 {

namespace {

// Calls 做(名, 值) for each entry of the file in order until it returns true.
template <class F>
void 逐项(const std::string& 文件, F&& 做) {
  auto 文本 = engine::Engine::current().resources().Load<engine::TextAsset>(文件);
  if (!文本) return;
  pugi::xml_document 文档;
  if (!文档.load_buffer(文本->text.data(), 文本->text.size())) {
    engine::log().Error("configuration " + 文件 + " is not well-formed XML");
    return;
  }
  for (pugi::xml_node 项 : 文档.child("配置").children("项")) {
    if (做(项.attribute("名").value(), 项.attribute("值").value())) return;
  }
}

}  // namespace

std::string 值(const std::string& 文件, const std::string& 键) {
  std::string 结果;
  逐项(文件, [&](const char* 名, const char* 值) {
    if (键 != 名) return false;
    结果 = 值;
    return true;
  });
  return 结果;
}

std::map<std::string, std::string> 全部(const std::string& 文件) {
  std::map<std::string, std::string> 结果;
  逐项(文件, [&](const char* 名, const char* 值) {
    结果.emplace(名, 值);
    return false;
  });
  return 结果;
}

std::string 填入(std::string 格式, const std::vector<std::string>& 值) {
  for (size_t i = 0; i < 值.size(); ++i) {
    const std::string 占位 = "{" + std::to_string(i) + "}";
    // Searching resumes past the inserted text, so a value containing its own placeholder cannot
    // loop forever. Later indices still replace inside it: "{0}" with "{1}" and "b" becomes "b".
    for (size_t 处 = 格式.find(占位); 处 != std::string::npos;
         处 = 格式.find(占位, 处 + 值[i].size()))
      格式.replace(处, 占位.size(), 值[i]);
  }
  return 格式;
}

}  // namespace 配置
