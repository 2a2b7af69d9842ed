#pragma once
// SDL_image, loaded when the first picture is decoded rather than with the program: with the
// codecs it pulls in (of which the game reads only PNG) it took about 5 ms of the start before
// the window could open. Its functions are reached through the table here.
#include <SDL_image.h>

#include <string>

namespace engine::sdl {

struct ImageCalls {
  decltype(&IMG_Load) Load;
  decltype(&IMG_SavePNG) SavePNG;
};

// Loads the library the first time (from any thread; it stays loaded for the run) and gives its
// functions; null when it cannot be loaded, with the reason in why.
const ImageCalls* LoadImages(std::string& why);

}  // namespace engine::sdl
