// The table readers of 方法: the XML tables under "XML/" and the comma-separated tables under
// "csv/". The rows become records in data/表格.
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "core/方法.h"
#include "core/表格/表格错误.h"

namespace {
// The line (from 1) of a byte offset in the text; 0 when the offset is unknown.
int 行号(const std::string& 文本, std::ptrdiff_t 偏移) {
  if (偏移 < 0 || static_cast<size_t>(偏移) > 文本.size()) return 0;
  return 1 + static_cast<int>(std::count(文本.begin(), 文本.begin() + 偏移, '\n'));
}

// The first visible character of the text that starts at 偏移: the line break that precedes it
// belongs to the text.
std::ptrdiff_t 可见偏移(const std::string& 文本, std::ptrdiff_t 偏移) {
  const size_t 可见 = 文本.find_first_not_of(" \t\r\n", static_cast<size_t>(偏移));
  return 可见 != std::string::npos ? static_cast<std::ptrdiff_t>(可见) : 偏移;
}

// Where a node starts in the text; for text, where its first visible character is.
std::ptrdiff_t 起始偏移(const std::string& 文本, const pugi::xml_node& 节点) {
  const std::ptrdiff_t 偏移 = 节点.offset_debug();
  return 节点.type() == pugi::node_pcdata && 偏移 >= 0 ? 可见偏移(文本, 偏移) : 偏移;
}

std::string_view 去空白(std::string_view 文本) {
  auto 空白 = [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
  };
  while (!文本.empty() && 空白(文本.front())) 文本.remove_prefix(1);
  while (!文本.empty() && 空白(文本.back())) 文本.remove_suffix(1);
  return 文本;
}

std::vector<std::string> 按逗号切(std::string_view 行) {
  std::vector<std::string> 片段;
  size_t 起点 = 0;
  while (true) {
    const size_t 逗号 = 行.find(',', 起点);
    片段.emplace_back(
        行.substr(起点, 逗号 == std::string_view::npos ? std::string_view::npos : 逗号 - 起点));
    if (逗号 == std::string_view::npos) return 片段;
    起点 = 逗号 + 1;
  }
}

std::string 去引号(const std::string& 片段) {
  std::string 结果;
  for (char c : 片段) {
    if (c != '"') 结果 += c;
  }
  return 结果;
}

// Calls 回调 for each child of 根, every one of which must be an element; an error the reader
// raises is placed at the node it names, or at the row when it names none.
void 逐行(const pugi::xml_node& 根, const std::string& 路径, const std::string& 文本,
          const std::function<void(const pugi::xml_node&)>& 回调) {
  for (pugi::xml_node 子 = 根.first_child(); 子; 子 = 子.next_sibling()) {
    try {
      if (子.type() != pugi::node_element) throw 表格错误::非元素(子);
      回调(子);
    } catch (const 表格错误& 错误) {
      if (错误.已定位()) throw;
      std::ptrdiff_t 偏移 = 错误.偏移();
      if (偏移 < 0) {
        偏移 = 起始偏移(文本, 子);
      } else if (错误.在文本()) {
        偏移 = 可见偏移(文本, 偏移);
      }
      throw 表格错误(错误, 路径, 行号(文本, 偏移));
    }
  }
}
}  // namespace

void 方法::读取xml(const std::string& 文件名,
                   const std::function<void(const pugi::xml_node&)>& 回调) {
  const std::string 路径 = "XML/" + 文件名;
  // The resource is held until the rows are read: the document's names and values are its text.
  const auto 资源 = engine::Engine::current().resources().Load<engine::TextAsset>(路径);
  if (!资源) throw 表格错误(表格错误("there is no such text resource"), 路径, 0);
  const std::string& 文本 = 资源->text;
  // A NUL byte never occurs in text: this is a binary file, or text in a wide encoding.
  if (文本.find('\0') != std::string::npos)
    throw 表格错误(表格错误("the resource is not text"), 路径, 0);

  // Comments and processing instructions are kept as nodes so that one among the rows is reported
  // rather than silently skipped: every row of a table is an element. Parsing as a fragment keeps
  // text outside the root element too, which the parser would otherwise drop without a word.
  pugi::xml_document 文档;
  const unsigned 选项 =
      pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_fragment;
  const pugi::xml_parse_result 结果 =
      文档.load_buffer(文本.data(), 文本.size(), 选项, pugi::encoding_utf8);
  if (!结果) {
    throw 表格错误(表格错误(std::string("not well-formed XML: ") + 结果.description()), 路径,
                   行号(文本, 结果.offset));
  }
  const pugi::xml_node 根 = 文档.document_element();
  if (!根) throw 表格错误(表格错误("not well-formed XML: no root element"), 路径, 0);
  if (std::string_view(根.name()) != "数据") {
    throw 表格错误(表格错误("the root element is not <数据>", 根), 路径,
                   行号(文本, 根.offset_debug()));
  }
  for (const pugi::xml_node& 顶层 : 文档.children()) {
    if (顶层 == 根) continue;
    if (顶层.type() == pugi::node_element) {
      throw 表格错误(表格错误("a second root element after <数据>", 顶层), 路径,
                     行号(文本, 顶层.offset_debug()));
    }
    if (顶层.type() == pugi::node_pcdata || 顶层.type() == pugi::node_cdata) {
      throw 表格错误(表格错误("not well-formed XML: text outside <数据>"), 路径,
                     行号(文本, 起始偏移(文本, 顶层)));
    }
  }
  逐行(根, 路径, 文本, 回调);
}

std::vector<std::vector<std::string>> 方法::读取csv(const std::string& 名称) {
  const std::string 路径 = "csv/" + 名称;
  const auto 资源 = engine::Engine::current().resources().Load<engine::TextAsset>(路径);
  if (!资源) throw std::runtime_error(路径 + ": there is no such text resource");

  // Lines end with CR LF, CR or LF.
  std::vector<std::string_view> 行列;
  const std::string_view 全文 = 去空白(资源->text);
  size_t 起点 = 0;
  while (起点 <= 全文.size()) {
    const size_t 结尾 = 全文.find_first_of("\r\n", 起点);
    if (结尾 == std::string_view::npos) {
      行列.push_back(全文.substr(起点));
      break;
    }
    行列.push_back(全文.substr(起点, 结尾 - 起点));
    起点 =
        结尾 + ((全文[结尾] == '\r' && 结尾 + 1 < 全文.size() && 全文[结尾 + 1] == '\n') ? 2 : 1);
  }

  std::vector<std::vector<std::string>> 表格;
  size_t 列数 = 0;
  for (size_t 行 = 0; 行 < 行列.size(); ++行) {
    std::vector<std::string> 格 = 切割数组(按逗号切(去空白(行列[行])));
    if (行 == 0) 列数 = 格.size();
    if (格.size() < 列数) {
      throw std::out_of_range(路径 + " line " + std::to_string(行 + 1) + ": " +
                              std::to_string(格.size()) + " cells where the first line has " +
                              std::to_string(列数));
    }
    格.resize(列数);
    表格.push_back(std::move(格));
  }
  return 表格;
}

std::vector<std::string> 方法::切割数组(const std::vector<std::string>& 片段) {
  // Each finished cell is followed by "|"; a quoted cell gets back the commas the split took out.
  std::string 连接;
  bool 引号中 = false;
  for (const std::string& 片 : 片段) {
    if (片.empty()) {
      连接 += 引号中 ? "," : "|";
      continue;
    }
    const bool 开头引号 = 片.front() == '"';
    const bool 结尾引号 = 片.back() == '"';
    if (!开头引号 && !结尾引号) {
      连接 += 引号中 ? "," + 片 : 片 + "|";
    } else if (开头引号 && !结尾引号) {
      连接 += 去引号(片);
      引号中 = true;
    } else {
      if (引号中) 连接 += ",";
      连接 += 去引号(片) + "|";
      引号中 = false;
    }
  }

  std::vector<std::string> 格;
  size_t 起点 = 0;
  while (起点 < 连接.size()) {
    const size_t 竖线 = 连接.find('|', 起点);
    if (竖线 == std::string::npos) {
      格.push_back(连接.substr(起点));  // a quoted cell left open at the end of the line
      break;
    }
    格.push_back(连接.substr(起点, 竖线 - 起点));
    起点 = 竖线 + 1;
  }
  return 格;
}
