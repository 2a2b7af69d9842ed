// The frame loop's order of work, the end-of-frame destruction, and when the next frame is due.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/engine.h"

namespace {

// Drives the engine one Tick at a time and checks what ran and in what order. Traced behaviours,
// the Resumes coroutine and the phase hooks append to the shared g_trace, which a test clears
// before each stretch it wants to compare whole. The last three tests leave the trace aside and
// read refs, flags and NextFrameDueUs instead.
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
  // Activation runs Awake inside this call, so the ".awake" entry is in the trace before any Tick.
  object->SetActive(true);
  return traced;
}

// The label is taken by value so that the coroutine frame owns it; a reference to the temporary
// string made by the caller would dangle after the first suspension.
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
  // The child count keeps this to one creation, in the first frame. The new object carries no
  // behaviour, so it adds nothing to the trace.
  a->on_update = [](Traced& self) {
    if (self.gameObject().childCount() == 0)
      engine::GameObject::Create("doomed", &self.gameObject());
  };
  EXPECT_EQ(g_trace, (std::vector<std::string>{"a.awake"}));

  g_trace.clear();
  engine_.Tick();
  // The coroutine was started before this Tick, so its first wait already ends here, after the
  // update and before the triggers.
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
  // Awake of b runs at once, inside a's update, but neither its start nor its update joins the
  // frame in progress.
  EXPECT_EQ(g_trace, (std::vector<std::string>{"a.awake", "a.start", "a.update", "b.awake"}));
  g_trace.clear();
  engine_.Tick();
  // Pending starts run ahead of the updates, so b.start comes even before the update of the older
  // a.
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
  // This runs after the updates and before the end-of-frame destruction. It runs again on the
  // second Tick, when the ref is empty, so the ref is tested before the label is read.
  engine_.AddHook(engine::Phase::Triggers,
                  [&] { child_usable = child_ref && child_ref->label == "child"; });
  engine_.Tick();
  EXPECT_TRUE(child_usable) << "a destroyed object stays usable for the rest of its frame";
  // The refs turn false with the destruction; the raw pointers parent and child do not, and must
  // not be used from here on.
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
  // Its destroy step asks for another destruction while the end-of-frame destruction is already
  // under way.
  struct Chain : engine::Behaviour {
    engine::GameObject* next = nullptr;
    void OnDestroy() override { engine::GameObject::Destroy(next); }
  };
  a->gameObject().AddComponent<Chain>()->next = &b->gameObject();
  engine::GameObject::Destroy(&a->gameObject());
  // A single Tick has to carry out both: a's destroy step, then the destruction of b that it asks
  // for.
  engine_.Tick();
  EXPECT_FALSE(b_ref) << "an object destroyed by a destroy step goes in the same frame";
}

// What a window's loop reads to decide between running the next frame and sleeping.
TEST_F(Frame, NextFrameIsDueOnlyWhileSomethingWaitsForIt) {
  // Gives the due time relative to the engine's clock, so the numbers below don't depend on how
  // far earlier frames moved it. kNothingDue is a marker, not a time, and is passed through
  // unsubtracted.
  const auto due_in = [&] {
    const int64_t due = engine_.NextFrameDueUs();
    return due == engine::Engine::kNothingDue ? due : due - engine_.timeUs();
  };
  struct Still : engine::Behaviour {};  // no per-frame code of its own
  engine::GameObject::Create("still")->AddComponent<Still>();
  EXPECT_EQ(due_in(), 0) << "its start step waits for the next frame";
  engine_.Tick();
  EXPECT_EQ(due_in(), engine::Engine::kNothingDue);

  Traced* busy = MakeTraced("busy");
  // The first frame uses up the start step, so the 0 read after the second comes from Update
  // alone.
  engine_.RunFrames(2);
  EXPECT_EQ(due_in(), 0) << "an Update that does not rest wants every frame";
  // The clock stands still between this update and the check after the Tick, so the full 300000 is
  // read back.
  busy->on_update = [&](Traced& self) { self.RestUntil(engine_.timeUs() + 300000); };
  engine_.Tick();
  EXPECT_EQ(due_in(), 300000);
  // It stays inactive for the remaining checks; otherwise its rest would end before the 0.5 s wait
  // below and be the time reported.
  busy->gameObject().SetActive(false);
  EXPECT_EQ(due_in(), engine::Engine::kNothingDue) << "an inactive behaviour waits for nothing";

  struct Waits : engine::Behaviour {
    // The coroutine keeps a reference to done, so the flag must outlive the wait.
    engine::Task After(double s, bool& done) {
      co_await engine::seconds(s);
      done = true;
    }
  };
  bool done = false;
  auto* waits = engine::GameObject::Create("waits")->AddComponent<Waits>();
  // Gets the start step out of the way, which would otherwise make the next frame due at once.
  engine_.Tick();
  waits->StartCoroutine(waits->After(0.5, done));
  EXPECT_EQ(due_in(), 500000) << "a timed wait is due at its time";
  // One microsecond short of the wait: 500000 - 499999 leaves 1, which the Tick(1) below uses up.
  engine_.Tick(499999);
  EXPECT_FALSE(done);
  EXPECT_EQ(due_in(), 1);
  engine_.Tick(1);
  EXPECT_TRUE(done) << "a frame at the due time resumes it";
  EXPECT_EQ(due_in(), engine::Engine::kNothingDue);

  engine_.RequestFrameAt(engine_.timeUs() + 40000);
  EXPECT_EQ(due_in(), 40000);
  engine_.Tick();
  EXPECT_EQ(due_in(), engine::Engine::kNothingDue) << "a requested frame is asked for once";
}

TEST_F(Frame, InputAndWorkFromAnotherThreadMakeTheNextFrameDue) {
  engine_.Tick();
  ASSERT_EQ(engine_.NextFrameDueUs(), engine::Engine::kNothingDue);
  int woken = 0;
  engine::Engine::SetWaker([&] { ++woken; });
  // The join comes before woken is read, so a plain int is enough for the count.
  std::thread([] { engine::Engine::WakeFromAnyThread(); }).join();
  // The waker refers to the local woken and is set on the class, not on engine_, so it is removed
  // before the test returns.
  engine::Engine::SetWaker(nullptr);
  EXPECT_EQ(woken, 1) << "the sleeping loop is woken";
  // The wake also makes a frame due at the current time, and the Tick that follows uses that up.
  EXPECT_EQ(engine_.NextFrameDueUs(), engine_.timeUs());
  engine_.Tick();
  EXPECT_EQ(engine_.NextFrameDueUs(), engine::Engine::kNothingDue);
  (void)engine_.resources().LoadAsync<engine::TextAsset>("nothing/here");
  EXPECT_EQ(engine_.NextFrameDueUs(), engine_.timeUs()) << "a background load completes next frame";
}

}  // namespace
