// Feeds arbitrary text to the template reader as a file under 预制体/. It must read it or refuse
// with a TemplateError; what it reads must build, lay out and draw under a canvas and go away
// again: no crash, no other exception, no leak and no huge allocation (run with
// -malloc_limit_mb).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/templates/script_registry.h"
#include "engine/templates/template_asset.h"
#include "engine/templates/template_error.h"
#include "engine/ui/canvas.h"
#include "engine/ui/system.h"

namespace {

// A script class the inputs can name, so that scripts are built too.
class 空脚本 : public engine::Behaviour {};

struct 环境 {
  环境() {
    auto 服务 =
        engine::MakeHeadlessServices(std::filesystem::temp_directory_path() /
                                         ("lingxu-fuzz-templates-" + std::to_string(::getpid())),
                                     1);
    服务.log->set_echo(false);
    引擎 = std::make_unique<engine::Engine>(std::move(服务));
    engine::ScriptRegistry::Register<空脚本>("空脚本");
    画布 = engine::GameObject::Create("画布");
    画布->AddComponent<engine::ui::Canvas>();
  }
  std::unique_ptr<engine::Engine> 引擎;
  engine::GameObject* 画布 = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* 字节, std::size_t 长度) {
  static 环境 环境;
  std::shared_ptr<engine::TemplateAsset> 模板;
  try {
    模板 = engine::ReadTemplateText(std::filesystem::path(u8"预制体/模板.xml"),
                                    std::string(reinterpret_cast<const char*>(字节), 长度));
  } catch (const engine::TemplateError&) {
    return 0;
  }
  engine::GameObject* 实例 = 模板->Instantiate();
  实例->SetParent(环境.画布, false);
  环境.引擎->Tick();
  engine::ui::System::current().BuildDrawList();
  engine::GameObject::Destroy(实例);
  环境.引擎->Tick();
  return 0;
}
