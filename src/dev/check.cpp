#include "dev/check.h"

#include <ostream>

#include "engine/base/json.h"
#include "engine/runtime/application.h"

namespace dev {

int RunCheck(engine::Application& /*app*/, std::ostream& out) {
  engine::Json report = engine::Json::MakeObject();
  report["ok"] = true;
  out << report.Dump() << '\n';
  return 0;
}

}  // namespace dev
