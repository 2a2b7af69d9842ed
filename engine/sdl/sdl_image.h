#pragma once
// Pictures decoded by SDL_image (QOI ones by DecodeQoi). Loading one reads only its size from the
// file's header and hands the decoding to a thread of its own, so that loading a screen does not
// wait for its pictures; the first use of the pixels waits for them (or decodes them at once if the
// thread has not started on them yet). The pixels stay in memory as a surface; the renderer turns
// each picture into a texture once, the first time it is drawn, and a renderer that keeps textures
// for the run lets the pixels go then. A window that draws pictures from textures smaller than the
// pictures has them halved on the decoding thread too (SetDecodeScale), so that the frame that
// first draws one only hands its pixels over.
#include <SDL.h>

#include <filesystem>
#include <memory>

#include "engine/resources/image_asset.h"

namespace engine::sdl {

class SdlImage final : public ImageAsset {
 public:
  // The picture of the file, with the size its header gives; decoding starts in the background.
  SdlImage(std::filesystem::path file, int width, int height);
  // A picture already decoded; it takes the surface.
  explicit SdlImage(SDL_Surface* surface);
  ~SdlImage() override;
  SdlImage(const SdlImage&) = delete;
  SdlImage& operator=(const SdlImage&) = delete;

  // The pixels at the picture's size, in ARGB8888; null when the file does not decode (a warning
  // is logged once).
  SDL_Surface* surface() const { return Pixels(0); }
  // The pixels halved `halvings` times (each side halved, rounded down; stretched linearly, or
  // averaged by blocks as a QOI file decodes), in ARGB8888: those held when they are that size,
  // else the ones held halved further, else the file decoded again. Null when the file does not
  // decode. A picture made from a surface gives that surface.
  SDL_Surface* Pixels(int halvings) const;
  // Lets the pixels go once a texture holds them; a later use decodes the file again. A picture
  // made from a surface keeps it.
  void ReleasePixels() const;

  // How often a w x h picture can be halved and still cover a drawing of draw_w x draw_h pixels
  // (three times at most).
  static int Halvings(int w, int h, float draw_w, float draw_h);
  // The screen pixels a picture pixel is drawn as, when a picture is drawn at its own size on the
  // canvas: the decoding thread halves each picture while it still covers that size, as the
  // texture drawing it will be. 1, the default, keeps the pixels whole: a renderer that draws
  // from the pixels themselves needs them so.
  static void SetDecodeScale(float scale);

  struct Decoding;

 private:
  std::shared_ptr<Decoding> decoding_;
};

// Reads a picture's header (QOI or PNG) and starts decoding it; null (with a warning in the log)
// when the file is neither.
std::shared_ptr<Asset> ReadSdlImage(const std::filesystem::path& file);
// Registers pictures (ImageAsset, ".qoi" and ".png") with the SDL reader, in place of the header
// reader.
void RegisterSdlImageKind(Resources& resources);

}  // namespace engine::sdl
