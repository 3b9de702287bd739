// The framework's player profile: a name, level progress, score, lives,
// kills, time, difficulty, the tips and instructions switches and one flag
// per hint, kept in the profile folder as name + ".dat", with hooks through
// which a game appends its own data to that file and reads it back.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class Stream;
}

class TProfile {
 public:
  static constexpr int MAX_HINTS = 100;

  std::string Name;  // also the base name of the file
  int CurrentLevel = 0;
  int LockedLevel = 0;
  int Score = 0;
  int Lives = 0;
  int Kills = 0;
  double TimeTaken = 0;
  int Difficulty = 0;
  int TipsFlag = 0;
  int InstructionsFlag = 0;
  std::array<int, MAX_HINTS> HintsShown{};  // 1 once that hint was shown
  // Append the game's own data after the profile's fields, and read it back.
  std::function<int(platform::Stream& stream)> SaveUserFunction;
  std::function<int(platform::Stream& stream)> LoadUserFunction;

  // Called with every profile Create makes; its answer is ignored.
  static std::function<int(TProfile& profile)> CreateUserFunction;

  virtual ~TProfile() = default;

  // A new profile, Init with the name, then CreateUserFunction.
  static std::shared_ptr<TProfile> Create(const std::string& name);
  // The name and the starting values (level 1, locked level 2, three lives,
  // tips and instructions on), every hint flag 0.
  virtual int Init(const std::string& name);
  virtual int ClearHints();
  // Writes the whole file (whole or not at all); a file that cannot be
  // written is fatal.
  virtual int Save();
  // 1 when the file was read; 0 when it was missing and has just been
  // written. A file that ends inside a value raises a run-time error.
  virtual int Load();
  virtual int HintsSet(int value);
  // 1 the first time a hint (0..99) is asked for, saving when save is not 0;
  // 0 afterwards and for an index outside 0..99.
  virtual int ShowHint(int index, int save);

  // 1 when the name can stand as a file's base name in the profile folder:
  // not empty, not "." or "..", no "/", "\", ":", NUL or control character.
  static int IsSafeName(const std::string& name);

  // The file: Game->ProfilePath + Name + ".dat".
  std::string FilePath() const;
};
