// --report: the record of the run, written while the engine is still alive.
#include <cstdio>

#include "app/app_modes.h"
#include "battle/battle_report.h"

namespace kw {

int WriteReportIfAsked(const AppOptions& options, const Engine& engine, int exitCode) {
  if (options.report.empty()) return exitCode;
  std::string error;
  if (WriteRunReport(options.report, engine, &error)) return exitCode;
  std::fprintf(stderr, "kestrowan: %s\n", error.c_str());
  return exitCode == 0 ? 1 : exitCode;
}

}  // namespace kw
