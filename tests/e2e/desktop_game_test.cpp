// The desktop game as a player meets it: the real `frisbee` binary in a window on a private Xvfb
// display, driven with the real X pointer through xdotool. Skips when Xvfb or xdotool is missing.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "child_process.h"
#include "platform/log/debug_log.h"
#include "platform/store/progress_store.h"
#include "x_display.h"

namespace fb {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::ChildProcess;
using Stream = ChildProcess::Stream;
using Millis = ChildProcess::Millis;

constexpr Millis kReplyTimeout{60000};  // a reply can wait on many frames of software rendering
constexpr glm::vec2 kGameSize{420, 800};

// An RGBA picture read from a PNG, rows top first.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;

  static Picture load(const fs::path& file) {
    Picture p;
    int channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 4);
    if (data != nullptr) {
      p.rgba.assign(data, data + static_cast<std::size_t>(p.width) * p.height * 4);
      stbi_image_free(data);
    }
    return p;
  }

  // The pixel at a game point (origin bottom left).
  glm::ivec3 at(glm::vec2 game) const {
    const int x = std::clamp(static_cast<int>(game.x), 0, width - 1);
    const int y = std::clamp(height - 1 - static_cast<int>(game.y), 0, height - 1);
    const unsigned char* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2]};
  }

  // How many pixels of the game-space box around `centre` pass `test`.
  template <typename Test>
  int count(glm::vec2 centre, glm::vec2 half, Test test) const {
    int n = 0;
    for (float y = centre.y - half.y; y < centre.y + half.y; y += 1.0f) {
      for (float x = centre.x - half.x; x < centre.x + half.x; x += 1.0f) {
        n += test(at({x, y})) ? 1 : 0;
      }
    }
    return n;
  }

  glm::vec3 mean(glm::vec2 centre, glm::vec2 half) const {
    glm::vec3 sum{0.0f};
    int n = 0;
    count(centre, half, [&](glm::ivec3 c) {
      sum += glm::vec3(c);
      ++n;
      return true;
    });
    return n > 0 ? sum / static_cast<float>(n) : sum;
  }

  // Distinct colours at 4 bits a channel: a blank or single-colour frame has a handful.
  int distinctColours() const {
    std::vector<bool> seen(4096, false);
    int n = 0;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
      const int key = (rgba[i] >> 4) << 8 | (rgba[i + 1] >> 4) << 4 | (rgba[i + 2] >> 4);
      if (!seen[static_cast<std::size_t>(key)]) {
        seen[static_cast<std::size_t>(key)] = true;
        ++n;
      }
    }
    return n;
  }
};

bool isWhite(glm::ivec3 c) {
  return c.r > 215 && c.g > 215 && c.b > 215;
}
bool isRed(glm::ivec3 c) {
  return c.r > 170 && c.g < 120 && c.b < 120;
}
bool isBlue(glm::ivec3 c) {
  return c.b > c.r + 40 && c.b > 120;
}
bool isGreen(glm::ivec3 c) {
  return c.g > 180 && c.r < 170 && c.b < 170;
}

glm::vec2 vec2Of(const json& position) {
  return {position[0].get<float>(), position[1].get<float>()};
}

class DesktopGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (test::findOnPath("xdotool").empty()) {
      GTEST_SKIP() << "xdotool is not installed (scripts/setup installs it)";
    }
    std::string error;
    if (!xvfb_.start(error, screen())) {
      GTEST_SKIP() << "no private X display: " << error;
    }
    std::string pattern = (fs::temp_directory_path() / "frisbee_e2e_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dataDir_ = pattern;
  }

  void TearDown() override {
    game_.reset();
    std::error_code ignored;
    if (!dataDir_.empty()) {
      fs::remove_all(dataDir_, ignored);
    }
  }

  // The X screen; a small one makes the game scale its window down.
  virtual std::string screen() const { return "1280x1024x24"; }

  std::vector<std::string> environment() const {
    return {"DISPLAY=" + xvfb_.display(), "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=dummy"};
  }

  // Starts the game binary with these arguments (and the test's data folder).
  void startGame(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), FRISBEE_BINARY);
    arguments.insert(arguments.end(), {"--data-dir", dataDir_.string()});
    game_ = std::make_unique<ChildProcess>();
    ASSERT_TRUE(game_->start(arguments, environment()));
  }

  // One script command to the game; its reply, which must be ok.
  json send(const json& command) {
    EXPECT_TRUE(game_->writeLine(command.dump()));
    const auto line = game_->readLine(Stream::Out, kReplyTimeout);
    if (!line) {
      ADD_FAILURE() << "no reply to " << command.dump() << "; the game's log:\n"
                    << game_->transcript(Stream::Err);
      return json::object();
    }
    json reply = json::parse(*line, nullptr, false);
    EXPECT_EQ(reply.value("ok", false), true) << command.dump() << " -> " << *line;
    return reply;
  }

  // xdotool on the private display; its standard output. Fails the test when it fails.
  std::string xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), test::findOnPath("xdotool"));
    ChildProcess tool;
    EXPECT_TRUE(tool.start(arguments, environment()));
    const auto code = tool.waitExit(Millis(20000));
    EXPECT_EQ(code, std::optional<int>(0)) << "xdotool failed: " << tool.transcript(Stream::Err);
    tool.closeInput();
    return tool.transcript(Stream::Out);
  }

  // Finds the game's window and its size; waits for it to be mapped. On a busy machine the
  // window can be found before the server has given it its size, so this asks again until a
  // window of that name has one.
  void findWindow() {
    const auto deadline = std::chrono::steady_clock::now() + Millis(20000);
    do {
      std::istringstream ids(xdotool({"search", "--sync", "--onlyvisible", "--name", "^Frisbee Shooter$"}));
      std::string id;
      while (ids >> id) {
        windowSize_ = sizeOf(id);
        if (windowSize_.x > 0.0f && windowSize_.y > 0.0f) {
          window_ = id;
          return;
        }
      }
      std::this_thread::sleep_for(Millis(100));
    } while (std::chrono::steady_clock::now() < deadline);
    FAIL() << "the game's window never got a size";
  }

  glm::vec2 sizeOf(const std::string& id) {
    std::istringstream shell(xdotool({"getwindowgeometry", "--shell", id}));
    glm::vec2 size(0.0f);
    std::string line;
    while (std::getline(shell, line)) {
      if (line.starts_with("WIDTH=")) {
        size.x = std::stof(line.substr(6));
      } else if (line.starts_with("HEIGHT=")) {
        size.y = std::stof(line.substr(7));
      }
    }
    return size;
  }

  // A game point (origin bottom left) as a point of the window (origin top left), the game
  // picture fitted into the window with bars on the long sides.
  std::vector<std::string> windowPoint(glm::vec2 game) const {
    const glm::vec2 offset = (windowSize_ - kGameSize * scale()) * 0.5f;
    const glm::vec2 p{offset.x + game.x * scale(), offset.y + (kGameSize.y - game.y) * scale()};
    return {std::to_string(std::lround(p.x)), std::to_string(std::lround(p.y))};
  }

  // Window pixels per game pixel.
  float scale() const { return std::min(windowSize_.x / kGameSize.x, windowSize_.y / kGameSize.y); }

  void pointerTo(glm::vec2 game) {
    const auto p = windowPoint(game);
    xdotool({"mousemove", "--window", window_, p[0], p[1]});
  }

  void clickAt(glm::vec2 game) {
    const auto p = windowPoint(game);
    xdotool({"mousemove", "--window", window_, p[0], p[1], "click", "1"});
  }

  // Where an object of a scene is, asked of a headless run of the same binary.
  glm::vec2 positionIn(const std::string& scene, const std::string& path) {
    ChildProcess headless;
    EXPECT_TRUE(
        headless.start({FRISBEE_BINARY, "--headless", "--script", "-", "--scene", scene}, environment()));
    headless.writeLine(json{{"cmd", "inspect"}, {"path", path}}.dump());
    headless.writeLine(R"({"cmd":"quit"})");
    const auto line = headless.readLine(Stream::Out, kReplyTimeout);
    EXPECT_TRUE(line.has_value());
    const json reply = json::parse(line.value_or("{}"), nullptr, false);
    EXPECT_TRUE(reply.contains("position")) << line.value_or("(no reply)");
    return reply.contains("position") ? vec2Of(reply["position"]) : glm::vec2(0.0f);
  }

  int storedInt(const std::string& key) {
    DebugLog log;
    ProgressStore store(log, dataDir_ / "progress.db");
    return store.getInt(key);
  }

  test::Xvfb xvfb_;
  fs::path dataDir_;
  std::unique_ptr<ChildProcess> game_;
  std::string window_;
  glm::vec2 windowSize_{0.0f};
};

// On a desktop smaller than the game the window is scaled down; the game keeps its pixels, and
// the pointer still lands where the player sees things.
class DesktopSizeTest : public DesktopGameTest, public ::testing::WithParamInterface<const char*> {
 protected:
  std::string screen() const override { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Screens, DesktopSizeTest, ::testing::Values("1280x1024x24", "640x480x24"));

// A script plays in the window while the real pointer does what a player does; the replies tell
// exactly what the game made of it, and the screenshot command shows what was drawn.
TEST_P(DesktopSizeTest, ThePointerEntersALevelDragsTheCrosshairAndSlowsTime) {
  startGame({"--script", "-"});
  EXPECT_EQ(send({{"cmd", "frames"}, {"n", 2}})["scene"], "Logo");
  send({{"cmd", "until"}, {"scene", "Menu"}, {"max_seconds", 10}});
  ASSERT_NO_FATAL_FAILURE(findWindow());
  if (screen().starts_with("640x")) {
    EXPECT_LT(windowSize_.y, 480.0f) << "the window fits the small desktop";
  }

  const glm::vec2 levelButton = vec2Of(send({{"cmd", "inspect"}, {"path", "Levels/Level1"}})["position"]);
  clickAt(levelButton);
  send({{"cmd", "until"}, {"scene", "Lv1"}, {"max_seconds", 10}});
  EXPECT_EQ(send({{"cmd", "store"}})["values"]["NoLv"], json({{"int", 1}}));

  const glm::vec2 before = vec2Of(send({{"cmd", "inspect"}, {"path", "HUD/Crosshair"}})["position"]);
  pointerTo({150, 300});
  send({{"cmd", "frames"}, {"n", 2}});
  xdotool({"mousedown", "1"});
  send({{"cmd", "frames"}, {"n", 2}});
  // Five steps of 30 game pixels right and 20 up (window y grows downwards).
  const std::string right = std::to_string(std::lround(30 * scale()));
  const std::string up = std::to_string(-std::lround(20 * scale()));
  for (int step = 0; step < 5; ++step) {
    xdotool({"mousemove_relative", "--", right, up});
    send({{"cmd", "frames"}, {"n", 2}});
  }
  xdotool({"mouseup", "1"});
  send({{"cmd", "frames"}, {"n", 2}});
  const glm::vec2 after = vec2Of(send({{"cmd", "inspect"}, {"path", "HUD/Crosshair"}})["position"]);
  EXPECT_NEAR(after.x - before.x, 150.0f, 40.0f) << "the crosshair follows the drag one to one";
  EXPECT_NEAR(after.y - before.y, 100.0f, 30.0f);
  xdotool({"key", "F3"});
  send({{"cmd", "frames"}, {"n", 2}});
  const fs::path normal = dataDir_ / "normal.png";
  send({{"cmd", "screenshot"}, {"file", normal.string()}});

  const glm::vec2 slowButton = vec2Of(send({{"cmd", "inspect"}, {"path", "HUD/TimeSlow"}})["position"]);
  // On the hourglass icon in its middle, which is part of the button.
  clickAt(slowButton);
  send({{"cmd", "frames"}, {"n", 4}});
  EXPECT_NEAR(send({{"cmd", "state"}})["time_scale"].get<double>(), 0.2, 1e-6) << "slow motion runs";
  EXPECT_EQ(send({{"cmd", "inspect"}, {"path", "HUD/TimeSlow"}})["active"], false);
  const fs::path slow = dataDir_ / "slow.png";
  send({{"cmd", "screenshot"}, {"file", slow.string()}});
  send({{"cmd", "quit"}});
  EXPECT_EQ(game_->waitExit(Millis(20000)), std::optional<int>(0));
  EXPECT_EQ(storedInt("NoLv"), 1) << "quitting saved the chosen level";

  const Picture normalPicture = Picture::load(normal);
  const Picture slowPicture = Picture::load(slow);
  ASSERT_EQ(normalPicture.width, 420);
  ASSERT_EQ(normalPicture.height, 800);
  EXPECT_GT(normalPicture.distinctColours(), 100) << "a scene, not a blank frame";
  EXPECT_GT(normalPicture.count(after, {40, 40}, isRed), 60)
      << "the red crosshair is drawn where it moved to";
  EXPECT_LT(normalPicture.count(before, {20, 20}, isRed), 10) << "and no longer where it was";
  EXPECT_GT(normalPicture.count({88, 764}, {30, 20}, isWhite), 20)
      << "the countdown is written in the top bar";
  EXPECT_GT(normalPicture.count({50, 18}, {45, 12}, isGreen), 10)
      << "F3 shows the frame rate at the bottom left, clear of the timer";
  EXPECT_GT(normalPicture.count(slowButton, {40, 40}, isBlue), 500) << "the slow-motion button is drawn";
  EXPECT_LT(slowPicture.count(slowButton, {30, 30}, isBlue), 200) << "and gone while slow motion runs";
  const glm::vec3 edgeNormal = normalPicture.mean({12, 400}, {12, 300});
  const glm::vec3 edgeSlow = slowPicture.mean({12, 400}, {12, 300});
  EXPECT_GT(glm::length(edgeNormal - edgeSlow), 20.0f) << "slow motion tints the screen's edges";
}

// The real-time loop: the game runs by itself, says what it shows on standard error, and a
// terminate signal (what closing the session sends) saves progress and ends it cleanly.
TEST_F(DesktopGameTest, TheWindowedGameEntersALevelAndSavesWhenItIsClosed) {
  const glm::vec2 levelButton = positionIn("Menu", "Levels/Level1");
  startGame({"--windowed"});
  ASSERT_TRUE(game_->waitFor(Stream::Err, "window: first frame shown", Millis(30000)))
      << game_->transcript(Stream::Err);
  ASSERT_NO_FATAL_FAILURE(findWindow());
  ASSERT_TRUE(game_->waitFor(Stream::Err, "window: scene \"Menu\"", Millis(30000)))
      << "the first scene moves on to the menu by itself: " << game_->transcript(Stream::Err);
  clickAt(levelButton);
  ASSERT_TRUE(game_->waitFor(Stream::Err, "window: scene \"Lv1\"", Millis(30000)))
      << game_->transcript(Stream::Err);
  game_->signal(SIGTERM);
  EXPECT_EQ(game_->waitExit(Millis(20000)), std::optional<int>(0));
  EXPECT_EQ(storedInt("NoLv"), 1);
}

TEST_F(DesktopGameTest, AScreenshotRunDrawsTheMenuAndQuits) {
  const glm::vec2 levelButton = positionIn("Menu", "Levels/Level1");
  const fs::path file = dataDir_ / "menu.png";
  startGame({"--screenshot", file.string(), "--frames", "5", "--scene", "Menu"});
  EXPECT_EQ(game_->waitExit(Millis(60000)), std::optional<int>(0)) << game_->transcript(Stream::Err);
  const Picture picture = Picture::load(file);
  ASSERT_EQ(picture.width, 420);
  EXPECT_GT(picture.distinctColours(), 50);
  EXPECT_GT(picture.count(levelButton, {20, 20}, isBlue), 400) << "the level button is drawn at its place";
}

// A player's first session with the real pointer: the first scene moves on to the menu, a level
// is played and left by its back button, the menu shows the coins it paid, the shop sells a gun
// and the gun choice picks it. The script only advances frames, reads state and shortens the
// level's countdown.
TEST_F(DesktopGameTest, FromTheFirstSceneThroughALevelTheShopAndTheGunChoice) {
  startGame({"--script", "-"});
  EXPECT_EQ(send({{"cmd", "frames"}, {"n", 2}})["scene"], "Logo");
  send({{"cmd", "until"}, {"scene", "Menu"}, {"max_seconds", 10}});
  ASSERT_NO_FATAL_FAILURE(findWindow());
  auto clickOn = [&](const std::string& path) {
    send({{"cmd", "frames"}, {"n", 2}});
    clickAt(vec2Of(send({{"cmd", "screen_point"}, {"path", path}})["point"]));
    send({{"cmd", "frames"}, {"n", 3}});
  };

  clickOn("Levels/Level1");
  send({{"cmd", "until"}, {"scene", "Lv1"}, {"max_seconds", 10}});
  send({{"cmd", "frames"}, {"n", 2}});
  send({{"cmd", "set_field"},
        {"path", "HUD/Manager"},
        {"component", "TimerManager"},
        {"field", "timerGAME"},
        {"value", 0.5}});
  send({{"cmd", "run"}, {"seconds", 7}});  // the time runs out and the result shows part by part
  clickOn("HUD/ResultPanel/BackButton");
  send({{"cmd", "until"}, {"scene", "Menu"}, {"max_seconds", 5}});
  send({{"cmd", "frames"}, {"n", 2}});
  const int earned = send({{"cmd", "store"}})["values"]["Coin"]["int"].get<int>();
  EXPECT_GT(earned, 0);
  EXPECT_EQ(send({{"cmd", "inspect"}, {"path", "Header/CoinPill/Coins"}})["ui"]["text"],
            std::to_string(earned));

  send({{"cmd", "store_set"}, {"key", "Coin"}, {"int", 2600}});
  clickOn("Nav/Shop");
  send({{"cmd", "until"}, {"scene", "GunShop"}, {"max_seconds", 5}});
  clickOn("Guns/Gun2");
  EXPECT_EQ(send({{"cmd", "inspect"}, {"path", "BuyPanel"}})["active"], true);
  clickOn("BuyPanel/BuyButton");
  const json bought = send({{"cmd", "store"}})["values"];
  EXPECT_EQ(bought["GUNSno2"], json({{"int", 1}}));
  EXPECT_EQ(bought["Coin"], json({{"int", 600}}));
  const fs::path shop = dataDir_ / "shop.png";
  send({{"cmd", "screenshot"}, {"file", shop.string()}});
  clickOn("Header/Back");
  send({{"cmd", "until"}, {"scene", "Menu"}, {"max_seconds", 5}});

  clickOn("Nav/Guns");
  send({{"cmd", "until"}, {"scene", "GunSelect"}, {"max_seconds", 5}});
  clickOn("Picks/Pick2");
  EXPECT_EQ(send({{"cmd", "store"}})["values"]["GunsLv"], json({{"int", 2}}));
  EXPECT_EQ(send({{"cmd", "inspect"}, {"path", "Info/Number"}})["ui"]["text"], "2");
  send({{"cmd", "quit"}});
  EXPECT_EQ(game_->waitExit(Millis(20000)), std::optional<int>(0));
  EXPECT_EQ(storedInt("GunsLv"), 2) << "the choice was saved";

  const Picture picture = Picture::load(shop);
  ASSERT_EQ(picture.width, 420);
  EXPECT_GT(picture.distinctColours(), 100) << "the shop is drawn";
}

// A build of its own for the services and adverts: "Start" holds the real services prefab,
// then stand-ins up to build number 2, where the full-screen advert may appear.
fs::path servicesBuild(const fs::path& into) {
  const fs::path assets = into / "assets";
  fs::create_directories(assets / "scenes");
  fs::copy(fs::path(FRISBEE_ASSET_DIR) / "prefabs", assets / "prefabs");
  const json camera{{"name", "Main Camera"}, {"tag", "MainCamera"}, {"camera", json::object()}};
  const std::vector<std::string> names{"Start", "Menu", "Loading", "Shop"};
  for (const auto& name : names) {
    json objects = json::array({camera});
    if (name == "Start") {
      objects.push_back({{"prefab", "services"}});
    }
    std::ofstream(assets / "scenes" / (name + ".json")) << json{{"objects", objects}}.dump();
  }
  std::ofstream(assets / "build.json") << json{{"scenes", names}}.dump();
  return assets;
}

bool isPaleText(glm::ivec3 c) {
  return c.r > 200 && c.g > 200 && c.b > 200;
}

// Escape is the back key: it pauses the game, which says so over the dimmed picture, and resumes
// it. Three levels cleared of every frisbee later the loading scene shows a house advert, and its
// close button returns to the game.
TEST_F(DesktopGameTest, EscapePausesAndResumesAndAHouseAdvertClosesWithItsButton) {
  const fs::path assets = servicesBuild(dataDir_);
  startGame({"--script", "-", "--assets", assets.string()});
  send({{"cmd", "frames"}, {"n", 2}});
  ASSERT_NO_FATAL_FAILURE(findWindow());
  const glm::vec2 middle = kGameSize * 0.5f + glm::vec2(0.0f, 22.0f);  // where "PAUSED" is written

  const fs::path running = dataDir_ / "running.png";
  send({{"cmd", "screenshot"}, {"file", running.string()}});
  xdotool({"key", "Escape"});
  send({{"cmd", "frames"}, {"n", 3}});
  EXPECT_EQ(send({{"cmd", "state"}})["time_scale"], 0.0) << "Escape paused the game";
  const fs::path paused = dataDir_ / "paused.png";
  send({{"cmd", "screenshot"}, {"file", paused.string()}});
  send({{"cmd", "log"}});
  xdotool({"key", "Escape"});
  send({{"cmd", "frames"}, {"n", 3}});
  EXPECT_EQ(send({{"cmd", "state"}})["time_scale"], 1.0) << "Escape resumed it";
  EXPECT_EQ(send({{"cmd", "log"}})["lines"].front(), "high");

  send({{"cmd", "run"}, {"seconds", 1}});  // the house advert is ready after half a second
  send({{"cmd", "store_set"}, {"key", "Playon"}, {"int", 3}});
  send({{"cmd", "load"}, {"scene", "Loading"}});
  send({{"cmd", "frames"}, {"n", 3}});
  EXPECT_EQ(send({{"cmd", "state"}})["ad"]["showing"], "interstitial");
  const fs::path advert = dataDir_ / "advert.png";
  send({{"cmd", "screenshot"}, {"file", advert.string()}});
  clickAt({378, 758});  // the close button, top right
  send({{"cmd", "frames"}, {"n", 3}});
  EXPECT_EQ(send({{"cmd", "state"}})["ad"]["showing"], nullptr) << "the close button closed the advert";
  EXPECT_EQ(send({{"cmd", "store"}})["values"]["Playon"], json({{"int", 0}}));
  send({{"cmd", "quit"}});
  EXPECT_EQ(game_->waitExit(Millis(20000)), std::optional<int>(0));

  const Picture before = Picture::load(running);
  const Picture during = Picture::load(paused);
  const Picture shown = Picture::load(advert);
  EXPECT_LT(before.count(middle, {60, 18}, isPaleText), 20) << "nothing written in the middle while running";
  EXPECT_GT(during.count(middle, {60, 18}, isPaleText), 150) << "\"PAUSED\" written over the paused game";
  EXPECT_LT(glm::length(during.mean({40, 200}, {30, 100})), glm::length(before.mean({40, 200}, {30, 100})))
      << "the paused game is dimmed";
  EXPECT_GT(shown.count({378, 758}, {20, 20}, isBlue), 300) << "the advert's close button is drawn";
  EXPECT_GT(shown.distinctColours(), 50) << "the house advert is a picture, not a blank frame";
}

TEST(DesktopGameWithoutDisplay, SaysSoAndPlaysTheDemoHeadlessly) {
  std::string folder = (fs::temp_directory_path() / "frisbee_e2e_XXXXXX").string();
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  ChildProcess game;
  ASSERT_TRUE(game.start({FRISBEE_BINARY, "--data-dir", folder},
                         {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="}));
  const auto first = game.readLine(Stream::Out, Millis(30000));
  ASSERT_TRUE(first.has_value()) << game.transcript(Stream::Err);
  EXPECT_TRUE(first->starts_with("frisbee: no display")) << *first;
  EXPECT_NE(first->find("demo plays headlessly"), std::string::npos) << *first;
  // The demo's own lines follow; how fast it plays them depends on the machine, so read them
  // instead of timing the process.
  std::optional<std::string> line;
  bool playedFirstLevel = false;
  while (!playedFirstLevel && (line = game.readLine(Stream::Out, Millis(30000)))) {
    playedFirstLevel = line->starts_with("Lv1 ");
  }
  EXPECT_TRUE(playedFirstLevel) << "the demo plays the first level: " << game.transcript(Stream::Err);
  game.signal(SIGKILL);
  game.waitExit(Millis(10000));
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

}  // namespace
}  // namespace fb
