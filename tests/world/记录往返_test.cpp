// Every field of every record survives a save round trip: each record is filled through its own
// field list with values that differ from the defaults and from each other (longs beyond 32 bits,
// a fraction in every float, one entry in every map and list, nested records filled the same way),
// encoded as the save encodes it, read back, and compared field by field. A field the encoding
// left out, or wrote into another field's place, comes back different.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "data/字段.h"
#include "data/资源.h"
#include "world/npc.h"
#include "world/saves/深拷贝.h"
#include "world/据点.h"
#include "world/据点2.h"
#include "world/玩家.h"

namespace {

// Records within records, deeper than this, are left as the constructor makes them: no record
// holds its own kind, but a guard costs nothing.
constexpr int 最深 = 8;

class 填值 {
 public:
  template <class T>
  void 填(T& 值, int 深度) {
    ++序号_;
    if constexpr (std::is_same_v<T, bool>) {
      值 = !值;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
      值 = 10'000'000'000 + 序号_;
    } else if constexpr (std::is_integral_v<T>) {
      值 = static_cast<T>(1000 + 序号_);
    } else if constexpr (std::is_floating_point_v<T>) {
      值 = static_cast<T>(序号_) + 0.25f;
    } else if constexpr (std::is_same_v<T, std::string>) {
      值 = "值" + std::to_string(序号_);
    } else if constexpr (是共享指针<T>) {
      值 = std::make_shared<typename T::element_type>();
      if (深度 < 最深) 填(*值, 深度 + 1);
    } else if constexpr (是有序字典<T>) {
      if (深度 >= 最深) return;
      typename T::key_type 键{};
      typename T::mapped_type 项{};
      填(键, 深度);
      填(项, 深度);
      值.clear();
      值.insert(键, std::move(项));
    } else if constexpr (是列表<T>) {
      if (深度 >= 最深) return;
      值.clear();
      填(值.emplace_back(), 深度);
    } else if constexpr (是元组<T>) {
      std::apply([&](auto&... 各项) { (填(各项, 深度), ...); }, 值);
    } else {
      static_assert(记录类型<T>, "a member of a kind the field protocol does not describe");
      值.字段([&](const char*, auto& 成员) { 填(成员, 深度); });
    }
  }

 private:
  int 序号_ = 0;
};

// The whole record as text, every field named, floats by their bits.
template <class T>
std::string 描述(const T& 值) {
  if constexpr (std::is_same_v<T, bool>) {
    return 值 ? "true" : "false";
  } else if constexpr (std::is_floating_point_v<T>) {
    std::uint32_t 位;
    std::memcpy(&位, &值, sizeof 位);
    return "f" + std::to_string(位);
  } else if constexpr (std::is_arithmetic_v<T>) {
    return std::to_string(值);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return "\"" + 值 + "\"";
  } else if constexpr (是共享指针<T>) {
    return 值 ? "&" + 描述(*值) : "null";
  } else if constexpr (是有序字典<T>) {
    std::string 文本 = "{";
    for (const auto& [键, 项] : 值) 文本 += 描述(键) + ":" + 描述(项) + ",";
    return 文本 + "}";
  } else if constexpr (是列表<T>) {
    std::string 文本 = "[";
    for (const auto& 项 : 值) 文本 += 描述(项) + ",";
    return 文本 + "]";
  } else if constexpr (是元组<T>) {
    return std::apply([](const auto&... 各项) { return ("(" + ... + (描述(各项) + ",")) + ")"; },
                      值);
  } else {
    std::string 文本 = "<";
    逐字段(值, [&](const char* 名, const auto& 成员) {
      文本 += std::string(名) + "=" + 描述(成员) + " ";
    });
    return 文本 + ">";
  }
}

// Each field of the record by name, as text.
template <class R>
std::vector<std::pair<std::string, std::string>> 各字段(const R& 记录) {
  std::vector<std::pair<std::string, std::string>> 结果;
  逐字段(记录, [&](const char* 名, const auto& 成员) { 结果.emplace_back(名, 描述(成员)); });
  return 结果;
}

template <class... R>
void 往返() {
  (
      [] {
        auto 原 = std::make_shared<R>();
        const auto 默认 = 各字段(*原);
        填值().填(*原, 0);
        const auto 填后 = 各字段(*原);
        // Every field differs from its default, so one the encoding drops cannot pass unseen.
        for (size_t i = 0; i < 填后.size(); ++i)
          EXPECT_NE(填后[i].second, 默认[i].second) << typeid(R).name() << "::" << 填后[i].first;
        const auto 读回 = 反序列化<R>(序列化(原));
        ASSERT_TRUE(读回) << typeid(R).name();
        const auto 回来 = 各字段(*读回);
        for (size_t i = 0; i < 填后.size(); ++i)
          EXPECT_EQ(回来[i].second, 填后[i].second) << typeid(R).name() << "::" << 填后[i].first;
      }(),
      ...);
}

TEST(记录往返, EveryFieldOfEveryRecordComesBackFromTheSaveEncoding) {
  往返<道具, 僵尸, 主角等级, 工作台等级, 开局礼包, 地图, 地图据点刷新规则, 地图据点内卡牌刷新规则,
       尸潮生成规则, npc生成规则, npc, 据点, 据点2, 玩家>();
}

}  // namespace
