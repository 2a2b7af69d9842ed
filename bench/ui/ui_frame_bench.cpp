// One headless frame of a busy screen: 1,000 UI elements (lists of cards with texts, images and
// buttons under layout groups and fitters) and 30 trigger boxes that move every frame, so that
// contacts start and end. Reports the frame as a share of the 16.7 ms budget of 60 frames per
// second (goal: at most 2 %).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/box_trigger.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"

namespace {

using engine::GameObject;
using engine::ui::RectTransform;
using engine::ui::Vec2;

// Moves its box back and forth across the battlefield.
class Drifter : public engine::Behaviour, public engine::ui::TriggerListener {
 public:
  float speed = 0;
  int contacts = 0;
  void OnTriggerEnter2D(engine::ui::BoxTrigger&) override { ++contacts; }

 protected:
  void Update() override {
    auto& rt = RectTransform::Of(gameObject());
    Vec2 p = rt.anchoredPosition();
    p.x += speed * engine::Engine::current().deltaTime();
    if (p.x > 500 || p.x < -500) speed = -speed;
    rt.set_anchoredPosition(p);
  }
};

GameObject* Element(const std::string& name, GameObject* parent, Vec2 size) {
  GameObject* object = GameObject::Create(name, parent);
  RectTransform::Of(*object).set_sizeDelta(size);
  return object;
}

// 10 lists x 33 cards x 3 elements (card, text, icon) + lists and canvas: about 1,000.
int BuildScreen(GameObject* canvas) {
  int count = 1;
  for (int l = 0; l < 10; ++l) {
    GameObject* list = Element("列表" + std::to_string(l), canvas, {1000, 0});
    auto* group = list->AddComponent<engine::ui::VerticalLayoutGroup>();
    group->set_spacing(4);
    group->set_childForceExpand(1, false);
    list->AddComponent<engine::ui::ContentSizeFitter>()->set_verticalFit(
        engine::ui::ContentSizeFitter::Fit::Preferred);
    ++count;
    for (int c = 0; c < 33; ++c) {
      GameObject* card = Element("卡" + std::to_string(c), list, {1000, 60});
      card->AddComponent<engine::ui::Image>();
      card->AddComponent<engine::ui::Button>();
      auto* row = card->AddComponent<engine::ui::HorizontalLayoutGroup>();
      row->set_childForceExpand(0, false);
      GameObject* label = Element("文本", card, {600, 60});
      auto* text = label->AddComponent<engine::ui::Text>();
      text->set_text("<color=#ffcc00>灵石</color> x" + std::to_string(c * 7 + l));
      GameObject* icon = Element("图标", card, {60, 60});
      icon->AddComponent<engine::ui::Image>()->set_fillAmount(0.5f);
      count += 3;
    }
  }
  GameObject* field = Element("战场", canvas, {1080, 600});
  ++count;
  for (int i = 0; i < 30; ++i) {
    GameObject* box = Element("单位" + std::to_string(i), field, {40, 40});
    RectTransform::Of(*box).set_anchoredPosition(
        {-500.f + 33.f * static_cast<float>(i), static_cast<float>(i % 5) * 50.f});
    box->AddComponent<engine::ui::BoxTrigger>();
    box->AddComponent<Drifter>()->speed = static_cast<float>(100 + 37 * i);
    ++count;
  }
  return count;
}

void BM_UiFrame(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "lingxu-bench-ui";
  std::filesystem::create_directories(data);
  auto services = engine::MakeHeadlessServices(data, 1);
  services.log->set_echo(false);
  engine::Engine engine(std::move(services));
  GameObject* canvas = GameObject::Create("画布");
  canvas->AddComponent<engine::ui::Canvas>();
  const int elements = BuildScreen(canvas);
  engine.RunFrames(2);  // start steps and first layout out of the way

  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) engine.Tick();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double per_frame = seconds / static_cast<double>(state.iterations());
  state.counters["elements"] = elements;
  state.counters["budget_%"] = per_frame / (1.0 / 60.0) * 100.0;
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
