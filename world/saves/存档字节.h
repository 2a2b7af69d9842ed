#pragma once
// The bytes of an encoded save or record in memory. Unlike std::string, the buffer grows without
// filling the new room first: a save is megabytes, and zeros written only to be overwritten by
// the encoder cost as much as a pass over the file. Read it as a std::string_view; it converts to
// std::string where a copy is wanted.
#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <utility>

class 存档字节 {
 public:
  存档字节() = default;
  存档字节(存档字节&& 别的)
  noexcept
      : 数据_(std::exchange(别的.数据_, nullptr)),
        长度_(std::exchange(别的.长度_, 0)),
        容量_(std::exchange(别的.容量_, 0)) {}
  存档字节& operator=(存档字节&& 别的) noexcept {
    if (this != &别的) {
      std::free(数据_);
      数据_ = std::exchange(别的.数据_, nullptr);
      长度_ = std::exchange(别的.长度_, 0);
      容量_ = std::exchange(别的.容量_, 0);
    }
    return *this;
  }
  ~存档字节() { std::free(数据_); }

  const char* data() const { return 数据_; }
  char* data() { return 数据_; }
  std::size_t size() const { return 长度_; }
  std::size_t 容量() const { return 容量_; }

  operator std::string_view() const { return {数据_, 长度_}; }
  operator std::string() const { return std::string(std::string_view(*this)); }
  friend bool operator==(const 存档字节& 字节, std::string_view 别的) {
    return std::string_view(字节) == 别的;
  }

  // Room for 容量 bytes in all; the content is kept, the new room is not initialised.
  void 预留(std::size_t 容量) {
    if (容量 <= 容量_) return;
    void* 新 = std::realloc(数据_, 容量);
    if (!新) throw std::bad_alloc();
    数据_ = static_cast<char*>(新);
    容量_ = 容量;
  }
  // Makes the first 长度 bytes of the room (at most 容量()) the content: the writer has filled
  // them, or fills them before they are read.
  void 定长(std::size_t 长度) { 长度_ = 长度; }

 private:
  char* 数据_ = nullptr;
  std::size_t 长度_ = 0;
  std::size_t 容量_ = 0;
};
