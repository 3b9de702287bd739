// What start-up and shutdown need of the layers above them (the players'
// records, the round and the screens), reached through hooks the program's
// wiring installs before start-up runs. An unset hook is skipped.
#pragma once

#include <functional>
#include <memory>
#include <string>

class TScreenBase;

// GameInits: creates the word high-score table and loads it.
extern std::function<void()> LoadHighScoresHook;
// LoadData: loads and starts the title screen and answers it (the loading
// screen's destination).
extern std::function<std::shared_ptr<TScreenBase>()> StartTitleScreenHook;
// LoadData: reads the phrases.
extern std::function<void()> ReadPhrasesHook;
// GameInits: creates the game states and clears them.
extern std::function<void()> CreateStatesHook;
// GameInits: loads the dictionary from the file at the path.
extern std::function<void(const std::string&)> LoadDictionaryHook;
// Shutdown: saves the current player when there is one with save data and
// the running round, if any, allows saving.
extern std::function<void()> SaveCurrentPlayerHook;
