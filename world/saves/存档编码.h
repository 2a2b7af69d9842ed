#pragma once
// The byte form of the save data and of the records the game deep-copies.
//
// A save file is a frame around the encoded object graph:
//   8 bytes  magic: "LXSAVE\r\n" for format 1, "LXSAV2\r\n" for format 2 (a file mangled by
//            text-mode line endings fails at once)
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
#include <vector>

#include "world/saves/存档字节.h"

struct 存档数据;
struct 玩家;

namespace 存档编码 {

// Every failure to read a save: bad frame, truncated or malformed payload.
class 错误 : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The format written now. A field a later format added (字段版本) is skipped when a file of an
// earlier format is read, and keeps the default of its record: saves of earlier versions of the
// game load as they were.
inline constexpr int 格式版本 = 2;
// The magic of each format, from format 1.
inline constexpr std::string_view 各版魔数[] = {{"LXSAVE\r\n", 8}, {"LXSAV2\r\n", 8}};
inline constexpr std::string_view 魔数 = 各版魔数[格式版本 - 1];
inline constexpr std::size_t 帧头长度 = 24;

// The format that first wrote the field named 名 (a name of a record's field list): 1 for the
// fields of the first format.
int 字段版本(const char* 名);

uint64_t 校验和(std::string_view 数据);

// The same checksum taken piece by piece while the payload is being written, so that the bytes
// are summed while they are still in the cache instead of in a second pass over the file.
class 校验和计算 {
 public:
  static constexpr std::size_t 块长 = 32;
  校验和计算();
  // Takes the whole blocks of 块长 bytes at the start of 数据; returns how many bytes it took.
  std::size_t 加入(std::string_view 数据);
  // The checksum of everything taken so far followed by 尾.
  uint64_t 结果(std::string_view 尾) const;

 private:
  uint64_t a_, b_, c_, d_;
  uint64_t 长度_ = 0;
};

// Wraps a payload in the frame.
std::string 封装(std::string_view 内容);
// Writes the frame into 帧头, the first 帧头长度 bytes of a file whose 内容长度 bytes of payload
// follow (saves the copy 封装 makes); 校验 is the checksum of the payload.
void 补帧头(char* 帧头, std::size_t 内容长度, uint64_t 校验);
// The same for a payload in the format 版本.
void 补帧头(char* 帧头, std::size_t 内容长度, uint64_t 校验, int 版本);
// The payload inside a frame; throws 错误 saying what is wrong.
std::string_view 拆封(std::string_view 文件);
// The same, and the format of the file in 版本.
std::string_view 拆封(std::string_view 文件, int& 版本);

// The whole save data, framed, ready to be written; in an earlier format when told (the fields
// it did not have left out), as an earlier version of the game wrote it.
存档字节 编码(const 存档数据& 数据, int 版本 = 格式版本);
// Reads framed bytes back; throws 错误 on any failure, data the game could not use included
// (存档数据::检查可用).
std::shared_ptr<存档数据> 解码(std::string_view 文件);
// Reads a payload without its frame (what a file holds once its frame has been checked), written
// in the format 版本.
std::shared_ptr<存档数据> 解码内容(std::string_view 内容, int 版本 = 格式版本);

// A part of the save encoded on its own, its shared objects numbered from 1, so that a slot that
// did not change keeps its bytes from one save to the next. 拼接 puts pieces one after another
// and moves the numbers of each piece above those of the pieces before it: the result is what
// 编码 gives for the whole graph whenever no object is shared between two pieces. An object two
// slots share (a record of the tables both took) is written in each, so that after loading every
// slot has its own copy, as with every record shared with the tables.
struct 存档片段 {
  存档字节 字节;
  // Where the numbers of shared objects stand in 字节 (nulls are not numbered).
  std::vector<std::uint32_t> 编号位置;
  std::uint32_t 对象数 = 0;
};

// The fields of the save data before the slots (up to their count) and after them.
struct 存档头尾 {
  存档片段 头;
  存档片段 尾;
};
存档头尾 编码头尾(const 存档数据& 数据);
// One entry of the slot dictionary: its key and its character. The slot's piece of the previous
// save, when given, sizes the buffers.
存档片段 编码存档项(const std::string& 键, const std::shared_ptr<玩家>& 角,
                    const 存档片段* 上次 = nullptr);
// The framed file of the pieces in order: the head, every slot in dictionary order, the tail.
// Throws 错误 when the pieces number more objects than the format can (2^31 - 1).
存档字节 拼接(const std::vector<const 存档片段*>& 片段们);

}  // namespace 存档编码
