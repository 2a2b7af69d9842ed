#include "engine/sdl/sdl_image.h"

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "engine/platform/log.h"
#include "engine/sdl/image_library.h"
#include "engine/sdl/qoi_pictures.h"

namespace engine::sdl {
namespace {

constexpr int kMostHalvings = 3;

std::atomic<float> g_decode_scale{1};

// The pixels stretched (bilinear) to the size halved `halvings` times, in their own format; null
// when SDL cannot stretch that format.
SDL_Surface* Halved(SDL_Surface* pixels, int halvings) {
  SDL_Surface* smaller = SDL_CreateRGBSurfaceWithFormat(
      0, pixels->w >> halvings, pixels->h >> halvings, 32, pixels->format->format);
  if (smaller && SDL_SoftStretchLinear(pixels, nullptr, smaller, nullptr) == 0) return smaller;
  if (smaller) SDL_FreeSurface(smaller);
  return nullptr;
}

}  // namespace

struct SdlImage::Decoding {
  enum class State { Waiting, Running, Done };
  std::filesystem::path file;
  int width = 0, height = 0;
  std::mutex lock;
  std::condition_variable done;
  State state = State::Waiting;
  SDL_Surface* surface = nullptr;
  int halvings = 0;  // of the surface held
  std::string error;
  bool told = false;  // the error went to the log

  ~Decoding() {
    if (surface) SDL_FreeSurface(surface);
  }

  // The decoding thread's turn: the pixels as small as the decode scale allows, unless another
  // thread has started on them or they are there already.
  void RunAhead() {
    const float scale = g_decode_scale.load();
    std::unique_lock held(lock);
    if (state == State::Waiting)
      Decode(held, Halvings(width, height, width * scale, height * scale));
  }

  // The pixels halved `wanted` times; `held` is locked.
  SDL_Surface* Get(std::unique_lock<std::mutex>& held, int wanted) {
    for (;;) {
      if (state == State::Running) {
        done.wait(held, [this] { return state != State::Running; });
        continue;
      }
      if (state == State::Done && (!surface || halvings == wanted)) return surface;
      if (state == State::Done && halvings < wanted) {
        if (SDL_Surface* smaller = Halved(surface, wanted - halvings)) {
          SDL_FreeSurface(surface);
          surface = smaller;
          halvings = wanted;
        }
        return surface;
      }
      Decode(held, wanted);  // not decoded yet, let go, or held smaller than wanted
    }
  }

  // Decodes the file into pixels halved `wanted` times, the lock let go meanwhile.
  void Decode(std::unique_lock<std::mutex>& held, int wanted) {
    state = State::Running;
    if (surface) SDL_FreeSurface(surface);
    surface = nullptr;
    held.unlock();
    std::string why;
    int made = 0;
    SDL_Surface* pixels = Read(wanted, made, why);
    held.lock();
    surface = pixels;
    halvings = made;
    error = std::move(why);
    state = State::Done;
    done.notify_all();
  }

  // The file's pixels in ARGB8888, halved `wanted` times where SDL can stretch them (`made`
  // says how often). A QOI picture is halved as it is decoded. Another picture with four bytes
  // a pixel is halved before it is converted, which converts a quarter of the pixels and keeps
  // one whole copy in memory at a time.
  SDL_Surface* Read(int wanted, int& made, std::string& why) const {
    if (file.extension() == ".qoi") {
      SDL_Surface* pixels = DecodeQoi(file, wanted, why);
      made = pixels ? wanted : 0;
      return pixels;
    }
    std::string no_library;
    const ImageCalls* images = LoadImages(no_library);
    SDL_Surface* decoded = images ? images->Load(file.c_str()) : nullptr;
    if (!decoded) {
      why = "cannot decode picture " + file.string() + ": " +
            (images ? SDL_GetError() : "no picture library: " + no_library);
      return nullptr;
    }
    made = 0;
    if (wanted > 0 && decoded->format->BytesPerPixel == 4) {
      if (SDL_Surface* smaller = Halved(decoded, wanted)) {
        SDL_FreeSurface(decoded);
        decoded = smaller;
        made = wanted;
      }
    }
    SDL_Surface* pixels = decoded;
    if (decoded->format->format != SDL_PIXELFORMAT_ARGB8888) {
      pixels = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(decoded);
    }
    if (!pixels) {
      why = "cannot convert picture " + file.string() + ": " + SDL_GetError();
      return nullptr;
    }
    if (made < wanted) {
      if (SDL_Surface* smaller = Halved(pixels, wanted)) {
        SDL_FreeSurface(pixels);
        pixels = smaller;
        made = wanted;
      }
    }
    return pixels;
  }
};

namespace {

// The decoding thread: pictures in the order they were loaded, for as long as the program runs.
class Decoder {
 public:
  static Decoder& instance() {
    static Decoder decoder;
    return decoder;
  }
  void Add(const std::shared_ptr<SdlImage::Decoding>& decoding) {
    {
      std::lock_guard held(lock_);
      if (!thread_.joinable()) thread_ = std::thread([this] { Work(); });
      queue_.push_back(decoding);
    }
    wake_.notify_one();
  }
  ~Decoder() {
    {
      std::lock_guard held(lock_);
      stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
  }

 private:
  void Work() {
    std::unique_lock held(lock_);
    for (;;) {
      wake_.wait(held, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      const std::weak_ptr<SdlImage::Decoding> next = queue_.front();
      queue_.pop_front();
      held.unlock();
      if (const auto decoding = next.lock()) decoding->RunAhead();  // gone: nobody needs it
      held.lock();
    }
  }

  std::mutex lock_;
  std::condition_variable wake_;
  std::deque<std::weak_ptr<SdlImage::Decoding>> queue_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace

SdlImage::SdlImage(std::filesystem::path file, int w, int h)
    : decoding_(std::make_shared<Decoding>()) {
  width = w;
  height = h;
  decoding_->file = std::move(file);
  decoding_->width = w;
  decoding_->height = h;
  Decoder::instance().Add(decoding_);
}

SdlImage::SdlImage(SDL_Surface* surface) : decoding_(std::make_shared<Decoding>()) {
  width = surface->w;
  height = surface->h;
  decoding_->width = width;
  decoding_->height = height;
  decoding_->surface = surface;
  decoding_->state = Decoding::State::Done;
}

SdlImage::~SdlImage() = default;

SDL_Surface* SdlImage::Pixels(int halvings) const {
  Decoding& decoding = *decoding_;
  std::unique_lock held(decoding.lock);
  // A picture made from a surface has no file to decode again.
  SDL_Surface* pixels = decoding.file.empty() ? decoding.surface : decoding.Get(held, halvings);
  if (!decoding.error.empty() && !decoding.told) {
    decoding.told = true;
    log().Warning(decoding.error);
  }
  return pixels;
}

void SdlImage::ReleasePixels() const {
  Decoding& decoding = *decoding_;
  std::lock_guard held(decoding.lock);
  if (decoding.file.empty() || decoding.state != Decoding::State::Done || !decoding.surface) return;
  SDL_FreeSurface(decoding.surface);
  decoding.surface = nullptr;
  decoding.state = Decoding::State::Waiting;
}

int SdlImage::Halvings(int w, int h, float draw_w, float draw_h) {
  int halvings = 0;
  while (halvings < kMostHalvings && float(w >> (halvings + 1)) >= std::ceil(draw_w) &&
         float(h >> (halvings + 1)) >= std::ceil(draw_h) && (w >> (halvings + 1)) > 0 &&
         (h >> (halvings + 1)) > 0) {
    ++halvings;
  }
  return halvings;
}

void SdlImage::SetDecodeScale(float scale) {
  g_decode_scale = scale;
}

std::shared_ptr<Asset> ReadSdlImage(const std::filesystem::path& file) {
  const auto header = std::dynamic_pointer_cast<ImageAsset>(ReadImageHeader(file));
  if (!header || header->width <= 0 || header->height <= 0) {
    log().Warning("cannot decode picture " + file.string() + ": not a QOI or PNG file");
    return nullptr;
  }
  return std::make_shared<SdlImage>(file, header->width, header->height);
}

void RegisterSdlImageKind(Resources& resources) {
  resources.RegisterKind<ImageAsset>({".qoi", ".png"}, ReadSdlImage);
}

}  // namespace engine::sdl
