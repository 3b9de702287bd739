// The data tool: generates every read-only data file of the game into
// share/quillmark/ (pictures, fonts, sounds, music, effects, the dictionary,
// data.pak) and copies the text sources. Same input, same bytes.
//
//   quill_datatool --manifest FILE --repo DIR --out DIR --preview DIR
//                  --dict FILE --font-regular FILE --font-bold FILE
//                  --font-title FILE --licence FILE [--stamp FILE]
#include <chrono>
#include <cstdio>
#include <map>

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
  src.fontRegular = arg("font-regular");
  src.fontBold = arg("font-bold");
  src.fontTitle = arg("font-title");
  src.licence = arg("licence");
  Output out(Manifest::load(arg("manifest")), arg("out"));

  auto started = std::chrono::steady_clock::now();
  makeTexts(out, src);
  makeDictionary(out, src);
  makeEffects(out);
  makeFonts(out, src);
  makeTiles(out, src);
  makeButtons(out, src);
  makeHeaders(out, src);
  makePanels(out, src);
  makeBackgrounds(out, src);
  makeTutorials(out, src);
  makeSounds(out);
  makeMusic(out);
  makePak(out);
  out.checkComplete();
  makePreviews(out, src, arg("preview"));

  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("datatool: %zu files checked, %d written, %.1f s\n",
              out.manifest().entries().size(), out.filesChanged(), seconds);
  if (args.count("--stamp")) {
    platform::writeFileAtomic(args["--stamp"], std::string("done\n"));
  }
  return 0;
}
