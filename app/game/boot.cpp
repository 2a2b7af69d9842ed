#include "app/game/boot.h"

#include "core/ui/UI.h"

void BootGame(engine::Engine&) {
  UI::单例();  // the canvas "画布" and its layers
}
