// What every fuzz target shares: the headless platform and an application
// object as the game's start-up leaves them, files of the fuzzer's input in
// a folder of the process's own, and the line between a reader's clear
// error (expected: the input is refused) and a fault (reported).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/System.h"

namespace fuzz {

// Once per process: the headless platform, Game with 5 ms ticks whose
// folders lie in the process's own temporary folder, errors raised as
// platform::RuntimeError instead of shown.
void Init();
// The process's temporary folder, with a trailing slash.
const std::string& Folder();
// Writes the bytes to Folder() + name and answers the path.
std::string WriteFile(const std::string& name, const uint8_t* data, size_t size);
std::string WriteFile(const std::string& name, const std::string& bytes);

// The headless renderer records every draw: forgotten after each input.
void ForgetDraws();

// Runs a reader over the input. The errors a reader raises to refuse bad
// input (the game's run-time error, and the text the ini files throw) end
// the run quietly; anything else, a crash, a hang or a runaway allocation is
// the fuzzer's to report.
template <typename Work>
void Refusing(Work&& work) {
  try {
    work();
  } catch (const platform::RuntimeError&) {
  } catch (const std::string&) {
  }
  ForgetDraws();
}

}  // namespace fuzz
