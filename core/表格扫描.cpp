#include "core/表格扫描.h"

#include <array>
#include <cstring>

namespace {
// The XML parser's character classes: white space, the characters a name may start with (letters,
// "_", ":" and every byte of a multi-byte UTF-8 character) and those it may go on with (also
// digits, "-" and "."); and the bytes that end the plain run of an attribute value.
enum : unsigned char { 空白类 = 1, 名首类 = 2, 名类 = 4, 值止类 = 8 };

constexpr std::array<unsigned char, 256> 字符类 = [] {
  std::array<unsigned char, 256> 表{};
  for (int c : {' ', '\t', '\r', '\n'}) 表[c] |= 空白类;
  for (int c = 0; c < 256; ++c) {
    const bool 字母 = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (字母 || c == '_' || c == ':' || c >= 0x80) 表[c] |= 名首类 | 名类;
    if ((c >= '0' && c <= '9') || c == '-' || c == '.') 表[c] |= 名类;
  }
  // The quotes end a value; the others are what the parser converts (references, white space
  // other than a space) or the end of the text.
  for (int c : {'"', '\'', '&', '\t', '\r', '\n', '\0'}) 表[c] |= 值止类;
  return 表;
}();

bool 是(char c, unsigned char 类) {
  return (字符类[static_cast<unsigned char>(c)] & 类) != 0;
}

// The loops go byte by byte: the runs are short, and a branch the processor predicts lets it run
// ahead, where finding the end of a run by arithmetic on several bytes makes each run wait for the
// one before.
const char* 跳过空白(const char* p) {
  while (是(*p, 空白类)) ++p;
  return p;
}

// p at "<!": a comment, without "--" inside it or a NUL byte; past it, or null.
const char* 跳过注释(const char* p, const char* 终) {
  if (p[2] != '-' || p[3] != '-') return nullptr;
  const std::string_view 余下(p + 4, static_cast<std::size_t>(终 - (p + 4)));
  const std::size_t 横线 = 余下.find("--");
  if (横线 == std::string_view::npos || 横线 + 2 >= 余下.size() || 余下[横线 + 2] != '>')
    return nullptr;
  if (余下.substr(0, 横线).find('\0') != std::string_view::npos) return nullptr;
  return p + 4 + 横线 + 3;
}

// p at "<?": the XML declaration, which the parser skips; past it, or null.
const char* 跳过声明(const char* p, const char* 终) {
  if (终 - p < 6 || std::string_view(p, 5) != "<?xml" || !是(p[5], 空白类)) return nullptr;
  const std::string_view 余下(p + 6, static_cast<std::size_t>(终 - (p + 6)));
  const std::size_t 结尾 = 余下.find("?>");
  if (结尾 == std::string_view::npos || 余下.substr(0, 结尾).find('\0') != std::string_view::npos)
    return nullptr;
  return p + 6 + 结尾 + 2;
}

// Past the prolog's or the epilog's white space, comments and (in the prolog) declarations.
const char* 跳过杂项(const char* p, const char* 终, bool 序言) {
  while (true) {
    p = 跳过空白(p);
    if (p[0] != '<' || (p[1] != '!' && (p[1] != '?' || !序言))) return p;
    p = p[1] == '!' ? 跳过注释(p, 终) : 跳过声明(p, 终);
    if (!p) return nullptr;
  }
}
}  // namespace

bool 表格扫描::扫描(const std::string& 文本) {
  节点_.clear();
  属性_.clear();
  栈_.clear();
  if (文本.size() >= UINT32_MAX) return false;  // places are 32-bit offsets
  文本_ = 文本.c_str();
  长度_ = 文本.size();
  // About what the tables hold per byte, so that few grow.
  节点_.reserve(文本.size() / 64 + 2);
  属性_.reserve(文本.size() / 16);
  节点_.emplace_back();

  // Every run stops at the NUL after the string; one inside it fails a check that follows.
  const char* p = 文本_;
  const char* const 终 = p + 长度_;
  bool 成功 = (p = 跳过杂项(p, 终, true)) && p[0] == '<' && (p = 读元素(p)) &&
              (p = 跳过杂项(p, 终, false)) && p == 终;
  if (!成功) {
    节点_.clear();
    属性_.clear();
  }
  return 成功;
}

// p at the root's "<": the root and everything inside it; past its end, or null.
const char* 表格扫描::读元素(const char* p) {
  const char* const 始 = 文本_;
  const char* const 终 = 始 + 长度_;
  while (true) {
    // A start tag.
    ++p;
    if (!是(*p, 名首类)) return nullptr;
    const auto 序号 = static_cast<std::uint32_t>(节点_.size());
    节点& 新 = 节点_.emplace_back();
    const char* const 名始 = p;
    新.偏移 = static_cast<std::uint32_t>(p - 始);
    新.首属性 = static_cast<std::uint32_t>(属性_.size());
    while (是(*p, 名类)) ++p;
    新.名长 = static_cast<std::uint32_t>(p - 名始);
    if (!栈_.empty()) {
      打开& 父 = 栈_.back();
      (父.末子 ? 节点_[父.末子].下一个 : 节点_[父.序号].首子) = 序号;
      父.末子 = 序号;
    }
    bool 空元素 = false;
    if (是(*p, 空白类)) {
      while (true) {
        p = 跳过空白(p);
        if (!是(*p, 名首类)) break;
        属性项& 属性 = 属性_.emplace_back();
        const char* const 名始 = p;
        属性.名 = static_cast<std::uint32_t>(p - 始);
        while (是(*p, 名类)) ++p;
        属性.名长 = static_cast<std::uint32_t>(p - 名始);
        // Eight bytes from the start of every name can be read (see 扫描属性::名).
        if (终 + 1 - 名始 < 8) return nullptr;
        p = 跳过空白(p);
        if (*p != '=') return nullptr;
        p = 跳过空白(p + 1);
        const char 引号 = *p;
        if (引号 != '"' && 引号 != '\'') return nullptr;
        const char* const 值始 = ++p;
        属性.值 = static_cast<std::uint32_t>(p - 始);
        // The other quote is plain; the parser converts references and white space, and a NUL
        // ends the text.
        while (true) {
          while (!是(*p, 值止类)) ++p;
          if (*p == 引号) break;
          if (*p != '"' && *p != '\'') return nullptr;
          ++p;
        }
        属性.值长 = static_cast<std::uint32_t>(p - 值始);
        ++p;
        // The parser wants white space, "/" or ">" after a value.
        if (!是(*p, 空白类) && *p != '/' && *p != '>') return nullptr;
      }
    }
    if (*p == '/') {
      if (p[1] != '>') return nullptr;
      p += 2;
      空元素 = true;
    } else if (*p == '>') {
      ++p;
    } else {
      return nullptr;
    }
    节点_[序号].属性尾 = static_cast<std::uint32_t>(属性_.size());
    if (!空元素) 栈_.push_back({序号, 0});

    // White space and end tags up to the next start tag, or the root's end.
    while (true) {
      if (栈_.empty()) return p;
      p = 跳过空白(p);
      if (*p != '<') return nullptr;
      if (是(p[1], 名首类)) break;
      if (p[1] != '/') return nullptr;
      const 节点& 开 = 节点_[栈_.back().序号];
      p += 2;
      if (static_cast<std::size_t>(终 - p) < 开.名长 || std::memcmp(p, 始 + 开.偏移, 开.名长) != 0)
        return nullptr;
      p += 开.名长;
      if (是(*p, 名类)) return nullptr;
      p = 跳过空白(p);
      if (*p != '>') return nullptr;
      ++p;
      栈_.pop_back();
    }
  }
}
