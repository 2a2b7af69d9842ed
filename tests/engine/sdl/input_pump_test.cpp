// SDL's events as the UI sees them: a mouse click and a touch press buttons at the right place
// (y flipped), a second finger is ignored with multi-touch off, text typed through the input
// method reaches the focused field (its composition shown meanwhile), the system's notice that the
// app goes to the background or terminates warns the app, and closing quits.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/sdl/desktop.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/system.h"
#include "engine/ui/text.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;

GameObject* Element(const char* name, GameObject* parent, engine::ui::Vec2 at,
                    engine::ui::Vec2 size) {
  GameObject* object = GameObject::Create(name, parent);
  auto& rect = engine::ui::RectTransform::Of(*object);
  rect.set_anchors({0, 1}, {0, 1});
  rect.set_pivot({0, 1});
  rect.set_anchoredPosition(at);
  rect.set_sizeDelta(size);
  object->AddComponent<engine::ui::Image>();
  return object;
}

void Push(SDL_Event event) {
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

SDL_Event Mouse(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = id;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

TEST(InputPump, MouseTouchTextAndQuitReachTheGame) {
  const fs::path dir =
      fs::temp_directory_path() / ("lingxu-input-" + std::to_string(std::random_device{}()));
  engine::sdl::DesktopOptions options;
  options.data_dir = dir;
  options.offscreen = true;
  engine::sdl::Desktop desktop(options);
  {
    engine::Engine engine(desktop.MakeServices());
    engine.services().log->set_echo(false);
    desktop.Attach(engine);
    GameObject* canvas = GameObject::Create("画布");
    canvas->AddComponent<engine::ui::Canvas>();
    // In the 540 x 1080 window (scale 0.5): the button covers pixels x 50..250, y 50..150
    // from the top; the field x 50..450, y 300..400.
    GameObject* button = Element("按钮", canvas, {100, -100}, {400, 200});
    int clicks = 0;
    button->AddComponent<engine::ui::Button>()->onClick().AddListener([&] { ++clicks; });
    GameObject* field_object = Element("输入", canvas, {100, -600}, {800, 200});
    auto* field = field_object->AddComponent<engine::ui::InputField>();
    GameObject* label = GameObject::Create("文本", field_object);
    field->set_textComponent(label->AddComponent<engine::ui::Text>());

    engine::sdl::InputPump pump(desktop.window());
    engine::App& app = *engine.services().app;
    auto frame = [&] {
      pump.Poll(engine::ui::System::current().events(), app);
      engine.Tick();
    };
    frame();

    Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
    Push(Mouse(SDL_MOUSEBUTTONUP, 100, 100));
    frame();
    EXPECT_EQ(clicks, 1) << "a click at the button's place, y counted from the top";
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 1000));  // far below the button
    Push(Mouse(SDL_MOUSEBUTTONUP, 100, 1000));
    frame();
    EXPECT_EQ(clicks, 1);

    app.SetMultiTouch(false);
    Push(Finger(SDL_FINGERDOWN, 7, 0.1f, 0.9f));                 // holds down far from the button
    Push(Finger(SDL_FINGERDOWN, 8, 100.f / 540, 100.f / 1080));  // a second finger: not seen
    Push(Finger(SDL_FINGERUP, 8, 100.f / 540, 100.f / 1080));
    Push(Finger(SDL_FINGERUP, 7, 0.1f, 0.9f));
    frame();
    EXPECT_EQ(clicks, 1);
    Push(Finger(SDL_FINGERDOWN, 9, 100.f / 540, 100.f / 1080));
    Push(Finger(SDL_FINGERUP, 9, 100.f / 540, 100.f / 1080));
    frame();
    EXPECT_EQ(clicks, 2) << "a touch presses like the mouse";

    Push(Mouse(SDL_MOUSEBUTTONDOWN, 200, 350));
    Push(Mouse(SDL_MOUSEBUTTONUP, 200, 350));
    frame();
    ASSERT_TRUE(field->focused());
    frame();
    EXPECT_TRUE(SDL_IsTextInputActive()) << "a focused field switches text input on";
    SDL_Event editing{};
    editing.type = SDL_TEXTEDITING;
    SDL_strlcpy(editing.edit.text, "ling", sizeof editing.edit.text);
    Push(editing);
    frame();
    EXPECT_EQ(pump.composition(), "ling");
    EXPECT_EQ(field->text(), "");
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    SDL_strlcpy(typed.text.text, "灵", sizeof typed.text.text);
    Push(typed);
    frame();
    EXPECT_EQ(pump.composition(), "");
    EXPECT_EQ(field->text(), "灵");

    int warnings = 0;
    const int listener = app.AddStopListener([&] { ++warnings; });
    for (Uint32 type : {SDL_APP_WILLENTERBACKGROUND, SDL_APP_TERMINATING}) {
      SDL_Event notice{};
      notice.type = type;
      Push(notice);
    }
    frame();
    EXPECT_EQ(warnings, 2);
    app.RemoveStopListener(listener);
    EXPECT_FALSE(app.quitRequested());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    frame();
    EXPECT_TRUE(app.quitRequested());
    desktop.Detach();
  }
  std::error_code error;
  fs::remove_all(dir, error);
}

}  // namespace
