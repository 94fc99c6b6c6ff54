// The SDL2_mixer backend on SDL's "disk" driver, which writes what would be heard to a file in
// real time, so the tests hear exactly what a player would.

#include "platform/audio/mixer_audio.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "art/game_art.h"
#include "platform/log/debug_log.h"

namespace fb {
namespace {

namespace fs = std::filesystem;

// One mixer callback: 1024 stereo frames of 16-bit samples.
constexpr std::uintmax_t kBuffer = 1024 * 2 * 2;

class DiskAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerGameArt();
    file_ = fs::temp_directory_path() /
            ("frisbee_audio_" + std::to_string(getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    if (openAtStart_) {
      openDevice();
    }
  }

  void openDevice() {
    if (!audio_.open(log_)) {
      GTEST_SKIP() << "SDL's disk audio driver is not available: " << lastLine();
    }
    audio_.waitUntilLoaded();
  }

  void TearDown() override {
    std::error_code ignored;
    fs::remove(file_, ignored);
  }

  std::string lastLine() const {
    const auto lines = log_.allLines();
    return lines.empty() ? "" : lines.back();
  }

  std::uintmax_t written() const {
    std::error_code ignored;
    const auto size = fs::file_size(file_, ignored);
    return ignored ? 0 : size;
  }

  // Waits until `count` more callbacks have been written after the current end, then returns
  // whether any sample in them is not silence. What was mixed before the call but is not in the
  // file yet (one callback in flight, and up to two in the C library's write buffer) is skipped.
  bool soundInNext(int count) {
    const std::uintmax_t from = written() + 4 * kBuffer;
    const std::uintmax_t to = from + static_cast<std::uintmax_t>(count) * kBuffer;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (written() < to) {
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "the disk driver stopped writing";
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::ifstream in(file_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from));
    std::vector<char> bytes(static_cast<std::size_t>(to - from));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    for (char b : bytes) {
      if (b != 0) {
        return true;
      }
    }
    return false;
  }

  bool openAtStart_ = true;
  fs::path file_;
  DebugLog log_;
  MixerAudio audio_;
};

// The desktop game opens the sound device after its first frame; what the game asked for before
// then is what it hears.
class DiskAudioOpenedLateTest : public DiskAudioTest {
 protected:
  DiskAudioOpenedLateTest() { openAtStart_ = false; }
};

TEST_F(DiskAudioOpenedLateTest, MusicAndThePauseAskedForBeforeTheDeviceOpensAreKept) {
  audio_.startLoop(1, "music_menu");
  audio_.startLoop(2, "music_play");
  audio_.stopLoop(2);
  audio_.setPaused(true);
  ASSERT_NO_FATAL_FAILURE(openDevice());
  if (IsSkipped()) {
    return;
  }
  EXPECT_FALSE(soundInNext(6)) << "still paused";
  audio_.setPaused(false);
  EXPECT_TRUE(soundInNext(6)) << "the music asked for before the device opened plays";
  audio_.stopLoop(1);
  EXPECT_FALSE(soundInNext(6)) << "and only that one";
}

TEST_F(DiskAudioTest, AShownTrackSoundsPausesAndResumesAndStopsWhenHidden) {
  EXPECT_FALSE(soundInNext(3)) << "nothing plays before a voice starts";
  audio_.startLoop(1, "music_play");
  EXPECT_TRUE(soundInNext(6));
  audio_.setPaused(true);
  EXPECT_FALSE(soundInNext(6)) << "paused output is silent";
  audio_.setPaused(false);
  EXPECT_TRUE(soundInNext(6)) << "the track goes on after the pause";
  audio_.stopLoop(1);
  EXPECT_FALSE(soundInNext(6));
}

TEST_F(DiskAudioTest, AOneShotIsHeardOnceAndNotWhenAskedForWhilePaused) {
  audio_.setPaused(true);
  audio_.playOnce("break");
  audio_.setPaused(false);
  EXPECT_FALSE(soundInNext(6)) << "a sound asked for while paused is dropped, not played on resume";
  audio_.playOnce("break");
  EXPECT_TRUE(soundInNext(6));
}

TEST_F(DiskAudioTest, AVoiceKeepsPlayingItsClipAndRestartsOnlyForAnotherOne) {
  struct Step {
    const char* what;
    void (*act)(MixerAudio&);
    int starts;
    int loops;
  };
  const Step steps[] = {
      {"first show", [](MixerAudio& a) { a.startLoop(7, "music_menu"); }, 1, 1},
      {"shown again: keeps playing", [](MixerAudio& a) { a.startLoop(7, "music_menu"); }, 1, 1},
      {"another clip on the voice", [](MixerAudio& a) { a.startLoop(7, "music_play"); }, 2, 1},
      {"a second voice", [](MixerAudio& a) { a.startLoop(8, "music_menu"); }, 3, 2},
      {"hidden", [](MixerAudio& a) { a.stopLoop(7); }, 3, 1},
      {"hiding a silent voice", [](MixerAudio& a) { a.stopLoop(99); }, 3, 1},
      {"shown after hiding", [](MixerAudio& a) { a.startLoop(7, "music_play"); }, 4, 2},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act(audio_);
    EXPECT_EQ(audio_.loopStarts(), step.starts);
    EXPECT_EQ(audio_.loopCount(), step.loops);
  }
}

TEST_F(DiskAudioTest, AnUnknownClipIsReportedOnceAndIgnored) {
  audio_.startLoop(1, "no_such_clip");
  audio_.playOnce("no_such_clip");
  EXPECT_EQ(audio_.loopCount(), 0);
  EXPECT_EQ(lastLine(), "audio: no sound clip named \"no_such_clip\"");
  EXPECT_EQ(log_.allLines().size(), 1u);
}

TEST(MixerAudioWithoutDevice, SaysSoOnceAndStaysSilent) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  DebugLog log;
  MixerAudio audio;
  EXPECT_FALSE(audio.open(log));
  EXPECT_FALSE(audio.isOpen());
  audio.startLoop(1, "music_menu");
  audio.playOnce("click");
  audio.setPaused(true);
  audio.stopLoop(1);
  audio.waitUntilLoaded();
  EXPECT_EQ(audio.loopCount(), 0);
  ASSERT_EQ(log.allLines().size(), 1u);
  EXPECT_TRUE(log.allLines()[0].starts_with("audio: no sound device (")) << log.allLines()[0];
  EXPECT_TRUE(log.allLines()[0].ends_with("the game plays silently"));
}

}  // namespace
}  // namespace fb
