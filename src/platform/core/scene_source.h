#pragma once

#include <string>
#include <vector>

namespace fb {

class ObjectBuilder;

// Where the engine's scenes come from: the build list, and for each name a checked description
// that can be built into the world.
class SceneSource {
 public:
  virtual ~SceneSource() = default;

  virtual const std::vector<std::string>& buildList() const = 0;
  // The scene's build number, or -1 when it is not in the build.
  virtual int buildIndexOf(const std::string& name) const = 0;
  // The problem that keeps the named scene from opening; empty when it can be built.
  virtual std::string check(const std::string& name) = 0;
  // Creates the objects and components of a scene that passed its check (fields set, not
  // yet started).
  virtual void build(const std::string& name, ObjectBuilder& builder) = 0;
};

}  // namespace fb
