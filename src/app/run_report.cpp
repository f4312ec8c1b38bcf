// --report: the record of the run, written while the engine is still alive.
#include <cstdio>

#include "app/app_modes.h"
#include "battle/battle_report.h"
#include "core/save_manager.h"
#include "platform/core/engine.h"

namespace kw {

int WriteReportIfAsked(const AppOptions& options, const Engine& engine, int exitCode) {
  if (options.report.empty()) return exitCode;
  std::string error;
  nlohmann::ordered_json report = RunReport(engine);
  // The key is added only when a bot was named, so a report without it is of a run without one.
  if (!options.bot.empty()) report["bot"] = options.bot;
  if (WriteRunReport(options.report, report, &error)) return exitCode;
  std::fprintf(stderr, "kestrowan: %s\n", error.c_str());
  // A report that cannot be written turns success into 1, but an earlier failure keeps its own
  // code.
  return exitCode == 0 ? 1 : exitCode;
}

int ExitCodeAfterSaves(int exitCode) {
  const SaveManager* save = SaveManager::Instance;
  // A run without a SaveManager has no save that could have failed.
  if (!save || !save->LastSaveFailed()) return exitCode;
  std::fprintf(stderr, "kestrowan: the progress could not be saved to %s (the log says why)\n",
               save->SavePath().string().c_str());
  return exitCode == 0 ? 1 : exitCode;
}

}  // namespace kw
