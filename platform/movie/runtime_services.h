#pragma once
// What a running movie may use of the platform. One set for the app; every movie
// context reaches it, and tags what it starts so that unloading stops it.
#include <memory>
#include <string>

namespace eq {

class Clock;
class TimerQueue;
class TweenEngine;
class Mixer;
class Stage;
class DeviceServices;
class AdService;
class LocalStore;
class Loader;
class ArtPrefetch;
struct AppSettings;

// Loads movies into loaders; the runtime implements it.
class MovieHost {
 public:
  virtual ~MovieHost() = default;
  // Queues a load; it completes on a later frame. Unknown or bad names fail then.
  virtual void requestLoad(Loader& loader, const std::string& movieName) = 0;
};

struct RuntimeServices {
  Clock& clock;
  TimerQueue& timers;
  TweenEngine& tweens;
  Mixer& mixer;
  Stage& stage;
  DeviceServices& device;
  AdService& ads;
  LocalStore& storage;
  const AppSettings& settings;
  MovieHost& host;
  ArtPrefetch& prefetch;  // what the player can reach next, for the renderer
};

}  // namespace eq
