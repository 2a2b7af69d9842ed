/*
 * Runs a game inside the process and acts on it as a player would: touches and typed text go
 * through the UI event system, then the engine ticks so that the game can react. Queries take an
 * element's path and read the live UI, and a step that cannot be carried out throws StepFailed.
 * All touches share one pointer, so Hold and HoldOn need a Release before the next touch.
 * Collected log lines and the clock offset belong to the driver and outlast a restart.
 */
#include "engine/automation/driver.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/automation/touch.h"
#include "engine/platform/app.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/system.h"
#include "engine/ui/text.h"

namespace engine::automation {

Driver::Driver(GameSetup setup) : setup_(std::move(setup)) {
  // StartGame calls this factory without testing it, so it must be filled in first.
  if (!setup_.services) setup_.services = MakeHeadlessServices;
  StartGame();
}

Driver::~Driver() {
  StopGame();
}

void Driver::StartGame() {
  Services services = setup_.services(setup_.data_dir, setup_.seed);
  if (!services.log) services.log = std::make_shared<Log>();
  // Earlier advances carry over to the new game's clock: after 3600 s and 60 s it is moved on by
  // 3660 s at once.
  if (clock_offset_ != 0 && services.clock) services.clock->Advance(clock_offset_);
  // Lines a backend logged while it was made count too.
  for (const auto& message : services.log->messages()) log_messages_.push_back(message);
  // Subscribing before the engine is built also catches what its construction and the boot hook
  // log.
  services.log->Subscribe([this](const LogMessage& message) { log_messages_.push_back(message); });
  engine_ = std::make_unique<Engine>(std::move(services));
  // The roots are added before boot so that the hook can already load resources.
  for (const auto& root : setup_.resource_roots) engine_->resources().AddRoot(root);
  if (setup_.boot) setup_.boot(*engine_);
}

void Driver::StopGame() {
  // Without a running game the shutdown hook must not run either.
  if (!engine_) return;
  // The hook goes with the engine; a finger held on an element does not outlive the game.
  follow_hook_ = -1;
  follow_path_.clear();
  engine_.reset();
  if (setup_.shutdown) setup_.shutdown();
}

void Driver::Restart() {
  StopGame();
  StartGame();
}

void Driver::Frames(int count) {
  if (count < 0) throw StepFailed("a negative number of frames");
  engine_->RunFrames(count);
}

void Driver::Seconds(double seconds) {
  if (seconds < 0) throw StepFailed("a negative number of seconds");
  engine_->RunSeconds(seconds);
}

void Driver::AdvanceClock(int64_t seconds) {
  if (seconds < 0) throw StepFailed("the clock only moves forward");
  engine_->services().clock->Advance(seconds);
  clock_offset_ += seconds;
}

namespace {

// The event system, for a new touch: one finger at a time, as the game runs without multi-touch.
ui::EventSystem& FreePointer() {
  auto& events = ui::EventSystem::current();
  if (events.pointerHeld()) throw StepFailed("the pointer is held: release it first");
  return events;
}

}  // namespace

// Hold and Release each tick once, so press and lift fall in different frames; TapAt puts both
// before a single tick.
void Driver::Tap(float x, float y) {
  Hold(x, y);
  Release();
}

void Driver::Hold(float x, float y) {
  auto& events = FreePointer();
  // Release lifts the finger at this stored point.
  pointer_ = CanvasToScreen({x, y});
  events.PointerDown(pointer_);
  engine_->Tick();
}

namespace {

// The screen point at the centre of an active element; nothing when it is off screen.
std::optional<ui::Vec2> CentreOnScreen(GameObject& element) {
  const ui::Vec2 centre = ui::RectTransform::Of(element).worldCenter();
  const ScreenSize screen = Engine::current().services().app->Screen();
  // A centre exactly on the screen's edge still counts as on screen.
  if (centre.x < 0 || centre.y < 0 || centre.x > static_cast<float>(screen.width) ||
      centre.y > static_cast<float>(screen.height)) {
    return std::nullopt;
  }
  return centre;
}

}  // namespace

void Driver::HoldOn(const std::string& path) {
  auto& events = FreePointer();
  GameObject& element = Require(path);
  if (!element.activeInHierarchy()) throw StepFailed(path + " is not active");
  // Layout is brought up to date first, or the centre could be measured at an old position.
  ui::System::current().RunLayout();
  const auto centre = CentreOnScreen(element);
  if (!centre) throw StepFailed(path + " is off screen");
  pointer_ = *centre;
  events.PointerDown(pointer_);
  // The path is kept rather than a pointer, so an element that is destroyed and built again under
  // the same path is still followed.
  follow_path_ = path;
  follow_hook_ = engine_->AddHook(Phase::FrameEnd, [this] { Follow(); });
  engine_->Tick();
}

void Driver::Follow() {
  GameObject* element = Find(follow_path_);
  // While the element is gone or inactive, the finger stays where it last was.
  if (!element || !element->activeInHierarchy()) return;
  const auto centre = CentreOnScreen(*element);
  // Shifts under half a pixel are dropped, so tiny position changes do not reach the game as
  // finger moves.
  if (!centre || (*centre - pointer_).length() < 0.5f) return;
  pointer_ = *centre;
  ui::EventSystem::current().PointerMove(pointer_);
}

void Driver::Release() {
  auto& events = ui::EventSystem::current();
  if (!events.pointerHeld()) throw StepFailed("the pointer is not held");
  // Following ends before the finger lifts, so the hook cannot send a move after the lift.
  if (follow_hook_ >= 0) engine_->RemoveHook(follow_hook_);
  follow_hook_ = -1;
  follow_path_.clear();
  events.PointerUp(pointer_);
  engine_->Tick();
}

void Driver::Drag(float x1, float y1, float x2, float y2, double seconds) {
  // Written as a negated comparison so that NaN is refused too.
  if (!(seconds >= 0)) throw StepFailed("a negative time for a drag");
  auto& events = FreePointer();
  const ui::Vec2 from = CanvasToScreen({x1, y1}), to = CanvasToScreen({x2, y2});
  const double frame_seconds = static_cast<double>(engine_->fixed_frame_us()) / 1e6;
  // With frames of 20 ms, 0.5 s gives 25 moves. A drag of 0 s still makes one move, straight to
  // the end point.
  const int steps = std::max(1, static_cast<int>(std::lround(seconds / frame_seconds)));
  pointer_ = from;
  events.PointerDown(from);
  engine_->Tick();
  for (int i = 1; i <= steps; ++i) {
    // Each position is computed from the start rather than added to the previous one, so rounding
    // errors do not build up and the last step has t = 1.
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    pointer_ = from + (to - from) * t;
    events.PointerMove(pointer_);
    engine_->Tick();
  }
  // The press and the lift take a tick each, so a drag of 25 moves lasts 27 frames.
  events.PointerUp(to);
  engine_->Tick();
}

// Takes a point in screen coordinates, while Tap takes canvas coordinates and converts them.
void Driver::TapAt(ui::Vec2 point) {
  auto& events = FreePointer();
  events.PointerDown(point);
  events.PointerUp(point);
  engine_->Tick();
}

void Driver::Click(const std::string& path) {
  Click(Require(path), path);
}

// Differs from Click in the kind of control it asks TouchPoint for.
void Driver::Press(const std::string& path) {
  TapAt(TouchPoint(Require(path), path, Control::DimmedButton));
}

void Driver::Type(const std::string& path, const std::string& text) {
  Type(Require(path), path, text);
}

void Driver::Click(GameObject& element, const std::string& path) {
  TapAt(TouchPoint(element, path, Control::ButtonOrToggle));
}

void Driver::Type(GameObject& element, const std::string& path, const std::string& text) {
  TapAt(TouchPoint(element, path, Control::InputField));
  auto* field = element.GetComponent<ui::InputField>();
  // Typed text goes to the event system, not to this field directly, so the field must really hold
  // the focus before anything is typed.
  if (!field || !field->focused()) throw StepFailed(path + " did not take the focus");
  // What was there goes, as if the player had selected it all and typed over it.
  field->SetTextWithoutNotify({});
  auto& events = ui::EventSystem::current();
  events.TypeText(text);
  events.Submit();
  engine_->Tick();
}

bool Driver::Exists(const std::string& path) {
  return Find(path) != nullptr;
}

bool Driver::Active(const std::string& path) {
  return Require(path).activeInHierarchy();
}

// Counts direct children by their own active flag, so they count even under an inactive parent.
// Children already being destroyed do not.
int Driver::Count(const std::string& path) {
  int count = 0;
  for (GameObject* child : Require(path).children()) {
    if (child->activeSelf() && !child->destroying()) ++count;
  }
  return count;
}

namespace {

// The text an element shows, if any: an input field's, its own text's, or a label's below it.
std::optional<std::string> ShownText(GameObject& element) {
  // An element carrying both components reports the field's content.
  if (auto* field = element.GetComponent<ui::InputField>()) return field->text();
  if (auto* text = element.GetComponent<ui::Text>()) return text->text();
  return std::nullopt;
}

// Line breaks are escaped so that an object keeps to one line of the printed tree.
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) quoted += c == '\n' ? std::string("\\n") : std::string(1, c);
  return quoted + "\"";
}

// Inactive objects are printed with their subtrees; children being destroyed are left out. Each
// level indents by two spaces.
void PrintTree(GameObject& object, int depth, std::ostringstream& out) {
  out << std::string(2 * static_cast<size_t>(depth), ' ') << object.name()
      << (object.activeSelf() ? " active" : " inactive");
  if (auto text = ShownText(object)) out << " text=" << Quoted(*text);
  if (auto* control = object.GetComponent<ui::Selectable>()) {
    out << (control->IsInteractable() ? " interactable" : " not-interactable");
  }
  out << "\n";
  for (GameObject* child : object.children()) {
    if (!child->destroying()) PrintTree(*child, depth + 1, out);
  }
}

}  // namespace

std::string Driver::Text(const std::string& path) {
  GameObject& element = Require(path);
  if (auto text = ShownText(element)) return *text;
  // Falls back to a text further down, so a button can be asked for its caption.
  if (auto* label = element.GetComponentInChildren<ui::Text>()) return label->text();
  throw StepFailed(path + " shows no text");
}

float Driver::Alpha(const std::string& path) {
  GameObject& element = Require(path);
  const auto* graphic = element.GetComponent<ui::Graphic>();
  // A group alpha of 0.5 and a colour alpha of 0.5 give 0.25. Without a graphic the group's value
  // stands alone.
  return ui::CanvasGroup::EffectiveAlpha(element) * (graphic ? graphic->color().a : 1.f);
}

bool Driver::Interactable(const std::string& path) {
  GameObject& element = Require(path);
  auto* control = element.GetComponent<ui::Selectable>();
  if (!control) throw StepFailed(path + " carries no button, toggle or input field");
  return control->IsInteractable();
}

// Relies on the draw list being in painting order: what comes after the element's last command is
// painted over it.
bool Driver::Covered(const std::string& path) {
  GameObject& element = Require(path);
  const auto of_element = [&element](const GameObject* source) {
    return source && (source == &element || source->IsDescendantOf(&element));
  };
  const auto visible = [](const ui::DrawCommand& command) {
    return command.clipped ? command.rect.Intersect(command.clip) : command.rect;
  };
  const auto& commands = engine::ui::System::current().BuildDrawList().commands;
  // The element as drawn: its box, cut by the masks above it (the clip of its own commands).
  size_t last = commands.size();
  ui::Rect box = ui::RectTransform::Of(element).worldBounds();
  for (size_t i = 0; i < commands.size(); ++i) {
    if (!of_element(commands[i].source)) continue;
    // The clip is taken from the element's first command only, as last changes right after.
    if (last == commands.size() && commands[i].clipped) box = box.Intersect(commands[i].clip);
    last = i;
  }
  // An element that is not drawn, or is clipped away entirely, counts as not covered.
  if (last == commands.size() || box.width <= 0 || box.height <= 0) return false;
  for (size_t i = last + 1; i < commands.size(); ++i) {
    const ui::DrawCommand& command = commands[i];
    // The element's own descendants and fully transparent commands do not cover it, but a partly
    // transparent one does.
    if (of_element(command.source) || command.color.a <= 0) continue;
    const ui::Rect overlap = visible(command).Intersect(box);
    // Any overlap with an area is enough; rectangles that merely share an edge have none.
    if (overlap.width > 0 && overlap.height > 0) return true;
  }
  return false;
}

std::string Driver::ScrollIndicator(const std::string& path) {
  GameObject& element = Require(path);
  const auto* scroll = element.GetComponent<ui::ScrollRect>();
  if (!scroll) throw StepFailed(path + " is no scroll view");
  // A view with both indicators is judged by the vertical one.
  const bool vertical = scroll->verticalIndicator().has_value();
  const auto bar = vertical ? scroll->verticalIndicator() : scroll->horizontalIndicator();
  if (!bar) return "none";
  constexpr float kNear = 0.5f;  // screen pixels
  // The start of a vertical track is its upper end, where y is largest: on a track from 0 to 100,
  // a thumb reaching 99.6 is at the start.
  const bool at_start = vertical ? bar->thumb.yMax() >= bar->track.yMax() - kNear
                                 : bar->thumb.x <= bar->track.x + kNear;
  const bool at_end = vertical ? bar->thumb.y <= bar->track.y + kNear
                               : bar->thumb.xMax() >= bar->track.xMax() - kNear;
  // A thumb that fills its track is at both ends and reports "start".
  return at_start ? "start" : at_end ? "end" : "middle";
}

std::string Driver::Print(const std::string& path) {
  std::ostringstream out;
  PrintTree(Require(path), 0, out);
  return out.str();
}

std::string Driver::Preference(const std::string& key) {
  const auto& preferences = *engine_->services().preferences;
  if (!preferences.HasKey(key)) throw StepFailed("no preference \"" + key + "\"");
  return preferences.Describe(key);
}

// Searches the lines of every game this driver has started, not just the current one. The match is
// case-sensitive.
bool Driver::Logged(const std::string& fragment) const {
  for (const auto& message : log_messages_) {
    if (message.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

std::string Driver::State() {
  // A missing hook gives the text "null" instead of a failed step, unlike PlayerField and Advert.
  return setup_.hooks.state ? setup_.hooks.state() : "null";
}

std::string Driver::PlayerField(const std::string& field) {
  if (!setup_.hooks.player_field) {
    throw StepFailed("there is no player to read: the game installs no player field reader yet");
  }
  auto value = setup_.hooks.player_field(field);
  // An empty result means an unknown field, reported apart from a missing reader.
  if (!value) throw StepFailed("the player has no field \"" + field + "\"");
  return *value;
}

void Driver::Advert(AdvertAnswer answer) {
  // Calling an empty std::function would throw bad_function_call, so the missing hook is reported
  // as a failed step.
  if (!setup_.hooks.advert) {
    throw StepFailed(
        "there is no advertising service to answer: the game installs no advert hook yet");
  }
  setup_.hooks.advert(answer);
}

}  // namespace engine::automation
