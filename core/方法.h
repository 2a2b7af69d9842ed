#pragma once
// The general routines every screen calls: random draws and range strings, cached resource
// loading (at once, or across frames with a callback), clearing a node's children, quitting,
// opening the community group, and small utilities. A scene-component singleton, so that loads can
// run across frames on it.
#include <functional>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "core/单例.h"
#include "engine/core/color.h"
#include "engine/core/engine.h"
#include "engine/resources/prefab.h"
#include "engine/ui/geometry.h"

// What 加载<T> hands out: a fresh instance for a template, the shared asset otherwise.
template <class T>
struct 加载结果 {
  using 类型 = std::shared_ptr<T>;
  using 资源类型 = T;
};
template <>
struct 加载结果<engine::GameObject> {
  using 类型 = engine::GameObject*;
  using 资源类型 = engine::Prefab;
};

class 方法 : public 继承单例<方法> {
 public:
  static constexpr const char* 类名 = "方法";

  // Path to the loaded resource, or null for a path with no resource. Never cleared in a run.
  std::map<std::string, std::shared_ptr<engine::Asset>> 加载缓存;

  // Uniform integer in [最小值, 最大值], both ends included.
  int 随机数(int 最小值, int 最大值);
  // Uniform float in [最小值, 最大值], both ends possible.
  float 随机数(float 最小值, float 最大值);
  // A range string "a-b": a uniform integer between a and b, both included. Throws
  // std::invalid_argument quoting the text when it is not two decimal integers joined by "-".
  int 切割属性(const std::string& 范围);
  // Range string "a-b": uniform integer in [a, b), the upper end excluded.
  int 随机数(const std::string& 怪物战斗力);

  // Immediate load through the cache. A template gives a new scene root every call.
  template <class T>
  typename 加载结果<T>::类型 加载(const std::string& 名称) {
    return 交付<T>(缓存读取<typename 加载结果<T>::资源类型>(名称));
  }
  // Load with a callback: at once when cached (before this returns), otherwise on a later frame.
  template <class T>
  void 加载(const std::string& 名称, std::function<void(typename 加载结果<T>::类型)> 事件) {
    using 资源类型 = typename 加载结果<T>::资源类型;
    auto 交给 = [事件 = std::move(事件)](std::shared_ptr<engine::Asset> 资源) {
      if (事件) 事件(交付<T>(std::move(资源)));
    };
    StartCoroutine(异步加载内容(typeid(资源类型), 名称, std::move(交给)));
  }

  // What 清理 destroys below the object it is given.
  static constexpr int 清理子对象 = 0;  // every direct child
  static constexpr int 清理孙对象 = 1;  // every grandchild (any value but 0)
  // Destroys every direct child of 父级 (层级 清理子对象), or every grandchild (any other 层级).
  void 清理(engine::GameObject* 父级, int 层级);

  void 退出游戏();
  // Opens the players' community group; the link is configuration.
  void 一键加群();

  // Reads the table "XML/" + 文件名 with the XML parser and calls 回调 for each child of its root
  // "数据". The first fault stops it with a 表格错误 placed in the file.
  void 读取xml(const std::string& 文件名, const std::function<void(const pugi::xml_node&)>& 回调);
  // Comma-separated table "csv/" + 名称 as a grid of cells.
  std::vector<std::vector<std::string>> 读取csv(const std::string& 名称);
  // Joins quoted cells that the comma split broke apart.
  std::vector<std::string> 切割数组(const std::vector<std::string>& 片段);

  bool 命中(int 阈值, int 最小值, int 最大值);
  bool 命中(float 阈值, float 最小值, float 最大值);
  static bool 判断数字(const std::string* f);
  std::string 随机名字();
  engine::Color 随机颜色();
  // "#" + str as an HTML colour: rgb, rgba, rrggbb or rrggbbaa; anything else gives (0, 0, 0, 0).
  static engine::Color 颜色转换(const std::string& 文本);
  // Turns 旋转元素 in the screen plane so that its up axis points along the direction 指向位置,
  // whatever its parents' turns. A zero direction points nowhere and leaves it as it is.
  void 计算旋转角度(engine::GameObject* 旋转元素, engine::ui::Vec2 指向位置);
  std::string 当前时间(const std::string& 时间);
  // Absolute difference in seconds between now and a local time (seconds as engine::Clock).
  int64_t 计算当前时间与参数时间的差(int64_t dt);
  void 设置游戏帧数(int 帧数);

  // Loads the scene template 场景 in the background; once it arrives, the current scene (every
  // root that does not survive scene changes) goes at the end of the frame, a fresh instance
  // takes its place and 事件 runs. A missing template is logged and changes nothing.
  void 切换场景(const std::string& 场景, std::function<void()> 事件 = {});
  // The desktop resolution, kept in the preferences "分辨率1" (width), "分辨率2" (height) and
  // "窗口化" (1 windowed, 0 full screen), all ints. Without arguments: applies what is stored.
  void 设置分辨率();
  void 设置分辨率(int 分辨率1, int 分辨率2, int 窗口化);
  // Stores the default (a 540 x 1080 window) where nothing is stored yet, then applies it.
  void 初始化端游分辨率();
  // The boot sequence, run once by the boot component: the width-scale preference, 60 frames
  // per second, the version overlay, single touch, the audio players.
  void 初始化游戏();
  // Stores screen width / height (integer division) as float preference "宽度缩放".
  void 计算游戏UI缩放();
  // The version and frame-rate label "版本信息" at the bottom-right of the pop-up layer.
  void 显示游戏版本信息();

 private:
  template <class Kind>
  std::shared_ptr<engine::Asset> 缓存读取(const std::string& 名称) {
    if (auto it = 加载缓存.find(名称); it != 加载缓存.end()) return it->second;
    auto 资源 = engine::Engine::current().resources().Load<Kind>(名称);
    加载缓存[名称] = 资源;
    return 资源;
  }
  template <class T>
  static typename 加载结果<T>::类型 交付(std::shared_ptr<engine::Asset> 资源) {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      auto* prefab = dynamic_cast<engine::Prefab*>(资源.get());
      return prefab ? prefab->Instantiate() : nullptr;
    } else {
      return std::dynamic_pointer_cast<T>(资源);
    }
  }
  engine::Task 切换场景携程(std::string 场景, std::function<void()> 事件);
  engine::Task 异步加载内容(std::type_index 种类, std::string 名称,
                            std::function<void(std::shared_ptr<engine::Asset>)> 交给);
};
