/*
 * Checks the table of template paths and element names against the real templates: each row is
 * resolved, instantiated, indexed by the names of its active objects and passed to Destroy before
 * the next row.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/方法.h"
#include "engine/resources/prefab.h"
#include "tests/app/模板约定表.h"
#include "tests/support/game_harness.h"

namespace {

class 模板约定Test : public GameHarness {};

// Names of the active tree, the template's root included: what a panel made from it indexes.
std::set<std::string> 索引的名字(engine::GameObject& 根) {
  std::set<std::string> 名字;
  根.Traverse([&](engine::GameObject& 对象) {
    if (!对象.activeSelf()) return false;
    名字.insert(对象.name());
    return true;
  });
  return 名字;
}

TEST_F(模板约定Test, EveryNamedTemplateExistsAndHoldsEveryNameTheCodeLooksUp) {
  for (const auto& 约定 : 模板约定表()) {
    SCOPED_TRACE(约定.路径);
    // ASSERT ends the whole test at this row, so later rows stay unchecked; missing names use
    // EXPECT and are all reported.
    ASSERT_TRUE(eng().resources().Resolve<engine::Prefab>(约定.路径)) << "no template file";
    engine::GameObject* 实例 = nullptr;
    ASSERT_NO_THROW(实例 = 方法::单例().加载<engine::GameObject>(约定.路径));
    ASSERT_NE(实例, nullptr);
    const auto 名字 = 索引的名字(*实例);
    for (const auto& 元素 : 约定.元素) {
      EXPECT_TRUE(名字.count(元素))
          << "template \"" << 约定.路径 << "\" has no active element \"" << 元素 << "\"";
    }
    engine::GameObject::Destroy(实例);
  }
  eng().Tick();
}

}  // namespace
