#pragma once
// The location list: one card per location of the player's list, the exploration of the current
// map, and the four time actions (explore or rest for 1 or 10 units).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/面板.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"

struct 据点;
struct 道具;

class 主页据点 : public 面板 {
 public:
  static constexpr const char* 模板 = "预制体/主页/主页据点";
  static constexpr const char* 卡牌模板 = "预制体/游戏主页/据点";
  static constexpr int64_t 图标飞行微秒 = 500000;  // half a second
  static constexpr const char* 文本配置 = "配置/界面";
  // A new place counts as seen once at least half of its card has been in the list's view, not
  // covered by another screen, for this long in all.
  static constexpr int64_t 看过微秒 = 2000000;

  std::map<int, engine::Ref<engine::GameObject>> 据点字典;

  void 初始化();
  void 更新据点列表();
  void 更新据点UI(std::shared_ptr<据点> 地点, engine::GameObject* 卡牌);
  // Fills the texts of every card again (on "更新载具UI": the vehicle, the fuel or a skill that
  // its figures count with changed).
  void 更新卡牌文本();
  void 更新探索度文本();
  void 更新探索按钮();
  void 移动道具携程(engine::GameObject* 父级, std::shared_ptr<道具> d);
  void 点击(const std::string& 名称) override;
  std::string 受阻原因(const std::string& 名称) override;

 protected:
  监听表 事件监听() override;
  void 结束() override;
  void Update() override;

 private:
  void 关闭主页据点() { 关闭(); }
  engine::Task 更新据点卡牌列表();
  void 探索(int 小时);
  void 填写卡牌(const 据点& 地点, engine::GameObject& 卡牌);
  void 显示待看卡牌();
  // Counts the time the cards of new places are in view; those seen lose their mark. The least
  // time a card in view still needs, 0 when none is in view.
  int64_t 看新卡牌();
  void 设新标记(engine::GameObject& 卡牌, bool 新);

  int 待看索引_ = -1;  // a card to scroll into view once it exists (a horde just found)
  std::map<int, int64_t> 在视野微秒_;  // by location identity, while it is new

  // Icons still flying: they fly by this page's routine, so they go with the page.
  std::vector<engine::Ref<engine::GameObject>> 飞行图标_;
};
