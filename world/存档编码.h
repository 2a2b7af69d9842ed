#pragma once
// The byte form of the save data and of the records the game deep-copies.
//
// A save file is a frame around the encoded object graph:
//   8 bytes  magic "LXSAVE\r\n" (a file mangled by text-mode line endings fails at once)
//   8 bytes  payload length, little-endian
//   8 bytes  checksum of the payload, little-endian
//   payload  the object graph, shared references kept
// The frame is checked before anything is decoded, and the decoder checks every size it reads
// against the bytes that remain, so a damaged or hostile file is refused without a crash and
// without large allocations.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct 存档数据;

namespace 存档编码 {

// Every failure to read a save: bad frame, truncated or malformed payload.
class 错误 : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::string_view 魔数{"LXSAVE\r\n", 8};
inline constexpr std::size_t 帧头长度 = 24;

uint64_t 校验和(std::string_view 数据);
// Wraps a payload in the frame.
std::string 封装(std::string_view 内容);
// Fills the frame of 文件, whose first 帧头长度 bytes were reserved before the payload was
// appended (saves the copy 封装 makes).
void 补帧头(std::string& 文件);
// The payload inside a frame; throws 错误 saying what is wrong.
std::string_view 拆封(std::string_view 文件);

// The whole save data, framed, ready to be written.
std::string 编码(const 存档数据& 数据);
// Reads framed bytes back; throws 错误 on any failure, data the game could not use included
// (存档数据::检查可用).
std::shared_ptr<存档数据> 解码(std::string_view 文件);
// Reads a payload without its frame (what a file holds once its frame has been checked).
std::shared_ptr<存档数据> 解码内容(std::string_view 内容);

}  // namespace 存档编码
