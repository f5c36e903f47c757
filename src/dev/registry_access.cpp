#include "dev/drive.h"
#include "dev/scene_access.h"

namespace dev {
using engine::Json;

// Wired to the type registry when it lands.
Json GetField(engine::World&, const std::string&, const std::string&) { throw CommandError{"get: not yet wired"}; }
void SetField(engine::World&, const std::string&, const std::string&, const Json&) {
  throw CommandError{"set: not yet wired"};
}
Json Call(engine::World&, const std::string&, const std::string&, const std::vector<Json>&) {
  throw CommandError{"call: not yet wired"};
}
void Post(engine::World&, const std::string&) { throw CommandError{"post: not yet wired"}; }

}  // namespace dev
