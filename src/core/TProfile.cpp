/*
 * Keeps one player's progress in a file named after the player under Game->ProfilePath. Create
 * sets defaults through Init, then lets CreateUserFunction change them. Save and Load share one
 * fixed order: five numbers offset by Hide, the time as a double, three ints, every hint flag,
 * then whatever the user hooks write or read. An unsafe name or an unwritable file is reported
 * through ccRunTimeError; a file cut short in its fixed fields throws.
 */
#include "core/TProfile.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "core/TGame.h"
#include "platform/Files.h"
#include "platform/Stream.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "util/ccErrors.h"

std::function<int(TProfile& profile)> TProfile::CreateUserFunction;

namespace {

// Added to the stored numbers so that the file does not show them plainly.
constexpr uint32_t kLevelOffset = 0x2F6A13C5u;
constexpr uint32_t kLockedOffset = 0x51D2A7E3u;
constexpr uint32_t kScoreOffset = 0x6B3C9E17u;
constexpr uint32_t kLivesOffset = 0x1E94F0A9u;
constexpr uint32_t kKillsOffset = 0x3A7B5D21u;

// Both wrap around in 32 bits.
int32_t Hide(int value, uint32_t offset) {
  return static_cast<int32_t>(static_cast<uint32_t>(value) + offset);
}
// Subtracts what Hide added in the same unsigned arithmetic, so Reveal(Hide(v, o), o) gives v back
// for every int v.
int Reveal(int32_t stored, uint32_t offset) {
  return static_cast<int>(static_cast<int32_t>(static_cast<uint32_t>(stored) - offset));
}

[[noreturn]] void Damaged(const std::string& path) {
  throw platform::RuntimeError("Damaged profile file '" + path + "'");
}

}  // namespace

std::shared_ptr<TProfile> TProfile::Create(const std::string& name) {
  auto profile = std::make_shared<TProfile>();
  profile->Init(name);
  // Runs after Init, so the hook sees and can override the defaults.
  if (CreateUserFunction) CreateUserFunction(*profile);
  return profile;
}

int TProfile::Init(const std::string& name) {
  Name = name;
  CurrentLevel = 1;
  LockedLevel = 2;
  Score = 0;
  Lives = 3;
  Kills = 0;
  TimeTaken = 0;
  Difficulty = 0;
  TipsFlag = 1;
  InstructionsFlag = 1;
  ClearHints();
  return 0;
}

int TProfile::ClearHints() { return HintsSet(0); }

int TProfile::HintsSet(int value) {
  HintsShown.fill(value);
  return 0;
}

// Answers 1 only the first time a valid index is shown. An out-of-range or already shown hint
// answers 0 and saves nothing.
int TProfile::ShowHint(int index, int save) {
  if (index < 0 || index >= MAX_HINTS || HintsShown[size_t(index)] != 0) return 0;
  HintsShown[size_t(index)] = 1;
  if (save != 0) Save();
  return 1;
}

std::string TProfile::FilePath() const { return Game->ProfilePath + Name + ".dat"; }

int TProfile::IsSafeName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return 0;
  for (const uint32_t c : platform::utf8Decode(name)) {
    if (c < 32 || c == 127 || (c >= 0x80 && c < 0xA0)) return 0;
    if (c == '/' || c == '\\' || c == ':') return 0;
  }
  return 1;
}

int TProfile::Save() {
  const std::string path = FilePath();
  std::unique_ptr<platform::AtomicFileStream> out;
  if (IsSafeName(Name) != 0) out = platform::AtomicFileStream::open(path);
  if (out) {
    out->writeInt(Hide(CurrentLevel, kLevelOffset));
    out->writeInt(Hide(LockedLevel, kLockedOffset));
    out->writeInt(Hide(Score, kScoreOffset));
    out->writeInt(Hide(Lives, kLivesOffset));
    out->writeInt(Hide(Kills, kKillsOffset));
    out->writeDouble(TimeTaken);
    out->writeInt(Difficulty);
    out->writeInt(TipsFlag);
    out->writeInt(InstructionsFlag);
    for (const int flag : HintsShown) out->writeInt(flag);
    if (SaveUserFunction) SaveUserFunction(*out);
    // Only a successful commit returns here; an unsafe name, a failed open or a failed commit all
    // fall through to the error.
    if (out->commit()) return 0;
  }
  ccRunTimeError("Could not create file '" + path + "'", 1);
  return 0;
}

int TProfile::Load() {
  const std::string path = FilePath();
  std::optional<std::vector<uint8_t>> bytes;
  if (IsSafeName(Name) != 0) bytes = platform::readFile(path);
  // A missing file, or an unsafe name, writes the current values out through Save and answers 0; a
  // file that is read answers 1.
  if (!bytes) {
    Save();
    return 0;
  }
  auto in = platform::openMemoryStream(std::move(*bytes));
  const int32_t level = in->readInt(), locked = in->readInt(), score = in->readInt(),
                lives = in->readInt(), kills = in->readInt();
  const double time = in->readDouble();
  const int32_t difficulty = in->readInt(), tips = in->readInt(), instructions = in->readInt();
  // All nine fixed values are read before this check, so a short file throws before any field
  // changes.
  if (!in->good()) Damaged(path);
  CurrentLevel = Reveal(level, kLevelOffset);
  LockedLevel = Reveal(locked, kLockedOffset);
  Score = Reveal(score, kScoreOffset);
  Lives = Reveal(lives, kLivesOffset);
  Kills = Reveal(kills, kKillsOffset);
  TimeTaken = time;
  Difficulty = difficulty;
  TipsFlag = tips;
  InstructionsFlag = instructions;
  ClearHints();
  // A file may end after any whole flag; the flags after it stay 0.
  for (int& flag : HintsShown) {
    flag = in->readInt();
    if (!in->good()) Damaged(path);
    if (in->eof()) break;
  }
  // The user hook reads on from where the hint flags ended.
  if (LoadUserFunction) LoadUserFunction(*in);
  return 1;
}
