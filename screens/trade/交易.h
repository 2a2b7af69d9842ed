#pragma once
// The barter panel between the character and one survivor: each side's bag in category tabs and
// each side's trade box. Tapping a tile moves a chosen quantity between a bag and its box; every
// move has the survivor judge the offer (its line, the favour it would bring, the trade button).
// Trade mode is opened from a survivor card on a floor, and a stranger whose favour reaches 60
// joins the friends; gift mode is opened from a friend's card and reports back to it.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/ui/面板.h"
#include "engine/core/ref.h"
#include "world/交易规则.h"

struct npc;
struct 道具;

class 交易 : public 面板 {
 public:
  static constexpr const char* 模板 = "预制体/交易/交易";
  static constexpr const char* 物品模板 = "预制体/交易/交易物品";
  // The format of the value line: the survivor's goods and the offer as it sees it.
  static constexpr const char* 文本配置 = "配置/界面";

  std::shared_ptr<npc> 交易对象;
  std::function<void()> 移除npc;
  std::function<void()> 更新npc好感;
  std::function<void(int)> 更新npc;
  int 增加好感 = 0;
  交易规则::交易单 单;
  std::map<int, engine::Ref<engine::GameObject>> npc背包对象;
  std::map<int, engine::Ref<engine::GameObject>> npc交易对象;
  std::map<int, engine::Ref<engine::GameObject>> 玩家背包对象;
  std::map<int, engine::Ref<engine::GameObject>> 玩家交易对象;
  std::array<int, 2> 类别数组{0, 0};
  int 交易类型 = 交易规则::交易;
  int 玩家道具价值 = 0;
  int npc道具价值 = 0;

  // Trade with a stranger: p1 when it joins the friends, p2 after any other deal.
  void 交易初始化(std::shared_ptr<npc> n, std::function<void()> p1, std::function<void()> p2);
  // A gift to a friend: p1(0) after a deal, p1(1) when left with "返回".
  void 送礼初始化(std::shared_ptr<npc> n, std::function<void(int)> p1);
  void 点击(const std::string& 名称) override;
  // Why the deal button is dimmed: empty boxes, or an offer worth too little.
  std::string 受阻原因(const std::string& 名称) override;

  void 初始化交易数据();
  void 初始化npc面板();
  void 初始化npc背包物品(int v);
  void 初始化玩家背包(int v);
  void 判断交易结果();
  void 更新好感度UI();
  void 进行交易();

 private:
  using 一方 = 交易规则::一方;
  struct 侧 {
    const char* 列表;
    const char* 框;
    std::map<int, engine::Ref<engine::GameObject>>& 背包对象;
    std::map<int, engine::Ref<engine::GameObject>>& 交易对象;
    int& 分类;
  };
  侧 侧of(一方 方);
  void 初始化背包(一方 方, int v);
  engine::GameObject* 创建格子(const 道具& d, engine::GameObject& 父级);
  void 创建背包对象(一方 方, const std::shared_ptr<道具>& d);
  void 创建交易道具(一方 方, const std::shared_ptr<道具>& d);
  void 放入(一方 方, int 索引, int n);
  void 取回(一方 方, int 索引, int n);
  void 打开数量框(int 最高, std::function<void(int)> 确定);
  bool 已结束_ = false;
};
