#pragma once
// Deep copies of records, done the way the save file is written: the graph is encoded into bytes
// in memory and read back. The copy is independent of the original (nothing in it refers back,
// records shared with the static tables included), and two references to one record inside the
// original stay one record in the copy.
//
// Defined, with the whole encoding, in world/saves/存档编码.cpp for every record type of the game
// and for 存档数据; using another type fails to link.
#include <memory>
#include <string>
#include <string_view>

// The bytes of the graph reachable from 对象 (the save encoding without the file's frame).
template <class T>
std::string 序列化(const std::shared_ptr<T>& 对象);
// Reads bytes of 序列化 back into a new graph; throws 存档编码::错误 on damaged bytes.
template <class T>
std::shared_ptr<T> 反序列化(std::string_view 字节);
// A new, independent copy of the record and everything it holds; null gives null.
template <class T>
std::shared_ptr<T> 深拷贝(const std::shared_ptr<T>& 原件);
