/*
 * Checks the event centre 事件, which maps a name to one entry holding the listeners for one
 * argument list. Recorder objects append to a shared trace, so a test can compare it with the
 * exact call order it expects. The tests follow entries through adding, triggering, removal and
 * clearing, by plain names and by the typed keys of 事件名. Wrong argument lists are caught at
 * compile time for typed keys, by the static assertions, and at run time for plain names, by
 * 事件用法错误.
 */
#include "core/events/事件.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/事件名.h"
#include "tests/support/engine_fixture.h"

namespace {

// Owners whose routines write what they were called with into one shared trace.
struct 记录者 {
  std::vector<std::string>* 记录;
  std::string 名;

  void 无参() { 记录->push_back(名); }
  void 另一个() { 记录->push_back(名 + "'"); }
  void 整数(int v) { 记录->push_back(名 + std::to_string(v)); }
  void 文本(const std::string& s) { 记录->push_back(名 + s); }
  void 两个(std::string s, int v) { 记录->push_back(名 + s + std::to_string(v)); }
  void 三个(const std::string& s, engine::GameObject* o, int v) {
    记录->push_back(名 + s + (o ? o->name() : "null") + std::to_string(v));
  }
  void 失败() { throw std::runtime_error("listener failed"); }
};

// A key only takes listeners and arguments of its own argument list: the rest does not compile.
template <class 键, class 监听类型>
concept 可登记 = requires(事件& 中心, 键 k, 监听类型 函数) {
  中心.添加监听事件(k, 函数);
};
template <class 键, class... 参数>
concept 可触发 = requires(事件& 中心, 键 k, 参数... a) {
  中心.触发事件(k, a...);
};
static_assert(可登记<decltype(事件名::弹条), 监听<std::string>>);
static_assert(!可登记<decltype(事件名::弹条), 监听<int>>);
static_assert(!可登记<decltype(事件名::更新载具UI), 监听<int>>);
static_assert(可触发<decltype(事件名::弹条), const char*>);
static_assert(!可触发<decltype(事件名::弹条)>);
static_assert(!可触发<decltype(事件名::战斗结束), std::string>);
static_assert(
    可触发<decltype(事件名::生成道具图标), std::shared_ptr<道具>, engine::GameObject*, int>);
// The same three types with the first two swapped: position counts, not just which types are
// present.
static_assert(
    !可触发<decltype(事件名::生成道具图标), engine::GameObject*, std::shared_ptr<道具>, int>);

class 事件中心 : public EngineFixture {
 protected:
  事件& 中心() { return 事件::单例(); }
  size_t 监听数(const std::string& 名称) {
    return dynamic_cast<事件单位<>&>(*中心().事件字典.at(名称)).函数.size();
  }
  std::vector<std::string> 记录;
  记录者 甲{&记录, "甲"}, 乙{&记录, "乙"}, 丙{&记录, "丙"};
};

TEST_F(事件中心, TriggeringAnUnknownNameDoesNothing) {
  中心().触发事件("无人");
  中心().触发事件("无人", 3);
  中心().移除监听事件("无人", 监听(&甲, &记录者::无参));
  EXPECT_TRUE(中心().事件字典.empty());
}

TEST_F(事件中心, ListenersRunInOrderAddedAndDuplicatesRunTwice) {
  中心().添加监听事件("刷新", 监听(&甲, &记录者::无参));
  中心().添加监听事件("刷新", 监听(&乙, &记录者::无参));
  中心().添加监听事件("刷新", 监听(&甲, &记录者::无参));
  中心().触发事件("刷新");
  EXPECT_EQ(记录, (std::vector<std::string>{"甲", "乙", "甲"}));

  // Removal takes the last equal listener, so 甲 keeps its first place.
  记录.clear();
  中心().移除监听事件("刷新", 监听(&甲, &记录者::无参));
  中心().触发事件("刷新");
  EXPECT_EQ(记录, (std::vector<std::string>{"甲", "乙"}));
}

// Three near matches are registered: 甲 and 乙 with the same routine, and 甲 with a second routine.
// Removing 甲's 无参 must leave the two that share only its routine or only its owner.
TEST_F(事件中心, ListenersAreEqualByOwnerAndRoutine) {
  中心().添加监听事件("刷新", 监听(&甲, &记录者::无参));
  中心().添加监听事件("刷新", 监听(&乙, &记录者::无参));
  中心().添加监听事件("刷新", 监听(&甲, &记录者::另一个));
  中心().移除监听事件("刷新", 监听(&甲, &记录者::无参));
  中心().移除监听事件("刷新", 监听(&丙, &记录者::无参));  // never added: nothing changes
  中心().触发事件("刷新");
  EXPECT_EQ(记录, (std::vector<std::string>{"乙", "甲'"}));
}

TEST_F(事件中心, AnOwnerSeenThroughAnotherBaseIsTheSameOwner) {
  struct 旁支 {
    virtual ~旁支() = default;
    int 旁 = 0;
  };
  struct 面板基 {
    virtual ~面板基() = default;
    void 关闭() { ++关闭次数; }
    int 关闭次数 = 0;
  };
  // With 旁支 as first base, the 面板基 part usually sits at another address than the whole 页面.
  // Comparing raw addresses would then miss the listener on removal, and 关闭次数 would become 1
  // instead of 0.
  struct 页面 : 旁支, 面板基 {};
  页面 页;
  中心().添加监听事件("关闭页面", 监听(&页, &页面::关闭));
  中心().移除监听事件("关闭页面", 监听(static_cast<面板基*>(&页), &面板基::关闭));
  中心().触发事件("关闭页面");
  EXPECT_EQ(页.关闭次数, 0);
}

TEST_F(事件中心, AnEmptiedEntryStaysAndIsReused) {
  中心().添加监听事件("刷新", 监听(&甲, &记录者::无参));
  // Raw address of the entry, kept to show further down that adding a listener again reuses this
  // object instead of replacing it.
  接口之事件* 条目 = 中心().事件字典.at("刷新").get();
  中心().移除监听事件("刷新", 监听(&甲, &记录者::无参));
  中心().触发事件("刷新");
  EXPECT_TRUE(记录.empty());
  ASSERT_EQ(中心().事件字典.count("刷新"), 1u);

  中心().添加监听事件("刷新", 监听(&乙, &记录者::无参));
  EXPECT_EQ(中心().事件字典.at("刷新").get(), 条目);
  中心().触发事件("刷新");
  EXPECT_EQ(记录, (std::vector<std::string>{"乙"}));
}

TEST_F(事件中心, ChangesMadeDuringATriggerCountFromTheNextOne) {
  // A listener that removes itself and adds 后来者 while the trigger is running. That trigger still
  // reaches 乙 and leaves out the newcomer 丙; afterwards the list is 甲, 乙, 丙, which is what the
  // second trigger records.
  struct 自删者 {
    记录者* 后来者;
    std::vector<std::string>* 记录;
    void 一次() {
      记录->push_back("自删");
      事件::单例().移除监听事件("刷新", 监听(this, &自删者::一次));
      事件::单例().添加监听事件("刷新", 监听(后来者, &记录者::无参));
    }
  } 自删{&丙, &记录};
  中心().添加监听事件("刷新", 监听(&甲, &记录者::无参));
  中心().添加监听事件("刷新", 监听(&自删, &自删者::一次));
  中心().添加监听事件("刷新", 监听(&乙, &记录者::无参));

  中心().触发事件("刷新");
  EXPECT_EQ(记录, (std::vector<std::string>{"甲", "自删", "乙"}));
  记录.clear();
  中心().触发事件("刷新");
  EXPECT_EQ(记录, (std::vector<std::string>{"甲", "乙", "丙"}));
}

TEST_F(事件中心, AFailingListenerStopsTheTriggerAndReachesTheCaller) {
  中心().添加监听事件("刷新", 监听(&甲, &记录者::无参));
  中心().添加监听事件("刷新", 监听(&乙, &记录者::失败));
  中心().添加监听事件("刷新", 监听(&丙, &记录者::无参));
  // 甲 ran before the throw and stays in the trace; 丙, added after the failing listener, is not
  // reached.
  EXPECT_THROW(中心().触发事件("刷新"), std::runtime_error);
  EXPECT_EQ(记录, (std::vector<std::string>{"甲"}));
}

TEST_F(事件中心, EveryArgumentCountReachesItsListeners) {
  engine::GameObject* 卡 = engine::GameObject::Create("卡");
  中心().添加监听事件("零", 监听(&甲, &记录者::无参));
  中心().添加监听事件("一", 监听(&甲, &记录者::文本));
  中心().添加监听事件("二", 监听(&甲, &记录者::两个));
  中心().添加监听事件("三", 监听(&甲, &记录者::三个));
  中心().触发事件("零");
  中心().触发事件("一", "a");
  中心().触发事件("二", std::string("b"), 2);
  中心().触发事件("三", "c", 卡, 3);
  EXPECT_EQ(记录, (std::vector<std::string>{"甲", "甲a", "甲b2", "甲c卡3"}));
}

TEST_F(事件中心, TypedKeysAndNamesShareOneEntry) {
  中心().添加监听事件(事件名::弹条, 监听(&甲, &记录者::文本));
  中心().触发事件("弹条", "负重已满");
  中心().触发事件(事件名::弹条, "恭喜你升级啦");
  EXPECT_EQ(记录, (std::vector<std::string>{"甲负重已满", "甲恭喜你升级啦"}));
  中心().移除监听事件(事件名::弹条, 监听(&甲, &记录者::文本));
  中心().触发事件(事件名::弹条, "x");
  EXPECT_EQ(记录.size(), 2u);
}

TEST_F(事件中心, AMismatchedArgumentListIsAUsageErrorBeforeAnythingChanges) {
  中心().添加监听事件("计数", 监听(&甲, &记录者::整数));
  // Run after rejected calls: no listener was called and the entry still holds its single int
  // listener. The reference cast throws if the entry had taken on another argument list.
  auto 不变 = [&] {
    EXPECT_TRUE(记录.empty());
    auto& 单位 = dynamic_cast<事件单位<int>&>(*中心().事件字典.at("计数"));
    EXPECT_EQ(单位.函数.size(), 1u);
  };

  try {
    中心().触发事件("计数");
    FAIL() << "a trigger without arguments was accepted";
  } catch (const 事件用法错误& 错误) {
    EXPECT_STREQ(错误.what(), "event \"计数\" takes (int), not ()");
  }
  不变();
  try {
    中心().触发事件("计数", "七");
    FAIL() << "a trigger with a string was accepted";
  } catch (const 事件用法错误& 错误) {
    EXPECT_STREQ(错误.what(), "event \"计数\" takes (int), not (string)");
  }
  不变();
  EXPECT_THROW(中心().添加监听事件("计数", 监听(&乙, &记录者::无参)), 事件用法错误);
  EXPECT_THROW(中心().移除监听事件("计数", 监听(&甲, &记录者::文本)), 事件用法错误);
  EXPECT_THROW(中心().添加监听事件("计数", 监听(&乙, &记录者::两个)), 事件用法错误);
  不变();

  中心().触发事件("计数", 7);
  EXPECT_EQ(记录, (std::vector<std::string>{"甲7"}));
}

TEST_F(事件中心, UsageErrorsNameRecordsAndSceneObjects) {
  struct 载具迷 {
    void 换(std::shared_ptr<道具>, std::shared_ptr<据点>) {}
  } 迷;
  中心().添加监听事件(事件名::更换载具, 监听(&迷, &载具迷::换));
  try {
    中心().触发事件("更换载具", static_cast<engine::GameObject*>(nullptr), 1);
    FAIL();
  } catch (const 事件用法错误& 错误) {
    // Shared pointers to records appear under the bare record name, scene objects as a qualified
    // pointer type.
    EXPECT_STREQ(错误.what(),
                 "event \"更换载具\" takes (道具, 据点), not (engine::GameObject*, int)");
  }
}

TEST_F(事件中心, AGoneOwnerIsNeverCalled) {
  struct 面板样 : engine::Behaviour {
    // Points at a counter outside the component, so the count can be read after the component is
    // destroyed.
    int* 次数;
    void 刷新() { ++*次数; }
  };
  int 次数 = 0;
  engine::GameObject* 物体 = engine::GameObject::Create("面板");
  auto* 面板 = 物体->AddComponent<面板样>();
  面板->次数 = &次数;
  中心().添加监听事件("刷新", 监听(面板, &面板样::刷新));
  中心().触发事件("刷新");
  engine::GameObject::Destroy(物体);
  // The tick lets the destruction take effect. No listener was removed by hand, yet the second
  // trigger must leave the count at 1.
  eng().Tick();
  中心().触发事件("刷新");
  EXPECT_EQ(次数, 1);
}

// 计数 first takes an int; after clearing it accepts a listener without arguments, which would be a
// usage error while the old entry stood.
TEST_F(事件中心, ClearingRemovesEveryEntry) {
  中心().添加监听事件("刷新", 监听(&甲, &记录者::无参));
  中心().添加监听事件("计数", 监听(&甲, &记录者::整数));
  中心().清空事件中心();
  EXPECT_TRUE(中心().事件字典.empty());
  中心().添加监听事件("计数", 监听(&甲, &记录者::无参));  // the name is free again
  中心().触发事件("计数");
  EXPECT_EQ(记录, (std::vector<std::string>{"甲"}));
}

}  // namespace
