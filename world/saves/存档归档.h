#pragma once
// The two cereal archives of the save format: raw little-endian values appended to a string, and
// read back from a byte view with every read and every size checked against what remains.
// Included by world/saves/存档编码.cpp only: it is the one place that instantiates cereal.
#include <algorithm>
#include <cereal/cereal.hpp>
#include <cereal/types/memory.hpp>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "world/saves/存档字节.h"
#include "world/saves/存档编码.h"
#include "world/saves/指针编号表.h"

namespace cereal {

class 存档输出 : public OutputArchive<存档输出, AllowEmptyClassElision> {
  template <class T>
  struct [[gnu::packed]] 不对齐 {
    T 值;
  };

 public:
  // Appends to 目标; the bytes are in place once 完成 is called. With the expected size and
  // number of shared objects (those of the previous write), the buffers are made once. With
  // 求校验和, the checksum of the bytes written is taken as they go, a few kilobytes behind the
  // writing while those bytes are still in the cache (存档编码::校验和 gives the same value).
  // With 编号位置, the offset (from where the archive started) of every object number written
  // for a shared object (not for null) is appended to it: the numbers can then be moved when the
  // bytes are placed after others (存档编码::拼接).
  explicit 存档输出(存档字节& 目标, std::size_t 预计字节 = 0, std::size_t 预计对象 = 0,
                    bool 求校验和 = false, std::vector<std::uint32_t>* 编号位置 = nullptr)
      : OutputArchive(this),
        目标_(目标),
        求校验和_(求校验和),
        已校验_(目标.size()),
        起点_(目标.size()),
        编号_(预计对象),
        编号位置_(编号位置) {
    目标_.预留(目标_.size() + 预计字节);
    写_ = 目标_.data() + 目标_.size();
    定末(0);
  }
  存档输出(const 存档输出&) = delete;
  存档输出& operator=(const 存档输出&) = delete;

  // Ends the write: 目标 holds every byte written, and the checksum is taken.
  void 完成() {
    const auto 长度 = static_cast<std::size_t>(写_ - 目标_.data());
    if (求校验和_) 校验和_ = 校验_.结果({目标_.data() + 已校验_, 长度 - 已校验_});
    目标_.定长(长度);
  }
  // The checksum of everything written (with 求校验和, once 完成 has been called).
  std::uint64_t 校验和() const { return 校验和_; }
  std::size_t 对象数() const { return 编号_.个数(); }

  // Runs of bytes (the characters of a string): copied inline into room made ahead rather than
  // growing the buffer each time. 写_ moves before the copy, which could overwrite any memory
  // as far as the compiler knows, so that it need not be read back after it.
  [[gnu::always_inline]] void saveBinary(const void* 数据, std::size_t 长度) {
    if (static_cast<std::size_t>(末_ - 写_) < 长度) return 慢写(数据, 长度);
    if (长度 == 0) return;  // an empty vector has no buffer to copy from
    char* const 到 = 写_;
    写_ = 到 + 长度;
    std::memcpy(到, 数据, 长度);
  }

  // A number, stored as its own type rather than as bytes: the compiler then knows the store
  // cannot change the archive's own pointers, and keeps them in registers from one field to the
  // next instead of reloading them after every byte copy. The buffer is malloc'd storage, where
  // such an object may live at any offset; 不对齐 lets it sit at any address.
  template <class T>
  [[gnu::always_inline]] void 写数(T 值) {
    if (static_cast<std::size_t>(末_ - 写_) < sizeof 值) return 慢写(&值, sizeof 值);
    auto* const 到 = reinterpret_cast<不对齐<T>*>(写_);
    写_ += sizeof 值;
    到->值 = 值;
  }

  // The format written: fields that came later are left out.
  int 版本() const { return 版本_; }
  void 设版本(int 版本) { 版本_ = 版本; }

  // Fetches ahead the table entry of an object about to be written.
  void 预取编号(const void* 地址) const { 编号_.预取(地址); }

  // Replaces cereal's own numbering (same numbers: 1, 2, ... with the top bit set on the first
  // occurrence, 0 for null) without keeping a copy of every pointer met: the graph being written
  // stays alive for the whole write, so no address can be reused meanwhile.
  template <class T>
  std::uint32_t registerSharedPointer(const std::shared_ptr<T>& 指针) {
    const void* 地址 = 指针.get();
    if (!地址) return 0;
    // Both callers write the number right after this call, at the current position.
    if (编号位置_) 编号位置_->push_back(static_cast<std::uint32_t>(写_ - 目标_.data() - 起点_));
    const auto [编号, 新的] = 编号_.编号(地址);
    return 新的 ? (编号 | detail::msb_32bit) : 编号;
  }

 private:
  // With the checksum, 末_ stops the fast path every 校验间隔 bytes, so that the bytes just
  // written are summed here.
  static constexpr std::size_t 校验间隔 = 16 * 1024;

  [[gnu::noinline]] void 慢写(const void* 数据, std::size_t 长度) {
    auto 已写 = static_cast<std::size_t>(写_ - 目标_.data());
    if (求校验和_) 已校验_ += 校验_.加入({目标_.data() + 已校验_, 已写 - 已校验_});
    if (目标_.容量() - 已写 < 长度) {
      目标_.预留(std::max(目标_.容量() * 2, 已写 + 长度 + 256));
      写_ = 目标_.data() + 已写;
    }
    定末(长度);
    if (长度 == 0) return;
    std::memcpy(写_, 数据, 长度);
    写_ += 长度;
  }
  // Room for the 长度 bytes about to be written is there; the fast path may go on to the end of
  // the room, or 校验间隔 bytes past them with the checksum.
  void 定末(std::size_t 长度) {
    char* const 容量末 = 目标_.data() + 目标_.容量();
    const auto 余 = static_cast<std::size_t>(容量末 - 写_);
    末_ = 求校验和_ && 余 - 长度 > 校验间隔 ? 写_ + 长度 + 校验间隔 : 容量末;
  }

  存档字节& 目标_;
  const bool 求校验和_;
  存档编码::校验和计算 校验_;
  std::size_t 已校验_;  // 目标_ is summed up to there (from where the archive started)
  const std::size_t 起点_;
  std::uint64_t 校验和_ = 0;
  指针编号表 编号_;
  std::vector<std::uint32_t>* 编号位置_;
  int 版本_ = 存档编码::格式版本;
  // The next byte to write and the end of the room for the fast path, inside 目标_.
  char* 写_;
  char* 末_;
};

class 存档输入 : public InputArchive<存档输入, AllowEmptyClassElision> {
 public:
  // 来源 was written in the format 版本: fields that came later are not in it.
  explicit 存档输入(std::string_view 来源, int 版本 = 存档编码::格式版本)
      : InputArchive(this), 来源_(来源), 版本_(版本) {}
  int 版本() const { return 版本_; }
  void loadBinary(void* 数据, std::size_t 长度) {
    if (长度 > 剩余()) throw 存档编码::错误("存档内容提前结束");
    if (长度 == 0) return;  // an empty string has no buffer to copy into
    std::memcpy(数据, 来源_.data() + 位置_, 长度);
    位置_ += 长度;
  }
  std::size_t 剩余() const { return 来源_.size() - 位置_; }
  // A count of elements (8 bytes). Every element takes at least one byte, so a count larger than
  // the bytes left is damage. That bounds a string's bytes, not a container's memory: an element
  // can take many times its encoded size, so containers grow as their elements are read instead
  // of reserving from the count (see the vector loader below).
  std::uint64_t 读个数() {
    std::uint64_t 个数 = 0;
    loadBinary(&个数, sizeof 个数);
    if (个数 > 剩余()) {
      throw 存档编码::错误("存档内容损坏：个数 " + std::to_string(个数) + " 超过剩余的 " +
                           std::to_string(剩余()) + " 字节");
    }
    return 个数;
  }
  bool 读完() const { return 位置_ == 来源_.size(); }

  // Objects read so far, by their number in the file, with their type: a later reference must
  // name an object already read and of the type expected at that place (cereal itself would cast
  // whatever it finds, so a hostile file could make one record pass for another).
  template <class T>
  void 登记对象(std::uint32_t 编号, const std::shared_ptr<T>& 对象) {
    if (!对象表_.emplace(编号, 已读对象{对象, &typeid(T)}).second) {
      throw 存档编码::错误("存档内容损坏：对象编号 " + std::to_string(编号) + " 出现两次");
    }
  }
  template <class T>
  std::shared_ptr<T> 取回对象(std::uint32_t 编号) const {
    const auto 位置 = 对象表_.find(编号);
    if (位置 == 对象表_.end()) {
      throw 存档编码::错误("存档内容损坏：引用了未读到的对象 " + std::to_string(编号));
    }
    if (*位置->second.类型 != typeid(T)) {
      throw 存档编码::错误("存档内容损坏：对象 " + std::to_string(编号) + " 的类型不符");
    }
    return std::static_pointer_cast<T>(位置->second.对象);
  }

 private:
  struct 已读对象 {
    std::shared_ptr<void> 对象;
    const std::type_info* 类型;
  };
  std::string_view 来源_;
  int 版本_;
  std::size_t 位置_ = 0;
  std::unordered_map<std::uint32_t, 已读对象> 对象表_;
};

template <class T>
requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
    [[gnu::always_inline]] inline void CEREAL_SAVE_FUNCTION_NAME(存档输出& ar, const T& t) {
  ar.写数(t);
}
template <class T>
requires(std::is_arithmetic_v<T> &&
         !std::is_same_v<T, bool>) void CEREAL_LOAD_FUNCTION_NAME(存档输入& ar, T& t) {
  ar.loadBinary(&t, sizeof t);
}

// A bool is one byte, 0 or 1; any other byte is a damaged file, never an invalid bool.
inline void CEREAL_SAVE_FUNCTION_NAME(存档输出& ar, const bool& t) {
  ar.写数(static_cast<unsigned char>(t ? 1 : 0));
}
inline void CEREAL_LOAD_FUNCTION_NAME(存档输入& ar, bool& t) {
  unsigned char 字节 = 0;
  ar.loadBinary(&字节, 1);
  if (字节 > 1) throw 存档编码::错误("存档内容损坏：布尔值 " + std::to_string(字节));
  t = 字节 == 1;
}

// Names are not stored: the order of the fields is the format.
template <class Archive, class T>
requires(
    std::is_same_v<Archive, 存档输出> ||
    std::is_same_v<Archive, 存档输入>) void CEREAL_SERIALIZE_FUNCTION_NAME(Archive& ar,
                                                                           NameValuePair<T>& t) {
  ar(t.value);
}

template <class T>
void CEREAL_SAVE_FUNCTION_NAME(存档输出& ar, const SizeTag<T>& t) {
  ar.写数(static_cast<std::uint64_t>(t.size));
}
template <class T>
void CEREAL_LOAD_FUNCTION_NAME(存档输入& ar, SizeTag<T>& t) {
  t.size = static_cast<std::remove_reference_t<T>>(ar.读个数());
}

template <class T>
void CEREAL_SAVE_FUNCTION_NAME(存档输出& ar, const BinaryData<T>& bd) {
  ar.saveBinary(bd.data, static_cast<std::size_t>(bd.size));
}
template <class T>
void CEREAL_LOAD_FUNCTION_NAME(存档输入& ar, BinaryData<T>& bd) {
  ar.loadBinary(bd.data, static_cast<std::size_t>(bd.size));
}

// Shared pointers as cereal writes them (a number; the object follows the first time), read
// back through the typed object table above. More specialised than cereal's own loader, so it
// is the one chosen for this archive.
template <class T>
void CEREAL_LOAD_FUNCTION_NAME(存档输入& ar, memory_detail::PtrWrapper<std::shared_ptr<T>&>& 包装) {
  std::uint32_t 编号 = 0;
  ar(编号);
  if (编号 & detail::msb_32bit) {
    auto 对象 = std::make_shared<std::remove_const_t<T>>();
    ar.登记对象(编号 & ~detail::msb_32bit, 对象);
    ar(*对象);
    包装.ptr = std::move(对象);
  } else if (编号 == 0) {
    包装.ptr.reset();
  } else {
    包装.ptr = ar.template 取回对象<std::remove_const_t<T>>(编号);
  }
}

// Vectors as cereal writes them (the count, then each element), read without trusting the count
// for memory: numbers are read in one block once the bytes for all of them are known to be
// there, anything else is appended as it is actually read. More specialised than cereal's own
// loaders, so they are the ones chosen for this archive.
template <class T, class A>
void CEREAL_LOAD_FUNCTION_NAME(存档输入& ar, std::vector<T, A>& 向量) {
  const std::uint64_t 个数 = ar.读个数();
  向量.clear();
  if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
    if (个数 > ar.剩余() / sizeof(T)) {
      throw 存档编码::错误("存档内容损坏：" + std::to_string(个数) + " 个数值超过剩余的 " +
                           std::to_string(ar.剩余()) + " 字节");
    }
    向量.resize(static_cast<std::size_t>(个数));
    ar.loadBinary(向量.data(), 向量.size() * sizeof(T));
  } else {
    for (std::uint64_t i = 0; i < 个数; ++i) {
      T 元素{};
      ar(元素);
      向量.push_back(std::move(元素));
    }
  }
}

}  // namespace cereal

CEREAL_REGISTER_ARCHIVE(cereal::存档输出)
CEREAL_REGISTER_ARCHIVE(cereal::存档输入)
CEREAL_SETUP_ARCHIVE_TRAITS(cereal::存档输入, cereal::存档输出)
