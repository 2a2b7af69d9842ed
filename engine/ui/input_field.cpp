/*
 * Keeps the text of an input box valid and its visible parts in step with it. Typing and
 * backspacing build a new string and pass it to set_text, which filters it, stores it, refreshes
 * the display and then tells listeners. Changing the limit or content type filters the current
 * text again without notifying.
 */
#include "engine/ui/input_field.h"

#include "engine/platform/log.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text_measurer.h"

namespace engine::ui {
namespace {

// Listeners that keep rewriting the text into new values would recurse without end; past this
// depth the change is kept but not announced again.
constexpr int kMaxNotifyDepth = 16;

}  // namespace

std::string InputField::Filter(std::string_view text) const {
  std::string kept;
  int count = 0;
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    const char32_t c = NextCodePoint(text, i);
    if (c == '\n' || c == '\r') continue;
    // A minus counts only while nothing has been kept, so "-1-2" becomes "-12".
    if (content_type_ == ContentType::Integer && !(c >= '0' && c <= '9') &&
        !(c == '-' && kept.empty()))
      continue;
    // Only kept code points count: with a limit of 3, "a\nbcd" gives "abc".
    if (character_limit_ > 0 && count >= character_limit_) break;
    kept.append(text.substr(start, i - start));
    ++count;
  }
  return kept;
}

void InputField::set_text(std::string text) {
  std::string filtered = Filter(text);
  if (filtered == text_) return;
  text_ = std::move(filtered);
  Show();
  if (notify_depth_ >= kMaxNotifyDepth) {
    log().Warning(gameObject().PathName() + ": input field listeners keep changing the text");
    return;
  }
  ++notify_depth_;
  // Lowers the depth on every way out, including an exception from a listener.
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{notify_depth_};
  const std::string value = text_;  // listeners may change text_ meanwhile
  on_value_changed_.Invoke(value);
}

void InputField::SetTextWithoutNotify(std::string text) {
  text_ = Filter(text);
  Show();
}

void InputField::set_characterLimit(int limit) {
  character_limit_ = limit < 0 ? 0 : limit;
  SetTextWithoutNotify(text_);
}

void InputField::set_contentType(ContentType type) {
  content_type_ = type;
  SetTextWithoutNotify(text_);
}

void InputField::set_textComponent(Text* text) {
  text_component_ = text;
  Show();
}

void InputField::set_placeholder(Graphic* graphic) {
  placeholder_ = graphic;
  Show();
}

bool InputField::focused() const {
  return EventSystem::current().focusedField() == this;
}

void InputField::Type(std::string_view utf8) {
  set_text(text_ + std::string(utf8));
}

void InputField::Backspace() {
  if (text_.empty()) return;
  // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte, so a two-byte letter
  // goes whole.
  size_t cut = text_.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
  set_text(text_.substr(0, cut));
}

void InputField::EndEdit() {
  // The copy keeps the argument steady if a listener changes the text.
  const std::string value = text_;
  on_end_edit_.Invoke(value);
}

void InputField::Show() {
  if (Text* shown = text_component_.get()) shown->set_text(text_);
  if (Graphic* hint = placeholder_.get()) hint->gameObject().SetActive(text_.empty());
}

}  // namespace engine::ui
