// The one translation unit that instantiates cereal: the save file's encoding and the deep
// copies of records.
#include "world/saves/存档编码.h"

#include <cstring>
#include <optional>
#include <type_traits>

#include "world/saves/存档序列.h"
#include "world/saves/存档数据.h"
#include "world/saves/深拷贝.h"

namespace 存档编码 {

int 字段版本(const char* 名) {
  // Format 2: a location found by exploring is marked until the player has seen it.
  static constexpr std::string_view 第二版[] = {"新发现"};
  for (const std::string_view 字段 : 第二版) {
    if (字段 == 名) return 2;
  }
  return 1;
}

存档字节 编码(const 存档数据& 数据, int 版本) {
  // Saves of one run grow slowly: buffers the size of the previous save's fit the next one.
  static std::size_t 上次字节 = 0;
  static std::size_t 上次对象 = 0;
  存档字节 文件;
  文件.预留(帧头长度 + 上次字节 + 上次字节 / 8);
  文件.定长(帧头长度);  // filled by 补帧头 once the payload is known
  cereal::存档输出 ar(文件, 上次字节 + 上次字节 / 8, 上次对象 + 上次对象 / 8, true);
  ar.设版本(版本);
  ar(数据);
  ar.完成();
  上次对象 = ar.对象数();
  上次字节 = 文件.size() - 帧头长度;
  补帧头(文件.data(), 上次字节, ar.校验和(), 版本);
  return 文件;
}

存档头尾 编码头尾(const 存档数据& 数据) {
  存档头尾 结果;
  存档片段* 片 = &结果.头;
  std::optional<cereal::存档输出> ar(std::in_place, 片->字节, 256, 0, false, &片->编号位置);
  // The fields in their order; at the slot dictionary its count ends the head, and the entries,
  // pieces of their own, stand between head and tail.
  const_cast<存档数据&>(数据).字段([&](const char*, auto& 值) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(值)>, decltype(存档数据::存档字典)>) {
      ar->写数(static_cast<std::uint64_t>(值.size()));
      ar->完成();
      片->对象数 = static_cast<std::uint32_t>(ar->对象数());
      片 = &结果.尾;
      ar.emplace(片->字节, 4096, 0, false, &片->编号位置);
    } else {
      存取(*ar, 值);
    }
  });
  ar->完成();
  片->对象数 = static_cast<std::uint32_t>(ar->对象数());
  return 结果;
}

存档片段 编码存档项(const std::string& 键, const std::shared_ptr<玩家>& 角, const 存档片段* 上次) {
  存档片段 片;
  const std::size_t 预计字节 = 上次 ? 上次->字节.size() : 0;
  const std::size_t 预计对象 = 上次 ? 上次->对象数 : 0;
  片.编号位置.reserve(预计对象 + 预计对象 / 8);
  cereal::存档输出 ar(片.字节, 预计字节 + 预计字节 / 8 + 256, 预计对象 + 预计对象 / 8, false,
                      &片.编号位置);
  存取(ar, 键);
  存取(ar, 角);
  ar.完成();
  片.对象数 = static_cast<std::uint32_t>(ar.对象数());
  return 片;
}

存档字节 拼接(const std::vector<const 存档片段*>& 片段们) {
  std::size_t 长度 = 帧头长度;
  std::uint64_t 对象数 = 0;
  for (const 存档片段* 片 : 片段们) {
    长度 += 片->字节.size();
    对象数 += 片->对象数;
  }
  if (对象数 >= cereal::detail::msb_32bit) {
    throw 错误("存档对象过多（" + std::to_string(对象数) + " 个）");
  }
  存档字节 文件;
  文件.预留(长度);
  文件.定长(长度);
  char* 写 = 文件.data() + 帧头长度;
  std::uint32_t 基数 = 0;
  for (const 存档片段* 片 : 片段们) {
    std::memcpy(写, 片->字节.data(), 片->字节.size());
    if (基数 != 0) {
      for (const std::uint32_t 位置 : 片->编号位置) {
        std::uint32_t 编号;
        std::memcpy(&编号, 写 + 位置, sizeof 编号);
        编号 += 基数;  // below the top bit, which marks a first occurrence: the count is checked
        std::memcpy(写 + 位置, &编号, sizeof 编号);
      }
    }
    基数 += 片->对象数;
    写 += 片->字节.size();
  }
  const std::string_view 内容(文件.data() + 帧头长度, 长度 - 帧头长度);
  补帧头(文件.data(), 内容.size(), 校验和(内容));
  return 文件;
}

std::shared_ptr<存档数据> 解码内容(std::string_view 内容, int 版本) {
  auto 数据 = std::make_shared<存档数据>();
  读入(内容, *数据, 版本);
  数据->检查可用();
  return 数据;
}

std::shared_ptr<存档数据> 解码(std::string_view 文件) {
  int 版本 = 格式版本;
  const std::string_view 内容 = 拆封(文件, 版本);
  return 解码内容(内容, 版本);
}

}  // namespace 存档编码

template <class T>
std::string 序列化(const std::shared_ptr<T>& 对象) {
  存档字节 字节;
  存档编码::写出(字节, 对象);
  return 字节;
}

template <class T>
std::shared_ptr<T> 反序列化(std::string_view 字节) {
  std::shared_ptr<T> 对象;
  存档编码::读入(字节, 对象);
  return 对象;
}

template <class T>
std::shared_ptr<T> 深拷贝(const std::shared_ptr<T>& 原件) {
  if (!原件) return nullptr;
  存档字节 字节;
  存档编码::写出(字节, 原件);
  return 反序列化<T>(字节);
}

#define 可复制(T)                                            \
  template std::string 序列化<T>(const std::shared_ptr<T>&); \
  template std::shared_ptr<T> 反序列化<T>(std::string_view); \
  template std::shared_ptr<T> 深拷贝<T>(const std::shared_ptr<T>&);

可复制(道具)
可复制(僵尸)
可复制(主角等级)
可复制(工作台等级)
可复制(开局礼包)
可复制(地图)
可复制(地图据点刷新规则)
可复制(地图据点内卡牌刷新规则)
可复制(尸潮生成规则)
可复制(npc生成规则)
可复制(npc)
可复制(据点)
可复制(据点2)
可复制(玩家)
可复制(存档数据)
