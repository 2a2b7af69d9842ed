#pragma once
// The error of a content table that cannot be read. A table reader throws it with the node of the
// XML parser's tree at fault; 方法::读取xml, which knows the file and its text, places it (file and
// line) on the way out, so that the message a maintainer sees reads
//   XML/道具 line 12, element <武器>: attribute "伤害": "abc" is not an integer
#include <cstddef>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/content_error.h"

class 表格错误 : public engine::ContentError {
 public:
  explicit 表格错误(const std::string& 说明) : engine::ContentError(说明), 说明_(说明) {}
  // 说明 says what is wrong; 节点 is the element (or attribute's element) at fault, if any.
  表格错误(const std::string& 说明, const pugi::xml_node& 节点)
      : 表格错误(说明, 节点.type() == pugi::node_element ? 节点.name() : "", 节点.offset_debug(),
                 节点.type() == pugi::node_pcdata) {}

  // The same error placed in its file. 行 is 0 when the place is unknown.
  表格错误(const 表格错误& 原错误, const std::string& 文件, int 行)
      : engine::ContentError(定位文本(原错误, 文件, 行)),
        说明_(原错误.说明_),
        文件_(文件),
        行_(行),
        已定位_(true) {}

  // A node that is not an element where a table expects one (the rows, and the children a row's
  // reader walks): comments, text and processing instructions are content errors, never skipped.
  static 表格错误 非元素(const pugi::xml_node& 节点) {
    std::string 文本 = std::string(种类(节点.type())) + " where an element was expected";
    if (节点.parent() && 节点.parent().type() == pugi::node_element) {
      文本 += " inside <" + std::string(节点.parent().name()) + ">";
    }
    return 表格错误(文本, 节点);
  }

  const std::string& 说明() const { return 说明_; }
  // Where the node at fault starts in the text, while the error is on its way out of the reader;
  // -1 when it names no node, and once placed.
  std::ptrdiff_t 偏移() const { return 已定位_ ? -1 : 偏移_; }
  // The node at fault is text, whose place is its first visible character.
  bool 在文本() const { return 在文本_; }
  const std::string& 文件() const { return 文件_; }
  int 行() const { return 行_; }
  bool 已定位() const { return 已定位_; }

 private:
  表格错误(const std::string& 说明, std::string_view 元素名, std::ptrdiff_t 偏移, bool 在文本)
      : engine::ContentError(说明), 说明_(说明), 元素名_(元素名), 偏移_(偏移), 在文本_(在文本) {}

  static std::string 定位文本(const 表格错误& 原错误, const std::string& 文件, int 行) {
    std::string 文本 = 文件;
    if (行 > 0) 文本 += " line " + std::to_string(行);
    if (!原错误.元素名_.empty()) 文本 += ", element <" + 原错误.元素名_ + ">";
    return 文本 + ": " + 原错误.说明_;
  }

  static const char* 种类(pugi::xml_node_type 种类) {
    switch (种类) {
      case pugi::node_pcdata:
        return "text";
      case pugi::node_cdata:
        return "a CDATA section";
      case pugi::node_comment:
        return "a comment";
      case pugi::node_pi:
        return "a processing instruction";
      default:
        return "a node that is not an element";
    }
  }

  std::string 说明_;
  std::string 元素名_;  // empty when the node at fault is not an element
  std::ptrdiff_t 偏移_ = -1;
  bool 在文本_ = false;
  std::string 文件_;
  int 行_ = 0;
  bool 已定位_ = false;
};
