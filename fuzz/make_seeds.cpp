// Writes small seed inputs for every fuzz target from the built data:
//   quill_fuzz_seeds <data folder> <corpus folder>
// makes <corpus folder>/<target>/... A target without seeds here starts from
// an empty corpus; a new reader adds a block below.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/TGame.h"
#include "core/THighScoreList.h"
#include "core/TProfile.h"
#include "util/Globals.h"
#include "gfx/TAnimation.h"
#include "gfx/TSineCounter.h"
#include "platform/Files.h"
#include "platform/ImageCodec.h"
#include "platform/JpegEncode.h"
#include "platform/SoundEncode.h"
#include "platform/Stream.h"
#include "platform/audio/OggEncoder.h"
#include "platform/audio/SoundDecoder.h"
#include "profiles/PlayerFileFormat.h"
#include "profiles/TWordHighScoreList.h"
#include "publisher/QVIniFile.h"
#include "publisher/qcLevels.h"
#include "publisher/qcSavedCounters.h"
#include "startup/ConfigFile.h"
#include "startup/pakfile/PakWriter.h"
#include "startup/pakfile/TPakFile.h"
#include "util/TIniFile.h"

namespace fs = std::filesystem;

namespace {

std::string data;    // the built data folder, with its slash
std::string corpus;  // the corpus root, with its slash
// Counts the seeds Seed wrote; main prints it at the end.
int written = 0;

// Reads a whole file into a string; a missing or unreadable file ends the program with status 1,
// so every data file named below must exist.
std::string Read(const std::string& path) {
  auto bytes = platform::readFile(path);
  if (!bytes) {
    std::cerr << "quill_fuzz_seeds: cannot read " << path << "\n";
    std::exit(1);
  }
  return std::string(bytes->begin(), bytes->end());
}

// Writes one seed as corpus + target + "/" + name, creating the target's folder first; a failed
// write ends the program with status 1.
void Seed(const std::string& target, const std::string& name, const std::string& bytes) {
  const std::string path = corpus + target + "/" + name;
  platform::createDir(corpus + target, true);
  if (!platform::writeFileAtomic(path, bytes)) {
    std::cerr << "quill_fuzz_seeds: cannot write " << path << "\n";
    std::exit(1);
  }
  ++written;
}

std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The first lines of a text, at most `bytes` long.
std::string Head(const std::string& text, size_t bytes) {
  // Cuts after the last newline at or before index bytes: for "ab\ncd\nef" and 6, the newline at 5
  // gives "ab\ncd\n"; a text with no such newline is cut at bytes.
  if (text.size() <= bytes) return text;
  const size_t end = text.rfind('\n', bytes);
  return text.substr(0, end == std::string::npos ? bytes : end + 1);
}

// What the game writes through a file of its own, read back.
std::string Written(const std::string& name, const std::function<void()>& write) {
  // The callback must write exactly fuzz::Folder() + name, because that path is read back at once;
  // if nothing is there, Read ends the program.
  write();
  return Read(fuzz::Folder() + name);
}

std::vector<std::string> FilesIn(const std::string& folder, const std::string& ext) {
  std::vector<std::string> out;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == ext) out.push_back(entry.path());
  // Sorted by size, smallest first, with ties broken by path, so picks by index take the smallest
  // files and repeat from run to run: sizes 900, 300 and 300 come out as the two 300-byte files in
  // name order, then 900.
  std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
    return fs::file_size(a) < fs::file_size(b) || (fs::file_size(a) == fs::file_size(b) && a < b);
  });
  return out;
}

void PakSeeds() {
  auto bytes = [](const std::string& name) {
    const std::string text = Read(data + name);
    return std::vector<uint8_t>(text.begin(), text.end());
  };
  std::vector<PakEntry> entries = {
      {"default.ini", bytes("default.ini"), -1},
      {"letterfly.par", bytes("resources/letterfly.par"), -1},
      {"ld9.png", bytes("graphics/ld9.png"), -1},
  };
  // The same three entries are written under two format arguments, plus an archive with no entries
  // under the second.
  Seed("pak", "v1.pak", Text(PakWrite(entries, 1)));
  Seed("pak", "table.pak", Text(PakWrite(entries, 0x10001)));
  Seed("pak", "empty.pak", Text(PakWrite({}, 0x10001)));
}

void IniSeeds() {
  const std::string defaults = Read(data + "default.ini");
  Seed("settings_ini", "default.ini", defaults);
  // The defaults with three bytes put before the first line, so the reader meets a prefix ahead of
  // the text.
  Seed("settings_ini", "marked.ini", "\xEF\xBB\xBF" + defaults);
  // A fresh ConfigIni, created as config_ini_fuzz.cpp creates it, is started over the fuzz folder,
  // and the config.ini it rewrites becomes the seed.
  Seed("config_ini", "config.ini", Written("config.ini", [] {
         ConfigIni = std::make_shared<TIniFile>();
         ConfigIniStart(fuzz::Folder());
       }));
  // The name is set without extension and read back as prefs.ini, the same file
  // publisher_ini_fuzz.cpp writes its input to.
  Seed("publisher_ini", "prefs.ini", Written("prefs.ini", [] {
         QVIniFile ini;
         ini.FileName = fuzz::Folder() + "prefs";
         ini.Add("Volume", "7");
         ini.Add("Title", "Ren\xC3\xA9" "e");
         ini.Add("Enabled", "1");
         ini.Save();
       }));
  Seed("completed_levels", "levels.ini", Written("levels.ini", [] {
         for (const char* level : {"001.lvl", "002.lvl", "010.lvl"})
           qcAddLevelAsCompleted(fuzz::Folder() + "levels", fuzz::Folder() + level, "1");
       }));
}

void TextSeeds() {
  // Long files are cut to whole leading lines near the given sizes; the text table goes in whole.
  Seed("phrases", "phrases.txt", Head(Read(data + "resources/phrases.txt"), 3000));
  Seed("word_list", "words", Head(Read(data + "graphics/words"), 2500));
  Seed("text_table", "gametext.txt", Read(data + "text/gametext.txt"));
  Seed("bitmap_font", "font20.fnt", Head(Read(data + "resources/font20.fnt"), 3000));
  for (const std::string& par : FilesIn(data + "resources", ".par"))
    Seed("particle_effect", fs::path(par).filename(), Read(par));
}

void AnimationSeeds() {
  // Both records go into one stream, animation first, in the order animation_record_fuzz.cpp loads
  // them back.
  auto out = platform::openMemoryStream();
  auto animation = TAnimation::Create(500, 1, 0, 1, 1);
  animation->AddPhase(250);
  animation->AddPhase(1000);
  animation->Start();
  qcSaveTAnimation(out.get(), animation);
  auto counter = std::make_shared<TSineCounter>();
  counter->Speed = 3;
  counter->EndPoint = 360;
  qcSaveTSineCounter(*out, counter);
  Seed("animation_record", "three-phases", Text(out->bytes()));
  // The records saved for absent objects, so the loader's empty case starts as a seed too.
  auto none = platform::openMemoryStream();
  qcSaveTAnimation(none.get(), nullptr);
  qcSaveTSineCounter(*none, nullptr);
  Seed("animation_record", "none", Text(none->bytes()));
}

void PictureSeeds() {
  const std::vector<std::string> pngs = FilesIn(data + "graphics", ".png");
  for (size_t i = 0; i < pngs.size() && i < 4; ++i)
    Seed("png", fs::path(pngs[i]).filename(), Read(pngs[i]));
  // The game ships no JPEG: small ones are made from its pictures.
  for (const char* name : {"graphics/helpscreen.png", "graphics/logo.png", "graphics/ld9.png"}) {
    auto bytes = platform::readFile(data + name);
    // A picture that is missing or does not decode is skipped, unlike Read, which would stop the
    // run.
    auto picture = bytes ? platform::decodeImage(*bytes) : std::nullopt;
    if (!picture) continue;
    const platform::Pixmap crop = picture->window(0, 0, 48, 32);
    Seed("jpeg", fs::path(name).stem().string() + ".jpg", Text(platform::encodeJpeg(crop, 70)));
  }
}

void SoundSeeds() {
  const std::vector<std::string> wavs = FilesIn(data + "sound", ".wav");
  for (size_t i = 0; i < wavs.size() && i < 2; ++i)
    Seed("wav", fs::path(wavs[i]).filename(), Read(wavs[i]));
  // The music is long: a short Ogg is made from the smallest sound.
  const std::string smallest = Read(wavs.at(0));
  auto pcm = platform::detail::decodeWav(
      std::span(reinterpret_cast<const uint8_t*>(smallest.data()), smallest.size()));
  // Only 16-bit sound goes on: its sample bytes are copied as int16 values, half as many as bytes,
  // so 1000 bytes give 500 samples; otherwise no Ogg or stereo seed is made.
  if (!pcm || pcm->bits != 16) return;
  std::vector<int16_t> samples(pcm->samples.size() / 2);
  std::memcpy(samples.data(), pcm->samples.data(), samples.size() * 2);
  Seed("ogg", "short.ogg", Text(platform::encodeOggVorbis(samples, pcm->channels, pcm->rate)));
  Seed("wav", "short-stereo.wav", [&] {
    std::vector<int16_t> stereo;
    // Each of at most the first 500 samples is written twice, once per channel, so the stereo seed
    // holds at most 1000 values.
    for (size_t i = 0; i < samples.size() && i < 500; ++i) stereo.insert(stereo.end(), 2, samples[i]);
    return Text(platform::encodeWav(stereo, 2, pcm->rate));
  }());
}

void FontSeeds() {
  // Without the archive no TrueType seed is made.
  auto pak = TPakFile::Create(data + "resources/data.pak");
  if (!pak) return;
  for (const auto& item : pak->Items) {
    if (item->Name != "calibri.ttf") continue;
    // The first byte picks the size (20 here).
    Seed("truetype", "calibri.ttf", std::string(1, char(3)) + Text(item->Data));
  }
}

// The framework's own profile and high-score files, as it writes them.
void FrameworkSeeds() {
  // The profile path is pointed at the fuzz folder first, so each profile below saves there as its
  // name plus ".dat".
  Game->ProfilePath = fuzz::Folder();
  Seed("framework_profile", "new.dat", Written("new.dat", [] { TProfile::Create("new")->Save(); }));
  Seed("framework_profile", "played.dat", Written("played.dat", [] {
         auto profile = TProfile::Create("played");
         profile->CurrentLevel = 7;
         profile->Score = 123456;
         profile->TimeTaken = 3725.5;
         profile->HintsShown[3] = 1;
         profile->HintsShown[99] = 1;
         profile->Save();
       }));
  // The list is created under the name scores, so its file is read back as scores.dat, the name
  // framework_highscores_fuzz.cpp writes its input to.
  Seed("framework_highscores", "defaults.dat", Written("scores.dat", [] {
         THighScoreList list;
         list.Create(fuzz::Folder() + "scores", 10);
         list.CreateDefault();
       }));
  Seed("framework_highscores", "renee.dat", Written("one.dat", [] {
         THighScoreList list;
         list.Create(fuzz::Folder() + "one", 10);
         list.Add("Ren\xC3\xA9" "e", 2500, 3);
         list.Save();
       }));
}

}  // namespace

void PlayerSeeds() {
  TPlayerDat fresh;
  fresh.categories.fill(1);
  Seed("player_dat", "new-player.dat", Text(WritePlayerDat(fresh)));
  TPlayerDat playing = fresh;
  // gameForm 1 goes with a non-empty phrase, the same pairing player_dat_fuzz.cpp restores before
  // writing back.
  playing.gameForm = 1;
  playing.game.currentMode = 1;
  playing.game.cells.resize(kSmallBoardCells);
  // Letters cycle from 1 to 26 over the cells: cell 0 gets 1, cell 25 gets 26, and cell 26 gets 1
  // again.
  for (size_t i = 0; i < playing.game.cells.size(); ++i) playing.game.cells[i].letter = int(i % 26) + 1;
  playing.game.phrase = "a stitch in time";
  playing.game.phrasecategory = "Proverbs";
  playing.game.quote = "Saves nine.";
  playing.game.numQuoteLines = 1;
  playing.game.score = 1250;
  playing.bestWord = "stitch";
  playing.longestWord = "stitch";
  playing.currentRound = 2;
  playing.totalRounds = 5;
  playing.triesLeft = 14;
  Seed("player_dat", "small-board-game.dat", Text(WritePlayerDat(playing)));
  Seed("player_phr", "two.phr", Text(WritePlayerPhr({"a stitch in time", "time flies"})));
  Seed("player_phr", "none.phr", Text(WritePlayerPhr({})));
  std::vector<TWordHighScorePtr> table;
  for (int i = 0; i < 10; ++i) {
    auto entry = std::make_shared<TWordHighScore>();
    entry->name = "Player " + std::to_string(i);
    // Scores fall by 900 from 10000, down to 1900 for the tenth entry.
    entry->score = 10000 - 900 * i;
    table.push_back(entry);
  }
  Seed("word_highscores", "word.hsdat", Text(WriteWordHighScores(table)));
}

int main(int argc, char** argv) {
  // Any argument count other than two prints usage and ends with status 2.
  if (argc != 3) {
    std::cerr << "usage: quill_fuzz_seeds <data folder> <corpus folder>\n";
    return 2;
  }
  data = platform::extractDir(std::string(argv[1]) + "/");
  corpus = platform::extractDir(std::string(argv[2]) + "/");
  // Init comes before any seed, since Written reads from fuzz::Folder() and the framework seeds
  // use Game.
  fuzz::Init();
  PakSeeds();
  IniSeeds();
  TextSeeds();
  AnimationSeeds();
  PictureSeeds();
  SoundSeeds();
  FontSeeds();
  PlayerSeeds();
  FrameworkSeeds();
  std::cout << written << " seeds in " << corpus << "\n";
  return 0;
}
