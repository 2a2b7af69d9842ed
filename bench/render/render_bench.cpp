// One rendered frame of a 300-element screen (panels, item pictures, Chinese text) at
// 1080 x 2160 in SDL's software renderer, as a phone-sized screen would be drawn, with the
// texture and glyph-run caches warm and with them emptied every frame. The counter
// "of_16.7ms" is the frame's share of a 60 Hz frame; the goal is at most 0.25 when cached.
//
//   SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy build/bench/render/bench_render
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/resources/roots.h"
#include "engine/sdl/desktop.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/system.h"
#include "engine/ui/text.h"

namespace {

using engine::GameObject;
using engine::ui::Vec2;

GameObject* Element(const std::string& name, GameObject* parent, Vec2 position, Vec2 size) {
  GameObject* object = GameObject::Create(name, parent);
  auto& rect = engine::ui::RectTransform::Of(*object);
  rect.set_anchors({0, 1}, {0, 1});
  rect.set_pivot({0, 1});
  rect.set_anchoredPosition(position);
  rect.set_sizeDelta(size);
  return object;
}

// 100 cards, each a panel, an item picture and a two-line label: 300 elements.
void BuildScreen() {
  GameObject* canvas = GameObject::Create("画布");
  canvas->AddComponent<engine::ui::Canvas>();
  for (int i = 0; i < 100; ++i) {
    const Vec2 at{20.f + float(i % 5) * 212, -20.f - float(i / 5) * 106};
    GameObject* card = Element("卡" + std::to_string(i), canvas, at, {200, 100});
    card->AddComponent<engine::ui::Image>()->set_color({0.2f, 0.26f, 0.37f, 1});
    GameObject* icon = Element("图标", card, {6, -6}, {88, 88});
    icon->AddComponent<engine::ui::Image>()->set_sprite("图片/" + std::to_string(i));
    GameObject* label = Element("文本", card, {98, -8}, {100, 84});
    auto* text = label->AddComponent<engine::ui::Text>();
    text->set_fontSize(26);
    text->set_text("灵石" + std::to_string(i) + "\n数量：<color=#43ff2a>" + std::to_string(i * 7) +
                   "</color>");
  }
}

void RenderFrame(benchmark::State& state, bool cached) {
  engine::sdl::DesktopOptions options;
  options.offscreen = true;
  options.width = 1080;
  options.height = 2160;
  options.data_dir = std::filesystem::temp_directory_path() / "lingxu-bench-render";
  options.seed = 1;
  engine::sdl::Desktop desktop(options);
  {
    engine::Engine engine(desktop.MakeServices());
    engine.services().log->set_echo(false);
    for (const auto& root : engine::DefaultResourceRoots()) engine.resources().AddRoot(root);
    desktop.Attach(engine);
    BuildScreen();
    engine.RunFrames(2);  // layout, and a first draw that fills the caches
    desktop.renderer().set_caching(cached);
    auto& ui = engine::ui::System::current();
    ui.RunLayout();
    const auto& list = ui.BuildDrawList();
    state.counters["commands"] = double(list.commands.size());
    for (auto _ : state) {
      desktop.renderer().Draw(ui.BuildDrawList());
      // The drawing itself: the offscreen driver's present adds a wait no display has.
      SDL_RenderFlush(desktop.window().renderer());
    }
    state.counters["of_16.7ms"] =
        benchmark::Counter(double(state.iterations()) * 0.0167,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    desktop.Detach();
  }
}

void BM_FrameCached(benchmark::State& state) {
  RenderFrame(state, true);
}
void BM_FrameUncached(benchmark::State& state) {
  RenderFrame(state, false);
}

BENCHMARK(BM_FrameCached)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FrameUncached)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
