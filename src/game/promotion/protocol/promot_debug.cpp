/*
 * Puts every message into the common line format and hands it to the engine log at the level of
 * the method called; only Log looks at the debug switch first.
 */
#include "game/promotion/protocol/promot_debug.h"

#include "engine/base/log.h"
#include "engine/base/text_format.h"
#include "engine/reflect/object.h"
#include "engine/scene/world.h"

namespace game {
namespace {

void Write(engine::LogLevel level, std::string_view message, const engine::Object* context) {
  std::string line = PromotDebug::AppendInfo(message);
  if (context) line += "  (" + context->Describe() + ")";
  engine::Log(level, line);
}

}  // namespace

void PromotDebug::SetDebug(bool debugFlag) {
  // The switch is static and would outlive the world, so turning it on also registers a callback
  // that clears it when the world is reset. Without a current world nothing is registered and the
  // switch stays until changed.
  if (engine::World* world = engine::World::CurrentOrNull(); world && debugFlag) {
    world->OnReset([] { showDebugLog_ = false; });
  }
  showDebugLog_ = debugFlag;
}

std::string PromotDebug::AppendInfo(std::string_view message) {
  // Logging must work before a world exists too; the time is then given as 0.
  engine::World* world = engine::World::CurrentOrNull();
  float seconds = world ? world->time().realtimeSinceStartup() : 0.0f;
  // Filled by hand, so that braces inside the message are not taken as placeholders.
  return "PromotSystem:\t" + std::string(message) + " -> Time:" + engine::ToText(seconds);
}

void PromotDebug::Log(std::string_view message, const engine::Object* context) {
  if (showDebugLog_) Write(engine::LogLevel::Info, message, context);
}

void PromotDebug::PrintMessage(std::string_view message, const engine::Object* context) {
  Write(engine::LogLevel::Info, message, context);
}

void PromotDebug::LogWarning(std::string_view message, const engine::Object* context) {
  Write(engine::LogLevel::Warning, message, context);
}

void PromotDebug::LogError(std::string_view message, const engine::Object* context) {
  Write(engine::LogLevel::Error, message, context);
}

void PromotDebug::LogToDoTestInfo(std::string_view message, const engine::Object* context) {
  Write(engine::LogLevel::Warning, " <- todo test log -> " + std::string(message), context);
}

}  // namespace game
