/*
 * Offers small helpers over the running engine: random draws, parsing of ranges, numbers and
 * colours, loading, clock reads and clean-up of objects. The range helpers split their text with
 * 拆分范围 and throw std::invalid_argument when it does not parse, while 判断数字 and 颜色转换 report bad text
 * through their result. The engine is looked up anew at each use, so one must be current whenever
 * a helper that needs it is called.
 */
#include "core/方法.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "core/配置.h"
#include "engine/ui/rect_transform.h"

namespace {
engine::Random& 随机源() {
  return *engine::Engine::current().services().random;
}

int 解析整数(std::string_view 文本, const std::string& 原文) {
  int 值 = 0;
  auto [结尾, 错误] = std::from_chars(文本.data(), 文本.data() + 文本.size(), 值);
  // from_chars stops quietly at the first character it cannot use, so "12x" is caught only by
  // comparing the end.
  if (文本.empty() || 错误 != std::errc() || 结尾 != 文本.data() + 文本.size()) {
    throw std::invalid_argument("not a range \"a-b\": \"" + 原文 + "\"");
  }
  return 值;
}

// The two ends of "a-b"; both must be decimal integers.
std::pair<int, int> 拆分范围(const std::string& s) {
  // The first dash splits: "5-12" gives 5 and 12, "5--3" gives 5 and -3, and "-5-3" throws because
  // its first half is empty.
  const size_t 横线 = s.find('-');
  if (横线 == std::string::npos) throw std::invalid_argument("not a range \"a-b\": \"" + s + "\"");
  const std::string_view 文本(s);
  return {解析整数(文本.substr(0, 横线), s), 解析整数(文本.substr(横线 + 1), s)};
}
}  // namespace

int 方法::随机数(int 最小值, int 最大值) {
  return 随机源().RangeInclusive(最小值, 最大值);
}

float 方法::随机数(float 最小值, float 最大值) {
  return 随机源().Range(最小值, 最大值);
}

int 方法::切割属性(const std::string& 范围) {
  auto [a, b] = 拆分范围(范围);
  // The ends may be written in either order: "10-5" draws between 5 and 10.
  return 随机数(std::min(a, b), std::max(a, b));
}

int 方法::随机数(const std::string& 怪物战斗力) {
  auto [a, b] = 拆分范围(怪物战斗力);
  // Unlike in 切割属性, the ends go on in the order written, so the lower one belongs first.
  return 随机源().RangeExclusive(a, b);
}

engine::Task 方法::异步加载内容(std::type_index 种类, std::string 名称,
                                std::function<void(std::shared_ptr<engine::Asset>)> 交给) {
  // The key is the name alone, so a name has to be requested with the same 种类 each time. On a hit
  // 交给 runs at once, without waiting for a frame.
  if (auto it = 加载缓存.find(名称); it != 加载缓存.end()) {
    交给(it->second);
    co_return;
  }
  auto 请求 = engine::Engine::current().resources().RequestKind(种类, 名称);
  // A named awaiter: g++ 12 destroys a capturing lambda written inside the co_await twice.
  engine::Until 等待{[请求] { return 请求->done(); }};
  co_await 等待;
  // A resource that could not be read (its error is logged) is not cached: it is not a miss.
  if (!请求->error()) 加载缓存[名称] = 请求->asset();
  // Reached after a read error as well, so the caller gets its callback either way; a later call
  // then requests the resource again.
  交给(请求->asset());
}

void 方法::清理(engine::GameObject* 父级, int 层级) {
  if (!父级) return;
  for (engine::GameObject* 子 : 父级->children()) {
    // Any 层级 other than 清理子对象 keeps the children and destroys the grandchildren.
    if (层级 == 清理子对象) {
      engine::GameObject::Destroy(子);
    } else {
      for (engine::GameObject* 孙 : 子->children()) engine::GameObject::Destroy(孙);
    }
  }
}

void 方法::退出游戏() {
  engine::Engine::current().services().app->Quit();
}

void 方法::一键加群() {
  const std::string 链接 = 配置::值("配置/社区", "群链接");
  if (链接.empty() || !engine::Engine::current().services().app->OpenUri(链接)) {
    engine::log().Warning("the community group link (\"群链接\" in 配置/社区) could not be opened");
  }
}

bool 方法::命中(int 阈值, int 最小值, int 最大值) {
  // Strictly below: with bounds 0 and 99, a threshold of 30 hits on 0 to 29.
  return 随机数(最小值, 最大值) < 阈值;
}

bool 方法::命中(float 阈值, float 最小值, float 最大值) {
  // Here a draw equal to the threshold is a hit, so a threshold at 最大值 does not miss.
  return 阈值 >= 随机数(最小值, 最大值);
}

bool 方法::判断数字(const std::string* f) {
  // Null counts as a number, while an empty or blank text does not.
  if (!f) return true;
  std::string_view 文本(*f);
  while (!文本.empty() && std::isspace(static_cast<unsigned char>(文本.front())))
    文本.remove_prefix(1);
  while (!文本.empty() && std::isspace(static_cast<unsigned char>(文本.back())))
    文本.remove_suffix(1);
  // from_chars knows no plus sign, so it is removed here: " +7 " passes and "+-7" does not.
  if (!文本.empty() && 文本.front() == '+') {
    文本.remove_prefix(1);
    if (!文本.empty() && 文本.front() == '-') return false;  // one sign at most
  }
  int 值 = 0;
  auto [结尾, 错误] = std::from_chars(文本.data(), 文本.data() + 文本.size(), 值);
  return !文本.empty() && 错误 == std::errc() && 结尾 == 文本.data() + 文本.size();
}

engine::Color 方法::随机颜色() {
  const float r = 随机数(0.f, 1.f), g = 随机数(0.f, 1.f), b = 随机数(0.f, 1.f);
  return {r, g, b, 1.f};
}

engine::Color 方法::颜色转换(const std::string& 文本) {
  auto 十六进制 = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::vector<int> 位;
  for (char c : 文本) {
    const int d = 十六进制(c);
    // One character that is not a hex digit, a leading '#' included, makes the whole result
    // transparent black.
    if (d < 0) return {0, 0, 0, 0};
    位.push_back(d);
  }
  // Joins two digits into one channel: "80" is 8 * 16 + 0 = 128, about 0.5.
  auto 通道 = [&](size_t i) { return static_cast<float>(位[i] * 16 + 位[i + 1]) / 255.f; };
  switch (位.size()) {
    case 3:
      // Multiplying by 17 doubles the digit: F is 15 * 17 = 255, the same as FF.
      return {位[0] * 17 / 255.f, 位[1] * 17 / 255.f, 位[2] * 17 / 255.f, 1.f};
    case 4:
      return {位[0] * 17 / 255.f, 位[1] * 17 / 255.f, 位[2] * 17 / 255.f, 位[3] * 17 / 255.f};
    case 6:
      return {通道(0), 通道(2), 通道(4), 1.f};
    case 8:
      return {通道(0), 通道(2), 通道(4), 通道(6)};
    default:
      return {0, 0, 0, 0};
  }
}

std::string 方法::当前时间(const std::string& 时间) {
  return engine::Clock::Format(engine::Engine::current().services().clock->NowLocalSeconds(), 时间);
}

int64_t 方法::计算当前时间与参数时间的差(int64_t dt) {
  // The sign is dropped, so a moment ahead and one behind look alike; dt must be in local seconds
  // like the clock's.
  return std::llabs(engine::Engine::current().services().clock->NowLocalSeconds() - dt);
}

void 方法::设置游戏帧数(int 帧数) {
  engine::Engine::current().set_target_frame_rate(帧数);
}

void 方法::计算旋转角度(engine::GameObject* 旋转元素, engine::ui::Vec2 指向位置) {
  // A zero vector has no direction; atan2 would give 0 and turn the element to the right.
  if (!旋转元素 || (指向位置.x == 0 && 指向位置.y == 0)) return;
  auto& 矩形 = engine::ui::RectTransform::Of(*旋转元素);
  // Turn by the angle from where the up axis points on screen now to where it should point.
  const engine::ui::Vec2 上 = 矩形.worldMatrix().ApplyVector({0, 1});
  // With up at 90 degrees and a target of {1, 0}, the turn is 0 - 90 = -90 degrees. Measuring on
  // screen takes in the rotation of the parents.
  const float 转角 = std::atan2(指向位置.y, 指向位置.x) - std::atan2(上.y, 上.x);
  // remainder keeps the angle between -180 and 180, so 270 becomes -90 and repeated calls do not
  // pile up full turns.
  矩形.set_localRotation(
      std::remainder(矩形.localRotation() + 转角 * 180.f / 3.14159265358979f, 360.f));
}
