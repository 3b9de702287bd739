// The real program from launch to its end, in a virtual X display of its
// own (800 x 600, so the full-screen picture fills it): the splash, the
// loading screen with its bar, the title screen with its music, Ctrl+Q; and
// the start-up errors of a missing or damaged archive.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/ImageCodec.h"
#include "platform/System.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"
#include "support/TextFiles.h"
#include "util/ccStrings.h"

namespace {

namespace fs = std::filesystem;
using testsupport::Program;
using testsupport::ReadText;
using testsupport::RunTool;
using testsupport::TempDir;
using testsupport::VirtualDisplay;

// What a tool prints, through the file `log`; empty when it fails.
std::string ToolOutput(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                       const std::string& log) {
  return testsupport::WaitFor(testsupport::Spawn(argv, env, log), 20000) == 0 ? ReadText(log)
                                                                              : std::string();
}

// What a screenshot shows.
enum class Frame { Other, Splash, Loading, Title };

const char* FrameName(Frame f) {
  switch (f) {
    case Frame::Splash: return "splash";
    case Frame::Loading: return "loading";
    case Frame::Title: return "title";
    default: return "other";
  }
}

Frame Classify(const platform::Pixmap& p) {
  auto level = [&](int x, int y) {
    const uint32_t c = p.read(x, y);
    return int((c >> 16) & 255) + int((c >> 8) & 255) + int(c & 255);
  };
  auto dark = [&](int x, int y) { return level(x, y) < 24; };
  const bool bar = !dark(300, 437) && !dark(500, 437);
  if (level(10, 10) > 40 && level(790, 590) > 40 && level(790, 10) > 40 && level(10, 590) > 40) {
    // The loading picture covers the screen in the title's style, with the
    // bar showing through a dark groove at y 425 .. 449.
    if (bar && dark(400, 422) && dark(400, 452)) return Frame::Loading;
    return Frame::Title;
  }
  if (!dark(10, 10) || !dark(790, 590) || !dark(50, 437) || !dark(750, 437)) return Frame::Other;
  // Loading done: the full bar alone.
  if (bar && dark(400, 410)) return Frame::Loading;
  // The publisher's logo in the middle of a black picture.
  if (!dark(300, 437) || !dark(500, 437)) return Frame::Other;
  for (int y = 200; y <= 400; y += 10)
    for (int x = 180; x <= 620; x += 10)
      if (level(x, y) > 60) return Frame::Splash;
  return Frame::Other;
}

// A 16-bit PCM WAV: its interleaved samples and channel count.
bool ReadWav(const std::string& path, std::vector<int16_t>& samples, int& channels, int& rate) {
  const std::string bytes = ReadText(path);
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
    return false;
  auto u32 = [&](size_t at) {
    uint32_t v = 0;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
  };
  size_t at = 12;
  int bits = 0;
  while (at + 8 <= bytes.size()) {
    const std::string id = bytes.substr(at, 4);
    size_t size = u32(at + 4);
    const size_t body = at + 8;
    if (id == "fmt ") {
      uint16_t ch = 0, b = 0;
      std::memcpy(&ch, bytes.data() + body + 2, 2);
      std::memcpy(&b, bytes.data() + body + 14, 2);
      channels = ch;
      rate = int(u32(body + 4));
      bits = b;
    } else if (id == "data") {
      // A writer that never closed its file leaves the size unset.
      if (size == 0 || body + size > bytes.size()) size = bytes.size() - body;
      samples.resize(size / 2);
      std::memcpy(samples.data(), bytes.data() + body, samples.size() * 2);
      return bits == 16 && channels > 0;
    }
    at = body + size + (size & 1);
  }
  return false;
}

class StartupWindowedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    platform::createDir(home.path() + "xdg", false);
    conf = home.file("alsoft.conf");
    wav = home.file("out.wav");
    std::ofstream(conf) << "[general]\ndrivers=wave\nchannels=stereo\nsample-type=int16\n"
                           "frequency=44100\n[wave]\nfile="
                        << wav << "\n";
  }
  std::vector<std::string> Env() const {
    return {display.env(), "XDG_DATA_HOME=" + home.path() + "xdg", "QUILLMARK_HEADLESS=1",
            "ALSOFT_CONF=" + conf, "ALSOFT_DRIVERS=wave"};
  }
  std::string Writable() const { return home.path() + "xdg/Quorvane Games/Quillmark/"; }
  std::optional<platform::Pixmap> Screenshot(const std::string& file) const {
    if (RunTool({"import", "-display", display.name(), "-window", "root", file}, {}) != 0) return {};
    auto bytes = platform::readFile(file);
    if (!bytes) return {};
    return platform::decodeImage(*bytes);
  }
  // An install tree of its own whose archive is `archive` (none when empty).
  std::string InstallWithArchive(const std::string& archive) {
    const fs::path root = home.path() + "install";
    fs::create_directories(root / "bin");
    fs::copy_file(std::string(QUILL_BIN_DIR) + "/quillmark", root / "bin/quillmark");
    const fs::path from = fs::path(QUILL_SHARE_DIR) / "data";
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
      if (!entry.is_regular_file()) continue;
      const fs::path rel = fs::relative(entry.path(), from);
      if (rel == "resources/data.pak") continue;
      const fs::path to = root / "share/quillmark/data" / rel;
      fs::create_directories(to.parent_path());
      fs::create_symlink(entry.path(), to);
    }
    if (!archive.empty())
      platform::writeFileAtomic((root / "share/quillmark/data/resources/data.pak").string(), archive);
    return (root / "bin/quillmark").string();
  }
  // The last line of the error log.
  std::string LoggedError() const {
    auto lines = ccSplitStringIntoLines(ReadText(Writable() + "ErrorLog.txt"));
    return lines.size() == 3 ? lines[2] : std::string("(no error log)");
  }

  TempDir home;
  VirtualDisplay display;
  std::string conf, wav;
};

TEST_F(StartupWindowedTest, FromTheSplashToTheTitleScreenAndOutWithCtrlQ) {
  Program game({std::string(QUILL_BIN_DIR) + "/quillmark"}, Env(), home.file("game.log"));
  std::vector<Frame> seen;
  const int64_t until = platform::millisecs() + 60000;
  int shot = 0;
  while (platform::millisecs() < until) {
    ASSERT_EQ(game.Wait(0), -1) << "the game ended early:\n" << ReadText(home.file("game.log"));
    auto picture = Screenshot(home.file("shot" + std::to_string(shot++) + ".png"));
    if (!picture) continue;
    Frame frame = Classify(*picture);
    // Once loading has shown, a dark picture with something bright in the
    // middle is the title fading in, not the splash again.
    if (frame == Frame::Splash && std::find(seen.begin(), seen.end(), Frame::Loading) != seen.end())
      frame = Frame::Other;
    if (frame != Frame::Other && (seen.empty() || seen.back() != frame)) seen.push_back(frame);
    if (frame == Frame::Title) break;
  }
  std::string order;
  for (Frame f : seen) order += std::string(FrameName(f)) + " ";
  EXPECT_EQ(order, "splash loading title ");
  // The title stays, with its music, until Ctrl+Q.
  platform::delay(3000);
  auto title = Screenshot(home.file("title.png"));
  ASSERT_TRUE(title);
  EXPECT_EQ(Classify(*title), Frame::Title);
  // The window wears the logo's first tile as its icon.
  const std::string window = ToolOutput({"xdotool", "search", "--name", "Quillmark"},
                                        {display.env()}, home.file("window.txt"));
  const std::string icon =
      ToolOutput({"xprop", "-id", window.substr(0, window.find('\n')), "_NET_WM_ICON"},
                 {display.env()}, home.file("icon.txt"));
  EXPECT_TRUE(icon.find("64 x 64") != std::string::npos || icon.find("= 64, 64") != std::string::npos)
      << "no icon: " << icon.substr(0, 120);
  // Held as a person holds it: Control stays down across several frames.
  EXPECT_EQ(RunTool({"xdotool", "keydown", "ctrl", "sleep", "0.3", "key", "q", "sleep", "0.3",
                     "keyup", "ctrl"},
                    {display.env()}),
            0);
  ASSERT_EQ(game.Wait(15000), 0) << ReadText(home.file("game.log"));

  EXPECT_EQ(ReadText(Writable() + "config.ini"),
            "SHOWTIMER=1\r\nBACKGROUND=0\r\nTUTORIAL1=1\r\nTUTORIAL2=1\r\nTUTORIAL3=1\r\n"
            "TUTORIAL4=1\r\nTUTORIAL5=1\r\nTUTORIAL0=1\r\nFIRSTRUN=0\r\n");
  EXPECT_EQ(platform::fileType(Writable() + "goodexit.dat"), platform::FileType::File);
  EXPECT_EQ(platform::fileType(Writable() + "ErrorLog.txt"), platform::FileType::None);

  // The title music, heard in the last seconds before the exit's fade.
  std::vector<int16_t> samples;
  int channels = 0, rate = 0;
  ASSERT_TRUE(ReadWav(wav, samples, channels, rate)) << "no WAV from OpenAL Soft";
  const size_t frames = samples.size() / size_t(channels);
  ASSERT_GT(frames, size_t(rate) * 5);
  double sum = 0;
  size_t count = 0;
  for (size_t f = frames - size_t(rate) * 2; f < frames - size_t(rate) * 8 / 10; ++f)
    for (int c = 0; c < channels; ++c, ++count) {
      const double s = samples[f * size_t(channels) + size_t(c)];
      sum += s * s;
    }
  EXPECT_GT(std::sqrt(sum / double(count)), 200.0) << "the music is silent";
}

TEST_F(StartupWindowedTest, AMissingArchiveIsReportedAndTheProgramEnds) {
  const std::string program = InstallWithArchive("");
  Program game({program}, Env(), home.file("game.log"));
  EXPECT_EQ(game.Wait(20000), 1) << "it must end, never wait for an answer";
  std::string entry;
  auto lines = ccSplitStringIntoLines(ReadText(std::string(QUILL_SHARE_DIR) + "/data/text/gametext.txt"));
  for (size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i] == "Data Pak Error") entry = lines[i + 1];
  ASSERT_FALSE(entry.empty());
  EXPECT_EQ(LoggedError(), "(9) " + entry);
  EXPECT_EQ(platform::fileType(Writable() + "goodexit.dat"), platform::FileType::File);
  EXPECT_EQ(platform::fileType(Writable() + "config.ini"), platform::FileType::None);
}

TEST_F(StartupWindowedTest, ADamagedArchiveIsReportedWithTheArchivesOwnText) {
  const std::string program = InstallWithArchive(std::string("!PAK\x01\x00\x01\x00\x05\x00\x00\x00", 12) +
                                                 std::string(64, 'x'));
  Program game({program}, Env(), home.file("game.log"));
  EXPECT_EQ(game.Wait(20000), 1) << "it must end, never wait for an answer";
  EXPECT_EQ(LoggedError().substr(0, 14), "(9) TPakFile::") << LoggedError();
  EXPECT_EQ(platform::fileType(Writable() + "goodexit.dat"), platform::FileType::File);
}

}  // namespace
