#pragma once

// A build of the game's own making for one test: a private asset folder with the real prefabs,
// a build list and small scenes written by the test. Scenes "B0" .. "B26" stand in for the
// scenes of the build whose number is all that matters to the services and adverts.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fb::test_support {

class TestBuild {
 public:
  TestBuild() {
    static std::atomic<int> counter{0};
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("frisbee-build-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "scenes");
    std::filesystem::copy(std::filesystem::path(FRISBEE_ASSET_DIR) / "prefabs", dir_ / "prefabs");
  }
  ~TestBuild() { std::filesystem::remove_all(dir_); }
  TestBuild(const TestBuild&) = delete;
  TestBuild& operator=(const TestBuild&) = delete;

  void scene(const std::string& name, const nlohmann::json& objects) {
    std::ofstream(dir_ / "scenes" / (name + ".json")) << nlohmann::json{{"objects", objects}}.dump(1);
  }

  void buildList(const std::vector<std::string>& names) {
    for (const auto& name : names) {
      if (!std::filesystem::exists(dir_ / "scenes" / (name + ".json"))) {
        scene(name, nlohmann::json::array());
      }
    }
    std::ofstream(dir_ / "build.json") << nlohmann::json{{"scenes", names}}.dump(1);
  }

  // "B0" .. "B<count-1>", with `first` as the objects of B0.
  void numbered(int count, const nlohmann::json& first) {
    scene("B0", first);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
      names.push_back("B" + std::to_string(i));
    }
    buildList(names);
  }

  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

inline nlohmann::json placePrefab(const std::string& prefab) {
  return nlohmann::json{{"prefab", prefab}};
}

}  // namespace fb::test_support
