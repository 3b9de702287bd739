/*
 * Defines the hooks empty; each one stays unset, and so is skipped by its caller, until the wiring
 * assigns it.
 */
#include "startup/StartupHooks.h"

std::function<void()> LoadHighScoresHook;
std::function<std::shared_ptr<TScreenBase>()> StartTitleScreenHook;
std::function<void()> ReadPhrasesHook;
std::function<void()> CreateStatesHook;
std::function<void(const std::string&)> LoadDictionaryHook;
std::function<void()> SaveCurrentPlayerHook;
