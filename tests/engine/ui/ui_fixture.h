#pragma once
// A headless engine with one canvas, and shortcuts to build elements, to write template files into
// a resource root of the test's own, and to drive the pointer a frame at a time.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/system.h"
#include "tests/support/engine_fixture.h"

class UiFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    root_ = dataDir() / "resources";
    std::filesystem::create_directories(root_ / u8"预制体");
    eng().resources().AddRoot(root_);
    canvas_ = engine::GameObject::Create("画布");
    canvas_->AddComponent<engine::ui::Canvas>();
  }

  engine::GameObject* canvas() { return canvas_; }
  engine::ui::EventSystem& events() { return engine::ui::EventSystem::current(); }

  // An element under parent with its rect at anchored position pos and size size (centre
  // anchors and pivot).
  static engine::GameObject* Element(const std::string& name, engine::GameObject* parent,
                                     engine::ui::Vec2 pos = {},
                                     engine::ui::Vec2 size = {100, 100}) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto& rt = engine::ui::RectTransform::Of(*object);
    rt.set_anchoredPosition(pos);
    rt.set_sizeDelta(size);
    return object;
  }

  // Writes resources/预制体/<name>.xml.
  void WriteTemplate(const std::string& name, const std::string& xml) {
    std::ofstream(root_ / std::filesystem::path(std::u8string(u8"预制体/") +
                                                std::u8string(name.begin(), name.end()) + u8".xml"))
        << xml;
  }

  // The screen point at the centre of an element.
  static engine::ui::Vec2 CenterOf(engine::GameObject* object) {
    return engine::ui::RectTransform::Of(*object).worldCenter();
  }
  // Press, then release a frame later, each followed by a frame.
  void Tap(engine::ui::Vec2 down, engine::ui::Vec2 up) {
    events().PointerDown(down);
    eng().Tick();
    events().PointerUp(up);
    eng().Tick();
  }
  void Tap(engine::ui::Vec2 at) { Tap(at, at); }

 private:
  std::filesystem::path root_;
  engine::GameObject* canvas_ = nullptr;
};
