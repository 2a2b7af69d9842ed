#pragma once
// A text box. A click gives it the focus (it becomes the selected element); while focused it
// takes the text the platform types (input methods included) through the event system.
// onValueChanged is called only when the text really changes, so a listener that rewrites the
// text settles instead of looping.
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/signal.h"
#include "engine/ui/text.h"

namespace engine::ui {

class InputField final : public Selectable {
 public:
  // Integer accepts an optional leading minus and digits.
  enum class ContentType { Standard, Integer };

  const std::string& text() const { return text_; }
  // Applies the content type and the character limit, then notifies on a real change.
  void set_text(std::string text);
  void SetTextWithoutNotify(std::string text);
  Signal<const std::string&>& onValueChanged() { return on_value_changed_; }
  // Called with the text when the field loses the focus or editing is submitted.
  Signal<const std::string&>& onEndEdit() { return on_end_edit_; }

  int characterLimit() const { return character_limit_; }  // code points; 0 means none
  void set_characterLimit(int limit);
  ContentType contentType() const { return content_type_; }
  void set_contentType(ContentType type);

  // The text element that shows the content (as typed: its rich text is turned off), and the
  // graphic shown while the content is empty.
  void set_textComponent(Text* text);
  Text* textComponent() const { return text_component_.get(); }
  void set_placeholder(Graphic* graphic);
  Graphic* placeholder() const { return placeholder_.get(); }

  bool focused() const;
  // Typing, as the event system delivers it to the focused field.
  void Type(std::string_view utf8);
  void Backspace();
  void EndEdit();

  void OnPointerClick(const PointerEvent&) override {}

 private:
  std::string Filter(std::string_view text) const;
  void Show();

  std::string text_;
  int character_limit_ = 0;
  ContentType content_type_ = ContentType::Standard;
  int notify_depth_ = 0;
  Signal<const std::string&> on_value_changed_, on_end_edit_;
  Ref<Text> text_component_;
  Ref<Graphic> placeholder_;
};

}  // namespace engine::ui
