#pragma once
// A reader for the one shape every content table has, building no document tree: an optional XML
// declaration and comments, then the root element holding elements with attributes, nested to any
// depth, with white space between them. The tables are read at every start, and the XML parser's
// tree (a node and an attribute allocated apiece, walked through calls into the library) costs
// more than the records built from it.
//
// What it takes, it reads as the XML parser does: names of the same characters, white space (space,
// tab, CR, LF) around "=" and between attributes, values in single or double quotes taken as they
// stand, lines counted by LF. Anything else makes 扫描 decline: an entity or character reference, a
// tab, CR or LF inside a value, text, a comment, a processing instruction or CDATA inside the
// root, a document type, a byte-order mark, a NUL byte, a tag that is not well-formed. The caller
// then reads the text with the XML parser, which gives the same rows for what both read and its
// own messages for what is wrong.
//
// 扫描元素 and 扫描属性 answer the part of the parser's node and attribute interface the table
// readers use (first_child, next_sibling, first_attribute, next_attribute, attribute,
// offset_debug), so that one reader serves both; names and values are string_views into the text
// (名, 值), which the readers take the same way from the parser's C strings. Every node they give
// is an element.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class 扫描元素;
class 扫描属性;

class 表格扫描 {
 public:
  // Reads 文本 in place: the nodes refer to it, so it must outlive them and stay unchanged. False,
  // keeping nothing, when the text is not of the shape above.
  bool 扫描(const std::string& 文本);
  // The root element; empty until a text was taken.
  扫描元素 根() const;

 private:
  friend class 扫描元素;
  friend class 扫描属性;
  // Places are byte offsets in the text, which keeps the entries small: a table has thousands.
  struct 节点 {
    std::uint32_t 偏移 = 0;  // of the name
    std::uint32_t 名长 = 0;
    std::uint32_t 首属性 = 0;
    std::uint32_t 属性尾 = 0;
    std::uint32_t 首子 = 0;  // 0 for none: entry 0 is no element
    std::uint32_t 下一个 = 0;
  };
  struct 属性项 {
    std::uint32_t 名 = 0;
    std::uint32_t 名长 = 0;
    std::uint32_t 值 = 0;
    std::uint32_t 值长 = 0;
  };
  const char* 读元素(const char* p);

  const char* 文本_ = nullptr;
  std::size_t 长度_ = 0;
  std::vector<节点> 节点_;
  std::vector<属性项> 属性_;
  // While scanning: the open elements, each with its last child so far.
  struct 打开 {
    std::uint32_t 序号;
    std::uint32_t 末子;
  };
  std::vector<打开> 栈_;
};

class 扫描属性 {
 public:
  扫描属性() = default;
  // At least eight bytes can be read from its start, past its end if it is shorter: the text, with
  // the NUL after it, goes on that far (a text where it would not is declined).
  std::string_view 名() const { return {文本_ + 项_->名, 项_->名长}; }
  std::string_view 值() const { return {文本_ + 项_->值, 项_->值长}; }
  扫描属性 next_attribute() const {
    return 项_ + 1 < 尾_ ? 扫描属性(文本_, 项_ + 1, 尾_) : 扫描属性();
  }
  explicit operator bool() const { return 项_ != nullptr; }

 private:
  friend class 扫描元素;
  扫描属性(const char* 文本, const 表格扫描::属性项* 项, const 表格扫描::属性项* 尾)
      : 文本_(文本), 项_(项), 尾_(尾) {}
  const char* 文本_ = nullptr;
  const 表格扫描::属性项* 项_ = nullptr;
  const 表格扫描::属性项* 尾_ = nullptr;
};

class 扫描元素 {
 public:
  扫描元素() = default;
  std::string_view 名() const { return {文档_->文本_ + 节点().偏移, 节点().名长}; }
  std::ptrdiff_t offset_debug() const { return 节点().偏移; }
  扫描元素 first_child() const { return {文档_, 节点().首子}; }
  扫描元素 next_sibling() const { return {文档_, 节点().下一个}; }
  扫描属性 first_attribute() const {
    const auto& n = 节点();
    if (n.首属性 == n.属性尾) return {};
    const auto* 首 = 文档_->属性_.data();
    return {文档_->文本_, 首 + n.首属性, 首 + n.属性尾};
  }
  // The first attribute named 名, or none.
  扫描属性 attribute(std::string_view 名) const {
    for (扫描属性 a = first_attribute(); a; a = a.next_attribute()) {
      if (a.名() == 名) return a;
    }
    return {};
  }
  explicit operator bool() const { return 序号_ != 0; }

 private:
  friend class 表格扫描;
  扫描元素(const 表格扫描* 文档, std::uint32_t 序号) : 文档_(文档), 序号_(序号) {}
  const 表格扫描::节点& 节点() const { return 文档_->节点_[序号_]; }
  const 表格扫描* 文档_ = nullptr;
  std::uint32_t 序号_ = 0;
};

inline 扫描元素 表格扫描::根() const {
  return {this, 节点_.size() > 1 ? 1u : 0u};
}
