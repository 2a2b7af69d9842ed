/*
 * Gathers the rectangles a box should keep off, then scans for a top edge that clears them. 收集
 * visits a parent before its children and siblings in order, so whatever it meets later counts as
 * lying in front. The list passes through the caller to 选顶, so the caller may add rectangles of
 * its own in between. Nothing is kept between calls.
 */
#include "core/widgets/弹条位置.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace 弹条位置 {
namespace {

bool 是标题(const engine::GameObject& 对象, const engine::ui::Parts& 部件) {
  const auto* 字 = dynamic_cast<const engine::ui::Text*>(部件.graphic);
  if (!字 || 字->text().empty()) return false;  // an empty text shows nothing to keep clear
  return 对象.tag() == 标题标签 || 对象.name().find("标题") != std::string::npos;
}

bool 盖满(const engine::ui::Rect& 框, const engine::ui::Rect& 画面) {
  constexpr float 容差 = 1;  // screen pixels
  return 框.x <= 画面.x + 容差 && 框.y <= 画面.y + 容差 && 框.xMax() >= 画面.xMax() - 容差 &&
         框.yMax() >= 画面.yMax() - 容差;
}

float 重叠(const engine::ui::Rect& a, const engine::ui::Rect& b) {
  const engine::ui::Rect 交 = a.Intersect(b);
  return 交.width * 交.height;
}

void 收集(engine::GameObject& 对象, bool 有裁剪, engine::ui::Rect 裁剪,
          const engine::ui::Rect& 画面, const engine::GameObject* 除外,
          std::vector<engine::ui::Rect>& 结果) {
  if (!对象.activeSelf() || &对象 == 除外) return;
  auto* 变换 = engine::ui::RectTransform::Find(对象);
  if (!变换) return;
  const engine::ui::Parts& 部件 = 变换->parts();
  if (部件.canvasGroup && 部件.canvasGroup->alpha() <= 0) return;
  const engine::ui::Rect 框 = 变换->worldBounds();
  // This runs before the node adds its own rectangle, so a full-screen button drops what lies
  // behind it but is still listed itself.
  if (部件.graphic && 部件.graphic->raycastTarget() && 盖满(框, 画面)) 结果.clear();
  const engine::ui::Rect 可见 = 有裁剪 ? 框.Intersect(裁剪) : 框;
  if (可见.width > 0 && 可见.height > 0 &&
      ((部件.selectable && 部件.graphic) || 是标题(对象, 部件)))
    结果.push_back(可见);
  // The mask narrows the clip for the children only; the node's own rectangle was clipped by its
  // ancestors alone.
  if (部件.mask) {
    裁剪 = 有裁剪 ? 裁剪.Intersect(框) : 框;
    有裁剪 = true;
  }
  for (size_t i = 0; i < 对象.childCount(); ++i)
    收集(*对象.child(i), 有裁剪, 裁剪, 画面, 除外, 结果);
}

}  // namespace

std::vector<engine::ui::Rect> 要让开的(engine::GameObject& 根, const engine::ui::Rect& 画面,
                                       const engine::GameObject* 除外) {
  std::vector<engine::ui::Rect> 结果;
  收集(根, false, {}, 画面, 除外, 结果);
  return 结果;
}

float 选顶(const std::vector<engine::ui::Rect>& 避开, const engine::ui::Rect& 画面, float 左,
           float 宽, float 高, float 想要的顶, float 步) {
  const float 最高 = 画面.yMax(), 最低 = 画面.y + 高;
  if (步 <= 0 || 最低 > 最高) return 想要的顶;
  // The clamped value is the answer when no step of the scan lands within the limits.
  float 最好 = std::clamp(想要的顶, 最低, 最高);
  float 最少 = std::numeric_limits<float>::infinity();
  // Outward from the place wanted, below first at each distance: the stack grows downwards.
  const int 步数 = static_cast<int>(std::ceil((最高 - 最低) / 步)) + 1;
  for (int 第 = 0; 第 <= 步数; ++第) {
    for (const float 方向 : {-1.f, 1.f}) {
      if (第 == 0 && 方向 > 0) continue;
      // With 640 wanted and a step of 10, the order is 640, 630, 650, 620, 660.
      const float 顶 = 想要的顶 + 方向 * 步 * static_cast<float>(第);
      if (顶 > 最高 || 顶 < 最低) continue;
      const engine::ui::Rect 框{左, 顶 - 高, 宽, 高};
      float 盖住 = 0;
      for (const engine::ui::Rect& 处 : 避开) 盖住 += 重叠(框, 处);
      if (盖住 <= 0) return 顶;
      // Strictly less, so on equal overlap the earlier and nearer place stays.
      if (盖住 < 最少) {
        最少 = 盖住;
        最好 = 顶;
      }
    }
  }
  return 最好;
}

}  // namespace 弹条位置
