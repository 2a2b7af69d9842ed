// Coroutines owned by behaviours: their waits, and their end with their owner.
#include <gtest/gtest.h>

#include <memory>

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
  EXPECT_EQ(count_, 3) << "resumed in the frame of the destruction only";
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
  EXPECT_EQ(count_, 2);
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
