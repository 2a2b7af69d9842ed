#pragma once
// What a renderer draws for one frame: the visible UI in back-to-front order, built from the
// canvas trees after layout (System::BuildDrawList).
//
// Every position and size is in screen pixels with the origin at the lower-left corner and
// y up; a renderer with y down flips with y' = screen_height - y. Colours have their alpha
// already multiplied by the group transparency above the element. A command with clipped set
// draws nothing outside clip.
//
//   Rect   a flat rectangle of color.
//   Image  the picture image, tinted by color, stretched over rect; only the left fraction
//          fill of it is shown (rect and picture are cut alike).
//   Text   runs [firstRun, firstRun + runCount) of DrawList::runs; each run is one style on
//          one line, its baseline starting at origin. rect is the text element's box.
//
// An outline (outline set) is drawn first: four copies of the shape in outlineColor, offset by
// (+-outlineDistance.x, +-outlineDistance.y). A command with rotation != 0 is turned by that
// many degrees counter-clockwise about pivot; rect is its placement before turning.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/resources/image_asset.h"
#include "engine/ui/geometry.h"

namespace engine::ui {

struct TextRun {
  std::string text;  // UTF-8, no line breaks
  Vec2 origin;       // left end of the baseline
  float width = 0;   // advance width as measured by the installed TextMeasurer
  float fontSize = 0;
  Color color;
  bool bold = false;
  bool operator==(const TextRun&) const = default;
};

struct DrawCommand {
  enum class Kind { Rect, Image, Text };
  Kind kind = Kind::Rect;
  const GameObject* source = nullptr;  // the element, for tools and debugging
  Rect rect;
  Color color;
  float rotation = 0;
  Vec2 pivot;
  bool clipped = false;
  Rect clip;

  const ImageAsset* image = nullptr;
  float fill = 1;

  uint32_t firstRun = 0;
  uint32_t runCount = 0;

  bool outline = false;
  Color outlineColor{0, 0, 0, 0.5f};
  Vec2 outlineDistance{1, 1};

  // The same drawing, whichever element it came from.
  bool SameDrawing(const DrawCommand& other) const {
    return kind == other.kind && rect == other.rect && color == other.color &&
           rotation == other.rotation && pivot == other.pivot && clipped == other.clipped &&
           clip == other.clip && image == other.image && fill == other.fill &&
           firstRun == other.firstRun && runCount == other.runCount && outline == other.outline &&
           outlineColor == other.outlineColor && outlineDistance == other.outlineDistance;
  }
};

struct DrawList {
  std::vector<DrawCommand> commands;
  std::vector<TextRun> runs;
  void Clear() {
    commands.clear();
    runs.clear();
  }
  // Whether the two lists draw the same picture: the picture of a frame changed when its list
  // differs from the one drawn last.
  bool SamePicture(const DrawList& other) const {
    return runs == other.runs && commands.size() == other.commands.size() &&
           std::equal(commands.begin(), commands.end(), other.commands.begin(),
                      [](const DrawCommand& a, const DrawCommand& b) { return a.SameDrawing(b); });
  }
};

}  // namespace engine::ui
