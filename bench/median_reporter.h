#pragma once
// Prints as the console does and keeps one figure of every repetition of every benchmark, so a
// ratio printed once all have run comes from the medians of the repetitions
// (--benchmark_repetitions), not from whichever ran last.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kw {

class MedianReporter : public benchmark::ConsoleReporter {
 public:
  // The figure kept of a run: by default its time per iteration in the benchmark's unit.
  using Figure = std::function<double(const Run&)>;
  explicit MedianReporter(Figure figure = [](const Run& run) { return run.GetAdjustedRealTime(); })
      : _figure(std::move(figure)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (!run.error_occurred && run.run_type == Run::RT_Iteration) _figures[NameOf(run)].push_back(_figure(run));
  }

  // The median of the repetitions of a benchmark, named with its arguments and nothing else
  // ("BM_Frame/1500"); none when it did not run.
  std::optional<double> Median(const std::string& name) const {
    auto it = _figures.find(name);
    if (it == _figures.end() || it->second.empty()) return std::nullopt;
    std::vector<double> v = it->second;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  }
  size_t Repetitions(const std::string& name) const {
    auto it = _figures.find(name);
    return it == _figures.end() ? 0 : it->second.size();
  }

 private:
  static std::string NameOf(const Run& run) {
    return run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
  }

  Figure _figure;
  std::map<std::string, std::vector<double>> _figures;
};

}  // namespace kw
