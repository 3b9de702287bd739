// The data tool: generates every read-only data file of the game into
// share/quillmark/ (pictures, fonts, sounds, music, effects, the dictionary,
// data.pak) and copies the text sources. Same input, same bytes.
//
//   quill_datatool --manifest FILE --repo DIR --out DIR --preview DIR
//                  --dict FILE --word-lists DIR --word-licence FILE
//                  --font-regular FILE --font-bold FILE
//                  --font-title FILE --licence FILE --title-licence FILE
//                  [--stamp FILE]
#include <chrono>
#include <cstdio>
#include <map>
#include <thread>

#include "Tool.h"
#include "platform/Files.h"

using namespace datatool;

int main(int argc, char** argv) {
  std::map<std::string, std::string> args;
  for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
  auto arg = [&](const std::string& name) {
    auto it = args.find("--" + name);
    if (it == args.end() || it->second.empty()) fail("missing --" + name);
    return it->second;
  };

  Sources src;
  src.repo = arg("repo");
  src.dictionary = arg("dict");
  src.wordLists = arg("word-lists");
  src.wordLicence = arg("word-licence");
  src.fontRegular = arg("font-regular");
  src.fontBold = arg("font-bold");
  src.fontTitle = arg("font-title");
  src.licence = arg("licence");
  src.titleLicence = arg("title-licence");
  Output out(Manifest::load(arg("manifest")), arg("out"));

  auto started = std::chrono::steady_clock::now();
  std::string times;
  auto step = [&](const char* name, auto&& make) {
    auto t0 = std::chrono::steady_clock::now();
    make();
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, " %s %.1f", name, s);
    times += buffer;
  };
  // The sounds and the music take their time: they are made beside the
  // pictures.
  std::string soundTimes;
  std::thread audio([&] {
    auto t0 = std::chrono::steady_clock::now();
    makeSounds(out);
    makeMusic(out);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, " sounds+music %.1f",
                  std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    soundTimes = buffer;
  });
  step("texts", [&] { makeTexts(out, src); });
  step("dictionary", [&] { makeDictionary(out, src); });
  step("effects", [&] { makeEffects(out); });
  step("fonts", [&] { makeFonts(out, src); });
  step("tiles", [&] { makeTiles(out, src); });
  step("buttons", [&] { makeButtons(out, src); });
  step("headers", [&] { makeHeaders(out, src); });
  step("panels", [&] { makePanels(out, src); });
  step("backgrounds", [&] { makeBackgrounds(out, src); });
  step("tutorials", [&] { makeTutorials(out, src); });
  step("loading", [&] { makeLoadingScreen(out, src); });
  audio.join();
  times += soundTimes;
  step("pak", [&] { makePak(out); });
  out.checkComplete();
  step("previews", [&] { makePreviews(out, src, arg("preview")); });

  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("datatool: %zu files checked, %d written, %.1f s (%s )\n",
              out.manifest().entries().size(), out.filesChanged(), seconds, times.c_str());
  if (args.count("--stamp")) {
    platform::writeFileAtomic(args["--stamp"], std::string("done\n"));
  }
  return 0;
}
