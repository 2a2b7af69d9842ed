#pragma once
// Inactive copies of templates kept for reuse, one bucket per template path. The buckets hang
// under a root object "对象池", made on the first store and again if it was destroyed; a bucket's
// holder is named after the first object stored in it. Objects come back out first in, first out.
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "core/单例.h"
#include "engine/core/object.h"

struct 对象池数据 {
  engine::Ref<engine::GameObject> 父元素;            // holder of the bucket's objects
  std::deque<engine::Ref<engine::GameObject>> 列表;  // waiting for reuse, oldest first
};

class 对象池 : public 普通单例<对象池> {
 public:
  std::map<std::string, 对象池数据> 对象字典;
  engine::Ref<engine::GameObject> 对象容器;  // the root "对象池"

  // Parks 对象 in the bucket of 名称, inactive.
  void 存入对象(const std::string& 名称, engine::GameObject* 对象);
  // The oldest parked object of 名称, active and without a parent; a new instance of the
  // template at path 名称 when the bucket is empty (null when there is no such template).
  engine::GameObject* 取出对象(const std::string& 名称);
  // The same, but a parked object goes to 事件 at once, while a new instance is loaded across
  // frames, named 名称 and then passed on (null when there is no such template).
  void 取出对象(const std::string& 名称, std::function<void(engine::GameObject*)> 事件);

 private:
  engine::GameObject* 取出存放的(const std::string& 名称);
};
