// Coroutines owned by behaviours: their waits, and their end with their owner.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"

namespace {

class Owner : public engine::Behaviour {
 public:
  int disabled = 0;
  int enabled_again = 0;

 protected:
  void OnDisable() override { ++disabled; }
  void OnEnable() override { ++enabled_again; }
};

// Sets its flag when the coroutine frame holding it is freed.
struct FreedFlag {
  std::shared_ptr<bool> freed;
  ~FreedFlag() { *freed = true; }
};

engine::Task CountFrames(int* count, std::shared_ptr<bool> freed) {
  FreedFlag guard{std::move(freed)};
  for (;;) {
    co_await engine::next_frame();
    ++*count;
  }
}

class Coroutines : public ::testing::Test {
 protected:
  Owner* MakeOwner() { return engine::GameObject::Create("owner")->AddComponent<Owner>(); }
  engine::Engine engine_{engine::Services{}};
  int count_ = 0;
  std::shared_ptr<bool> freed_ = std::make_shared<bool>(false);
};

TEST_F(Coroutines, DestroyingTheObjectStopsAndFreesThem) {
  Owner* owner = MakeOwner();
  owner->StartCoroutine(CountFrames(&count_, freed_));
  engine_.RunFrames(2);
  EXPECT_EQ(count_, 2);
  engine::GameObject::Destroy(&owner->gameObject());
  engine_.RunFrames(3);
  EXPECT_EQ(count_, 2) << "not resumed once the destruction is asked for";
  EXPECT_TRUE(*freed_);
}

TEST_F(Coroutines, DestroyingJustTheComponentStopsThem) {
  Owner* owner = MakeOwner();
  engine::GameObject* object = &owner->gameObject();
  owner->StartCoroutine(CountFrames(&count_, freed_));
  engine_.Tick();
  engine::Component::Destroy(owner);
  engine_.RunFrames(3);
  EXPECT_TRUE(*freed_);
  EXPECT_EQ(count_, 1);  // not resumed once the destruction is asked for
  EXPECT_EQ(object->GetComponent<Owner>(), nullptr);
}

TEST_F(Coroutines, DeactivatingTheObjectOrItsParentStopsThem) {
  for (bool through_parent : {false, true}) {
    engine::GameObject* parent = engine::GameObject::Create("parent");
    Owner* owner = engine::GameObject::Create("owner", parent)->AddComponent<Owner>();
    auto freed = std::make_shared<bool>(false);
    owner->StartCoroutine(CountFrames(&count_, freed));
    engine_.Tick();
    (through_parent ? parent : &owner->gameObject())->SetActive(false);
    EXPECT_TRUE(*freed) << through_parent;
    EXPECT_EQ(owner->runningCoroutines(), 0u);
    EXPECT_EQ(owner->disabled, 1);
    (through_parent ? parent : &owner->gameObject())->SetActive(true);
    EXPECT_EQ(owner->enabled_again, 2);  // once when created, once now
  }
}

TEST_F(Coroutines, OneStoppedByAnotherInTheSameFrameIsNotResumed) {
  Owner* owner = MakeOwner();
  int second_id = 0;
  int second_runs = 0;
  auto first = [](Owner* self, int* id) -> engine::Task {
    co_await engine::next_frame();
    self->StopCoroutine(*id);
  };
  auto second = [](int* runs) -> engine::Task {
    for (;;) {
      co_await engine::next_frame();
      ++*runs;
    }
  };
  owner->StartCoroutine(first(owner, &second_id));
  second_id = owner->StartCoroutine(second(&second_runs));
  engine_.RunFrames(3);
  EXPECT_EQ(second_runs, 0);
  EXPECT_EQ(owner->runningCoroutines(), 0u);
}

// A routine that stops itself while it runs finishes the step it is in (its locals still
// alive), is freed once it suspends and never resumes; AddressSanitizer catches a step that goes
// on in a freed frame. Ways to stop: deactivate its object or a parent, stop all, stop by id, and
// a routine it started stopping them all (the starter is stopped while it waits for the callee).
TEST_F(Coroutines, OneThatStopsItselfFinishesItsStepAndIsFreed) {
  enum Way { Deactivate, DeactivateParent, StopAll, StopById, StartedOneStopsAll };
  for (Way way : {Deactivate, DeactivateParent, StopAll, StopById, StartedOneStopsAll}) {
    SCOPED_TRACE(static_cast<int>(way));
    engine::GameObject* parent = engine::GameObject::Create("parent");
    Owner* owner = engine::GameObject::Create("owner", parent)->AddComponent<Owner>();
    auto freed = std::make_shared<bool>(false);
    int id = 0;
    int after_stop = 0;
    int resumed_after = 0;
    auto stopper = [](Owner* self, Way how, int* id, std::shared_ptr<bool> freed_flag, int* after,
                      int* resumed) -> engine::Task {
      FreedFlag guard{std::move(freed_flag)};
      co_await engine::next_frame();
      switch (how) {
        case Deactivate:
          self->gameObject().SetActive(false);
          break;
        case DeactivateParent:
          self->gameObject().parent()->SetActive(false);
          break;
        case StopAll:
          self->StopAllCoroutines();
          break;
        case StopById:
          self->StopCoroutine(*id);
          break;
        case StartedOneStopsAll:
          break;
      }
      std::string local = "still here";  // the frame is used after the stop
      *after += static_cast<int>(local.size());
      co_await engine::next_frame();
      ++*resumed;
    };
    auto starter = [](Owner* self, std::shared_ptr<bool> freed_flag, int* after) -> engine::Task {
      FreedFlag guard{std::move(freed_flag)};
      co_await engine::next_frame();
      auto stop_all = [](Owner* owner_of) -> engine::Task {
        owner_of->StopAllCoroutines();
        co_await engine::next_frame();
      };
      self->StartCoroutine(stop_all(self));
      std::string local = "still here";
      *after += static_cast<int>(local.size());
      co_await engine::next_frame();
    };
    if (way == StartedOneStopsAll) {
      owner->StartCoroutine(starter(owner, freed, &after_stop));
    } else {
      id = owner->StartCoroutine(stopper(owner, way, &id, freed, &after_stop, &resumed_after));
    }
    engine_.RunFrames(3);
    EXPECT_EQ(after_stop, 10);
    EXPECT_EQ(resumed_after, 0);
    EXPECT_EQ(owner->runningCoroutines(), 0u);
    EXPECT_TRUE(*freed);
    engine::GameObject::Destroy(parent);
    engine_.Tick();
  }
}

TEST_F(Coroutines, WaitsAreCountedWithoutDrift) {
  // At 1/60 s a frame, three waits of 0.1 s and one of 0.5 s end on frame 48 (0.8 s).
  Owner* owner = MakeOwner();
  int64_t woke = 0;
  auto waits = [](int64_t* frame) -> engine::Task {
    for (int i = 0; i < 3; ++i) co_await engine::seconds(0.1);
    co_await engine::seconds(0.5);
    *frame = engine::CurrentFrame();
  };
  owner->StartCoroutine(waits(&woke));
  engine_.RunFrames(60);
  EXPECT_EQ(woke, 48);
}

}  // namespace
