#pragma once
// The inside of a location: the cards of the floor the player stands on, the stairs, leaving and
// renaming, and every card's buttons (searching, fighting, resting, trading, picking up, the
// production benches and the kitchen with its refining panel). What an action does to the records
// is a rule in world/ (楼层, 搜索, 卡牌行动, 生产, 厨房); this page lays out, draws and flies
// icons.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/面板.h"
#include "engine/core/color.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "world/厨房.h"

struct 据点;
struct 据点2;
struct 道具;

class 据点内页面 : public 面板 {
 public:
  static constexpr const char* 模板 = "预制体/主页/据点内面板";
  static constexpr const char* 卡牌模板 = "预制体/游戏主页/据点2";
  static constexpr const char* 套餐模板 = "预制体/游戏主页/厨艺成品选项";
  static constexpr int64_t 图标飞行微秒 = 2000000;  // two seconds
  static constexpr int64_t 烹饪间隔微秒 = 100000;   // a tenth of a second between refinings
  static constexpr const char* 文本配置 = "配置/界面";

  using 按钮事件 = std::function<void(engine::GameObject*)>;

  std::shared_ptr<据点> j;
  int 当前层数 = 0;
  int 层数上限 = 0;
  std::map<int, engine::Ref<engine::GameObject>> 据点字典;
  std::map<int, engine::Ref<engine::GameObject>> 据点按钮;
  // The kitchen whose panel is open, and its card on the floor.
  std::shared_ptr<据点2> 厨房r;
  engine::Ref<engine::GameObject> 厨房obj;
  厨房::增益 厨艺增益{};
  厨房::增益 厨房增益{};
  engine::Ref<engine::GameObject> 厨艺成品父级;

  void 初始化();
  void 点击(const std::string& 名称) override;
  // Why a stair button is dimmed.
  std::string 受阻原因(const std::string& 名称) override;
  void 返回据点();
  void 改名();
  void 更新据点UI();
  void 更新层数按钮();
  void 更新据点内建筑UI(std::shared_ptr<据点2> r, engine::GameObject* o);
  void 未建成时说明(const std::shared_ptr<据点2>& r, engine::GameObject& 按钮);
  // A button under 父级 at once, labelled v; 事件1 (when given) sets it up, and a click calls 事件2
  // and then saves.
  engine::GameObject* 生成交互按钮(std::shared_ptr<据点2> r, engine::GameObject* 父级,
                                   const std::string& v, 按钮事件 事件1, 按钮事件 事件2);
  void 搜索物资(int 数量, std::shared_ptr<据点2> r, engine::GameObject* o);
  void 触发战斗();
  void 创建移动道具(std::shared_ptr<道具> d, engine::GameObject* obj);
  void 更新道具牌(std::shared_ptr<据点2> 卡);
  void 移除当前层全部npc();
  void 清理npc();
  void 移除丧尸卡牌();
  // The two callbacks the trade panel is given: the survivor joins the friends list, or its
  // card shows its new favour.
  void 结交npc(std::shared_ptr<据点2> r, engine::GameObject* o);
  void 更新npc好感(std::shared_ptr<据点2> r, engine::GameObject* o);

  // Production cards.
  void 更新据点按钮状态(std::shared_ptr<据点2> r, engine::GameObject* o);
  void 更新据点按钮列表(int v);
  void 工作台升级(std::shared_ptr<据点2> r, engine::GameObject* obj);

  // The kitchen.
  void 进入厨房(std::shared_ptr<据点2> r);
  void 初始化厨房烹饪选项(std::shared_ptr<据点2> r);
  void 生成套餐概率面板(std::shared_ptr<据点2> r, int v, bool 解锁);
  void 生成套餐(std::shared_ptr<据点2> r, int 物品);

 protected:
  监听表 事件监听() override;
  void 结束() override;

 private:
  void 关闭页面() { 关闭(); }
  engine::Task 初始化卡牌列表();
  void 重建卡牌列表();
  // The card's scene object for a card of the floor shown, made and drawn.
  engine::GameObject* 生成卡牌(const std::shared_ptr<据点2>& r);
  void 移除卡牌(int 索引);
  void 生成按钮(std::shared_ptr<据点2> r, engine::GameObject* o);
  void 生成生产按钮(std::shared_ptr<据点2> r, engine::GameObject* o);
  void 按下生产(std::shared_ptr<据点2> r, engine::GameObject* o, engine::GameObject* 按钮);
  void 制作(std::shared_ptr<据点2> r, engine::GameObject* o);
  engine::Task 烹饪道具(int n, int v, std::shared_ptr<据点2> r, engine::Ref<engine::GameObject> o);
  void 显示厨房(bool 显示);
  // Fills recipe panel o of recipe v once it has arrived under 展示.
  void 布置套餐(engine::GameObject& o, engine::GameObject* 展示, std::shared_ptr<据点2> r, int v,
                bool 解锁);

  int 列表协程_ = -1;
  // The card button's colour as its template gives it, taken from the first one made.
  std::optional<engine::Color> 按钮原色_;
  int 厨房轮次_ = 0;  // the kitchen opening whose recipe panels are wanted
  std::vector<engine::Ref<engine::GameObject>> 飞行图标_;
};
