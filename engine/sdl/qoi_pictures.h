#pragma once
// The game's pictures are QOI files, decoded here rather than by SDL_image: straight into the
// pixel format textures take, and already at the size the window draws them, so that a large
// picture never exists at full size in memory when it is drawn smaller.
#include <SDL.h>

#include <filesystem>
#include <string>

namespace engine::sdl {

// The picture in `file`, halved `halvings` times (each side halved, rounded down; each pixel the
// average of the block of pixels it stands for, weighted by their alpha so that transparent ones
// lend it no colour), in ARGB8888. Null, with the reason in `why`, when the file cannot be read,
// is not a QOI picture, is cut short or is too large to hold.
SDL_Surface* DecodeQoi(const std::filesystem::path& file, int halvings, std::string& why);

}  // namespace engine::sdl
