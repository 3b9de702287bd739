/*
 * Loads OpenAL Soft with dlopen on first request and resolves each AlLibrary entry point by name.
 * load fills a Loaded record with the function table, a success flag and the first error.
 * openAlLibrary keeps that record in a function-local static, so loading runs once and every later
 * call answers the same table, or null with the same message.
 */
#include "platform/audio/AlLibrary.h"

#include <dlfcn.h>

#include <type_traits>

namespace platform::detail {

namespace {

// When ok is false, api must not be used and error holds the reason.
struct Loaded {
  AlLibrary api{};
  bool ok = false;
  std::string error;
};

Loaded load() {
  Loaded out;
  // Never closed: OpenAL Soft runs threads of its own and tears itself down
  // at exit.
  void* handle = dlopen("libopenal.so.1", RTLD_NOW | RTLD_LOCAL);
  // RTLD_NOW resolves the library's own symbols at load time, so a broken install fails here
  // rather than at a later call.
  if (handle == nullptr) {
    const char* why = dlerror();
    out.error = std::string("cannot load libopenal.so.1: ") + (why ? why : "unknown error");
    return out;
  }
  bool missing = false;
  // The slot's own pointer type is the target of the cast. Only the first missing name is
  // recorded; later slots are still filled, possibly with null, and ok then stays false.
  const auto bind = [&](auto& slot, const char* name) {
    slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(handle, name));
    if (slot == nullptr && !missing) {
      missing = true;
      out.error = std::string("libopenal.so.1 lacks ") + name;
    }
  };
  AlLibrary& a = out.api;
  bind(a.alcOpenDevice, "alcOpenDevice");
  bind(a.alcCloseDevice, "alcCloseDevice");
  bind(a.alcCreateContext, "alcCreateContext");
  bind(a.alcDestroyContext, "alcDestroyContext");
  bind(a.alcMakeContextCurrent, "alcMakeContextCurrent");
  bind(a.alcGetString, "alcGetString");
  bind(a.alGetError, "alGetError");
  bind(a.alDistanceModel, "alDistanceModel");
  bind(a.alGenBuffers, "alGenBuffers");
  bind(a.alDeleteBuffers, "alDeleteBuffers");
  bind(a.alBufferData, "alBufferData");
  bind(a.alGenSources, "alGenSources");
  bind(a.alDeleteSources, "alDeleteSources");
  bind(a.alSourcei, "alSourcei");
  bind(a.alSourcef, "alSourcef");
  bind(a.alSource3f, "alSource3f");
  bind(a.alGetSourcei, "alGetSourcei");
  bind(a.alSourcePlay, "alSourcePlay");
  bind(a.alSourcePause, "alSourcePause");
  bind(a.alSourceStop, "alSourceStop");
  bind(a.alSourceRewind, "alSourceRewind");
  bind(a.alSourceQueueBuffers, "alSourceQueueBuffers");
  bind(a.alSourceUnqueueBuffers, "alSourceUnqueueBuffers");
  out.ok = !missing;
  return out;
}

}  // namespace

const AlLibrary* openAlLibrary(std::string& error) {
  // The language runs this initialiser once, even when several threads make the first call.
  static const Loaded loaded = load();
  error = loaded.error;
  return loaded.ok ? &loaded.api : nullptr;
}

}  // namespace platform::detail
