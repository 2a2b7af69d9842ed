// The frame loop's order of work and the end-of-frame destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace {

std::vector<std::string> g_trace;

class Traced : public engine::Behaviour {
 public:
  std::string label;
  std::function<void(Traced&)> on_update;

 protected:
  void Awake() override { g_trace.push_back(label + ".awake"); }
  void Start() override { g_trace.push_back(label + ".start"); }
  void Update() override {
    g_trace.push_back(label + ".update");
    if (on_update) on_update(*this);
  }
  void OnDestroy() override { g_trace.push_back(label + ".destroy"); }
};

Traced* MakeTraced(const std::string& label, engine::GameObject* parent = nullptr) {
  auto* object = engine::GameObject::Create(label, parent);
  object->SetActive(false);  // so that the label is set before the creation step
  auto* traced = object->AddComponent<Traced>();
  traced->label = label;
  object->SetActive(true);
  return traced;
}

engine::Task Resumes(std::string label) {
  for (;;) {
    co_await engine::next_frame();
    g_trace.push_back(label + ".resume");
  }
}

class Frame : public ::testing::Test {
 protected:
  void SetUp() override { g_trace.clear(); }
  engine::Engine engine_{engine::Services{}};
};

TEST_F(Frame, PhasesRunInOrder) {
  for (auto [phase, name] : {std::pair{engine::Phase::Input, "input"},
                             {engine::Phase::Triggers, "triggers"},
                             {engine::Phase::Layout, "layout"},
                             {engine::Phase::Render, "render"},
                             {engine::Phase::FrameEnd, "end"}}) {
    engine_.AddHook(phase, [name = std::string(name)] { g_trace.push_back(name); });
  }
  Traced* a = MakeTraced("a");
  a->StartCoroutine(Resumes("a"));
  a->on_update = [](Traced& self) {
    if (self.gameObject().childCount() == 0)
      engine::GameObject::Create("doomed", &self.gameObject());
  };
  EXPECT_EQ(g_trace, (std::vector<std::string>{"a.awake"}));

  g_trace.clear();
  engine_.Tick();
  EXPECT_EQ(g_trace, (std::vector<std::string>{"input", "a.start", "a.update", "a.resume",
                                               "triggers", "layout", "render", "end"}));
  g_trace.clear();
  engine_.Tick();
  EXPECT_EQ(g_trace, (std::vector<std::string>{"input", "a.update", "a.resume", "triggers",
                                               "layout", "render", "end"}));
}

TEST_F(Frame, ABehaviourMadeDuringAFrameStartsOnTheNext) {
  Traced* a = MakeTraced("a");
  a->on_update = [](Traced& self) {
    if (self.gameObject().childCount() == 0) MakeTraced("b", &self.gameObject());
  };
  engine_.Tick();
  EXPECT_EQ(g_trace, (std::vector<std::string>{"a.awake", "a.start", "a.update", "b.awake"}));
  g_trace.clear();
  engine_.Tick();
  EXPECT_EQ(g_trace, (std::vector<std::string>{"b.start", "a.update", "b.update"}));
}

TEST_F(Frame, DestructionWaitsForTheEndOfTheFrame) {
  Traced* parent = MakeTraced("parent");
  Traced* child = MakeTraced("child", &parent->gameObject());
  Traced* other = MakeTraced("other");
  engine::Ref<engine::GameObject> parent_ref(&parent->gameObject());
  engine::Ref<Traced> child_ref(child);
  engine_.Tick();

  g_trace.clear();
  bool child_usable = false;
  parent->on_update = [&](Traced& self) { engine::GameObject::Destroy(&self.gameObject()); };
  engine_.AddHook(engine::Phase::Triggers,
                  [&] { child_usable = child_ref && child_ref->label == "child"; });
  engine_.Tick();
  EXPECT_TRUE(child_usable) << "a destroyed object stays usable for the rest of its frame";
  EXPECT_FALSE(parent_ref);
  EXPECT_FALSE(child_ref);
  EXPECT_EQ(engine::GameObject::Find("child"), nullptr);
  // The child's update in the frame of the destruction is skipped; every destroy step runs once.
  EXPECT_EQ(g_trace, (std::vector<std::string>{"parent.update", "other.update", "parent.destroy",
                                               "child.destroy"}));

  g_trace.clear();
  engine_.Tick();
  EXPECT_EQ(g_trace, (std::vector<std::string>{"other.update"}));
  (void)other;
}

TEST_F(Frame, DestroyStepsMayDestroyMore) {
  Traced* a = MakeTraced("a");
  Traced* b = MakeTraced("b");
  engine::Ref<engine::GameObject> b_ref(&b->gameObject());
  engine_.Tick();
  struct Chain : engine::Behaviour {
    engine::GameObject* next = nullptr;
    void OnDestroy() override { engine::GameObject::Destroy(next); }
  };
  a->gameObject().AddComponent<Chain>()->next = &b->gameObject();
  engine::GameObject::Destroy(&a->gameObject());
  engine_.Tick();
  EXPECT_FALSE(b_ref) << "an object destroyed by a destroy step goes in the same frame";
}

}  // namespace
