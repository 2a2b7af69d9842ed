/*
 * Passes link and resolution requests to the base App first, then to SDL or the window; a link SDL
 * refuses gives a logged warning and false.
 */
#include "engine/sdl/sdl_app.h"

#include <SDL.h>

#include "engine/platform/log.h"

namespace engine::sdl {

bool SdlApp::OpenUri(const std::string& uri) {
  App::OpenUri(uri);
  if (SDL_OpenURL(uri.c_str()) != 0) {
    log().Warning(std::string("cannot open a link: ") + SDL_GetError());
    return false;
  }
  return true;
}

void SdlApp::SetWindowMode(int width, int height, bool windowed) {
  App::SetWindowMode(width, height, windowed);
  window_.SetMode(width, height, windowed);
  if (mode_changed_) mode_changed_();
}

}  // namespace engine::sdl
