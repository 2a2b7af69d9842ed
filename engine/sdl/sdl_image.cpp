#include "engine/sdl/sdl_image.h"

#include <SDL_image.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "engine/platform/log.h"

namespace engine::sdl {

struct SdlImage::Decoding {
  enum class State { Waiting, Running, Done };
  std::filesystem::path file;
  std::mutex lock;
  std::condition_variable done;
  State state = State::Waiting;
  SDL_Surface* surface = nullptr;
  std::string error;
  bool told = false;  // the error went to the log

  ~Decoding() {
    if (surface) SDL_FreeSurface(surface);
  }
  // Decodes the file unless another thread has started on it; waits for that one otherwise.
  void Run() {
    std::unique_lock held(lock);
    if (state == State::Waiting) {
      state = State::Running;
      held.unlock();
      std::string why;
      SDL_Surface* pixels = Decode(why);
      held.lock();
      surface = pixels;
      error = std::move(why);
      state = State::Done;
      done.notify_all();
      return;
    }
    done.wait(held, [this] { return state == State::Done; });
  }
  SDL_Surface* Decode(std::string& why) const {
    SDL_Surface* decoded = IMG_Load(file.c_str());
    if (!decoded) {
      why = "cannot decode picture " + file.string() + ": " + IMG_GetError();
      return nullptr;
    }
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (!pixels) why = "cannot convert picture " + file.string() + ": " + SDL_GetError();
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
      if (const auto decoding = next.lock()) decoding->Run();  // gone: nobody needs it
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
  Decoder::instance().Add(decoding_);
}

SdlImage::SdlImage(SDL_Surface* surface) : decoding_(std::make_shared<Decoding>()) {
  width = surface->w;
  height = surface->h;
  decoding_->surface = surface;
  decoding_->state = Decoding::State::Done;
}

SdlImage::~SdlImage() = default;

SDL_Surface* SdlImage::surface() const {
  Decoding& decoding = *decoding_;
  decoding.Run();
  if (!decoding.error.empty() && !decoding.told) {
    decoding.told = true;
    log().Warning(decoding.error);
  }
  return decoding.surface;
}

void SdlImage::ReleasePixels() const {
  Decoding& decoding = *decoding_;
  std::lock_guard held(decoding.lock);
  if (decoding.file.empty() || decoding.state != Decoding::State::Done || !decoding.surface) return;
  SDL_FreeSurface(decoding.surface);
  decoding.surface = nullptr;
  decoding.state = Decoding::State::Waiting;
}

std::shared_ptr<Asset> ReadSdlImage(const std::filesystem::path& file) {
  const auto header = std::dynamic_pointer_cast<ImageAsset>(ReadImageHeader(file));
  if (!header || header->width <= 0 || header->height <= 0) {
    log().Warning("cannot decode picture " + file.string() + ": not a PNG file");
    return nullptr;
  }
  return std::make_shared<SdlImage>(file, header->width, header->height);
}

void RegisterSdlImageKind(Resources& resources) {
  resources.RegisterKind<ImageAsset>({".png"}, ReadSdlImage);
}

}  // namespace engine::sdl
