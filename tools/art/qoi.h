#pragma once
// The QOI picture format, which the game's pictures are written in: SDL_image reads it without
// a codec library, several times faster than PNG (the start-up backdrop decodes in about 2 ms
// against about 30), for files about a third larger.
#include <cstdint>
#include <vector>

namespace art {

// The picture as a QOI file: `rgba` holds width * height pixels, row after row, four bytes each
// (red, green, blue, straight alpha).
std::vector<uint8_t> EncodeQoi(int width, int height, const uint8_t* rgba);

}  // namespace art
