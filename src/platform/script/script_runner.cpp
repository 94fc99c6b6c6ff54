/*
 * Turns one JSON command into work on the engine and one JSON reply. executeLine parses the text,
 * execute turns exceptions into error replies, and dispatch looks the name up in the table that
 * the constructor filled. Handlers read their arguments through the checking readers, which throw
 * ScriptError, and then act on the engine, store, log, device or random source held in context_.
 * Game time moves on only through runFramesWhile, so commands such as touch, key or load need a
 * later frame-running command. touch and drag share fingerPosition_, which carries the finger from
 * one command to the next.
 */
#include "platform/script/script_runner.h"

#include <cmath>
#include <map>

#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/log/debug_log.h"
#include "platform/random/random_source.h"
#include "platform/scene/scene_library.h"
#include "platform/script/advert_commands.h"
#include "platform/store/progress_store.h"

namespace fb {
namespace {

using nlohmann::json;

// Returns a reference into the command, valid as long as the command is. The contains check has to
// come first, because operator[] on a const json must not be given a missing key.
const json& argument(const json& command, const char* name) {
  if (!command.contains(name)) {
    throw ScriptError{std::string("missing argument \"") + name + "\""};
  }
  return command[name];
}

std::string textArgument(const json& command, const char* name) {
  const json& value = argument(command, name);
  if (!value.is_string()) {
    throw ScriptError{std::string("argument \"") + name + "\" must be a text"};
  }
  return value.get<std::string>();
}

// Every number argument ends up in a 32-bit float (positions, touches, stored floats) or is
// capped far below that range (seconds), so a larger one is refused rather than made infinite.
double numberArgument(const json& command, const char* name) {
  const json& value = argument(command, name);
  if (!value.is_number()) {
    throw ScriptError{std::string("argument \"") + name + "\" must be a number"};
  }
  if (!fitsFloat(value)) {
    throw ScriptError{std::string("argument \"") + name + "\": " + kTooLargeForFloat};
  }
  return value.get<double>();
}

// The fallback stands in only for an absent key; a key that is present with null or a text is
// still refused as not a number.
double optionalNumber(const json& command, const char* name, double fallback) {
  return command.contains(name) ? numberArgument(command, name) : fallback;
}

long countArgument(const json& command, const char* name, long most) {
  const json& value = argument(command, name);
  // A number written as 5.0 is a float to the library and is refused. An unsigned value too large
  // for long long turns negative in the conversion, so the test against 0 refuses it as well.
  if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > most) {
    throw ScriptError{std::string("argument \"") + name + "\" must be a whole number from 0 to " +
                      std::to_string(most)};
  }
  return static_cast<long>(value.get<long long>());
}

// Seconds of game time as a number of frames, within the cap of frames per command.
long framesIn(const json& command, const char* name, int framesPerSecond, long most) {
  const double seconds = numberArgument(command, name);
  if (seconds < 0) {
    throw ScriptError{std::string("argument \"") + name + "\" must be from 0"};
  }
  // A part of a frame counts as a whole one: 0.51 s at 60 frames a second is 30.6, so 31 frames.
  // The small subtraction keeps rounding noise from adding a frame: 0.07 * 100 comes out just
  // above 7 in a double and would otherwise give 8.
  const double frames = std::ceil(seconds * framesPerSecond - 1e-9);
  // Compared as doubles before the cast, since converting a double that is out of range for long
  // is undefined.
  if (frames > static_cast<double>(most)) {
    // The limit in seconds is a whole-number division: 10000000 frames at 60 a second are reported
    // as 166666 s.
    throw ScriptError{std::string("argument \"") + name + "\" asks for more than " + std::to_string(most) +
                      " frames (" + std::to_string(most / framesPerSecond) +
                      " s at this frame rate); split it into several commands"};
  }
  return static_cast<long>(std::max(frames, 0.0));
}

glm::vec3 vectorArgument(const json& command, const char* name) {
  const json& value = argument(command, name);
  // The size is tested before the elements are indexed, and the types before fitsFloat and get see
  // them.
  if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
      !value[2].is_number()) {
    throw ScriptError{std::string("argument \"") + name + "\" must be an array of 3 numbers"};
  }
  if (!fitsFloat(value[0]) || !fitsFloat(value[1]) || !fitsFloat(value[2])) {
    throw ScriptError{std::string("argument \"") + name + "\": " + kTooLargeForFloat};
  }
  return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

// The library's message without its "[json.exception.out_of_range.406] " prefix.
std::string libraryReason(const json::exception& error) {
  const std::string what = error.what();
  const auto close = what.find("] ");
  // Skips 2 characters from the bracket, the "]" and the space; a message without the prefix comes
  // back whole.
  return what.starts_with("[json.exception.") && close != std::string::npos ? what.substr(close + 2) : what;
}

// Takes the reply by value and sets "ok" last, so it overrides a key of that name. Without an
// argument the reply is just {"ok":true}.
json ok(json reply = json::object()) {
  reply["ok"] = true;
  return reply;
}

json vec(glm::vec2 v) {
  return json::array({jsonFloat(v.x), jsonFloat(v.y)});
}
json vec(glm::vec3 v) {
  return json::array({jsonFloat(v.x), jsonFloat(v.y), jsonFloat(v.z)});
}
json vec(glm::vec4 v) {
  return json::array({jsonFloat(v.x), jsonFloat(v.y), jsonFloat(v.z), jsonFloat(v.w)});
}

TouchPhase phaseNamed(const std::string& name) {
  static const std::map<std::string, TouchPhase> phases{{"began", TouchPhase::Began},
                                                        {"moved", TouchPhase::Moved},
                                                        {"stationary", TouchPhase::Stationary},
                                                        {"ended", TouchPhase::Ended}};
  auto it = phases.find(name);
  if (it == phases.end()) {
    throw ScriptError{"phase must be \"began\", \"moved\", \"stationary\" or \"ended\""};
  }
  return it->second;
}

}  // namespace

// The finger starts in the middle of the screen, at (640, 360) on a 1280 by 720 one, so a drag
// without an earlier touch has a defined start. The initialiser reads context_, not the moved-from
// parameter, and relies on context_ being declared before fingerPosition_.
ScriptRunner::ScriptRunner(ScriptContext context)
    : context_(std::move(context)), fingerPosition_(glm::vec2(context_.engine.screenSize()) * 0.5f) {
  // The default captures a pointer to the engine itself, not to the runner. The engine is only
  // referenced, so it must outlive the runner.
  if (!context_.advance) {
    context_.advance = [engine = &context_.engine](double seconds) { engine->frame(seconds); };
  }
  for (const BuiltIn& builtIn : builtIns()) {
    // Each entry holds this, so a copied table would still call into the source runner; the class
    // forbids copying.
    addCommand(builtIn.name,
               [this, member = builtIn.handler](const json& command) { return (this->*member)(command); });
  }
  // The network and the adverts have commands of their own beside the platform they steer.
  addCommand("net", [this](const json& command) { return netCommand(command, context_); });
  addCommand("ads", [this](const json& command) { return adsCommand(command, context_); });
  addCommand("ad", [this](const json& command) { return adCommand(command, context_); });
}

// Whatever the JSON library throws, the line gets a reply: a parse error, and also a number too
// large for a double ([1e999]), which the library reports as out of range.
std::string ScriptRunner::executeLine(const std::string& line) {
  json command;
  try {
    // parse_error derives from json::exception, so its handler has to stand before the general one
    // to be reached.
    command = json::parse(line);
  } catch (const json::parse_error&) {
    return json{{"ok", false}, {"error", "the line is not JSON"}}.dump();
  } catch (const json::exception& error) {
    // The library's reason can quote part of the line, so bytes that are not valid UTF-8 are
    // replaced here too.
    return json{{"ok", false},
                {"error", std::string("the line is not JSON we can read: ") + libraryReason(error)}}
        .dump(-1, ' ', false, json::error_handler_t::replace);
  }
  // This dump runs outside the try block of execute. With the default error handler it would throw
  // on a text that is not valid UTF-8; replace puts in a substitute character instead. The indent
  // of -1 keeps the reply on one line.
  return execute(command).dump(-1, ' ', false, json::error_handler_t::replace);
}

json ScriptRunner::execute(const json& command) {
  try {
    // The tests run left to right, so "cmd" is looked up only in an object and read only as a
    // text.
    if (!command.is_object() || !command.contains("cmd") || !command["cmd"].is_string()) {
      throw ScriptError{"expected an object with a text \"cmd\""};
    }
    return dispatch(command["cmd"].get<std::string>(), command);
  } catch (const ScriptError& error) {
    // ScriptError does not derive from std::exception and needs a handler of its own.
    // json::exception does derive from it, so it is caught before the general case to keep its
    // "bad argument" wording.
    return json{{"ok", false}, {"error", error.message}};
  } catch (const json::exception& error) {
    return json{{"ok", false}, {"error", std::string("bad argument: ") + error.what()}};
  } catch (const std::exception& error) {
    return json{{"ok", false}, {"error", std::string("the command failed: ") + error.what()}};
  }
}

// The commands of the protocol, by name; each row is one command and its handler.
std::span<const ScriptRunner::BuiltIn> ScriptRunner::builtIns() {
  // The table is static, so the span returned from it stays valid after the call. A new built-in
  // needs a row here and a member of the Member signature; if two rows shared a name, the later
  // one would win in addCommand.
  static const BuiltIn table[] = {
      {"frames", &ScriptRunner::frames},
      {"run", &ScriptRunner::run},
      {"until", &ScriptRunner::until},
      {"state", &ScriptRunner::state},
      {"objects", &ScriptRunner::objects},
      {"inspect", &ScriptRunner::inspect},
      {"set_field", &ScriptRunner::setField},
      {"set_position", &ScriptRunner::setPosition},
      {"screen_point", &ScriptRunner::screenPoint},
      {"statics", &ScriptRunner::statics},
      {"set_static", &ScriptRunner::setStatic},
      {"press", &ScriptRunner::press},
      {"call", &ScriptRunner::call},
      {"touch", &ScriptRunner::touch},
      {"drag", &ScriptRunner::drag},
      {"key", &ScriptRunner::key},
      {"load", &ScriptRunner::load},
      {"scenes", &ScriptRunner::scenes},
      {"store", &ScriptRunner::storeValues},
      {"store_set", &ScriptRunner::storeSet},
      {"log", &ScriptRunner::log},
      {"rng", &ScriptRunner::rng},
      {"screenshot", &ScriptRunner::screenshot},
      {"quit", &ScriptRunner::quit},
  };
  return table;
}

void ScriptRunner::addCommand(std::string name, Handler handler) {
  // operator[] creates or overwrites, so a caller can replace a built-in by adding its name again
  // after construction.
  commands_[std::move(name)] = std::move(handler);
}

json ScriptRunner::dispatch(const std::string& name, const json& command) {
  // Uses find because operator[] would insert an empty handler for each unknown name.
  auto found = commands_.find(name);
  if (found == commands_.end()) {
    throw ScriptError{"unknown command \"" + name + "\""};
  }
  return found->second(command);
}

json ScriptRunner::frames(const json& command) {
  // With n at 0 no frame runs and the reply just reports where the game stands. After a stop
  // signal the frame number shows how far the command came.
  runFrames(countArgument(command, "n", context_.mostFramesPerCommand));
  return frameReply();
}

json ScriptRunner::run(const json& command) {
  runFrames(framesIn(command, "seconds", context_.framesPerSecond, context_.mostFramesPerCommand));
  return frameReply();
}

json ScriptRunner::key(const json& command) {
  if (textArgument(command, "key") != "back") {
    throw ScriptError{"the only key is \"back\""};
  }
  // Only hands the event to the engine; no frame runs here.
  context_.engine.pushEvent({PlatformEvent::Type::BackKey});
  return ok();
}

json ScriptRunner::scenes(const json&) {
  return ok({{"scenes", context_.engine.scenes().buildList()}});
}

json ScriptRunner::log(const json&) {
  return ok({{"lines", context_.log.takeNewLines()}});
}

json ScriptRunner::rng(const json& command) {
  const json& values = argument(command, "queue");
  if (!values.is_array()) {
    throw ScriptError{"argument \"queue\" must be an array of whole numbers"};
  }
  // The whole array is checked before the first number is queued, so [4, 7, "x"] is refused
  // without leaving 4 and 7 in the random source.
  for (const auto& value : values) {
    if (!value.is_number_integer() || value.get<long long>() < INT32_MIN ||
        value.get<long long>() > INT32_MAX) {
      throw ScriptError{"argument \"queue\" must be an array of 32-bit whole numbers"};
    }
  }
  for (const auto& value : values) {
    context_.random.queue(value.get<int>());
  }
  return ok();
}

json ScriptRunner::screenshot(const json& command) {
  // Tested before the argument is read: calling an unset std::function would throw, and its
  // message would not tell the user why.
  if (!context_.screenshot) {
    throw ScriptError{"screenshots need a rendered window; the headless mode draws nothing"};
  }
  const std::string file = textArgument(command, "file");
  if (!context_.screenshot(file)) {
    throw ScriptError{"cannot write the screenshot \"" + file + "\""};
  }
  return ok({{"file", file}});
}

json ScriptRunner::quit(const json&) {
  // Set before the flush, so the run still ends if flushNow throws and execute replies with an
  // error. The flag stops nothing by itself; the caller has to ask finished() after each command.
  finished_ = true;
  context_.store.flushNow();
  return ok();
}

void ScriptRunner::runFrames(long count) {
  // Applies no cap of its own, so a direct caller answers for its count; a negative one runs
  // nothing. A stop signal still ends the loop.
  runFramesWhile(count, [] { return true; });
}

// Every command that runs frames runs them here: the cap on their number is checked by the
// argument readers, and a stop signal ends the command after the frame in progress.
long ScriptRunner::runFramesWhile(long count, const std::function<bool()>& beforeEach) {
  const double step = 1.0 / context_.framesPerSecond;
  long ran = 0;
  // The order of the tests matters because beforeEach can have side effects: drag moves the finger
  // in it. Coming last, it is called only when the count and the stop signal allow another frame,
  // and a true result is followed at once by that frame. A false result ends the loop before the
  // frame.
  for (; ran < count && !stopRequested() && beforeEach(); ++ran) {
    context_.advance(step);
  }
  return ran;
}

bool ScriptRunner::stopRequested() const {
  // An unset function means that nothing can ask for a stop; the first test also avoids calling it
  // empty.
  return context_.stopRequested && context_.stopRequested();
}

json ScriptRunner::frameReply() const {
  return ok({{"frame", context_.engine.frameCount()},
             {"time", context_.engine.unscaledTime()},
             {"scene", context_.engine.sceneName()}});
}

json ScriptRunner::state(const json&) {
  const Engine& engine = context_.engine;
  // Starts as an array so that silence is reported as [] and not as null.
  json music = json::array();
  for (ObjectId id : context_.engine.playingMusic()) {
    music.push_back(engine.world().pathOf(id));
  }
  // The inner braces of "resolution" hold two numbers, so they become an array [width, height]; a
  // pair that begins with a text would become a key and its value.
  return ok({{"scene", engine.sceneName()},
             {"build", engine.buildIndex()},
             {"frame", engine.frameCount()},
             {"time", engine.unscaledTime()},
             {"time_scale", engine.timeScale()},
             {"audio_paused", engine.audioPaused()},
             {"resolution", {context_.device.width, context_.device.height}},
             {"fullscreen", context_.device.fullscreen},
             {"quit_requested", context_.device.quitRequested},
             {"opened_urls", context_.device.openedUrls},
             {"music", music},
             {"ad", advertState(engine.ads())}});
}

json ScriptRunner::objects(const json& command) {
  const World& world = context_.engine.world();
  // The first key present decides, in the order component, name, tag; the others are ignored, not
  // combined. Each lambda keeps its own copy of the text, because the local string ends with its
  // block while matches is used after it.
  std::function<bool(const GameObject&)> matches;
  if (command.contains("component")) {
    const std::string type = textArgument(command, "component");
    matches = [type](const GameObject& o) { return o.component(type) != nullptr; };
  } else if (command.contains("name")) {
    const std::string name = textArgument(command, "name");
    matches = [name](const GameObject& o) { return o.name() == name; };
  } else if (command.contains("tag")) {
    const std::string tag = textArgument(command, "tag");
    matches = [tag](const GameObject& o) { return o.tag() == tag; };
  } else {
    throw ScriptError{"give one of \"component\", \"name\" or \"tag\""};
  }
  // No match is not an error: the reply then holds an empty list.
  json list = json::array();
  world.forEachObject([&](const GameObject& object) {
    if (matches(object)) {
      list.push_back({{"path", world.pathOf(object.id())}, {"active", object.activeInHierarchy()}});
    }
  });
  return ok({{"objects", list}});
}

namespace {

GameObject& objectAt(Engine& engine, const json& command) {
  const std::string path = textArgument(command, "path");
  // An unknown path ends up as a null pointer here and becomes an error, so callers get a
  // reference without checking. The object stays the world's; handlers use the reference within
  // one command and do not keep it.
  GameObject* object = engine.world().get(engine.world().findByPath(path));
  if (!object) {
    throw ScriptError{"no object at path \"" + path + "\""};
  }
  return *object;
}

Component& componentOf(GameObject& object, const json& command) {
  const std::string type = textArgument(command, "component");
  Component* component = object.component(type);
  if (!component) {
    throw ScriptError{"the object has no component " + type};
  }
  return *component;
}

// The lambdas hold the world by reference, so the resolver must not outlive it. remap hands ids
// back unchanged, since they already belong to this running world.
RefResolver resolverFor(const World& world) {
  RefResolver resolver;
  resolver.resolve = [&world](std::string_view path) { return world.findByPath(path); };
  resolver.pathOf = [&world](ObjectId id) { return world.pathOf(id); };
  resolver.remap = [](ObjectId id) { return id; };
  return resolver;
}

json uiOf(const UiElement& ui) {
  json out = json::object();
  if (ui.label) {
    // Label and image share the one "color" key: with both present the label's colour is reported
    // and the image's is left out. Keys for parts the element lacks are absent, not null.
    out["text"] = ui.label->text;
    out["color"] = vec(ui.label->color);
  }
  if (ui.image) {
    out["picture"] = ui.image->picture.empty() ? json(nullptr) : json(ui.image->picture);
    if (!ui.label) {
      out["color"] = vec(ui.image->color);
    }
  }
  if (ui.button) {
    out["interactable"] = ui.button->interactable;
  }
  if (ui.bar) {
    out["fill"] = ui.bar->fill;
  }
  return out;
}

}  // namespace

json ScriptRunner::inspect(const json& command) {
  Engine& engine = context_.engine;
  GameObject& object = objectAt(engine, command);
  const RefResolver resolver = resolverFor(engine.world());
  json components = json::object();
  // Counts the components of each type by name, because the reply is keyed by that name.
  std::map<std::string, int> seen;
  for (const auto& component : object.components()) {
    const ComponentType& type = component->type();
    json fields = json::object();
    for (const auto& field : type.fields) {
      fields[field.name] = field.read(*component, resolver);
    }
    int occurrence = ++seen[type.name];
    // The first of a type keeps the plain name and later ones get a number: two of type Light
    // appear as "Light" and "Light#2". Without the suffix the second would overwrite the first.
    components[occurrence == 1 ? type.name : type.name + "#" + std::to_string(occurrence)] = fields;
  }
  // The parts are named one by one to fix the order x, y, z, w in the reply; the constructor of
  // glm::quat takes w first.
  const glm::quat rotation = object.rotation();
  // Scale comes straight from the object's local transform.
  json reply{{"name", object.name()},
             {"path", engine.world().pathOf(object.id())},
             {"active", object.activeInHierarchy()},
             {"active_self", object.activeSelf()},
             {"tag", object.tag()},
             {"position", vec(object.position())},
             {"rotation", vec(glm::vec4(rotation.x, rotation.y, rotation.z, rotation.w))},
             {"scale", vec(object.local.scale)},
             {"components", components}};
  if (object.ui) {
    reply["ui"] = uiOf(*object.ui);
  }
  return ok(reply);
}

json ScriptRunner::setField(const json& command) {
  Engine& engine = context_.engine;
  // The object is looked up before the component, so a wrong path is reported ahead of a wrong
  // component.
  Component& component = componentOf(objectAt(engine, command), command);
  const std::string fieldName = textArgument(command, "field");
  const FieldDesc* field = component.type().field(fieldName);
  if (!field) {
    throw ScriptError{"component " + component.type().name + " has no field \"" + fieldName + "\""};
  }
  const json& value = argument(command, "value");
  // check returns an empty text when the value suits the field, otherwise the reason. It runs
  // before referencePaths and assign get to see the value.
  if (auto problem = field->check(value); !problem.empty()) {
    throw ScriptError{"field \"" + fieldName + "\": " + problem};
  }
  // Paths named in the value are looked up before anything is assigned, so one wrong path refuses
  // the command and leaves the field as it was.
  std::vector<std::string> paths;
  field->referencePaths(value, paths);
  for (const auto& path : paths) {
    if (!engine.world().findByPath(path).valid()) {
      throw ScriptError{"no object at path \"" + path + "\""};
    }
  }
  field->assign(component, value, resolverFor(engine.world()));
  return ok();
}

json ScriptRunner::setPosition(const json& command) {
  // Both readers throw before setPosition is entered, so a bad vector moves nothing.
  objectAt(context_.engine, command).setPosition(vectorArgument(command, "position"));
  return ok();
}

json ScriptRunner::screenPoint(const json& command) {
  GameObject& object = objectAt(context_.engine, command);
  auto point = context_.engine.screenPoint(ObjectRef{object.id()});
  if (!point) {
    throw ScriptError{"the object is not in front of the main camera"};
  }
  return ok({{"point", vec(*point)}});
}

json ScriptRunner::statics(const json&) {
  json values = json::object();
  for (const auto* variable : context_.engine.registry().classVariables()) {
    values[variable->name] = variable->read();
  }
  return ok({{"values", values}});
}

json ScriptRunner::setStatic(const json& command) {
  const std::string name = textArgument(command, "name");
  for (const auto* variable : context_.engine.registry().classVariables()) {
    if (variable->name == name) {
      // The value is read only once the name has matched, so an unknown name is reported even when
      // "value" is missing too. write returns an empty text on success.
      if (auto problem = variable->write(argument(command, "value")); !problem.empty()) {
        throw ScriptError{name + ": " + problem};
      }
      return ok();
    }
  }
  throw ScriptError{"no class-wide variable is named \"" + name + "\""};
}

json ScriptRunner::press(const json& command) {
  GameObject& object = objectAt(context_.engine, command);
  // Told apart from a refused press: an object without a button gets its own error, while a false
  // from the engine's press is reported as not interactable.
  if (!object.ui || !object.ui->button) {
    throw ScriptError{"the object is not a button"};
  }
  if (!context_.engine.press(ObjectRef{object.id()})) {
    throw ScriptError{"not interactable"};
  }
  return ok();
}

json ScriptRunner::call(const json& command) {
  GameObject& object = objectAt(context_.engine, command);
  // runAction returns an empty text on success; any other text is passed on unchanged as the
  // error.
  auto problem = context_.engine.runAction(ObjectRef{object.id()}, textArgument(command, "component"),
                                           textArgument(command, "action"));
  if (!problem.empty()) {
    throw ScriptError{problem};
  }
  return ok();
}

json ScriptRunner::touch(const json& command) {
  InputState state;
  state.firstPhase = phaseNamed(textArgument(command, "phase"));
  state.touchCount = 1;
  state.firstPosition = {static_cast<float>(numberArgument(command, "x")),
                         static_cast<float>(numberArgument(command, "y"))};
  state.firstDelta = {static_cast<float>(optionalNumber(command, "dx", 0.0)),
                      static_cast<float>(optionalNumber(command, "dy", 0.0))};
  // Remembered so that a later drag carries on from here: a touch at (100, 200) and then a drag
  // with dx 5, dy 0 over 10 frames ends at (150, 200). It is set after all arguments are read, so
  // a refused touch does not move the finger.
  fingerPosition_ = state.firstPosition;
  context_.engine.overrideNextInput(state);
  return ok();
}

json ScriptRunner::drag(const json& command) {
  // The movement for each frame, not for the whole drag.
  const glm::vec2 delta{static_cast<float>(numberArgument(command, "dx")),
                        static_cast<float>(numberArgument(command, "dy"))};
  runFramesWhile(countArgument(command, "frames", context_.mostFramesPerCommand), [&] {
    // Moves first and then reports, so the first frame already sees the finger one delta away from
    // its start.
    fingerPosition_ += delta;
    context_.engine.overrideNextInput({1, TouchPhase::Moved, fingerPosition_, delta, false});
    return true;
  });
  // The release is only set up here, as no frame runs after the loop; the next command that runs
  // frames carries it out. With 0 frames the drag is a release on the spot.
  context_.engine.overrideNextInput({1, TouchPhase::Ended, fingerPosition_, {0.0f, 0.0f}, false});
  return frameReply();
}

json ScriptRunner::until(const json& command) {
  const std::string scene = textArgument(command, "scene");
  const long most = framesIn(command, "max_seconds", context_.framesPerSecond, context_.mostFramesPerCommand);
  // The scene is compared before each frame, so a scene that is already open costs no frame.
  runFramesWhile(most, [&] { return context_.engine.sceneName() != scene; });
  // Asked again because the loop also ends on the frame limit or a stop signal, and because the
  // last frame may have opened the scene. With max_seconds at 0 this just tests the current scene.
  if (context_.engine.sceneName() != scene) {
    // Reading max_seconds straight from the command works because framesIn has already made sure
    // that it is a number.
    throw ScriptError{"scene \"" + scene + "\" did not open within " +
                      std::to_string(command["max_seconds"].get<double>()) + " s (the scene is \"" +
                      context_.engine.sceneName() + "\")"};
  }
  return frameReply();
}

json ScriptRunner::load(const json& command) {
  const std::string scene = textArgument(command, "scene");
  // A negative index means the name is not in the build list; it is refused before the engine is
  // asked to load it.
  if (context_.engine.scenes().buildIndexOf(scene) < 0) {
    throw ScriptError{"no scene named \"" + scene + "\" is in the build list"};
  }
  context_.engine.loadScene(scene);
  return ok();
}

json ScriptRunner::storeValues(const json&) {
  json values = json::object();
  for (const auto& value : context_.store.values()) {
    // The type is the key around the value, as in {"int": 1} or {"float": 0.5}, so a tool can tell
    // them apart and use the same word in store_set. A value of neither type is left out.
    if (value.type == StoredValue::Type::Int) {
      values[value.key] = {{"int", value.intValue}};
    } else if (value.type == StoredValue::Type::Float) {
      values[value.key] = {{"float", jsonFloat(value.floatValue)}};
    }
  }
  return ok({{"values", values}});
}

json ScriptRunner::storeSet(const json& command) {
  const std::string key = textArgument(command, "key");
  if (key.empty()) {
    throw ScriptError{"argument \"key\" must not be empty"};
  }
  // If both are given, "int" wins and "float" is not even checked. The store is not flushed here;
  // quit does that.
  if (command.contains("int")) {
    const json& value = command["int"];
    if (!value.is_number_integer() || value.get<long long>() < INT32_MIN ||
        value.get<long long>() > INT32_MAX) {
      throw ScriptError{"argument \"int\" must be a 32-bit whole number"};
    }
    context_.store.setInt(key, value.get<std::int32_t>());
  } else if (command.contains("float")) {
    // numberArgument has already refused values beyond the range of a float, so the cast cannot
    // give infinity.
    context_.store.setFloat(key, static_cast<float>(numberArgument(command, "float")));
  } else {
    throw ScriptError{"give \"int\" or \"float\""};
  }
  return ok();
}

}  // namespace fb
