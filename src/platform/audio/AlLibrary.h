// OpenAL Soft, loaded at run time: the entry points the audio layer uses.
// The library is never linked, so a machine without it runs silent.
#pragma once

#define AL_NO_PROTOTYPES
#define ALC_NO_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>

#include <string>

namespace platform::detail {

struct AlLibrary {
  LPALCOPENDEVICE alcOpenDevice;
  LPALCCLOSEDEVICE alcCloseDevice;
  LPALCCREATECONTEXT alcCreateContext;
  LPALCDESTROYCONTEXT alcDestroyContext;
  LPALCMAKECONTEXTCURRENT alcMakeContextCurrent;
  LPALCGETSTRING alcGetString;
  LPALGETERROR alGetError;
  LPALDISTANCEMODEL alDistanceModel;
  LPALGENBUFFERS alGenBuffers;
  LPALDELETEBUFFERS alDeleteBuffers;
  LPALBUFFERDATA alBufferData;
  LPALGENSOURCES alGenSources;
  LPALDELETESOURCES alDeleteSources;
  LPALSOURCEI alSourcei;
  LPALSOURCEF alSourcef;
  LPALSOURCE3F alSource3f;
  LPALGETSOURCEI alGetSourcei;
  LPALSOURCEPLAY alSourcePlay;
  LPALSOURCEPAUSE alSourcePause;
  LPALSOURCESTOP alSourceStop;
  LPALSOURCEREWIND alSourceRewind;
  LPALSOURCEQUEUEBUFFERS alSourceQueueBuffers;
  LPALSOURCEUNQUEUEBUFFERS alSourceUnqueueBuffers;
};

// The library, loaded on first use and kept for the rest of the run; null
// (with the reason in `error`) when it or any entry point is missing.
const AlLibrary* openAlLibrary(std::string& error);

}  // namespace platform::detail
