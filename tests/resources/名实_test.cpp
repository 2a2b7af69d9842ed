// Names and what they do: every lord fights as the beast its name says, and every production card
// yields what its name promises.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/resources/内容表.h"
#include "world/厨房.h"
#include "world/据点类型.h"
#include "world/生产.h"

namespace {

using 内容名实 = 内容表;

// The characters of a UTF-8 text, one string each.
std::vector<std::string> 字(const std::string& 文本) {
  std::vector<std::string> 结果;
  for (size_t i = 0; i < 文本.size();) {
    const unsigned char 首 = static_cast<unsigned char>(文本[i]);
    const size_t 长 = 首 < 0x80 ? 1 : 首 < 0xE0 ? 2 : 首 < 0xF0 ? 3 : 4;
    结果.push_back(文本.substr(i, 长));
    i += 长;
  }
  return 结果;
}

bool 共有字(const std::string& 甲, const std::string& 乙) {
  for (const auto& 一 : 字(甲)) {
    if (乙.find(一) != std::string::npos) return true;
  }
  return false;
}

// The creature words a beast's name can hold. A lord named with one of them fights like the
// ordinary beasts of the same word: a bear lord swipes at close quarters as bears do.
const std::vector<std::string> 兽类 = {"鼠", "狐", "狼", "蛛", "熊", "罴", "蝠", "虎", "蛇",
                                       "蛟", "鹰", "猿", "尸", "骨", "魂", "鬼", "叉"};

std::set<std::int32_t> 全部领主() {
  std::set<std::int32_t> 领主;
  for (const auto& [索引, 图] : 资源::单例().地图字典) {
    for (const std::int32_t 怪 : 图->领主索引列表) 领主.insert(怪);
  }
  return 领主;
}

std::string 妖兽位置(std::int32_t 索引, const 僵尸& 怪) {
  return "XML/僵尸 zombie " + std::to_string(索引) + " \"" + 怪.名字 + "\"";
}

TEST_F(内容名实, EveryLordFiresAnAttackOfItsOwn) {
  问题单 问题;
  std::map<std::string, std::int32_t> 出招者;
  for (const std::int32_t 怪号 : 全部领主()) {
    if (!表().僵尸字典.contains(怪号)) continue;  // reported by the map checks
    const 僵尸& 怪 = *表().僵尸字典.at(怪号);
    问题.要求(!怪.飞行文字.empty(), 妖兽位置(怪号, 怪), "a lord without an attack text");
    const auto [已有, 新] = 出招者.emplace(怪.飞行文字, 怪号);
    问题.要求(新, 妖兽位置(怪号, 怪),
              "fires \"" + 怪.飞行文字 + "\", the attack of lord " + std::to_string(已有->second) +
                  " \"" + 表().僵尸字典.at(已有->second)->名字 + "\"");
  }
}

TEST_F(内容名实, EveryLordStrikesAtTheReachOfItsKind) {
  // Close quarters: no farther than a melee weapon reaches.
  std::int32_t 近身 = 0;
  for (const auto& [索引, 物品] : 表().道具字典) {
    if (物品->类别 == "武器" && 物品->射击需求 <= 0) 近身 = std::max(近身, 物品->射程);
  }
  ASSERT_GT(近身, 0) << "XML/道具 has no melee weapon";
  const auto 领主 = 全部领主();
  问题单 问题;
  for (const std::int32_t 怪号 : 领主) {
    if (!表().僵尸字典.contains(怪号)) continue;
    const 僵尸& 王 = *表().僵尸字典.at(怪号);
    const bool 王近身 = 王.射程 <= 近身;
    for (const auto& 类 : 兽类) {
      if (王.名字.find(类) == std::string::npos) continue;
      for (const auto& [索引, 怪] : 表().僵尸字典) {
        if (领主.contains(索引) || 怪->名字.find(类) == std::string::npos) continue;
        问题.要求((怪->射程 <= 近身) == 王近身, 妖兽位置(怪号, 王),
                  "a " + 类 + " with 射程 " + std::to_string(王.射程) +
                      (王近身 ? " (close)" : " (far)") + ", but the " + 类 + " \"" + 怪->名字 +
                      "\" strikes " + (王近身 ? "from afar" : "at close quarters") + " (射程 " +
                      std::to_string(怪->射程) + ", melee weapons reach " + std::to_string(近身) +
                      ")");
      }
    }
  }
}

TEST_F(内容名实, EveryProductionCardYieldsWhatItsNameSays) {
  问题单 问题;
  auto 物品名 = [&](std::int32_t 索引) {
    const auto 找到 = 表().道具字典.find(索引);
    return 找到 == 表().道具字典.end() ? std::string() : 找到->second->名字;
  };
  for (const auto& [位置, 规则, 图] : 全部据点规则()) {
    for (const auto& [名, 卡] : 规则->据点规则字典) {
      const std::string 卡位 = 位置 + ", card rule " + 引(名);
      if (生产::是定时生产(卡->类型)) {
        const std::string 产出 = 物品名(生产::定时产出(卡->类型));
        问题.要求(共有字(名, 产出), 卡位,
                  "yields \"" + 产出 + "\", which its name does not speak of");
      } else if (卡->类型 == 卡牌类型::厨房) {
        for (const int 石 : 厨房::成品) {
          问题.要求(共有字(名, 物品名(石)), 卡位,
                    "refines \"" + 物品名(石) + "\", which its name does not speak of");
        }
      } else if (生产::是制作台(卡->类型)) {
        // A bench names its category ("炼器台" makes 武器) or a piece it makes ("护甲台" 铁甲).
        const std::string 类别 = 生产::制作类别(卡->类型);
        bool 相符 = 共有字(名, 类别);
        for (const auto& [索引, 物品] : 表().道具字典) {
          相符 = 相符 || (物品->类别 == 类别 && 共有字(名, 物品->名字));
        }
        问题.要求(相符, 卡位, "makes " + 类别 + ", which its name does not speak of");
      }
    }
  }
}

}  // namespace
